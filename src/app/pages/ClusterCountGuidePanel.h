#pragma once

#include "ClusterCountGuide.h"

#include <QGroupBox>

#include <vector>

class QPushButton;
class QTableWidget;

// The guide to the number of clusters beside the cluster table of "Grouper": for each count K of the tree,
// how well its clusters hold together (the mean silhouette width) and the two clusters that join next. The
// user replays the tree by choosing a row, with « Précédent » and « Suivant », or with the arrow keys; the
// row of the count shown is highlighted.
class ClusterCountGuidePanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit ClusterCountGuidePanel(QWidget* parent = nullptr);

    // The guide of the last run, K from the largest down to 2; empty when there is none.
    void ShowGuide(std::vector<ClusterCountStep> steps);
    bool IsEmpty() const { return steps_.empty(); }
    // The count the cluster table shows: its row is highlighted (none when the guide does not reach it), and
    // the steps lead on from it.
    void ShowCount(int clusters);

  signals:
    // The user chose another count.
    void countChosen(int clusters);

  private:
    int rowOf(int clusters) const; // -1 when the guide has no row for it
    void rowChosen(int row);
    void step(int by);

    std::vector<ClusterCountStep> steps_;
    int shown_ = 0; // the count shown
    QTableWidget* table_;
    QPushButton* previous_;
    QPushButton* next_;
};
