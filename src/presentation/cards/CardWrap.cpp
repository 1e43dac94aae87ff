#include "CardWrap.h"

namespace {

bool isBreak(QChar c) {
    return c == u' ' || c == u'-' || c == u'/';
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

QStringList WrapCardText(QStringView text, int wrapWidth, const CardTextWidth& width) {
    QStringList lines;
    QString line;
    qsizetype lastBreak = -1; // index in line of the last place it may be cut, -1 when none

    auto cutAtLastBreak = [&] {
        lines << line.left(lastBreak + 1).trimmed();
        line.remove(0, lastBreak + 1);
    };
    // The end of a paragraph is one more place where the line may be too wide: its last word wraps like the
    // others rather than hanging past the wrap width.
    auto finishParagraph = [&] {
        if (lastBreak >= 0 && lastBreak < line.size() - 1 && width(line) >= wrapWidth)
            cutAtLastBreak();
        lines << line.trimmed();
        line.clear();
        lastBreak = -1;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineEnd(c)) {
            // CR LF is one line break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            finishParagraph();
        } else if (!isBreak(c)) {
            line += c;
        } else if (width(line) < wrapWidth) {
            line += c;
            lastBreak = line.size() - 1;
        } else {
            // With no break remembered the line so far is a single word too wide for any line: the cut leaves
            // an empty line and the word goes on whole on the next one.
            cutAtLastBreak();
            line += c;
            // The break that forced the cut is where the new line may be cut next: forgetting it would
            // leave empty lines and let the next line grow past the wrap width.
            lastBreak = line.size() - 1;
        }
    }
    finishParagraph();
    return lines;
}
