/*
 * Keeps cell text intact in the project text: a line starting with "[" or "^" gets one more "^",
 * so it cannot read as a header, and a typed line-break mark is written as "y" plus U+0308 and
 * composed again when read.
 */
#include "ProjectSections.h"

#include "TextRoutines.h"

namespace {
constexpr QChar kCombiningDiaeresis = QChar(0x0308);
}

namespace ProjectSections {

QString EscapeLine(QString line) {
    if (line.startsWith(u'[') || line.startsWith(u'^'))
        line.prepend(u'^');
    return line;
}

QStringView UnescapeLine(QStringView line) {
    // Any other leading "^" is text: lines written by other programs are read as they stand.
    const bool escaped = line.size() > 1 && line[0] == u'^' && (line[1] == u'[' || line[1] == u'^');
    return escaped ? line.mid(1) : line;
}

bool HoldsTypedLineBreakMark(QStringView text) {
    return text.contains(kLineBreakMark);
}

QString DecomposeMark(QString text) {
    if (text.contains(kLineBreakMark))
        text.replace(kLineBreakMark, QStringLiteral("y\u0308"));
    return text;
}

QString ComposeMark(QString text) {
    if (text.contains(kCombiningDiaeresis))
        text.replace(QStringLiteral("y\u0308"), QString(kLineBreakMark));
    return text;
}

} // namespace ProjectSections
