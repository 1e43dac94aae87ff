/*
 * Turns the bytes of a delimited text file into rows of cells and guards cells written for
 * spreadsheets. ParseDelimitedText refuses oversize input, decodes the bytes with DecodeText,
 * picks the separator from the first non-empty line with DetectSeparator, then runs a Parser over
 * the decoded text. The Parser moves one cursor through the text, field by field and line by line,
 * and counts line ends, including those inside quoted cells, so that each row and each error
 * carries its line in the file. Every cell read passes through UnguardedSpreadsheetCell. On any
 * error the rows are cleared and only the message and its line remain.
 */
#include "DelimitedText.h"

#include "AnsiCodec.h"
#include "BoundedRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace {

// An empty cell never counts as a formula, so an empty cell is never guarded.
bool startsLikeAFormula(QStringView cell) {
    if (cell.isEmpty())
        return false;
    const QChar c = cell.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// An optional sign, digits, and an optional decimal part with either separator.
bool isPlainNumber(QStringView cell) {
    // The cursor starts past an optional sign. For "-1,5": i = 1, the first digits stop at 2, the
    // comma moves i to 3, the second digits end at 4 == size, so the result is true. "1e5", "5."
    // and a lone "+" give false.
    qsizetype i = cell.startsWith(u'+') || cell.startsWith(u'-') ? 1 : 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < cell.size() && cell[i] >= u'0' && cell[i] <= u'9')
            ++i;
        return i > from;
    };
    if (!digits())
        return false;
    if (i < cell.size() && (cell[i] == u'.' || cell[i] == u',')) {
        ++i;
        return digits() && i == cell.size();
    }
    return i == cell.size();
}

} // namespace

// "=SUM(A1)" becomes "'=SUM(A1)" and "-x" becomes "'-x". "-1,5" stays as written because it is a
// plain number.
QString GuardedSpreadsheetCell(const QString& cell) {
    if (!startsLikeAFormula(cell) || isPlainNumber(cell))
        return cell;
    return u'\'' + cell;
}

// The apostrophe is dropped only when the rest of the cell would itself be guarded. "'abc" and
// "'-1" keep it, "'=x" loses it.
QString UnguardedSpreadsheetCell(QString cell) {
    if (cell.startsWith(u'\'') && startsLikeAFormula(QStringView(cell).mid(1)) &&
        !isPlainNumber(QStringView(cell).mid(1)))
        cell.remove(0, 1);
    return cell;
}

namespace {

constexpr QChar kQuote = u'"';

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Past the line end at i; CR LF is one line end.
qsizetype skipLineEnd(QStringView text, qsizetype i) {
    // Precondition: text[i] is a CR or an LF.
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1;
}

// The number of line ends in text[from, to).
int countLineEnds(QStringView text, qsizetype from, qsizetype to) {
    // An LF always counts and a CR counts only when no LF follows it, so CR LF counts once and a
    // lone CR counts once.
    int count = 0;
    for (qsizetype k = from; k < to; ++k)
        if (text[k] == u'\n' || (text[k] == u'\r' && (k + 1 == text.size() || text[k + 1] != u'\n')))
            ++count;
    return count;
}

// Reads one text once, left to right. i_ is the cursor, line_ is the 1-based line at the cursor,
// quoteLine_ is the line of the last opening quote, and cells_ is the running cell total checked
// against the file limit.
class Parser {
  public:
    Parser(QStringView text, QChar separator) : text_(text), n_(text.size()), separator_(separator) {}

    // Fills `out.rows`, or sets `out.error` and leaves them empty.
    void run(DelimitedText& out) {
        while (i_ < n_) {
            DelimitedRow row;
            // The row's line is taken before its fields are read, because a quoted field moves
            // line_ forward.
            row.line = line_;
            while (true) {
                if (!readField(row.cells))
                    return fail(
                        out, quoteLine_,
                        QCoreApplication::translate("DelimitedText", "guillemet ouvert jamais fermé"));
                if (row.cells.size() > kMaxDelimitedCells)
                    return fail(
                        out, row.line,
                        QCoreApplication::translate("DelimitedText", "plus de %1 cellules sur une ligne")
                            .arg(kMaxDelimitedCells));
                // A separator means another field follows. "a,b," gives three cells, the last one
                // empty, because fieldEnd stops at once on the line end.
                if (i_ < n_ && text_[i_] == separator_) {
                    ++i_;
                    continue;
                }
                break;
            }
            // Here the cursor is on a line end, or at the end of the text when the last line has
            // none.
            if (i_ < n_) {
                i_ = skipLineEnd(text_, i_);
                ++line_;
            }
            cells_ += row.cells.size();
            static_assert(kMaxDelimitedFileCells == 2000000, "the text names the limit");
            if (cells_ > kMaxDelimitedFileCells)
                return fail(out, 0,
                            QCoreApplication::translate("DelimitedText",
                                                        "le fichier compte plus de 2 millions de cellules"));
            out.rows.push_back(std::move(row));
        }
        // Only rows of exactly one empty cell are dropped, and only at the end. "a\n\n" keeps "a"
        // alone, while a trailing "," line has two empty cells and stays.
        while (!out.rows.empty() && out.rows.back().cells == QStringList{QString()})
            out.rows.pop_back();
    }

  private:
    // Spaces around a quoted field are typed by hand, not meant as text; a TAB too unless it separates.
    bool isPadding(QChar c) const { return c == u' ' || (c == u'\t' && separator_ != u'\t'); }

    // Quotes are not looked at here. This only finds the next separator, CR, LF or end of text.
    qsizetype fieldEnd(qsizetype from) const {
        qsizetype e = from;
        while (e < n_ && text_[e] != separator_ && !isLineEnd(text_[e]))
            ++e;
        return e;
    }

    // Reads the field at i_ into `cells`; false when a quote is never closed.
    bool readField(QStringList& cells) {
        // j only looks ahead. An unquoted field is read from i_, so "  ab" keeps its leading
        // spaces.
        qsizetype j = i_;
        while (j < n_ && isPadding(text_[j]))
            ++j;
        if (j == n_ || text_[j] != kQuote) {
            const qsizetype e = fieldEnd(i_);
            cells.append(UnguardedSpreadsheetCell(text_.mid(i_, e - i_).toString()));
            i_ = e;
            return true;
        }
        QString cell;
        // The opening line is kept apart for the error message, because line_ moves while the
        // closing quote is sought.
        quoteLine_ = line_;
        i_ = j + 1;
        while (true) {
            const qsizetype q = text_.indexOf(kQuote, i_);
            if (q < 0)
                return false;
            line_ += countLineEnds(text_, i_, q);
            cell += text_.mid(i_, q - i_);
            // A doubled quote is one quote in the cell and the scan goes on: "a""b" gives a"b.
            if (q + 1 < n_ && text_[q + 1] == kQuote) {
                cell += kQuote;
                i_ = q + 2;
                continue;
            }
            i_ = q + 1;
            break;
        }
        // What follows the closing quote up to the separator is kept as written, trailing spaces dropped.
        const qsizetype e = fieldEnd(i_);
        qsizetype last = e;
        while (last > i_ && isPadding(text_[last - 1]))
            --last;
        cell += text_.mid(i_, last - i_);
        i_ = e;
        cells.append(UnguardedSpreadsheetCell(std::move(cell)));
        return true;
    }

    static void fail(DelimitedText& out, int line, const QString& message) {
        out.rows.clear();
        out.error = message;
        out.errorLine = line;
    }

    QStringView text_;
    qsizetype n_;
    QChar separator_;
    qsizetype i_ = 0;
    int line_ = 1;
    int quoteLine_ = 0;
    qint64 cells_ = 0;
};

} // namespace

// A UTF-16 byte-order mark is the only way UTF-16 is recognized. The encoding pointer may be null.
QString DecodeText(QByteArrayView bytes, TextEncoding* encoding) {
    auto setEncoding = [&](TextEncoding e) {
        if (encoding)
            *encoding = e;
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        setEncoding(TextEncoding::Utf16);
        // FF FE is little-endian and FE FF big-endian. The two mark bytes are dropped before
        // decoding.
        QStringDecoder decoder(bytes[0] == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(bytes.sliced(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8); // drops a leading byte-order mark
    QString text = utf8.decode(bytes);
    // Pure ASCII decodes without error and is reported as UTF-8. Any invalid sequence sends the
    // whole input to Windows-1252.
    if (!utf8.hasError()) {
        setEncoding(TextEncoding::Utf8);
        return text;
    }
    setEncoding(TextEncoding::Windows1252);
    return AnsiCodec::decode(bytes);
}

// For the line a;b,c;d there are 2 semicolons, 1 comma and 0 TABs, so the result is ";". A tie
// between commas and semicolons also gives ";", because commas must be strictly ahead.
QChar DetectSeparator(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isLineEnd(text[i]))
        ++i;
    int tabs = 0;
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kQuote)
            quoted = !quoted; // "" inside quotes turns it off and on again
        else if (quoted)
            continue;
        else if (isLineEnd(c))
            break;
        else if (c == u'\t')
            ++tabs;
        else if (c == u';')
            ++semicolons;
        else if (c == u',')
            ++commas;
    }
    if (commas > tabs && commas > semicolons)
        return u',';
    if (semicolons > tabs)
        return u';';
    return u'\t';
}

namespace {

// The message gives the limit in MiB (64 with kMaxDelimitedBytes as set), and errorLine stays 0.
DelimitedText tooLarge() {
    DelimitedText out;
    out.error = QCoreApplication::translate("DelimitedText", "le fichier dépasse %1 Mio")
                    .arg(kMaxDelimitedBytes / (1024 * 1024));
    return out;
}

} // namespace

DelimitedText ParseDelimitedText(QByteArrayView bytes) {
    // The size is checked before decoding, so oversize bytes are never turned into text.
    if (bytes.size() > kMaxDelimitedBytes)
        return tooLarge();
    DelimitedText out;
    const QString text = DecodeText(bytes, &out.encoding);
    out.separator = DetectSeparator(text);
    Parser(text, out.separator).run(out);
    return out;
}

DelimitedText ReadDelimitedFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DelimitedText out;
        out.error = QCoreApplication::translate("DelimitedText", "impossible de lire le fichier (%1)")
                        .arg(file.errorString());
        return out;
    }
    // The size on disk is checked first, before any byte is read.
    if (file.size() > kMaxDelimitedBytes)
        return tooLarge();
    // One byte past the limit is enough to refuse a file that grew or whose size is not known.
    return ParseDelimitedText(ReadAtMost(file, kMaxDelimitedBytes));
}
