#pragma once

#include "ClusterSummary.h"
#include "Study.h"
#include "StudyQuality.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QTextBrowser;
struct AnalysisState;
struct QualityReportInput;
struct StatementMap;
class UserDialogs;

// "Qualité de l'étude": the study's quality figures in their report, which the user reads, exports (HTML or
// PDF) and prints. The figures are computed as the dialog opens, so that they are those of the sorts and
// ratings of that moment; the statement map is brought up to date first, and the user may stop it: the
// report then comes without the map's figures.
class QualityReportDialog : public QDialog {
    Q_OBJECT
  public:
    // `analysis` keeps the statement map, which the report brings up to date for the other pages too.
    QualityReportDialog(AnalysisState& analysis, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~QualityReportDialog() override;

    // Computes the figures of `study` (the study as it would be saved) and shows their report until the user
    // closes it.
    void ShowReport(Study study);

  private:
    // The statement map of the study's present sorts, computed when it is stale; null when there is none or
    // the user stopped its computation.
    const StatementMap* currentMap();
    QualityReportInput input() const;
    void exportReport();
    void printReport();

    AnalysisState& analysis_;
    UserDialogs& dialogs_;
    std::optional<Study> study_;
    StudyQuality quality_;
    ClusterSummaryList clusters_; // the adjusted table's, naming the clusters the replay joins
    QLabel* notice_;
    QTextBrowser* view_;
    QPushButton* export_;
    QPushButton* print_;
    QPushButton* close_;
};
