/*
 * Rewrites plain decimal cells of the two cluster tables with a locale's minus sign and decimal
 * separator. InLocale accepts only an optional sign (hyphen or U+2212), digits, and an optional
 * '.' or ',' followed by at least one digit. localiseColumns applies it below the header over a
 * column range clipped to the table's width.
 */
#include "TableLocale.h"

#include "AdjustedTable.h"
#include "Study.h"

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Statement and mean rows alike; the header names the columns.
void localiseColumns(Grid& table, int first, int last, const QLocale& locale) {
    // Row 0 is the header and is left alone.
    for (int r = 1; r < table.RowCount(); ++r)
        for (int c = first; c <= last && c < table.ColCount(); ++c) {
            const QString& cell = table.Cells(c, r);
            if (cell.isEmpty())
                continue;
            QString localised = InLocale(cell, locale);
            // Cells are written only when their text changes.
            if (localised != cell)
                table.SetCell(c, r, std::move(localised));
        }
}

} // namespace

QString InLocale(QStringView cell, const QLocale& locale) {
    qsizetype i = 0;
    // With a comma locale, "-4.30" keeps its digits and becomes the locale's sign, "4", ",", "30".
    const bool negative = cell.startsWith(u'-') || cell.startsWith(QChar(0x2212));
    if (negative)
        ++i;
    const qsizetype integerStart = i;
    while (i < cell.size() && isDigit(cell[i]))
        ++i;
    // No digits before the separator, as in ".5", leaves the cell unchanged.
    if (i == integerStart)
        return cell.toString();
    qsizetype separator = -1;
    if (i < cell.size() && (cell[i] == u'.' || cell[i] == u',')) {
        separator = i++;
        const qsizetype fractionStart = i;
        while (i < cell.size() && isDigit(cell[i]))
            ++i;
        // A separator with no digits after it, as in "4.", leaves the cell unchanged.
        if (i == fractionStart)
            return cell.toString();
    }
    // Any trailing text, such as "4.30%" or a second separator in "1,234.5", leaves the cell
    // unchanged.
    if (i != cell.size())
        return cell.toString();
    QString text;
    if (negative)
        text += locale.negativeSign();
    if (separator < 0) {
        text += cell.sliced(integerStart);
        return text;
    }
    text += cell.sliced(integerStart, separator - integerStart);
    text += locale.decimalPoint();
    text += cell.sliced(separator + 1);
    return text;
}

void LocaliseClusterTable(Study& study, const QLocale& locale) {
    // The means and "Spécificité", not the hidden cluster numbers.
    const int variables = ClusterTableColumn::Variables(study.ClusterColumn);
    localiseColumns(study.CGrid, ClusterTableColumn::kFirstMean, ClusterTableColumn::Specificity(variables),
                    locale);
}

void LocaliseAdjustedTable(Study& study, const QLocale& locale) {
    localiseColumns(study.CGrid2, kFirstMeanColumn, SpecificityColumn(study.CGrid2), locale);
}
