#include "StatementRatings.h"

#include "Numbers.h"
#include "Ratings.h"
#include "Study.h"
#include "UserDialogs.h"

#include <algorithm>
#include <utility>

StatementRatings::StatementRatings(const Grid& ZGrid, int variables) : variables_(std::max(variables, 0)) {
    for (int row = 1; row < ZGrid.RowCount(); ++row) {
        Sums* sums = nullptr;
        for (int v = 1; v <= variables_; ++v) {
            const QString& cell = ZGrid.Cells(v + 1, row);
            if (cell.isEmpty())
                continue;
            const std::optional<int> rating = ParseInteger(cell);
            if (!rating)
                continue;
            if (!sums) {
                sums = &byText_[ZGrid.Cells(1, row)];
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
    if (v < 1 || v > variables_ || it == byText_.constEnd() || it->count[v - 1] == 0)
        return std::nullopt;
    return double(it->total[v - 1]) / double(it->count[v - 1]);
}

namespace {

// Ratings are almost always a few digits, which always read; anything else is left to ParseInteger.
std::optional<int> wholeNumber(QStringView field) {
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

int UnreadableRatingCount(Study& study) {
    const std::optional<int> variables = RatingVariableCount(study);
    if (!variables)
        return 0;
    RebuildRatingIndex(study);
    const int participants = study.UGrid.RowCount() - 1;
    const int statements = study.SGrid.RowCount() - 1;
    // The lines the index keeps are those LookupRating reads for each pair: each is read once, in place, in
    // the store's order and in one pass over its fields, rather than looked up and copied once per cell (a
    // large study has 180,000 cells, read at every opening). Their pair fields are plain whole numbers.
    std::vector<bool> kept(study.RatingList.size());
    for (const int line : std::as_const(study.RatingIndex))
        kept[line] = true;
    const int lastField = *variables + 2;
    int unreadable = 0;
    for (qsizetype line = 1; line < study.RatingList.size(); ++line) {
        if (!kept[line])
            continue;
        const QStringView text = study.RatingList[line];
        std::optional<int> p;
        qsizetype start = 0;
        for (int field = 1; field <= lastField && start <= text.size(); ++field) {
            qsizetype end = text.indexOf(u'\t', start);
            if (end < 0)
                end = text.size();
            const QStringView value = text.sliced(start, end - start);
            start = end + 1;
            if (field == 1) {
                p = wholeNumber(value);
                if (!p || *p < 1 || *p > participants)
                    break;
            } else if (field == 2) {
                const std::optional<int> s = wholeNumber(value);
                if (!s || *s < 1 || *s > statements)
                    break;
            } else if (!value.isEmpty() && !wholeNumber(value)) {
                ++unreadable;
            }
        }
    }
    return unreadable;
}

void ReportUnreadableRatings(Study& study, UserDialogs& dialogs) {
    const int unreadable = UnreadableRatingCount(study);
    if (unreadable == 0)
        return;
    dialogs.Message(
        QStringLiteral("%1 score(s) de ce projet ne sont pas des nombres entiers : ils sont comptés "
                       "comme vides dans les moyennes des grappes.")
            .arg(unreadable));
}
