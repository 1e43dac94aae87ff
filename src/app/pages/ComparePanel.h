#pragma once

#include "ClusterSummary.h"
#include "ComparisonSetup.h"
#include "GoZone.h"
#include "PatternMatch.h"
#include "SideMeans.h"
#include "TableContent.h"

#include <QWidget>

#include <array>
#include <optional>

class ChartOutputController;
class ChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class TableContentModel;
class TableOutputController;
struct PageContext;

// The "Comparer" sub-page of "Visualiser": two sides (a rating variable as rated by a subgroup) compared as a
// ladder graph of the clusters' means with its correlation, as a go-zone of the statements' means with the
// statements of each quadrant listed beside it, and as tables of each side's means. The two sides and the
// subgroups are kept in the project: choosing them is a step "Annuler" takes back. Follows every change of
// the study while it is shown; computes again when shown after one.
class ComparePanel : public QWidget {
    Q_OBJECT
  public:
    ComparePanel(PageContext& context, QWidget* parent = nullptr);
    ~ComparePanel() override;

    // The views, in the order of their tabs.
    static constexpr int kLadder = 0;
    static constexpr int kGoZone = 1;
    static constexpr int kMeans = 2;

    // Brings the comparison up to date with the study and draws it.
    void ShowComparison();
    // The chart of the view shown; none on the means.
    ChartView* Chart() const;

  private:
    QWidget* buildLadderView();
    QWidget* buildGoZoneView();
    QWidget* buildMeansView();
    QPushButton* makeTableButton(QWidget* parent, const QString& name);
    void fillChoices();
    void sidesChosen();
    void editSubgroups();
    void compute();
    void showLadder();
    void showGoZone();
    void showMeans();
    void listQuadrants();
    void showNotes();
    // The table of the view shown, and its title for printing.
    TableContent currentTable() const;
    TableContent meansTable() const; // the side and the level the means view shows
    QString currentTitle() const;
    QStringList statementTexts() const;

    PageContext& context_;
    TableOutputController& tables_;
    bool stale_ = true;
    std::optional<ComparedSides> sides_;
    ClusterSummaryList clusters_;
    SideMeans left_;
    SideMeans right_;
    PatternMatch match_;
    GoZone zone_;

    std::array<QComboBox*, 2> variables_{}; // A, B
    std::array<QComboBox*, 2> subgroups_{};
    QPushButton* editSubgroups_;
    QTabWidget* views_;
    QToolButton* sameScale_;
    ChartView* ladder_;
    QComboBox* goZoneCluster_;
    ChartView* goZone_;
    QTreeWidget* quadrants_;
    QComboBox* meansSide_;
    QComboBox* meansLevel_;
    TableContentModel* means_;
    QLabel* notes_;
    ChartOutputController* output_;
};
