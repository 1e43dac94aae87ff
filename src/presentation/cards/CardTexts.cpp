/*
 * Joins each statement row whose text is not blank to its number, in grid order, to make the card
 * texts.
 */
#include "CardTexts.h"

#include "TableColumns.h"

QStringList CardTexts(const Grid& SGrid) {
    QStringList texts;
    for (int row = 1; row < SGrid.RowCount(); ++row) {
        const QString& statement = SGrid.Cells(StatementColumn::kText, row);
        // A statement of only spaces counts as blank.
        if (statement.trimmed().isEmpty())
            continue;
        texts << SGrid.Cells(StatementColumn::kNumber, row) + QStringLiteral(". ") + statement;
    }
    return texts;
}
