#include "StatementRatings.h"

#include "Numbers.h"
#include "Ratings.h"
#include "Study.h"
#include "UserDialogs.h"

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

int UnreadableRatingCount(Study& study) {
    const std::optional<int> variables = RatingVariableCount(study);
    if (!variables)
        return 0;
    RebuildRatingIndex(study);
    const int participants = study.UGrid.RowCount() - 1;
    const int statements = study.SGrid.RowCount() - 1;
    int unreadable = 0;
    for (int p = 1; p <= participants; ++p)
        for (int s = 1; s <= statements; ++s)
            for (int j = 1; j <= *variables; ++j) {
                const QString rating = LookupRating(study, p, s, j);
                if (!rating.isEmpty() && !ParseInteger(rating))
                    ++unreadable;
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
