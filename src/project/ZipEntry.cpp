/*
 * Builds and reads a one-entry ZIP archive entirely in memory through libzip. Pack writes into a
 * growable buffer source it holds a second reference to, closes the archive so libzip writes the
 * finished bytes into that source, then reads them back out of it; every failure throws
 * std::runtime_error through fail. Unpack opens a read-only archive over the caller's bytes, finds
 * the entry without regard to case and inflates it in chunks, reporting each failure through the
 * Unpacked status instead of throwing. The three deleters let unique_ptr release libzip objects on
 * every early exit.
 */
#include "ZipEntry.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include <QCoreApplication>

namespace {

// libzip's message for the error, decoded with the local 8-bit encoding.
QString zipErrorText(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// zip_discard abandons the archive without writing anything, which is what an early exit wants;
// Pack releases the pointer once zip_close has succeeded and freed the archive itself.
struct ArchiveCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct SourceFreer {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

// The message reads "what : reason", with a non-breaking space before the colon; a null error
// leaves the reason empty.
[[noreturn]] void fail(const QString& what, zip_error_t* error) {
    throw std::runtime_error(QCoreApplication::translate("ZipEntry", "%1\u00a0: %2")
                                 .arg(what, error ? zipErrorText(error) : QString())
                                 .toStdString());
}

} // namespace

namespace ZipEntry {

QByteArray Pack(const QString& name, const QByteArray& data) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable source that the archive writes into.
    std::unique_ptr<zip_source_t, SourceFreer> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        fail(QCoreApplication::translate("ZipEntry", "création de l'archive"), &error);
    // The archive takes one reference and drops it on close; ours keeps the written bytes.
    zip_source_keep(buffer.get());
    zip_t* za = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!za) {
        // The archive took no reference, so the one added by zip_source_keep is dropped here, and
        // the unique_ptr drops ours when fail throws.
        zip_source_free(buffer.get());
        fail(QCoreApplication::translate("ZipEntry", "création de l'archive"), &error);
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(za);

    // With freep 0 libzip reads `data` in place, so it must outlive zip_close, which it does as a
    // parameter held through the call.
    zip_source_t* entry = zip_source_buffer(za, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
    const QByteArray entryName = name.toUtf8();
    const zip_int64_t index = entry ? zip_file_add(za, entryName.constData(), entry, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        // An entry source that was not added still belongs to us and is freed here.
        if (entry)
            zip_source_free(entry);
        fail(QCoreApplication::translate("ZipEntry", "ajout de l'entrée"), zip_get_error(za));
    }
    // zlib's default level: libzip's own default (9) triples the time of a save for a few per cent of size.
    if (zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6) < 0)
        fail(QCoreApplication::translate("ZipEntry", "compression"), zip_get_error(za));
    // zip_close compresses and writes the whole archive into `buffer`; if it fails, the archive is
    // still open and the unique_ptr discards it.
    if (zip_close(za) < 0)
        fail(QCoreApplication::translate("ZipEntry", "écriture de l'archive"), zip_get_error(za));
    archive.release();

    zip_stat_t st;
    if (zip_source_stat(buffer.get(), &st) < 0 || zip_source_open(buffer.get()) < 0)
        fail(QCoreApplication::translate("ZipEntry", "lecture de l'archive"), zip_source_error(buffer.get()));
    QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(buffer.get(), bytes.data(), st.size);
    zip_source_close(buffer.get());
    // A short read is treated as a failure, never as a truncated result.
    if (got != static_cast<zip_int64_t>(st.size))
        fail(QCoreApplication::translate("ZipEntry", "lecture de l'archive"), zip_source_error(buffer.get()));
    return bytes;
}

// `result` starts as NotZip with no error text, which is what an empty input returns.
Unpacked Unpack(const QByteArray& archiveBytes, const QString& name, qint64 limit) {
    Unpacked result;
    // libzip takes no bytes at all for an empty archive; an empty file is no archive.
    if (archiveBytes.isEmpty())
        return result;
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the caller's bytes in place; once the archive opens it owns the source.
    zip_source_t* source = zip_source_buffer_create(
        archiveBytes.constData(), static_cast<zip_uint64_t>(archiveBytes.size()), 0, &error);
    if (!source) {
        result.status = Unpacked::Status::Damaged;
        result.error = zipErrorText(&error);
        return result;
    }
    zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!za) {
        zip_source_free(source);
        // Bytes that begin like an archive but cannot be opened as one are an archive cut short or
        // overwritten, not a text.
        const bool archiveStart = archiveBytes.startsWith(QByteArrayView("PK\x03\x04"));
        result.status = archiveStart ? Unpacked::Status::Damaged : Unpacked::Status::NotZip;
        result.error = archiveStart
                           ? QCoreApplication::translate("ZipEntry", "l'archive est incomplète ou illisible")
                           : zipErrorText(&error);
        zip_error_fini(&error);
        return result;
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(za);

    const QByteArray entryName = name.toUtf8();
    const zip_int64_t index = zip_name_locate(za, entryName.constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        result.status = Unpacked::Status::NoEntry;
        return result;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // An early refusal based on the size recorded in the archive; that size may be missing or
    // wrong, so the read loop checks the limit again.
    if (zip_stat_index(za, static_cast<zip_uint64_t>(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        st.size > static_cast<zip_uint64_t>(limit)) {
        result.status = Unpacked::Status::TooLarge;
        return result;
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(za, static_cast<zip_uint64_t>(index), 0));
    if (!file) {
        result.status = Unpacked::Status::Damaged;
        result.error = zipErrorText(zip_get_error(za));
        return result;
    }
    // Read to the end even when the size is known: the CRC is checked there.
    QByteArray data;
    // The recorded size when known, else one 64 KiB chunk.
    data.reserve(static_cast<qsizetype>((st.valid & ZIP_STAT_SIZE) ? st.size : 1 << 16));
    char chunk[1 << 16];
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
        if (n < 0) {
            result.status = Unpacked::Status::Damaged;
            result.error = zipErrorText(zip_file_get_error(file.get()));
            return result;
        }
        if (n == 0)
            break;
        // With limit 100, 80 bytes held and a chunk of 30, 110 > 100 gives TooLarge; an entry of
        // exactly 100 bytes is accepted.
        if (data.size() + n > limit) {
            result.status = Unpacked::Status::TooLarge;
            return result;
        }
        data.append(chunk, static_cast<qsizetype>(n));
    }
    result.status = Unpacked::Status::Ok;
    result.data = std::move(data);
    return result;
}

} // namespace ZipEntry
