#pragma once

#include "ClusterSummary.h"

#include <QStringList>
#include <QWidget>

class ChartOutputController;
class ChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TableOutputController;
struct AnalysisState;
struct PageContext;

// The "Carte des énoncés" sub-page of "Visualiser": every statement placed by the sorts, coloured by its
// cluster, the clusters drawn as regions over them. The map is computed when the sub-page is shown and the
// sorts or the map's options have changed since; the user may stop it, and the map shown stays as it was.
class StatementMapPanel : public QWidget {
    Q_OBJECT
  public:
    StatementMapPanel(PageContext& context, AnalysisState& analysis, QWidget* parent = nullptr);
    ~StatementMapPanel() override;

    // The rating variables the points may be sized by, as "Visualiser" is entered.
    void SetRatingVariables(const QStringList& variables);
    // Brings the map up to date (computing it when it is stale) and draws it.
    void ShowMap();
    ChartView* Chart() const { return chart_; }

  private:
    void redraw();
    void exportTable();
    QString statementText(int statement) const;
    QStringList statementTexts(int count) const; // statements 1..count
    // The adjusted table's clusters, none before there is one.
    ClusterSummaryList clusters() const;

    PageContext& context_;
    AnalysisState& analysis_;
    QComboBox* sizeChoice_;
    QComboBox* labelChoice_;
    QToolButton* regions_;
    QPushButton* copy_;
    QPushButton* save_;
    QPushButton* print_;
    QPushButton* tableExport_;
    ChartView* chart_;
    QLabel* info_;
    ChartOutputController* output_;
    TableOutputController& tables_;
};
