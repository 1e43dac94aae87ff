/*
 * Builds the project text section by section and turns it into bytes. NeedsUnicode chooses the
 * encoding first, and its answer goes both to ProjectText, which then writes each typed line-break
 * mark decomposed, and to EncodeText, which writes Windows-1252 or UTF-8 with a byte-order mark.
 * Statement, participant, sorting and cluster rows are normalised, have their line breaks encoded
 * and are escaped last, so the escape sees the line's final first character. [OPTIONS], [CLUSTER],
 * [ADJUSTMENTS] and [COMPARISONS] appear only when the study has them; the other sections are
 * written even when empty.
 */
#include "ProjectWriter.h"

#include "AnsiCodec.h"
#include "ComparisonsSection.h"
#include "ProjectSections.h"
#include "TableColumns.h"
#include "TextRoutines.h"

using namespace ProjectSections;

namespace {

bool needsUnicode(QStringView text) {
    return !AnsiCodec::canEncode(text) || HoldsTypedLineBreakMark(text);
}

// `firstRow` skips a header row exactly as ProjectText does: statements and sorting start at 1,
// participants and cluster tables at 0.
bool gridNeedsUnicode(const Grid& grid, int firstRow) {
    for (int r = firstRow; r < grid.RowCount(); ++r)
        for (const QString& cell : grid.Row(r))
            if (needsUnicode(cell))
                return true;
    return false;
}

void appendLine(QString& out, const QString& line) {
    out += line;
    out += u"\r\n";
}

// A multi-line cell (statement, piles, cluster-table cell), ready for EncodeLineBreaks.
QString multiLineCell(const QString& text, bool unicode) {
    QString cell = NormaliseTypedText(text);
    // In Windows-1252 the mark is left alone, because with `unicode` taken from NeedsUnicode, the
    // project then holds no typed mark.
    return unicode ? DecomposeMark(std::move(cell)) : cell;
}

QString oneLineCell(const QString& text, bool unicode) {
    QString cell = NormaliseTypedLine(text);
    return unicode ? DecomposeMark(std::move(cell)) : cell;
}

// The grid is copied, so the study's own table is not changed; GridToText joins the prepared
// cells, and each of its rows is then escaped as a line.
void appendClusterTable(QString& out, const Grid& grid, bool unicode) {
    Grid prepared = grid;
    for (int r = 0; r < prepared.RowCount(); ++r)
        for (int c = 0; c < prepared.ColCount(); ++c)
            prepared.SetCell(c, r, multiLineCell(grid.Cells(c, r), unicode));
    const QString text = GridToText(prepared); // every row ends with CR LF
    // Each row ends with CR LF, so `end` is found for every row: "a\tb\r\nc\r\n" gives the lines
    // "a\tb" and "c".
    for (QStringView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf(u"\r\n");
        appendLine(out, EscapeLine(rest.left(end).toString()));
        rest = rest.mid(end + 2);
    }
}

} // namespace

namespace ProjectWriter {

// Looks through the same texts ProjectText writes and skips header rows the same way; cluster
// tables count only when they will be written.
bool NeedsUnicode(const Study& study, const std::optional<QString>& optionsText) {
    if (gridNeedsUnicode(study.SGrid, 1) || gridNeedsUnicode(study.UGrid, 0) ||
        gridNeedsUnicode(study.PGrid, 1))
        return true;
    for (const QString& line : study.RatingList)
        if (needsUnicode(line))
            return true;
    if (optionsText && needsUnicode(*optionsText))
        return true;
    for (const QString& text : ComparisonsSection::Texts(study.Comparisons))
        if (needsUnicode(text))
            return true;
    return (study.ClusterTablePresent && gridNeedsUnicode(study.CGrid, 0)) ||
           (study.AdjustedTablePresent && gridNeedsUnicode(study.CGrid2, 0));
}

QString ProjectText(const Study& study, const std::optional<QString>& optionsText, bool unicode) {
    QString out;
    // This is only a first guess of 64 characters per row plus room for headers, made to spare
    // repeated growth; the string still grows past it.
    out.reserve(64 * (study.RatingList.size() + study.SGrid.RowCount() + study.CGrid.RowCount()) + 4096);

    appendLine(out, kStatements);
    for (int r = 1; r < study.SGrid.RowCount(); ++r) {
        const QString statement = multiLineCell(study.SGrid.Cells(StatementColumn::kText, r), unicode);
        appendLine(out, EscapeLine(EncodeLineBreaks(statement)));
    }

    appendLine(out, kParticipants);
    // Only the fixed columns and the GroupVarCount group columns are written, starting at row 0
    // rather than 1.
    const int participantFields = ParticipantColumn::kFirstGroup + study.GroupVarCount;
    for (int r = 0; r < study.UGrid.RowCount(); ++r) {
        QString line;
        for (int c = 0; c < participantFields; ++c) {
            if (c > 0)
                line += u'\t';
            line += oneLineCell(study.UGrid.Cells(c, r), unicode);
        }
        appendLine(out, EscapeLine(line));
    }

    appendLine(out, kSorting);
    for (int r = 1; r < study.PGrid.RowCount(); ++r) {
        const QString participant = oneLineCell(study.PGrid.Cells(SortColumn::kParticipant, r), unicode);
        const QString piles = multiLineCell(study.PGrid.Cells(SortColumn::kPiles, r), unicode);
        // Only the piles get EncodeLineBreaks. The escape comes after the TAB join, so it tests
        // the participant cell's first character.
        appendLine(out, EscapeLine(participant + u'\t' + EncodeLineBreaks(piles)));
    }

    appendLine(out, kRating);
    for (const QString& line : study.RatingList)
        appendLine(out, unicode ? DecomposeMark(line) : line);

    if (optionsText) {
        appendLine(out, kOptions);
        // Every "[" is escaped, not only the first: the options text holds one "[...]" line per section.
        QString options = unicode ? DecomposeMark(*optionsText) : *optionsText;
        options.replace(u'[', QStringLiteral("^["));
        // Splitting on LF and chopping a trailing CR turns both LF and CR LF input into CR LF
        // lines, and blank lines are dropped.
        for (QStringView line : QStringView(options).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!line.isEmpty())
                appendLine(out, line.toString());
        }
    }

    if (study.ClusterTablePresent) {
        appendLine(out, kCluster);
        appendClusterTable(out, study.CGrid, unicode);
        // A blank line follows the cluster table; the adjusted table below gets none.
        appendLine(out, QString());
    }

    appendLine(out, kOrder);
    for (const ScheduleInfo& merge : study.MergeSchedule)
        appendLine(out, QString::number(merge.Kept) + u'\t' + QString::number(merge.Absorbed));

    if (study.AdjustedTablePresent) {
        appendLine(out, kAdjustments);
        appendClusterTable(out, study.CGrid2, unicode);
    }

    // Lines gets `unicode` and handles the mark itself, so its lines are appended as returned.
    const QStringList comparisons = ComparisonsSection::Lines(study.Comparisons, unicode);
    if (!comparisons.isEmpty()) {
        appendLine(out, kComparisons);
        for (const QString& line : comparisons)
            appendLine(out, line);
    }

    appendLine(out, kEnd);
    return out;
}

QByteArray EncodeText(const QString& text, bool unicode) {
    if (!unicode)
        return AnsiCodec::encode(text);
    // These three bytes are the UTF-8 byte-order mark, which lets the text be read back as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace ProjectWriter
