/*
 * Sets up an empty study: each table gets its header row and one blank data row, the rating list
 * one default line, and the cluster tables their hidden trailing columns. FreshProject builds such
 * a study but carries over the folders, options file, display scales, cluster counts and rating
 * bounds of the current one.
 */
#include "Study.h"

#include <QCoreApplication>

namespace {

Grid blankTable(std::initializer_list<QString> header) {
    return Grid(header); // the header row and one blank data row
}

} // namespace

Study::Study()
    : RatingList{DefaultRatingHeader()},
      UGrid(blankTable({QStringLiteral("No."), QStringLiteral("Nom"), QStringLiteral("Groupe")})),
      SGrid(blankTable({QStringLiteral("No."), QStringLiteral("Énoncés")})),
      PGrid(blankTable({QStringLiteral("No."), QStringLiteral("Participant"), QStringLiteral("Piles")})),
      ZGrid(blankTable({QStringLiteral("Participant"), QStringLiteral("Énoncé"), DefaultRatingName()})),
      CGrid(blankTable({QStringLiteral("No."), QStringLiteral("Énoncés"), DefaultRatingName(),
                        QStringLiteral("Spécificité"), QString()})),
      CGrid2(blankTable({QStringLiteral("No."), QString(), QStringLiteral("Énoncés"), DefaultRatingName(),
                         QStringLiteral("Spécificité"), QString(), QString()})) {
    // Hiding runs from ColCount() - kHiddenCount on, so the hidden columns are always the last
    // ones of the headers given above.
    CGrid.HideColumnsFrom(CGrid.ColCount() - ClusterTableColumn::kHiddenCount);
    CGrid2.HideColumnsFrom(CGrid2.ColCount() - AdjustedColumn::kHiddenCount);
}

QString Study::DefaultRatingName() {
    return QCoreApplication::translate("Study", "Priorité");
}

QString Study::DefaultRatingHeader() {
    // Untranslated, this gives "1\tPriorité", the single line a new RatingList starts with.
    return QStringLiteral("1\t") + DefaultRatingName();
}

Study Study::FreshProject() const {
    // Everything not copied below, such as the tables, the schedule and the file name, keeps its
    // constructor value.
    Study fresh;
    fresh.TempDir = TempDir;
    fresh.OptionsFile = OptionsFile;
    fresh.FirstActivation = FirstActivation;
    fresh.BubbleScale2D = BubbleScale2D;
    fresh.BubbleScale3D = BubbleScale3D;
    fresh.NbCluster = NbCluster;
    fresh.NbClusterMax = NbClusterMax;
    fresh.RatingMinimum = RatingMinimum;
    fresh.RatingMaximum = RatingMaximum;
    return fresh;
}
