#pragma once

#include "ProjectLoadHooks.h"

struct AnalysisState;
class UserDialogs;

// What the analysis recomputes once a project has been read: the similarities of a project with a cluster
// table, and the adjusted table's names, means and split marks. The numbers of both tables take the separator
// of the locale in effect (TableLocale.h). A project just read stays unmodified.
class AnalysisLoadHooks : public ProjectLoadHooks {
  public:
    AnalysisLoadHooks(AnalysisState& analysis, UserDialogs& dialogs)
        : analysis_(analysis), dialogs_(dialogs) {}

    void ComputeSimilarityMatrices(Study& study) override;
    void AdjustScores(Study& study) override;

  private:
    AnalysisState& analysis_;
    UserDialogs& dialogs_;
};
