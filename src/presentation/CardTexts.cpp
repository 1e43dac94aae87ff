/*
 * Gives one card text, "number. text" from columns 0 and 1, for each SGrid row with non-blank
 * text.
 */
#include "CardTexts.h"

QStringList CardTexts(const Grid& SGrid) {
    QStringList texts;
    for (int row = 1; row < SGrid.RowCount(); ++row) {
        const QString& statement = SGrid.Cells(1, row);
        if (statement.trimmed().isEmpty())
            continue;
        texts << SGrid.Cells(0, row) + QStringLiteral(". ") + statement;
    }
    return texts;
}
