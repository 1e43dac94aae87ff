#pragma once

#include "AnalysisLoadHooks.h"
#include "NotebookFlow.h"

// What opening a project asks of the notebook once the file is read: the participant choices listed
// again, besides what the analysis recomputes.
class NotebookLoadHooks : public AnalysisLoadHooks {
  public:
    NotebookLoadHooks(NotebookFlow& flow, AnalysisState& analysis, UserDialogs& dialogs)
        : AnalysisLoadHooks(analysis, dialogs), flow_(flow) {}
    void GetUserList(Study&) override { flow_.ListParticipants(); }

  private:
    NotebookFlow& flow_;
};
