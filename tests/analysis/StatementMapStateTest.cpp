/*
 * Tests the cache around the statement map computation. StatementMapIsCurrent compares the state
 * with the study's sorts and its saved options. UpdateStatementMap recomputes only when that
 * comparison fails, and keeps the previous map when the progress stops it. CountingProgress counts
 * the Stage calls, so a test can tell whether a computation ran, and can refuse to go on.
 */
#include "StatementMapState.h"
#include "IniFile.h"
#include "Progress.h"
#include "ProjectFixture.h"

#include <gtest/gtest.h>

namespace {

// Counts the computations it is told about, and stops one when asked to.
class CountingProgress : public Progress {
  public:
    int stages = 0;
    bool stop = false;
    void Stage(const QString&, qint64) override { ++stages; }
    // Returning false from Advance asks the computation to stop.
    bool Advance(qint64) override { return !stop; }
};

class StatementMapStateTest : public ProjectFixture {
  protected:
    Study study = sampleStudy();
    StatementMapState state;
    CountingProgress progress;
};

TEST_F(StatementMapStateTest, ComputesOnceAndAgainOnlyWhenTheSortsOrTheOptionsChange) {
    ASSERT_FALSE(StatementMapIsCurrent(study, state));
    ASSERT_TRUE(UpdateStatementMap(study, state, progress));
    ASSERT_TRUE(state.map.has_value()) << state.message.toStdString();
    EXPECT_EQ(state.map->coordinates.size(), 4u);
    EXPECT_TRUE(StatementMapIsCurrent(study, state));
    // The number of stages reported stands for "a computation ran": an unchanged count after
    // another update means the map was kept.
    const int computed = progress.stages;
    EXPECT_GT(computed, 0);

    ASSERT_TRUE(UpdateStatementMap(study, state, progress));
    EXPECT_EQ(progress.stages, computed) << "nothing changed: the map is kept";

    // Another sort: the map is stale and computed again.
    study.PGrid.SetCell(2, 1, QStringLiteral("1 2 3\r\n4"));
    EXPECT_FALSE(StatementMapIsCurrent(study, state));
    ASSERT_TRUE(UpdateStatementMap(study, state, progress));
    EXPECT_GT(progress.stages, computed);
    EXPECT_TRUE(StatementMapIsCurrent(study, state));

    // Other options in the project: the same.
    IniFile options;
    options.WriteString(QStringLiteral("PointMap"), QStringLiteral("Seed"), QStringLiteral("77"));
    // The option only counts once it is saved to the study's options file, since the state is
    // compared with that file.
    options.Save(study.OptionsFile);
    EXPECT_FALSE(StatementMapIsCurrent(study, state));
    ASSERT_TRUE(UpdateStatementMap(study, state, progress));
    EXPECT_EQ(state.options.seed, 77u);
}

TEST_F(StatementMapStateTest, AStoppedComputationLeavesTheMapAsItWas) {
    ASSERT_TRUE(UpdateStatementMap(study, state, progress));
    const std::vector<MapPoint> before = state.map->coordinates;
    study.PGrid.SetCell(2, 1, QStringLiteral("1 2 3\r\n4"));
    progress.stop = true;
    // A stopped update returns false and leaves the old coordinates in place. The map then stays
    // stale, so the next update computes it again.
    EXPECT_FALSE(UpdateStatementMap(study, state, progress));
    ASSERT_TRUE(state.map.has_value());
    EXPECT_EQ(state.map->coordinates, before);
    EXPECT_FALSE(StatementMapIsCurrent(study, state)) << "still to be computed";
}

TEST_F(StatementMapStateTest, WithoutSortsThereIsAMessageInsteadOfAMap) {
    Study empty = blankStudy();
    addStatement(empty, QStringLiteral("Un"));
    addStatement(empty, QStringLiteral("Deux"));
    addStatement(empty, QStringLiteral("Trois"));
    // With three statements and no sort the update still succeeds. The state holds a message
    // instead of a map and counts as current, so it is not recomputed on every call.
    ASSERT_TRUE(UpdateStatementMap(empty, state, progress));
    EXPECT_FALSE(state.map.has_value());
    EXPECT_FALSE(state.message.isEmpty());
    EXPECT_TRUE(StatementMapIsCurrent(empty, state));
}

} // namespace
