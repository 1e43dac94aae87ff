#pragma once

struct Study;

// What the layers above do once a project file has been read into the study: refill the participant
// choice lists, fit the tables to their texts, and recompute what the cluster tables need.
// Each default does nothing, so the file layer can be used and tested on its own.
class ProjectLoadHooks {
  public:
    virtual ~ProjectLoadHooks() = default;

    virtual void GetUserList(Study&) {}
    virtual void FitTables(Study&) {}
    virtual void ComputeSimilarityMatrices(Study&) {}
    virtual void AdjustScores(Study&) {}
};
