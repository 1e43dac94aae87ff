#pragma once

struct Study;

// A statement deleted while cluster tables exist leaves them: its row goes from the cluster table and the
// adjusted table, the statements numbered above it are numbered one lower there and in the merge list
// (merges that name it are dropped), the adjusted table is recomputed, and the clustering in memory no
// longer matches the study, so "Ajuster" and "Visualiser" wait for the next run. Without this the tables
// would keep the old numbers and show members as the wrong statements after the next run or a reopening.
// `statement` is the deleted statement's former number (from 1).
void RemoveStatementFromClusterTables(Study& study, int statement);
