/*
 * Fuzzes pile validation: the first two bytes choose a statement count, and the rest is read as
 * UTF-8 piles. ValidateSort must give the same answer for the typed piles and for their PlainPiles
 * form. A valid sort must name each statement 1..N exactly once. For counts of zero or more,
 * StoreSort must store exactly the sorts that validate against the study's own table, and what it
 * stores must still validate under ANNE with the study marked modified.
 */
#include "FuzzTargets.h"
#include "YesDialogs.h"

#include "Sorts.h"
#include "Study.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

Study studyOf(int statements) {
    Study s;
    // Row 0 plus max(statements, 1) rows, so with no statements the table still has one blank row.
    s.SGrid.SetRowCount(std::max(statements, 1) + 1);
    for (int r = 1; r <= statements; ++r)
        s.SGrid.SetRow(r, {QString::number(r), QStringLiteral("É%1").arg(r)});
    s.UGrid.SetRow(1, {QStringLiteral("1"), QStringLiteral("ANNE"), QString()});
    return s;
}

} // namespace

void FuzzSortValidation(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return;
    // -1 up to 1022, past the largest studies: an empty or broken statements table is asked about too.
    const int statementCount = (data[0] << 8 | data[1]) % 1024 - 1;
    const QString piles =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    const std::optional<QString> problem = ValidateSort(piles, statementCount);
    const QString plain = PlainPiles(piles);
    if (ValidateSort(plain, statementCount) != problem)
        throw FuzzFailure("the stored form of the piles validates differently from the typed one");
    if (!problem) {
        static const QRegularExpression separators(QStringLiteral("[ \r\n]+"));
        std::vector<int> numbers;
        // Splits on runs of spaces, CR and LF; once sorted, the numbers must read 1, 2, 3 and so
        // on.
        for (QStringView token : QStringView(plain).split(separators, Qt::SkipEmptyParts))
            numbers.push_back(token.toInt());
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t k = 0; k < numbers.size(); ++k)
            if (numbers[k] != static_cast<int>(k) + 1)
                throw FuzzFailure("a valid sort does not name every statement once");
        if (static_cast<int>(numbers.size()) != std::max(statementCount, 0))
            throw FuzzFailure("a valid sort misses statements");
    }

    if (statementCount < 0)
        return;
    Study study = studyOf(statementCount);
    YesDialogs answers;
    const StoreSortResult stored = StoreSort(study, QStringLiteral("ANNE"), piles, answers);
    // The study's table has one blank row when there is no statement.
    const std::optional<QString> expected = ValidateSort(piles, study.SGrid.RowCount() - 1);
    if ((stored == StoreSortResult::Stored) != !expected.has_value())
        throw FuzzFailure("a sort is stored although it is invalid, or refused although it is valid");
    if (stored == StoreSortResult::Stored) {
        // The stored piles are in column 2 of the participant's row 1.
        if (ValidateSort(study.PGrid.Cells(2, 1), study.SGrid.RowCount() - 1))
            throw FuzzFailure("a stored sort no longer validates");
        if (study.PGrid.Cells(1, 1) != QStringLiteral("ANNE") || !study.Modified)
            throw FuzzFailure("the sort is not stored under its participant");
    }
}
