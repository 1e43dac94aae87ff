/*
 * Gathers rating sums and counts by statement text for the cluster means, and finds the store's
 * rating cells that are unreadable or out of range. StatementRatings builds its sums once in the
 * constructor, and Mean reads them afterwards. FindRatingFaults rebuilds the rating index, then
 * walks only the store lines that the index names, splitting each line's tab fields by hand.
 * DescribeRatingFault and faultList turn the faults it kept into text, which ReportRatingFaults
 * shows as one message for each kind that occurred.
 */
#include "StatementRatings.h"

#include "Numbers.h"
#include "Ratings.h"
#include "Study.h"
#include "TextRoutines.h"
#include "UserDialogs.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

// A negative variable count is clamped to 0, so no columns are read. Row 0 is the header, so the
// data starts at row 1.
StatementRatings::StatementRatings(const Grid& ZGrid, int variables) : variables_(std::max(variables, 0)) {
    for (int row = 1; row < ZGrid.RowCount(); ++row) {
        // The entry is looked up only once a row has a readable rating, so a text whose cells are
        // all empty or unreadable gets no entry, and Mean gives nothing for it.
        Sums* sums = nullptr;
        for (int v = 1; v <= variables_; ++v) {
            const QString& cell = ZGrid.Cells(RatingColumn::kFirstRating + v - 1, row);
            if (cell.isEmpty())
                continue;
            const std::optional<int> rating = ParseInteger(cell);
            if (!rating)
                continue;
            if (!sums) {
                sums = &byText_[ZGrid.Cells(RatingColumn::kStatement, row)];
                // A text met again on another row reuses its vectors. Only a fresh entry is sized,
                // to variables_ zeros.
                if (sums->count.empty()) {
                    sums->total.assign(variables_, 0);
                    sums->count.assign(variables_, 0);
                }
            }
            sums->total[v - 1] += *rating;
            ++sums->count[v - 1];
        }
    }
}

std::optional<double> StatementRatings::Mean(const QString& text, int v) const {
    const auto it = byText_.constFind(text);
    // Gives nothing for a variable outside 1..variables_, an unknown text, or a variable nobody
    // rated for this text. Example: two rows with the same text rated 3 and 4 give total 7 and
    // count 2, so the mean is 3.5.
    if (v < 1 || v > variables_ || it == byText_.constEnd() || it->count[v - 1] == 0)
        return std::nullopt;
    return double(it->total[v - 1]) / double(it->count[v - 1]);
}

namespace {

// Ratings are almost always a few digits, which always read; anything else is left to ParseInteger.
std::optional<int> wholeNumber(QStringView field) {
    // Up to 9 digits always fits in an int (999,999,999 is below 2^31 − 1). For example, "042"
    // reads as 42. Signs, spaces and longer fields go to ParseInteger.
    if (!field.isEmpty() && field.size() <= 9 &&
        std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        int value = 0;
        for (QChar c : field)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    }
    return ParseInteger(field);
}

} // namespace

RatingFaults FindRatingFaults(Study& study, std::size_t kept) {
    RatingFaults faults;
    const std::optional<int> variables = RatingVariableCount(study);
    if (!variables)
        return faults;
    // Rebuilt first, so that RatingIndex names the lines of the present participant and statement
    // pairs.
    RebuildRatingIndex(study);
    const int participants = study.UGrid.RowCount() - 1;
    const int statements = study.SGrid.RowCount() - 1;
    // The lines the index keeps are those LookupRating reads for each pair: each is read once, in place, in
    // the store's order and in one pass over its fields, rather than looked up and copied once per cell (a
    // large study has 180,000 cells, read at every opening). Their pair fields are plain whole numbers.
    std::vector<bool> shown(study.RatingList.size());
    // Lines that the index does not name, such as pairs that are no longer present, stay false and
    // are skipped. The loop below starts at 1, past the header line.
    for (const int line : std::as_const(study.RatingIndex))
        shown[line] = true;
    // Field 1 is the participant, field 2 the statement, then one field per variable. Fields
    // beyond these are not read.
    const int lastField = *variables + 2;
    // Counts every fault but keeps only the first `kept`. With kept set to 0, faults are only
    // counted.
    auto note = [kept](RatingFaults::Kind& kind, int p, int s, int v, QStringView value) {
        if (kind.first.size() < kept)
            kind.first.push_back({p, s, v, value.toString()});
        ++kind.count;
    };
    for (qsizetype line = 1; line < study.RatingList.size(); ++line) {
        if (!shown[line])
            continue;
        const QStringView text = study.RatingList[line];
        std::optional<int> p;
        std::optional<int> s;
        qsizetype start = 0;
        // `start <= size` still reads an empty last field after a trailing tab, and a short line
        // simply ends early. Example: "3\t7\t5" gives p 3, s 7 and a rating of 5 for variable 1.
        // Start then becomes 6, past the size of 5, so the loop stops.
        for (int field = 1; field <= lastField && start <= text.size(); ++field) {
            qsizetype end = text.indexOf(u'\t', start);
            if (end < 0)
                end = text.size();
            const QStringView value = text.sliced(start, end - start);
            start = end + 1;
            if (field == 1) {
                p = wholeNumber(value);
                // A bad pair field drops the rest of the line without noting a fault. Because of
                // these breaks, p and s are both set whenever a rating field is reached.
                if (!p || *p < 1 || *p > participants)
                    break;
            } else if (field == 2) {
                s = wholeNumber(value);
                if (!s || *s < 1 || *s > statements)
                    break;
            } else if (!value.isEmpty()) {
                const std::optional<int> rating = wholeNumber(value);
                if (!rating)
                    note(faults.unreadable, *p, *s, field - 2, value);
                else if (*rating < study.RatingMinimum || *rating > study.RatingMaximum)
                    note(faults.outOfRange, *p, *s, field - 2, value);
            }
        }
    }
    return faults;
}

int UnreadableRatingCount(Study& study) {
    // Keeps none, so nothing is copied and only the counts are made.
    return FindRatingFaults(study, 0).unreadable.count;
}

QString DescribeRatingFault(const Study& study, const RatingFault& fault) {
    // In the store's header line, variable v's name sits in field v + 1.
    return QCoreApplication::translate("StatementRatings", "%1, énoncé %2, %3\u00a0: «\u00a0%4\u00a0»")
        .arg(study.UGrid.Cells(ParticipantColumn::kName, fault.participant))
        .arg(fault.statement)
        .arg(FieldView(study.RatingList.value(0), fault.variable + 1).toString(), fault.value);
}

namespace {

// The count, then the first few ratings in question, one a line.
QString faultList(const Study& study, const RatingFaults::Kind& kind, const QString& what) {
    QString text = what;
    for (const RatingFault& fault : kind.first)
        text += QStringLiteral("\n- ") + DescribeRatingFault(study, fault);
    // An ellipsis marks faults that were counted but not kept.
    if (kind.count > static_cast<int>(kind.first.size()))
        text += QStringLiteral("\n- …");
    return text;
}

} // namespace

void ReportRatingFaults(Study& study, UserDialogs& dialogs) {
    // Each kind gets its own message, and only when it has at least one fault.
    const RatingFaults faults = FindRatingFaults(study, kRatingFaultsShown);
    if (faults.unreadable.count > 0)
        dialogs.Message(
            faultList(study, faults.unreadable,
                      QCoreApplication::translate(
                          "StatementRatings",
                          "%1 score(s) de ce projet ne sont pas des nombres entiers\u00a0: ils sont "
                          "comptés comme vides dans les moyennes des grappes.")
                          .arg(faults.unreadable.count)));
    if (faults.outOfRange.count > 0)
        dialogs.Message(faultList(study, faults.outOfRange,
                                  QCoreApplication::translate(
                                      "StatementRatings",
                                      "%1 score(s) de ce projet sont hors de la plage de %2 à %3\u00a0: ils "
                                      "comptent tels quels dans les moyennes des grappes ; corrigez-les "
                                      "sur la page «\u00a0Prioriser\u00a0».")
                                      .arg(faults.outOfRange.count)
                                      .arg(study.RatingMinimum)
                                      .arg(study.RatingMaximum)));
}
