/*
 * Checks a study's sizes against the limits of StudyLimits.h and returns the first one exceeded as
 * a translated message, or nothing. The static_assert keeps the numbers written in the messages
 * equal to the constants.
 */
#include "StudyLimits.h"

#include "TableColumns.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringView>

static_assert(kMaxStatements == 5000 && kMaxParticipants == 5000 && kMaxTableCells == 10000000 &&
                  kMaxPilePairs == 500000000,
              "the texts below name the limits");

std::optional<QString> StudySizeProblem(qint64 statements, qint64 participants, qint64 variables) {
    if (statements > kMaxStatements)
        return QCoreApplication::translate("StudyLimits", "plus de 5 000 énoncés");
    if (participants > kMaxParticipants)
        return QCoreApplication::translate("StudyLimits", "plus de 5 000 participants");
    // The ratings table's cells, counted as qint64 so that the product cannot wrap: 1,000
    // participants × 2,000 statements × (2 + 3 variables) gives exactly 10,000,000, which still
    // passes.
    if (participants * statements * (RatingColumn::kFirstRating + variables) > kMaxTableCells)
        return QCoreApplication::translate(
                   "StudyLimits",
                   "le tableau des scores aurait plus de 10 millions de cases ; participants\u00a0: %1, "
                   "énoncés\u00a0: %2, variables de score\u00a0: %3")
            .arg(participants)
            .arg(statements)
            .arg(variables);
    if (variables > kMaxRatingVariables)
        return QCoreApplication::translate("StudyLimits", "plus de 1 000 variables de score");
    return std::nullopt;
}

std::optional<QString> TextLengthProblem(const QString& text) {
    // The length is counted in UTF-16 code units; both numbers are written with French digit
    // grouping.
    if (text.size() <= kMaxTextLength)
        return std::nullopt;
    const QLocale french(QLocale::French);
    return QCoreApplication::translate(
               "StudyLimits",
               "le texte compte %1 caractères, alors qu'un énoncé ou un nom en compte au plus %2")
        .arg(french.toString(text.size()), french.toString(kMaxTextLength));
}

std::optional<QString> PileSizeProblem(const Grid& PGrid) {
    qint64 pairs = 0;
    // Each pile is one line of a sort's cell; k numbers add k². Piles "1 2 3" and "4 5" add 9 + 4
    // = 13, and an empty line adds nothing.
    for (int r = 1; r < PGrid.RowCount(); ++r)
        for (QStringView pile : QStringView(PGrid.Cells(SortColumn::kPiles, r)).split(u'\n')) {
            const qint64 k = pile.split(u' ', Qt::SkipEmptyParts).size();
            pairs += k * k;
        }
    if (pairs > kMaxPilePairs)
        return QCoreApplication::translate(
            "StudyLimits", "les piles des tris forment plus de 500 millions de paires d'énoncés");
    return std::nullopt;
}
