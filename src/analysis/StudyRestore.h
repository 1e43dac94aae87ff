#pragma once

struct AnalysisState;
struct Study;

// Undo and redo: the open study becomes `state`, and what the analysis keeps beside the study follows it as
// opening a project does. The file name, the folders and the first-activation flag stay the open study's;
// Modified is the caller's (it knows the saved state).
//
// When the state holds another clustering run than the open study, or other sorts or statements, the
// similarities are computed again from the state and the tree of its run is rebuilt from its merge schedule,
// so that cutting again gives the cluster table that run gave. A map stays current only when it was current
// in both and nothing it is drawn from changed; otherwise it is computed again when shown.
void RestoreStudy(Study& open, const Study& state, AnalysisState& analysis);
