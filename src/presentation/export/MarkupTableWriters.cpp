// The marked-up formats of the table export: HTML, XML and the RTF document Word opens.
#include "TableWriters.h"

#include <QFontMetrics>
#include <QStringBuilder>

#include <numeric>

namespace {

// CR LF is replaced before a lone LF so that a Windows line break gives one <br> and not two; a
// lone CR stays as it is.
QString htmlEscaped(const QString& cell) {
    QString text = cell.toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\n', QStringLiteral("<br>"));
    return text;
}

// Centre is tested first, so an alignment with both flags gives center; anything else, AlignLeft
// included, gives left.
QString alignName(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

// XML content in Latin-1: markup characters escaped, characters beyond Latin-1 as references (nothing lost),
// control characters XML cannot carry dropped.
QByteArray xmlLatin1(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is joined into one code point so that it is written as a single
        // reference; an unpaired surrogate goes on as its own code-unit value.
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (c) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        // CR is written as a reference because an XML parser turns a literal CR into LF when it
        // reads the file.
        case U'\r':
            out += "&#13;";
            break;
        default:
            // The other controls below 0x20 are dropped, since XML 1.0 cannot carry them even as
            // references.
            if (c < 0x20 && c != U'\t' && c != U'\n')
                break;
            // The range 0x80 to 0x9F and everything above 0xFF become numeric references: é (0xE9)
            // stays one byte, while € becomes &#8364;.
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
                out += static_cast<char>(c);
            else
                out += "&#" + QByteArray::number(static_cast<quint32>(c)) + ';';
        }
    }
    return out;
}

// RTF text: the specials escaped, every non-ASCII character as \uN with "?" for readers without Unicode.
QString rtfEscaped(const QString& cell) {
    QString out;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            if (i + 1 < cell.size() && cell[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("\\line ");
        } else if (c == u'\n') {
            out += QStringLiteral("\\line ");
        } else if (c == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (c.unicode() < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
        }
    }
    return out;
}

} // namespace

void WriteHtmlTable(const TableContent& table, const QString& path, Progress& progress) {
    StartRows(progress, table.rows.size());
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title></title>\n"
                       "<style>table{border-collapse:collapse}td,th{border:1px solid #888;"
                       "padding:2px 6px;vertical-align:middle}</style>\n</head>\n<body>\n<table>\n");
    // Row 0 is written with th cells and the other rows with td; each cell's style becomes an
    // inline CSS attribute.
    for (int r = 0; r < table.rows.size(); ++r) {
        RowSetOut(progress, r);
        out += QStringLiteral("<tr>");
        const QString tag = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
        for (int c = 0; c < table.rows[r].size(); ++c) {
            const CellStyle style = table.StyleOf(c, r);
            QString css = QStringLiteral("text-align:") + alignName(style.alignment);
            if (style.bold)
                css += QStringLiteral(";font-weight:bold");
            if (style.background)
                css += QStringLiteral(";background-color:") + style.background->name();
            if (style.lineAbove)
                css += QStringLiteral(";border-top:2px solid #000");
            out += u'<' + tag + QStringLiteral(" style=\"") + css + QStringLiteral("\">") +
                   htmlEscaped(table.rows[r][c]) + QStringLiteral("</") + tag + u'>';
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n</body>\n</html>\n");
    WriteFileWhole(path, out.toUtf8());
}

// Element names keep only ASCII letters, digits and - . : _, and every other character becomes _.
// An empty header gives COL plus the one-based column number, and a name that does not start with
// a letter gets D in front: « Énoncé » gives D_nonc_, and « N » stays N.
QString XmlElementName(const QString& header, int col) {
    QString name;
    for (QChar c : header) {
        const bool allowed = c == u'-' || c == u'.' || c == u':' || c == u'_' || (c >= u'0' && c <= u'9') ||
                             (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        name += allowed ? c : QChar(u'_');
    }
    if (name.isEmpty())
        name = QStringLiteral("COL%1").arg(col + 1);
    const QChar first = name[0];
    if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')))
        name.prepend(u'D');
    return name;
}

void WriteXmlTable(const TableContent& table, const QString& path, Progress& progress) {
    StartRows(progress, table.rows.size());
    // The header row supplies the element names and is not itself written as a Row; every name is
    // ASCII, so toLatin1 loses nothing.
    QList<QByteArray> names;
    if (!table.rows.isEmpty())
        for (int c = 0; c < table.rows[0].size(); ++c)
            names.append(XmlElementName(table.rows[0][c], c).toLatin1());
    QByteArray out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Table>\r\n";
    for (int r = 1; r < table.rows.size(); ++r) {
        RowSetOut(progress, r);
        out += "  <Row>\r\n";
        // Cells beyond the header's width are left out, and so are empty cells: the row omits the
        // element instead of writing an empty one.
        for (int c = 0; c < table.rows[r].size() && c < names.size(); ++c)
            if (!table.rows[r][c].isEmpty())
                out += "    <" + names[c] + '>' + xmlLatin1(table.rows[r][c]) + "</" + names[c] + ">\r\n";
        out += "  </Row>\r\n";
    }
    out += "</Table>\r\n";
    WriteFileWhole(path, out);
}

void WriteRtfTable(const TableContent& table, const QString& path, Progress& progress) {
    const int columns = table.ColumnCount();
    StartRows(progress, table.rows.size());
    // Column widths from the longest line of each column, in twips, shared out over a 9,000-twip line.
    std::vector<int> length(static_cast<std::size_t>(columns), 4);
    for (const QStringList& row : table.rows)
        for (int c = 0; c < columns && c < row.size(); ++c)
            for (const QString& line : QString(row[c]).replace(u'\r', QString()).split(u'\n'))
                length[c] = std::max(length[c], static_cast<int>(line.size()));
    const double total = std::accumulate(length.begin(), length.end(), 0.0);
    QString rowDefinition = QStringLiteral("\\trowd\\trgaph70\\trleft0");
    int right = 0;
    for (int c = 0; c < columns; ++c) {
        // The widths are added up as right edges. With lengths 4, 20 and 6 (total 30), the edges
        // are 1200, 7200 and 9000; no column gets less than 500 twips, so many narrow columns can
        // go past 9,000.
        right += std::max(500, static_cast<int>(9000.0 * length[c] / total));
        rowDefinition +=
            QStringLiteral("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                           "\\clbrdrr\\brdrs\\brdrw10\\cellx%1")
                .arg(right);
    }
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}"
                                 "\\paperw11906\\paperh16838\\margl1000\\margr1000\\f0\\fs20\n");
    for (int r = 0; r < table.rows.size(); ++r) {
        RowSetOut(progress, r);
        out += rowDefinition + u'\n';
        // \trhdr repeats the header row at the top of each page, and the header is always bold.
        if (r == 0)
            out += QStringLiteral("\\trhdr\n");
        for (int c = 0; c < columns; ++c) {
            const CellStyle style = table.StyleOf(c, r);
            const bool bold = r == 0 || style.bold;
            // A row shorter than the header still gets all its cells, as empty ones, so that it
            // matches the shared row definition.
            out += QStringLiteral("\\pard\\intbl") + (bold ? QStringLiteral("\\b ") : QStringLiteral(" ")) +
                   rtfEscaped(c < table.rows[r].size() ? table.rows[r][c] : QString()) +
                   (bold ? QStringLiteral("\\b0") : QString()) + QStringLiteral("\\cell\n");
        }
        out += QStringLiteral("\\row\n");
    }
    out += QStringLiteral("\\pard\\par}\n");
    WriteFileWhole(path, out.toLatin1());
}
