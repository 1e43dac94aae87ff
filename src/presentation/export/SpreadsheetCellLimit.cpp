/*
 * Checks each cell of a table against Excel's per-cell limit before a workbook is written, row by
 * row, and throws on the first cell that is too long.
 */
#include "SpreadsheetCellLimit.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace {

// The length Excel counts: a CR LF line break is stored as one character.
qsizetype storedLength(const QString& cell) {
    // For example "a\r\nb" has 4 QChars and one CR LF, so 3 are counted; a lone CR or LF counts as
    // one character.
    return cell.size() - cell.count(QStringLiteral("\r\n"));
}

} // namespace

void CheckSpreadsheetCells(const QString& path, const QList<QStringList>& rows) {
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (storedLength(rows[r][c]) <= kSpreadsheetCellCharacters)
                continue;
            const QString header = rows.isEmpty() || c >= rows[0].size() ? QString() : rows[0][c];
            // The header names the column only when it is not empty and the long cell is not
            // itself in the header row.
            const QString column = header.isEmpty() || r == 0
                                       ? QString::number(c + 1)
                                       : QCoreApplication::translate("TableExport", "%1 («\u00a0%2\u00a0»)")
                                             .arg(c + 1)
                                             .arg(header);
            // Row and column are reported from 1, the way a spreadsheet numbers them.
            throw std::runtime_error(
                QCoreApplication::translate(
                    "TableExport",
                    "Le fichier «\u00a0%1\u00a0» n'a pas été écrit\u00a0: la cellule de la ligne %2, "
                    "colonne %3 compte %4 caractères, alors qu'une cellule de classeur Excel en admet "
                    "au plus %5. Enregistrez le tableau au format texte (.txt) ou CSV (.csv), qui le "
                    "gardent entier.")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(r + 1)
                    .arg(column)
                    .arg(storedLength(rows[r][c]))
                    .arg(kSpreadsheetCellCharacters)
                    .toStdString());
        }
}
