#pragma once

#include <QByteArray>
#include <QIODevice>

// What a device holds, up to one byte past `limit`, so that the caller can tell a content over the limit.
// Read in pieces: a device may claim any size or none (a pipe, a character device that never ends), and a
// buffer of the whole limit allocated up front would cost as much as reading that much.
QByteArray ReadAtMost(QIODevice& device, qint64 limit);
