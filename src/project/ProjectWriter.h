#pragma once

#include "Study.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The text of a project file, section by section, and its bytes.
namespace ProjectWriter {

// True when some text of the project has no byte in Windows-1252, or holds a typed "ÿ" (which the
// 8-bit file would read back as a line break). Such a project is written in UTF-8 with a byte-order mark.
bool NeedsUnicode(const Study& study, const std::optional<QString>& optionsText);

// The sectioned text, every line ended by CR LF. `optionsText` is the options file's text, written under
// [OPTIONS] when present. With `unicode`, a typed "ÿ" is written decomposed.
QString ProjectText(const Study& study, const std::optional<QString>& optionsText, bool unicode);

// Windows-1252, or UTF-8 with a byte-order mark.
QByteArray EncodeText(const QString& text, bool unicode);

} // namespace ProjectWriter
