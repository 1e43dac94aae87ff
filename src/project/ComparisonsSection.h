#pragma once

#include "Subgroup.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// The lines of the project's [COMPARISONS] section: the subgroups, the sides and the pairs of
// StudyComparisons. Each line is a key, a TAB and one text, the rest of the line, so that a TAB in a name or
// a value needs no escape; a line break in a text is written "ÿ" as in every cell of the file. Keys are
// written in this order:
//
//   SUBGROUP       a subgroup's name                 (one per subgroup the study defines)
//   CONDITION      a grouping variable               (of the subgroup above)
//   VALUE          a value it accepts                (of the condition above; none: any value)
//   SIDE           a side's name
//   VARIABLE       its rating variable               (right after SIDE)
//   RATED BY       its subgroup's name               (right after VARIABLE; its CONDITION lines follow)
//   PATTERN MATCH  the left side's name
//   GO-ZONE        the X side's name
//   AGAINST        the right side's (the Y side's)   (right after PATTERN MATCH or GO-ZONE)
//
// A program that does not know the section drops it whole, as it drops any header it does not know.
namespace ComparisonsSection {

// Every text the section would hold, for the choice of the file's encoding.
QStringList Texts(const StudyComparisons& comparisons);

// The section's lines, without its header; none when there is nothing to keep. With `unicode` a typed "ÿ"
// is written decomposed, as in the other sections. A line break of any kind is written as the file's mark and
// reads back as CR LF, the one line break the program keeps.
QStringList Lines(const StudyComparisons& comparisons, bool unicode);

// What reading the section's lines found: the comparisons, or where the lines stop making sense.
struct Reading {
    StudyComparisons comparisons;
    struct Damage {
        std::size_t line = 0; // index in the lines given
        QString reason;       // in the user's words
    };
    std::optional<Damage> damage; // `comparisons` is not to be used then
};

// Reads the lines under the header. Empty lines are passed over.
Reading Read(const std::vector<QStringView>& lines);

} // namespace ComparisonsSection
