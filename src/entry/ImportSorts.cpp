#include "ImportTables.h"

#include "EntryText.h"
#include "Sorts.h"
#include "TextRoutines.h"

#include <QCoreApplication>

// The sorts file, in the long form sorting tools export: one row per placed statement, with the participant,
// the statement's number and the label of its pile. The first row is a header when its second cell is not a
// whole number. A participant's piles are told apart by their labels (trimmed, case kept) and come in the
// order their labels first appear; participants come in the order they first appear.

namespace {

struct SortRows {
    int participant = 0; // row in the participant list, 0 when refused
    int firstLine = 0;
    bool refusedRow = false; // one of its rows was refused: the sort itself is not judged again
    QHash<QString, int> pileOfLabel;
    std::vector<QStringList> piles;
};

} // namespace

bool ImportSorts(const ImportTable& file, int statementCount, ParticipantList& participants,
                 bool createParticipants, Study& study, ImportProblems& problems) {
    if (!CheckReadable(file, problems))
        return false;
    const std::vector<DelimitedRow>& rows = file.text.rows;
    std::size_t first = FirstFilledRow(file.text);
    int width = 3;
    if (first < rows.size() && !WholeNumber(CellAt(rows[first], 1))) {
        width = std::max(width, UsedWidth(rows[first].cells));
        ++first;
    }

    std::vector<SortRows> sorts;
    QHash<int, std::size_t> sortOfParticipant;
    QHash<QString, std::size_t> sortOfUnknown; // participants refused, reported once
    for (std::size_t i = first; i < rows.size() && !problems.Stopped(); ++i) {
        const DelimitedRow& row = rows[i];
        if (IsBlankRow(row))
            continue;
        const QString name = CellAt(row, 0);
        if (IsBlank(name)) {
            problems.Add(file, row.line, QCoreApplication::translate("Import", "participant manquant"));
            continue;
        }
        int participant = participants.Find(name);
        if (!participant && createParticipants)
            participant = participants.Add(name, {}, row.line);
        std::size_t index = 0;
        if (participant) {
            const auto found = sortOfParticipant.constFind(participant);
            index = found != sortOfParticipant.constEnd() ? *found : sorts.size();
            if (index == sorts.size()) {
                sortOfParticipant.insert(participant, index);
                sorts.push_back({participant, row.line, false, {}, {}});
            }
        } else {
            const QString key = DuplicateKey(NormaliseTypedLine(name));
            if (!sortOfUnknown.contains(key)) {
                sortOfUnknown.insert(key, sorts.size());
                sorts.push_back({0, row.line, true, {}, {}});
                problems.Add(
                    file, row.line,
                    QCoreApplication::translate("Import", "participant %1 absent du fichier des participants")
                        .arg(Quoted(name.trimmed())));
            }
            continue;
        }
        SortRows& sort = sorts[index];
        if (!CheckWidth(file, row, width, problems)) {
            sort.refusedRow = true;
            continue;
        }
        const QString numberCell = CellAt(row, 1);
        if (const std::optional<QString> problem = StatementNumberProblem(numberCell, statementCount)) {
            problems.Add(file, row.line, *problem);
            sort.refusedRow = true;
            continue;
        }
        const QString label = CellAt(row, 2).trimmed();
        auto pile = sort.pileOfLabel.constFind(label);
        if (pile == sort.pileOfLabel.constEnd()) {
            pile = sort.pileOfLabel.insert(label, static_cast<int>(sort.piles.size()));
            sort.piles.emplace_back();
        }
        sort.piles[static_cast<std::size_t>(*pile)].append(QString::number(*WholeNumber(numberCell)));
    }

    std::vector<QStringList> stored;
    for (const SortRows& sort : sorts) {
        if (problems.Stopped())
            break;
        if (sort.refusedRow)
            continue;
        QStringList lines;
        for (const QStringList& pile : sort.piles)
            lines.append(pile.join(u' '));
        const QString piles = lines.join(QStringLiteral("\r\n"));
        if (const std::optional<QString> problem = ValidateSort(piles, statementCount)) {
            problems.Add(file, sort.firstLine,
                         SortProblemOnOneLine(*problem)); // the page's dialog text, on one line
            continue;
        }
        stored.push_back({QString::number(static_cast<int>(stored.size()) + 1),
                          participants.NameOf(sort.participant), PlainPiles(piles)});
    }
    if (!stored.empty()) {
        Grid& grid = study.PGrid;
        grid.SetRowCount(static_cast<int>(stored.size()) + 1);
        for (std::size_t k = 0; k < stored.size(); ++k)
            grid.SetRow(static_cast<int>(k) + 1, std::move(stored[k]));
    }
    return true;
}
