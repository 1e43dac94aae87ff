/*
 * Parses the sectioned project text into a Study. Read hands the text to Walker, which splits it
 * into lines once and walks them looking for lines that start with '['. Each run of lines between
 * two headers goes to the handler of the earlier header. Each handler writes its part of
 * result_.study. Damage either stops the walk (fatal, tooLarge) or drops a single section
 * (recomputable, comparisonsDamaged) and records why. Line counts go to the shared Progress, and a
 * refusal from it stops the walk with cancelled set. DecodeText turns the file's bytes into the
 * text beforehand.
 */
#include "ProjectReader.h"

#include "AnsiCodec.h"
#include "ComparisonsSection.h"
#include "IniFile.h"
#include "Numbers.h"
#include "ProjectSections.h"
#include "RatingRange.h"
#include "StudyLimits.h"
#include "TableColumns.h"
#include "TextRoutines.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <set>

using namespace ProjectSections;

namespace {

// None is the stretch before the first header. Unknown is any line starting with '[' that names no
// known section; the lines under it are read by nothing.
enum class Section {
    None,
    Statements,
    Participants,
    Sorting,
    Rating,
    Options,
    Cluster,
    Order,
    Adjustments,
    Comparisons,
    End,
    Unknown
};

// The whole line must equal a known header, so a header with trailing spaces or other text reads
// as Unknown.
Section sectionOf(QStringView header) {
    static const std::pair<const QString*, Section> known[] = {{&kStatements, Section::Statements},
                                                               {&kParticipants, Section::Participants},
                                                               {&kSorting, Section::Sorting},
                                                               {&kRating, Section::Rating},
                                                               {&kOptions, Section::Options},
                                                               {&kCluster, Section::Cluster},
                                                               {&kOrder, Section::Order},
                                                               {&kAdjustments, Section::Adjustments},
                                                               {&kComparisons, Section::Comparisons},
                                                               {&kEnd, Section::End}};
    for (const auto& [name, section] : known)
        if (header == *name)
            return section;
    return Section::Unknown;
}

// The header text used in damage reports; None and Unknown give an empty string.
QString headerOf(Section section) {
    switch (section) {
    case Section::Statements:
        return kStatements;
    case Section::Participants:
        return kParticipants;
    case Section::Sorting:
        return kSorting;
    case Section::Rating:
        return kRating;
    case Section::Options:
        return kOptions;
    case Section::Cluster:
        return kCluster;
    case Section::Order:
        return kOrder;
    case Section::Adjustments:
        return kAdjustments;
    case Section::Comparisons:
        return kComparisons;
    case Section::End:
        return kEnd;
    default:
        return {};
    }
}

// A CR, an LF or a CR LF ends a line. Stops after `limit` + 1 lines.
std::vector<QStringView> splitLines(const QString& text, qsizetype limit = -1) {
    // The reserve is only an estimate of one line per 24 characters plus 16, to spare
    // reallocations.
    std::vector<QStringView> lines;
    lines.reserve(static_cast<std::size_t>(text.size() / 24 + 16));
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == u'\r' || c == u'\n') {
            // The check comes before storing. With limit 2 and "a\nb\nc\nd\n", once a, b and c are
            // stored the fourth line end returns three lines, so the caller sees more than the
            // limit exactly when the text has too many.
            if (limit >= 0 && static_cast<qsizetype>(lines.size()) > limit)
                return lines;
            lines.emplace_back(data + start, i - start);
            // A CR directly followed by an LF is one line end: the LF is skipped, so no empty line
            // appears between them.
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // A last line without a line end is kept; a text that ends in a line end adds no empty line
    // after it.
    if (start < size)
        lines.emplace_back(data + start, size - start);
    return lines;
}

void dropTrailingEmpty(std::vector<QStringView>& lines) {
    while (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
}

// Takes at most `count` TAB-separated fields, each composed, and pads with empty strings to
// exactly `count`. With count 3, "a\tb" gives a, b and an empty field, and "a\tb\tc\td" gives a, b
// and c.
QStringList splitFields(QStringView line, int count) {
    QStringList fields;
    fields.reserve(count);
    for (QStringView field : line.split(u'\t')) {
        if (fields.size() == count)
            break;
        fields.append(ComposeMark(field.toString()));
    }
    fields.resize(count);
    return fields;
}

// Only cells that contain that mark go through ComposeMark again; every other cell keeps its text.
void composeGrid(Grid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            if (grid.Cells(c, r).contains(QChar(0x0308)))
                grid.SetCell(c, r, ComposeMark(grid.Cells(c, r)));
}

// Row 0 is left as it was, and row 1 is cleared in every column.
void blankRow(Grid& grid) {
    grid.SetRowCount(2);
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCell(c, 1, QString());
}

// Holds everything found in result_, the sections dropped so far, the current section's header
// line and the last line reported. Each Walker reads one text, since run moves result_ out.
class Walker {
  public:
    Walker(Study start, Progress& progress) : progress_(progress) { result_.study = std::move(start); }

    ProjectReader::Result run(const QString& text) {
        const std::vector<QStringView> lines = splitLines(text, ProjectReader::kMaxLines);
        // Too many lines refuse the file before any section is read. recognised is set so that the
        // caller reports the size and not "not a project".
        if (static_cast<qsizetype>(lines.size()) > ProjectReader::kMaxLines) {
            result_.recognised = true;
            result_.tooLarge = QCoreApplication::translate("ProjectReader", "plus de %1 lignes")
                                   .arg(QLocale(QLocale::French).toString(ProjectReader::kMaxLines));
            return std::move(result_);
        }
        progress_.Stage(QCoreApplication::translate("ProjectReader", "Lecture des sections du projet…"),
                        static_cast<qint64>(lines.size()));
        Section current = Section::None;
        int headerLine = 0;
        std::size_t first = 0; // first line of the current section's buffer
        // Lines that do not start with '[' belong to the current section. A header ends that
        // section, so each section is handled when the next header is met, using the lines in
        // between.
        for (std::size_t i = 0; i < lines.size() && !stopped(); ++i) {
            if (!lines[i].startsWith(u'['))
                continue;
            // The previous section is handled before current changes. Before the first header it
            // is None, which handles nothing.
            handle(current, headerLine, lines, first, i);
            current = sectionOf(lines[i]);
            if (current != Section::Unknown)
                result_.recognised = true;
            headerLine = static_cast<int>(i) + 1;
            first = i + 1;
        }
        // Unless the last header met is [END], a recognised text still has its last section
        // handled and is marked endMissing. A text with no known header stays unrecognised, and
        // nothing in it is read.
        if (!stopped() && current != Section::End && result_.recognised) {
            // Cut short: keep what the last section holds rather than drop it.
            result_.endMissing = true;
            handle(current, headerLine, lines, first, lines.size());
        }
        // The sizes are checked only on a walk that ran to the end; a stopped walk already has its
        // reason.
        if (!stopped())
            checkSize();
        return std::move(result_);
    }

  private:
    using Lines = std::vector<QStringView>;

    void handle(Section section, int headerLine, const Lines& all, std::size_t first, std::size_t end) {
        handleSection(section, headerLine, all, first, end);
        // A section that walks no line by line (the options, a cluster table) is told whole.
        if (!stopped())
            report(end, true);
    }

    void handleSection(Section section, int headerLine, const Lines& all, std::size_t first,
                       std::size_t end) {
        // A section dropped earlier stays dropped: a second [CLUSTER] after a damaged one is
        // skipped.
        if (skipped_.count(section))
            return;
        header_ = headerLine;
        // Only views into the text are copied, never the text itself.
        Lines lines(all.begin() + static_cast<std::ptrdiff_t>(first),
                    all.begin() + static_cast<std::ptrdiff_t>(end));
        if (refusedOverlongLine(section, lines))
            return;
        switch (section) {
        case Section::Statements:
            statements(lines);
            break;
        case Section::Participants:
            participants(lines);
            break;
        case Section::Sorting:
            sorting(lines);
            break;
        case Section::Rating:
            rating(lines);
            break;
        case Section::Options:
            options(lines);
            break;
        case Section::Cluster:
            cluster(lines);
            break;
        case Section::Order:
            order(lines);
            break;
        case Section::Adjustments:
            adjustments(lines);
            break;
        case Section::Comparisons:
            comparisons(lines);
            break;
        default:
            break;
        }
    }

    // Any fatal makes stopped() true, so the walk ends with the section that set it.
    void fatal(Section section, int line, const QString& reason) {
        result_.fatal = ProjectReader::Damage{line, headerOf(section), reason};
    }

    // Damage in a section that can be computed again: leave the section out and go on.
    void recomputable(Section section, int line, const QString& reason) {
        // Records the damage, marks the section skipped, and resets what it filled to the values
        // of a default Study.
        result_.recomputable.push_back({line, headerOf(section), reason});
        skipped_.insert(section);
        const Study fresh;
        Study& s = result_.study;
        switch (section) {
        case Section::Cluster:
            s.CGrid = fresh.CGrid;
            s.ClusterColumn = fresh.ClusterColumn;
            s.ClusterTablePresent = false;
            // An earlier [CLUSTER] of the same file may have set it: the count goes with the table.
            s.NbCluster = fresh.NbCluster;
            break;
        case Section::Order:
            s.MergeSchedule.clear();
            break;
        case Section::Adjustments:
            s.CGrid2 = fresh.CGrid2;
            s.AdjustedTablePresent = false;
            break;
        default:
            break;
        }
    }

    int lineNo(std::size_t index) const { return header_ + 1 + static_cast<int>(index); }

    bool stopped() const { return result_.fatal || result_.tooLarge || result_.cancelled; }

    // The lines read up to `line` (from 0), told every few thousand lines or when `now`. False once the user
    // asked to stop.
    bool report(std::size_t line, bool now = false) {
        if (result_.cancelled)
            return false;
        if (!now && line < reported_ + kLinesPerReport)
            return true;
        reported_ = line;
        if (!progress_.Advance(static_cast<qint64>(line)))
            result_.cancelled = true;
        return !result_.cancelled;
    }

    // The line `index` of the section's lines, from 0 in the whole text.
    std::size_t textLine(std::size_t index) const { return static_cast<std::size_t>(header_) + index; }

    // A few lines can describe a study far beyond what the program can hold: the statements and participants
    // are counted before their tables are built, the rest once everything is read.
    void checkSize() {
        // The variable count comes from field 1 of RatingList's first line; a missing or
        // unreadable count, zero or a negative number counts as 1.
        const Study& s = result_.study;
        const qint64 variables = std::max(ParseInteger(FieldView(s.RatingList.value(0), 1)).value_or(1), 1);
        // The row counts leave out the header row: a statements table of 41 rows holds 40
        // statements.
        result_.tooLarge = StudySizeProblem(s.SGrid.RowCount() - 1, s.UGrid.RowCount() - 1, variables);
        if (!result_.tooLarge)
            result_.tooLarge = PileSizeProblem(s.PGrid);
    }

    // A line past the limit is damage; in a section the program can compute again it drops only that section.
    bool refusedOverlongLine(Section section, const Lines& lines) {
        // Text outside the known sections has no length limit to check.
        if (section == Section::None || section == Section::End || section == Section::Unknown)
            return false;
        const bool clusterTable = section == Section::Cluster || section == Section::Adjustments;
        const qsizetype longest =
            clusterTable ? ProjectReader::kMaxClusterLineLength : ProjectReader::kMaxLineLength;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (lines[j].size() <= longest)
                continue;
            const QString reason =
                QCoreApplication::translate("ProjectReader", "la ligne dépasse %1 caractères")
                    .arg(QLocale(QLocale::French).toString(longest));
            // An overlong line drops the section in the cluster, adjustments and order sections,
            // drops the comparisons with a notice, and refuses the whole file in any other
            // section.
            if (clusterTable || section == Section::Order)
                recomputable(section, lineNo(j), reason);
            else if (section == Section::Comparisons)
                comparisonsDamaged(lineNo(j), reason);
            else
                fatal(section, lineNo(j), reason);
            return true;
        }
        return false;
    }

    void statements(const Lines& lines) {
        Grid& grid = result_.study.SGrid;
        grid.SetColCount(StatementColumn::kCount);
        // No line, or the one empty line an empty table writes: one blank row, without a number.
        if (lines.empty() || (lines.size() == 1 && UnescapeLine(lines[0]).isEmpty())) {
            blankRow(grid);
            return;
        }
        // Counted before the table is sized, so a count over the limit never allocates rows.
        if (const auto problem = StudySizeProblem(static_cast<qint64>(lines.size()), 0, 1)) {
            result_.tooLarge = problem;
            return;
        }
        // Row 0 is the header. Line k, counting from 0, goes to row k + 1 and is numbered k + 1,
        // so the numbers are recomputed and never read from the file.
        grid.SetRowCount(static_cast<int>(lines.size()) + 1);
        // The loop also stops once the user cancels; the rows sized past that point stay blank.
        for (std::size_t k = 0; k < lines.size() && report(textLine(k)); ++k) {
            const int row = static_cast<int>(k) + 1;
            grid.SetCell(StatementColumn::kNumber, row, QString::number(row));
            // A TAB becomes a space, as when typed: the table holds only what the file can hold.
            const QString text = NormaliseTypedText(DecodeLineBreaks(UnescapeLine(lines[k]).toString()));
            grid.SetCell(StatementColumn::kText, row, ComposeMark(text));
        }
    }

    void participants(const Lines& lines) {
        if (lines.empty())
            return fatal(Section::Participants, header_,
                         QCoreApplication::translate("ProjectReader", "la section est vide"));
        // The header line fixes the column count for every row, and GroupVarCount is that count
        // less the first group column.
        const int fields = FieldCount(UnescapeLine(lines[0]));
        if (fields < 3 || fields > 8)
            return fatal(
                Section::Participants, lineNo(0),
                QCoreApplication::translate("ProjectReader", "l'en-tête compte %1 colonnes au lieu de 3 à 8")
                    .arg(fields));
        if (const auto problem = StudySizeProblem(0, static_cast<qint64>(lines.size()) - 1, 1)) {
            result_.tooLarge = problem;
            return;
        }
        Study& s = result_.study;
        s.GroupVarCount = fields - ParticipantColumn::kFirstGroup;
        s.UGrid.UnhideAllColumns();
        s.UGrid.SetColCount(fields);
        // Unlike the statements, the header line itself is stored as row 0, so the table has one
        // row per line.
        s.UGrid.SetRowCount(static_cast<int>(lines.size()));
        for (std::size_t j = 0; j < lines.size() && report(textLine(j)); ++j) {
            const QStringView line = UnescapeLine(lines[j]);
            QStringList cells = splitFields(line, fields);
            // More cells than the header names: a TAB typed into the last cell. The cells before it keep
            // their places, and the last one takes the rest back, a space for each TAB.
            if (FieldCount(line) > fields) {
                QStringList rest;
                // With a header of 4 fields and the line "a\tb\tc\td\te", the cells are a, b and
                // c, and the last one becomes "d e".
                for (QStringView field : line.split(u'\t').mid(fields - 1))
                    rest.append(field.toString());
                cells.last() = ComposeMark(rest.join(u' '));
                result_.joinedParticipantLines.push_back(lineNo(j));
            }
            s.UGrid.SetRow(static_cast<int>(j), std::move(cells));
        }
        if (lines.size() == 1)
            blankRow(s.UGrid); // a table keeps one data row
    }

    void sorting(const Lines& lines) {
        // An empty section leaves PGrid as the starting study had it.
        if (lines.empty())
            return;
        Grid& grid = result_.study.PGrid;
        grid.SetColCount(SortColumn::kCount);
        // A single line made only of TABs, or empty, is the line an empty table writes, and it
        // gives one blank row.
        if (lines.size() == 1 && UnescapeLine(lines[0]).count(u'\t') == UnescapeLine(lines[0]).size()) {
            blankRow(grid);
            return;
        }
        grid.SetRowCount(static_cast<int>(lines.size()) + 1);
        for (std::size_t k = 0; k < lines.size() && report(textLine(k)); ++k) {
            const int row = static_cast<int>(k) + 1;
            const QStringView line = UnescapeLine(lines[k]);
            grid.SetCell(SortColumn::kNumber, row, QString::number(row));
            // Only fields 1 and 2 are read; any other field on the line is ignored.
            grid.SetCell(SortColumn::kParticipant, row, ComposeMark(GetField(line, 1)));
            grid.SetCell(SortColumn::kPiles, row, ComposeMark(DecodeLineBreaks(GetField(line, 2))));
        }
    }

    void rating(Lines lines) {
        // Trailing empty lines are dropped first; an empty section then takes the default header.
        dropTrailingEmpty(lines);
        QStringList ratingList;
        if (lines.empty()) {
            ratingList.append(Study::DefaultRatingHeader());
        } else {
            // Only the first line is checked: its field 1 must be a non-negative integer. Every
            // line is then stored as written, without UnescapeLine, only composed.
            const std::optional<int> count = ParseInteger(GetField(lines[0], 1));
            if (!count || *count < 0)
                return fatal(Section::Rating, lineNo(0),
                             QCoreApplication::translate("ProjectReader",
                                                         "«\u00a0%1\u00a0» n'est pas un nombre de variables")
                                 .arg(GetField(lines[0], 1)));
            ratingList.reserve(static_cast<qsizetype>(lines.size()));
            for (std::size_t j = 0; j < lines.size() && report(textLine(j)); ++j)
                ratingList.append(ComposeMark(lines[j].toString()));
        }
        result_.study.RatingList = std::move(ratingList);
        // Cleared together with the list it indexes, so no index into an older list survives.
        result_.study.RatingIndex.clear();
    }

    void options(const Lines& lines) {
        // Lines are joined with CR LF, and each line ends with one, the last line included.
        QString text;
        for (QStringView line : lines) {
            text += line;
            text += u"\r\n";
        }
        // Inside the file, a line starting with '[' would end the section, so each "^[" is turned
        // back into '['.
        text.replace(QStringLiteral("^["), QStringLiteral("["));
        text = ComposeMark(std::move(text));
        IniFile ini = IniFile::FromText(text);
        // The text is rewritten from the INI only when the range was settled; otherwise it is kept
        // character for character.
        if (settleRatingRange(ini))
            text = ini.Text();
        result_.optionsText = std::move(text);
    }

    // The range as the "Scores" dialog would take it. A range it would not take (5 to 3, a bound beyond its
    // boxes, a bound that is no number) is settled by its rule, written back and told once. True then.
    bool settleRatingRange(IniFile& ini) {
        const QString section = QStringLiteral("VARIABLES");
        // Missing keys default to 1 and 5, the same values that stand in when a bound is not a
        // number.
        const QString minimumText = ini.ReadString(section, QStringLiteral("Minimum"), QStringLiteral("1"));
        const QString maximumText = ini.ReadString(section, QStringLiteral("Maximum"), QStringLiteral("5"));
        const std::optional<qlonglong> minimum = wholeNumber(minimumText);
        const std::optional<qlonglong> maximum = wholeNumber(maximumText);
        // Minimum 5 and maximum 3, for example, give whatever SettledRatingRange decides. Because
        // that differs from what was read, both bounds are written back and one notice is queued.
        const RatingRange range = SettledRatingRange(minimum.value_or(1), maximum.value_or(5));
        Study& s = result_.study;
        s.RatingMinimum = range.minimum;
        s.RatingMaximum = range.maximum;
        // A bound that is not a number is nullopt and never equals the settled value, so it is
        // always written back.
        if (minimum == range.minimum && maximum == range.maximum)
            return false;
        ini.WriteInteger(section, QStringLiteral("Minimum"), range.minimum);
        ini.WriteInteger(section, QStringLiteral("Maximum"), range.maximum);
        result_.notices.append(
            QCoreApplication::translate(
                "ProjectReader",
                "Les scores de ce projet vont de «\u00a0%1\u00a0» à «\u00a0%2\u00a0», ce que la fenêtre "
                "«\u00a0Scores\u00a0» ne permet "
                "pas (un minimum inférieur au maximum, de %3 à %4)\u00a0: ils vont maintenant de %5 à %6.")
                .arg(minimumText, maximumText)
                .arg(-kRatingBoundLimit)
                .arg(kRatingBoundLimit)
                .arg(range.minimum)
                .arg(range.maximum));
        return true;
    }

    static std::optional<qlonglong> wholeNumber(const QString& text) {
        bool ok = false;
        // Spaces around the number are allowed; "3.0" or "3,5" do not read as whole numbers here.
        const qlonglong value = text.trimmed().toLongLong(&ok);
        return ok ? std::optional<qlonglong>(value) : std::nullopt;
    }

    QStringList tableLines(Lines lines) const {
        // Trailing empty lines are dropped and each line is unescaped; the list is empty when the
        // section held only blank lines.
        dropTrailingEmpty(lines);
        QStringList out;
        out.reserve(static_cast<qsizetype>(lines.size()));
        for (QStringView line : lines)
            out.append(UnescapeLine(line).toString());
        return out;
    }

    // A cluster table narrower than its fixed columns is none the analysis can read; one larger than any
    // study's is none the program can hold or work on in time.
    static std::optional<QString> badShape(const QStringList& rows, int fixedColumns) {
        // rows is never empty here, because both callers return on an empty table first. With 100
        // columns, 100 001 rows break the cell limit before the row limit.
        static_assert(kMaxTableCells == 10000000, "the text names the limit");
        const int columns = FieldCount(rows[0]);
        if (columns < fixedColumns)
            return QCoreApplication::translate("ProjectReader", "le tableau a moins de %1 colonnes")
                .arg(fixedColumns);
        if (qint64(columns) * rows.size() > kMaxTableCells)
            return QCoreApplication::translate("ProjectReader", "le tableau a plus de 10 millions de cases");
        static_assert(kMaxClusterTableRows == 10001, "the text names the limit");
        if (rows.size() > kMaxClusterTableRows)
            return QCoreApplication::translate("ProjectReader", "le tableau a plus de 10 001 lignes");
        return std::nullopt;
    }

    void cluster(const Lines& lines) {
        const QStringList rows = tableLines(lines);
        if (rows.isEmpty())
            return recomputable(Section::Cluster, header_,
                                QCoreApplication::translate("ProjectReader", "la section est vide"));
        // "No.", "Énoncés", the means, "Spécificité" and the cluster numbers.
        if (const auto shape = badShape(rows, ClusterTableColumn::kFixedCount))
            return recomputable(Section::Cluster, lineNo(0), *shape);
        // The count cell is the first row's field at position FieldCount(rows[0]); if it does not
        // parse as an integer, the table is dropped.
        const QString countCell = GetField(rows[0], FieldCount(rows[0]));
        const std::optional<int> count = ParseInteger(countCell);
        if (!count)
            return recomputable(Section::Cluster, lineNo(0),
                                QCoreApplication::translate("ProjectReader",
                                                            "«\u00a0%1\u00a0» n'est pas un nombre de grappes")
                                    .arg(countCell));
        Grid grid;
        TextToGrid(rows, grid);
        composeGrid(grid);
        // The last kHiddenCount columns are hidden, and ClusterColumn becomes the number of
        // columns left visible.
        grid.HideColumnsFrom(grid.ColCount() - ClusterTableColumn::kHiddenCount);
        Study& s = result_.study;
        s.CGrid = std::move(grid);
        s.ClusterTablePresent = true;
        // A readable count outside the allowed range is clamped instead of refused.
        s.NbCluster = std::clamp(*count, Study::kNbClusterMin, Study::kNbClusterLimit);
        s.ClusterColumn = s.CGrid.VisibleColCount();
    }

    void order(Lines lines) {
        dropTrailingEmpty(lines);
        std::vector<ScheduleInfo> schedule;
        schedule.reserve(lines.size());
        // A line whose first two fields are not both integers drops the whole schedule, the lines
        // before it included. The third value of each entry starts at 0.0.
        for (std::size_t j = 0; j < lines.size() && report(textLine(j)); ++j) {
            const std::optional<int> kept = ParseInteger(GetField(lines[j], 1));
            const std::optional<int> absorbed = ParseInteger(GetField(lines[j], 2));
            if (!kept || !absorbed)
                return recomputable(Section::Order, lineNo(j),
                                    QCoreApplication::translate(
                                        "ProjectReader", "«\u00a0%1\u00a0» n'est pas une paire de nombres")
                                        .arg(lines[j].toString().replace(u'\t', u' ')));
            schedule.push_back({*kept, *absorbed, 0.0});
        }
        result_.study.MergeSchedule = std::move(schedule);
    }

    void adjustments(const Lines& lines) {
        const QStringList rows = tableLines(lines);
        if (rows.isEmpty())
            return recomputable(Section::Adjustments, header_,
                                QCoreApplication::translate("ProjectReader", "la section est vide"));
        // "No.", the name, "Énoncés", the means, then the specificity, the suggestions and the cluster
        // numbers.
        if (const auto shape = badShape(rows, AdjustedColumn::kFixedCount))
            return recomputable(Section::Adjustments, lineNo(0), *shape);
        Grid grid;
        TextToGrid(rows, grid);
        composeGrid(grid);
        // The last kHiddenCount columns are hidden, as for the cluster table.
        grid.HideColumnsFrom(grid.ColCount() - AdjustedColumn::kHiddenCount);
        result_.study.CGrid2 = std::move(grid);
        result_.study.AdjustedTablePresent = true;
    }

    void comparisons(const Lines& lines) {
        ComparisonsSection::Reading reading = ComparisonsSection::Read(lines);
        // The damage line is an index into the section's lines; lineNo turns it into a line number
        // in the text.
        if (reading.damage)
            return comparisonsDamaged(lineNo(reading.damage->line), reading.damage->reason);
        result_.study.Comparisons = std::move(reading.comparisons);
    }

    // The comparisons are the user's choices, not results: nothing computes them again, yet nothing else
    // in the project depends on them. Damage there drops them alone, and the user is told, so that the
    // project is not saved over them unawares.
    void comparisonsDamaged(int line, const QString& reason) {
        // Marking the section skipped also drops any later [COMPARISONS] in the same file.
        skipped_.insert(Section::Comparisons);
        result_.study.Comparisons = {};
        result_.notices.append(QCoreApplication::translate(
                                   "ProjectReader",
                                   "La section [COMPARISONS] de ce projet est endommagée (ligne %1\u00a0: "
                                   "%2)\u00a0: les sous-groupes et les comparaisons qu'elle décrit n'ont "
                                   "pas été ouverts, le reste du projet l'a été. L'enregistrer sous le "
                                   "même nom effacerait cette section du fichier.")
                                   .arg(QString::number(line), reason));
    }

    // Often enough for the window to answer, seldom enough to cost nothing beside the reading.
    static constexpr std::size_t kLinesPerReport = 4096;

    // Borrowed from the caller of Read, and it must outlive the walk.
    Progress& progress_;
    ProjectReader::Result result_;
    // Sections dropped as damaged; a later section of the same kind is skipped.
    std::set<Section> skipped_;
    int header_ = 0;
    std::size_t reported_ = 0;
};

} // namespace

namespace ProjectReader {

std::optional<QString> DecodeText(const QByteArray& bytes) {
    // Only a byte-order mark selects UTF-8, UTF-16LE or UTF-16BE; without one, the bytes go to
    // AnsiCodec.
    std::optional<QStringConverter::Encoding> encoding;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        encoding = QStringConverter::Utf8;
    else if (bytes.startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    if (!encoding)
        return AnsiCodec::decode(bytes);
    QStringDecoder decoder(*encoding); // drops the mark itself
    QString text = decoder.decode(bytes);
    // Any invalid sequence under the encoding the mark names fails the whole text instead of being
    // accepted.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

Result Read(const QString& text, Study start, Progress& progress) {
    // A new Walker for each call, so no state carries over from one read to the next.
    return Walker(std::move(start), progress).run(text);
}

// Lists the known headers in file order, duplicates included, with no line limit and without
// reading the sections.
QStringList SectionHeaders(const QString& text) {
    QStringList headers;
    for (QStringView line : splitLines(text))
        if (line.startsWith(u'[') && sectionOf(line) != Section::Unknown)
            headers.append(line.toString());
    return headers;
}

} // namespace ProjectReader
