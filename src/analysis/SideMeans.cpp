#include "SideMeans.h"

#include "Numbers.h"
#include "Ratings.h"
#include "Study.h"
#include "TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A participant or statement field written as a plain whole number ("12", not "012" or "+12"): the lines
// the ratings table shows for a pair are found by that rule (RebuildRatingIndex), and so are they here.
std::optional<int> plainNumber(QStringView field) {
    if (field.isEmpty() || field.size() > 9 || (field.size() > 1 && field[0] == u'0'))
        return std::nullopt;
    int value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The field of `variable` in the store's lines (the header's names start at field 2, the ratings of a line at
// field 3), from 1; nothing when the header does not name it.
std::optional<int> variableNumber(const Study& study, const QString& variable) {
    const std::optional<int> variables = RatingVariableCount(study);
    if (!variables || study.RatingList.isEmpty())
        return std::nullopt;
    const QString& header = study.RatingList.first();
    for (int j = 1; j <= *variables; ++j)
        if (FieldView(header, j + 1) == variable)
            return j;
    return std::nullopt;
}

// The statements of the table; the blank row of an empty table is none.
int statementCount(const Study& study) {
    const Grid& grid = study.SGrid;
    if (grid.RowCount() == 2 && grid.Cells(StatementColumn::kText, 1).isEmpty())
        return 0;
    return std::max(grid.RowCount() - 1, 0);
}

// Calls f(participant, statement, rating) for every rating of variable number `variable` as the ratings
// table shows it: the store's lines are read for the present participants and statements only, the first
// line of a pair winning; a cell counts when it holds a whole number, as in the cluster means (one outside
// the range counts as it is, and opening the project has said so), and an empty cell or any other text is no
// rating.
template <typename F> void forEachRating(const Study& study, int variable, int statements, F&& f) {
    const int participants = study.UGrid.RowCount() - 1;
    if (statements == 0 || participants < 1)
        return;
    std::vector<bool> seen(static_cast<std::size_t>(participants) * static_cast<std::size_t>(statements),
                           false);
    for (qsizetype line = 1; line < study.RatingList.size(); ++line) {
        const QStringView text = study.RatingList[line];
        const std::optional<int> p = plainNumber(FieldView(text, 1));
        if (!p || *p < 1 || *p > participants)
            continue;
        const std::optional<int> s = plainNumber(FieldView(text, 2));
        if (!s || *s < 1 || *s > statements)
            continue;
        const std::size_t pair =
            static_cast<std::size_t>(*p - 1) * static_cast<std::size_t>(statements) + std::size_t(*s - 1);
        if (seen[pair])
            continue;
        seen[pair] = true;
        const QStringView cell = FieldView(text, variable + 2);
        if (cell.isEmpty())
            continue;
        if (const std::optional<int> rating = ParseInteger(cell))
            f(*p, *s, *rating);
    }
}

// The ratings of `variable` by `members`, per statement (index s − 1).
std::vector<std::vector<int>> ratingsOf(const Study& study, int variable, const std::vector<int>& members,
                                        int statements) {
    std::vector<std::vector<int>> ratings(static_cast<std::size_t>(statements));
    const int participants = study.UGrid.RowCount() - 1;
    if (members.empty() || statements == 0 || participants < 1)
        return ratings;
    std::vector<bool> member(static_cast<std::size_t>(participants) + 1, false);
    for (const int p : members)
        if (p >= 1 && p <= participants)
            member[static_cast<std::size_t>(p)] = true;
    forEachRating(study, variable, statements, [&](int p, int s, int rating) {
        if (member[static_cast<std::size_t>(p)])
            ratings[static_cast<std::size_t>(s - 1)].push_back(rating);
    });
    return ratings;
}

StatementSideMean describe(const std::vector<int>& ratings) {
    StatementSideMean result;
    result.count = static_cast<int>(ratings.size());
    if (ratings.empty()) {
        result.mean = kNaN;
        result.sd = kNaN;
        return result;
    }
    long long total = 0;
    for (const int r : ratings)
        total += r;
    // The sum of whole numbers is exact: the mean is rounded once.
    result.mean = double(total) / double(result.count);
    if (result.count < 2) {
        result.sd = kNaN;
        return result;
    }
    double squares = 0.0;
    for (const int r : ratings) {
        const double d = double(r) - result.mean;
        squares += d * d;
    }
    result.sd = std::sqrt(squares / double(result.count - 1));
    return result;
}

} // namespace

SideMeans ComputeSideMeans(const Study& study, const Side& side, const ClusterSummaryList& clusters) {
    SideMeans means;
    const int statements = statementCount(study);
    std::vector<std::vector<int>> ratings(static_cast<std::size_t>(statements));
    if (const std::optional<int> variable = variableNumber(study, side.variable))
        ratings = ratingsOf(study, *variable, MembersOf(study, side.subgroup), statements);
    means.statements.reserve(ratings.size());
    for (const std::vector<int>& r : ratings)
        means.statements.push_back(describe(r));

    means.clusters.reserve(clusters.size());
    for (const auto& [name, cluster] : clusters) {
        ClusterSideMean mean;
        double total = 0.0;
        for (const std::int32_t s : cluster.Members)
            if (s >= 1 && s <= statements && means.statements[std::size_t(s - 1)].count > 0) {
                total += means.statements[std::size_t(s - 1)].mean;
                ++mean.statements;
            }
        mean.mean = mean.statements > 0 ? total / mean.statements : kNaN;
        means.clusters.push_back(mean);
    }
    return means;
}

std::vector<VariableRating> VariableRatings(const Study& study, const QString& variable) {
    std::vector<VariableRating> ratings;
    if (const std::optional<int> number = variableNumber(study, variable))
        forEachRating(study, *number, statementCount(study), [&ratings](int p, int s, int rating) {
            ratings.push_back({p, s, rating});
        });
    return ratings;
}

bool SameMean(double a, double b) {
    return std::abs(a - b) <= kSameMeanTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

std::optional<double> Pearson(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<std::pair<double, double>> pairs;
    const std::size_t n = std::min(a.size(), b.size());
    pairs.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(a[i]) && std::isfinite(b[i]))
            pairs.emplace_back(a[i], b[i]);
    if (pairs.size() < 3)
        return std::nullopt;
    // Equal means reached by different sums may differ in their last digit: their spread is no variance,
    // and a correlation of those roundings would be noise shown as a result.
    auto flat = [&pairs](auto value) {
        const auto [low, high] = std::minmax_element(
            pairs.begin(), pairs.end(), [&](const auto& l, const auto& r) { return value(l) < value(r); });
        return SameMean(value(*low), value(*high));
    };
    if (flat([](const auto& p) { return p.first; }) || flat([](const auto& p) { return p.second; }))
        return std::nullopt;
    double meanA = 0.0;
    double meanB = 0.0;
    for (const auto& [x, y] : pairs) {
        meanA += x;
        meanB += y;
    }
    meanA /= double(pairs.size());
    meanB /= double(pairs.size());
    double sab = 0.0;
    double saa = 0.0;
    double sbb = 0.0;
    for (const auto& [x, y] : pairs) {
        sab += (x - meanA) * (y - meanB);
        saa += (x - meanA) * (x - meanA);
        sbb += (y - meanB) * (y - meanB);
    }
    if (saa <= 0.0 || sbb <= 0.0)
        return std::nullopt;
    return std::clamp(sab / std::sqrt(saa * sbb), -1.0, 1.0);
}
