#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252, the 8-bit code page project files are written in. Qt 6 has no codec for it.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same value, as Windows does, so every byte sequence survives a round trip.
namespace AnsiCodec {

QString decode(QByteArrayView bytes);

// True when every character of the text has a byte in Windows-1252.
bool canEncode(QStringView text);

// Characters without a byte become '?'; call canEncode first where that matters.
QByteArray encode(QStringView text);

} // namespace AnsiCodec
