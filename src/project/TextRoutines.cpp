#include "TextRoutines.h"
#include "ProjectSections.h"

#include <algorithm>
#include <vector>

QStringView FieldView(QStringView line, int n) {
    if (n < 1)
        return {};
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0)
            return {};
        start = tab + 1;
    }
    const qsizetype end = line.indexOf(u'\t', start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

QString GetField(QStringView line, int n) {
    return FieldView(line, n).toString();
}

int FieldCount(QStringView line) {
    return static_cast<int>(line.count(u'\t')) + 1;
}

QString ReplaceAll(QString text, QStringView oldPart, QStringView newPart) {
    if (oldPart.isEmpty())
        return text;
    qsizetype pos = text.indexOf(oldPart);
    if (pos < 0)
        return text;
    if (newPart.contains(oldPart))
        return text.replace(pos, oldPart.size(), newPart.toString());
    // One pass instead of a replacement in place per occurrence, which moved the rest of the text each time.
    // `out` holds no occurrence: a character that completes one ends it there, so that occurrence is the
    // first of the whole text; it is taken back and the new part read next, where it may complete another.
    QString out;
    out.reserve(text.size());
    out += QStringView(text).left(pos);
    std::vector<QChar> pending; // read before the rest of the text, from the back
    qsizetype i = pos;
    while (!pending.empty() || i < text.size()) {
        if (pending.empty()) {
            out += text[i++];
        } else {
            out += pending.back();
            pending.pop_back();
        }
        if (out.endsWith(oldPart)) {
            out.chop(oldPart.size());
            pending.insert(pending.end(), newPart.rbegin(), newPart.rend());
        }
    }
    return out;
}

QString EncodeLineBreaks(const QString& text) {
    if (!text.contains(u'\r'))
        return text;
    return ReplaceAll(text, u"\r\n", QStringView(&kLineBreakMark, 1));
}

QString DecodeLineBreaks(const QString& text) {
    if (!text.contains(kLineBreakMark))
        return text;
    return ReplaceAll(text, QStringView(&kLineBreakMark, 1), u"\r\n");
}

QString GridToText(const Grid& grid) {
    QString text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0)
                text += u'\t';
            text += EncodeLineBreaks(grid.Cells(c, r));
        }
        text += u"\r\n";
    }
    return text;
}

void TextToGrid(QStringList lines, Grid& grid) {
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    grid.UnhideAllColumns();
    grid.ClearMerges();
    const int cols = lines.isEmpty() ? 0 : FieldCount(lines.first());
    grid.SetColCount(cols);
    grid.SetRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        QStringList cells = lines[r].split(u'\t');
        cells.resize(cols);
        for (auto& cell : cells)
            cell = DecodeLineBreaks(cell);
        grid.SetRow(r, std::move(cells));
    }
}

namespace {

// "é" typed on a keyboard and "e" + U+0301 pasted from a web form are the same text: stored composed, so that
// duplicates are found and a sort names its participant whichever form either was entered in.
QString composed(QString text) {
    text = ProjectSections::ComposeMark(std::move(text));
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

QString NormaliseTypedText(QString text) {
    text = composed(std::move(text));
    if (text.contains(u'\t'))
        text.replace(u'\t', u' ');
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += u"\r\n";
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString NormaliseTypedLine(QString text) {
    text = composed(std::move(text));
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}
