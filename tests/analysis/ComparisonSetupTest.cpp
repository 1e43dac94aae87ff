/*
 * Exercises the comparison setup. Subgroups are defined by the values they accept for each field,
 * a side pairs a rating variable with the subgroup that rates it, and pattern-match and go-zone
 * pairs refer to sides by name. The comparing fixture builds two subgroups, three sides, one
 * pattern match and two go-zones. Tests then rename, restrict, remove or show sides and check that
 * every pair's names follow. A side rated by everyone is named by its variable alone; one rated by
 * a subgroup is named "variable, subgroup".
 */
#include "ComparisonSetup.h"

#include <gtest/gtest.h>

namespace {

const QString kService = QStringLiteral("Service");

// This subgroup holds the rows whose Service is Soins.
Subgroup nurses() {
    return {QStringLiteral("Soins"), {{kService, {QStringLiteral("Soins")}}}};
}

// Two subgroups; the page compares Importance as the nurses rate it with Importance as everyone does, and a
// further go-zone (written by hand in the file) compares the nurses' Importance with Faisabilité.
StudyComparisons comparing() {
    StudyComparisons c;
    c.subgroups = {nurses(), {QStringLiteral("Direction"), {{kService, {QStringLiteral("Direction")}}}}};
    const Side nursesImportance = MakeSide(QStringLiteral("Importance"), nurses());
    const Side everyoneImportance = MakeSide(QStringLiteral("Importance"), Everyone());
    const Side feasibility = MakeSide(QStringLiteral("Faisabilité"), Everyone());
    c.sides = {nursesImportance, everyoneImportance, feasibility};
    c.patternMatches = {{nursesImportance.name, everyoneImportance.name}};
    c.goZones = {{nursesImportance.name, everyoneImportance.name}, {nursesImportance.name, feasibility.name}};
    return c;
}

} // namespace

TEST(ComparisonSetup, ASubgroupNeedsANameOfItsOwn) {
    const StudyComparisons c = comparing();
    struct Case {
        const char* name;
        int index;
        bool accepted;
    };
    // Names are trimmed and compared without regard to case. Blank names and "Tous" are refused,
    // and a name already in use passes only for the subgroup that holds it; index -1 stands for a
    // new subgroup.
    const Case cases[] = {
        {"Infirmiers", -1, true}, {"  ", -1, false},     {"Tous", -1, false},
        {"tous", 0, false},       {"soins ", -1, false}, {"Soins", 0, true}, // its own name, kept
        {"Soins", 1, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(!SubgroupNameProblem(c, QString::fromUtf8(k.name), k.index).has_value(), k.accepted)
            << k.name << " for " << k.index;
    StudyComparisons named;
    named.subgroups = {{QStringLiteral("Sous-groupe 1"), {}}};
    // The default name follows "Sous-groupe 1"; AddSubgroup appends it and returns its index.
    EXPECT_EQ(NewSubgroupName(named), QStringLiteral("Sous-groupe 2"));
    EXPECT_EQ(AddSubgroup(named), 1);
    EXPECT_EQ(named.subgroups[1], (Subgroup{QStringLiteral("Sous-groupe 2"), {}}));
}

TEST(ComparisonSetup, ASideFollowsTheSubgroupItIsRatedBy) {
    StudyComparisons c = comparing();
    // The padding is trimmed, and the new name reaches the side and both pair lists that name it.
    RenameSubgroup(c, 0, QStringLiteral(" Infirmiers "));
    EXPECT_EQ(c.subgroups[0].name, QStringLiteral("Infirmiers"));
    EXPECT_EQ(c.sides[0].name, QStringLiteral("Importance, Infirmiers"));
    EXPECT_EQ(c.sides[0].subgroup.name, QStringLiteral("Infirmiers"));
    EXPECT_EQ(c.patternMatches[0].first, QStringLiteral("Importance, Infirmiers"));
    EXPECT_EQ(c.goZones[1].first, QStringLiteral("Importance, Infirmiers"));

    // Its values too; no value left: any value, and the condition goes.
    SetAcceptedValues(c, 0, kService, {QStringLiteral("Soins"), QStringLiteral("Urgences")});
    EXPECT_EQ(AcceptedValues(c.sides[0].subgroup, kService),
              (QStringList{QStringLiteral("Soins"), QStringLiteral("Urgences")}));
    SetAcceptedValues(c, 0, kService, {});
    EXPECT_TRUE(c.subgroups[0].conditions.empty());
    EXPECT_TRUE(c.sides[0].subgroup.conditions.empty());

    // Removed: its side is rated by everyone, and becomes the side of that name already there.
    RemoveSubgroup(c, 0);
    ASSERT_EQ(c.subgroups.size(), 1u);
    // Three sides become two, because the nurses' Importance merges into the one rated by
    // everyone.
    ASSERT_EQ(c.sides.size(), 2u);
    EXPECT_EQ(c.sides[0], MakeSide(QStringLiteral("Importance"), Everyone()));
    EXPECT_EQ(c.patternMatches[0],
              std::make_pair(QStringLiteral("Importance"), QStringLiteral("Importance")));
    EXPECT_EQ(c.goZones[1], std::make_pair(QStringLiteral("Importance"), QStringLiteral("Faisabilité")));
}

TEST(ComparisonSetup, TheShownSidesAreTheProjectsFirstPairOrTheFirstTwoVariables) {
    const QStringList variables{QStringLiteral("Importance"), QStringLiteral("Faisabilité")};
    const StudyComparisons c = comparing();
    const auto shown = ShownSides(c, variables);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->left, c.sides[0]);
    EXPECT_EQ(shown->right, c.sides[1]);

    // Without pairs, or with one naming a variable the study no longer has.
    for (const StudyComparisons& other : {StudyComparisons{}, comparing()}) {
        // The second fixture's pair names Importance, which these variables lack, so both sides
        // fall back to the first two variables rated by everyone.
        const auto defaults = ShownSides(other, {QStringLiteral("Faisabilité"), QStringLiteral("Coût")});
        ASSERT_TRUE(defaults);
        EXPECT_EQ(defaults->left, MakeSide(QStringLiteral("Faisabilité"), Everyone()));
        EXPECT_EQ(defaults->right, MakeSide(QStringLiteral("Coût"), Everyone()));
    }
    // With one variable both sides are the same; with none there is nothing to show.
    const auto one = ShownSides({}, {QStringLiteral("Importance")});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->left, one->right);
    EXPECT_FALSE(ShownSides(c, {}));
}

TEST(ComparisonSetup, TheSidesShownBecomeTheFirstPairsAndUnusedSidesGo) {
    StudyComparisons c = comparing();
    const ComparedSides shown{MakeSide(QStringLiteral("Faisabilité"), nurses()),
                              MakeSide(QStringLiteral("Faisabilité"), c.subgroups[1])};
    // Showing replaces the first pattern match and the first go-zone. New sides go at the end, and
    // sides that no pair names are dropped.
    ShowSides(c, shown);
    EXPECT_EQ(c.patternMatches,
              (std::vector<std::pair<QString, QString>>{{shown.left.name, shown.right.name}}));
    EXPECT_EQ(c.goZones[0], std::make_pair(shown.left.name, shown.right.name));
    // The second go-zone keeps its sides; the everyone-rated Importance is named by no pair now.
    EXPECT_EQ(c.goZones[1],
              std::make_pair(QStringLiteral("Importance, Soins"), QStringLiteral("Faisabilité")));
    QStringList names;
    for (const Side& side : c.sides)
        names << side.name;
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Importance, Soins"), QStringLiteral("Faisabilité"),
                           QStringLiteral("Faisabilité, Soins"), QStringLiteral("Faisabilité, Direction")}));
    // ShownSides now returns the pair that was shown, since both of its variables exist.
    const auto again = ShownSides(c, {QStringLiteral("Importance"), QStringLiteral("Faisabilité")});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->left, shown.left);
    EXPECT_EQ(again->right, shown.right);
}
