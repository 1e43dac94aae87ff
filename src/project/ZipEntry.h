#pragma once

#include <QByteArray>
#include <QString>

// The project container: a ZIP archive with one Deflate entry, built and read entirely in memory.
// Nothing is ever extracted to a path, so a name inside an archive never decides where we write.
namespace ZipEntry {

// A new archive holding `data` under `name`, compressed with Deflate.
// Throws std::runtime_error when the archive cannot be built.
QByteArray Pack(const QString& name, const QByteArray& data);

struct Unpacked {
    enum class Status {
        Ok,       // `data` holds the entry
        NotZip,   // the bytes are no ZIP archive and do not begin like one
        NoEntry,  // a ZIP archive without that entry
        TooLarge, // the entry unpacks to more than the limit
        Damaged   // an archive cut short, or an entry that could not be read: bad CRC, unknown method...
    };
    Status status = Status::NotZip;
    QByteArray data;
    QString error; // the reason when Damaged
};

// Looks the entry up without regard to case and inflates it, reading at most `limit` bytes.
Unpacked Unpack(const QByteArray& archive, const QString& name, qint64 limit);

} // namespace ZipEntry
