#include "Subgroup.h"

#include "Study.h"
#include "TableColumns.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The participants table's column of a grouping variable in use, the first of that name; -1 when none.
int groupingColumn(const Study& study, const QString& variable) {
    const int end = std::min(ParticipantColumn::kFirstGroup + study.GroupVarCount, study.UGrid.ColCount());
    for (int c = ParticipantColumn::kFirstGroup; c < end; ++c)
        if (study.UGrid.Cells(c, 0) == variable)
            return c;
    return -1;
}

// An empty table keeps one blank row: it is nobody.
bool isParticipant(const Study& study, int row) {
    const Grid& grid = study.UGrid;
    if (row < 1 || row >= grid.RowCount())
        return false;
    return !(grid.RowCount() == 2 && grid.Cells(ParticipantColumn::kName, 1).isEmpty());
}

// How the values are listed for the user: without regard to case or accents first ("École" among the
// "E"), then as typed, so that the order is the same whatever the locale and no two values tie.
QString listingKey(const QString& value) {
    QString key;
    for (QChar c : value.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            key += c;
    return key.toCaseFolded();
}

} // namespace

Subgroup Everyone() {
    return Subgroup{QCoreApplication::translate("Subgroup", "Tous"), {}};
}

QStringList GroupingVariables(const Study& study) {
    QStringList names;
    const int end = std::min(ParticipantColumn::kFirstGroup + study.GroupVarCount, study.UGrid.ColCount());
    for (int c = ParticipantColumn::kFirstGroup; c < end; ++c)
        names.append(study.UGrid.Cells(c, 0));
    return names;
}

QStringList GroupingValues(const Study& study, const QString& variable) {
    const int column = groupingColumn(study, variable);
    if (column < 0)
        return {};
    QStringList values;
    for (int r = 1; r < study.UGrid.RowCount(); ++r)
        if (isParticipant(study, r))
            values.append(study.UGrid.Cells(column, r));
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(values.size()));
    for (const QString& value : values)
        keyed.emplace_back(listingKey(value), value);
    std::sort(keyed.begin(), keyed.end());
    keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(keyed.size()));
    for (auto& [key, value] : keyed)
        sorted.append(std::move(value));
    return sorted;
}

bool BelongsTo(const Study& study, int participant, const Subgroup& subgroup) {
    if (!isParticipant(study, participant))
        return false;
    for (const SubgroupCondition& condition : subgroup.conditions) {
        // A variable removed since the subgroup was made: nobody can be said to hold a value of it.
        const int column = groupingColumn(study, condition.variable);
        if (column < 0)
            return false;
        if (!condition.values.isEmpty() && !condition.values.contains(study.UGrid.Cells(column, participant)))
            return false;
    }
    return true;
}

std::vector<int> MembersOf(const Study& study, const Subgroup& subgroup) {
    std::vector<int> members;
    for (int r = 1; r < study.UGrid.RowCount(); ++r)
        if (BelongsTo(study, r, subgroup))
            members.push_back(r);
    return members;
}
