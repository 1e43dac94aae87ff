// Custom mutators of libFuzzer for the project targets (linked into those fuzzers only): besides libFuzzer's
// own byte mutations, now and then a whole plausible project, and for the container, mutations of the text
// inside a ZIP archive that is rebuilt around it with a valid CRC.
#include "ProjectGenerator.h"
#include "ZipEntry.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

std::size_t put(const QByteArray& bytes, std::uint8_t* data, std::size_t maxSize) {
    const std::size_t size = std::min(maxSize, static_cast<std::size_t>(bytes.size()));
    std::memcpy(data, bytes.constData(), size);
    return size;
}

} // namespace

std::size_t MutateProjectText(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    if (seed % 8 == 0)
        return put(GeneratedProjectText(seed), data, maxSize);
    return LLVMFuzzerMutate(data, size, maxSize);
}

std::size_t MutateProjectArchive(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ZipEntry::Unpacked entry = ZipEntry::Unpack(bytes, QStringLiteral("TS.data"), 4 * 1024 * 1024);
    try {
        if (entry.status == ZipEntry::Unpacked::Status::Ok && seed % 4 != 0) {
            QByteArray text = entry.data;
            text.resize(std::max<qsizetype>(text.size() * 2, 64));
            text.resize(
                qsizetype(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()),
                                           std::size_t(entry.data.size()), std::size_t(text.size()))));
            const QByteArray archive = ZipEntry::Pack(QStringLiteral("TS.Data"), text);
            if (std::size_t(archive.size()) <= maxSize)
                return put(archive, data, maxSize);
        } else if (seed % 8 == 0) {
            const QByteArray archive = ZipEntry::Pack(QStringLiteral("TS.Data"), GeneratedProjectText(seed));
            if (std::size_t(archive.size()) <= maxSize)
                return put(archive, data, maxSize);
        }
    } catch (const std::exception&) {
        // An archive that cannot be built: the plain mutation below.
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
