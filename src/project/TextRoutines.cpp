#include "TextRoutines.h"
#include "ProjectSections.h"

#include <algorithm>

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
    while (pos >= 0) {
        text.replace(pos, oldPart.size(), newPart.toString());
        // Everything before `pos` held no occurrence and is unchanged, so the next first occurrence can
        // start at most oldPart.size() - 1 characters before it, where the new part may complete one.
        pos = text.indexOf(oldPart, std::max<qsizetype>(0, pos - oldPart.size() + 1));
    }
    return text;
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

QString NormaliseTypedText(QString text) {
    text = ProjectSections::ComposeMark(std::move(text));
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
    text = ProjectSections::ComposeMark(std::move(text));
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

