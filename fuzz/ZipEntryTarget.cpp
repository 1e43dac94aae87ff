#include "FuzzTargets.h"

#include "ZipEntry.h"

#include <QByteArray>

namespace {

// Small enough to keep each input quick, large enough for any seed.
constexpr qint64 kLimit = 4 * 1024 * 1024;

} // namespace

// The container alone: any bytes are told apart as no archive, an archive without the entry, one too large
// or a damaged one, or give the entry; an entry packed again unpacks to the same bytes.
void FuzzZipEntry(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ZipEntry::Unpacked entry = ZipEntry::Unpack(bytes, QStringLiteral("TS.data"), kLimit);
    if (entry.status != ZipEntry::Unpacked::Status::Ok)
        return;
    if (entry.data.size() > kLimit)
        throw FuzzFailure("an entry larger than the limit was unpacked");
    const ZipEntry::Unpacked again = ZipEntry::Unpack(ZipEntry::Pack(QStringLiteral("TS.Data"), entry.data),
                                                      QStringLiteral("TS.data"), kLimit);
    if (again.status != ZipEntry::Unpacked::Status::Ok || again.data != entry.data)
        throw FuzzFailure("an entry packed again unpacks differently");
}
