/*
 * Reads in 256 KiB pieces until the device ends, fails or has given limit + 1 bytes, and no read
 * asks past that total: with limit 10 it stops at 11 bytes.
 */
#include "BoundedRead.h"

#include <algorithm>

QByteArray ReadAtMost(QIODevice& device, qint64 limit) {
    QByteArray bytes;
    if (const qint64 claimed = device.isSequential() ? 0 : device.size(); claimed > 0)
        bytes.reserve(qsizetype(std::min(claimed, limit + 1)));
    constexpr qint64 kPiece = 256 * 1024;
    QByteArray piece(qsizetype(kPiece), Qt::Uninitialized);
    while (bytes.size() <= limit) {
        const qint64 n = device.read(piece.data(), std::min(kPiece, limit + 1 - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(piece.constData(), qsizetype(n));
    }
    return bytes;
}
