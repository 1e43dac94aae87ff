#pragma once

#include "Progress.h"
#include "Study.h"
#include "StudyLimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads the sectioned text of a project file into a study.
namespace ProjectReader {

// A longer line in a section is damage: the longest a study within the limits writes is shorter (see
// StudyLimits.h), and a table cell of that size would stall every page that shows it. A cluster table's row
// holds a statement, a name and numbers: up to twice as long.
inline constexpr qsizetype kMaxLineLength = kMaxProjectLineLength;
inline constexpr qsizetype kMaxClusterLineLength = 2 * kMaxProjectLineLength;

// A text of more lines describes more than the program can hold.
inline constexpr qsizetype kMaxLines = kMaxProjectLines;

// Damage found in the text, at a line counted from 1.
struct Damage {
    int line = 0;
    QString section; // its header, "[ORDER]"
    QString reason;  // in the user's words
};

struct Result {
    Study study;
    std::optional<QString> optionsText; // the [OPTIONS] text, "^[" turned back into "["
    bool recognised = false;            // at least one section header was found
    bool endMissing = false;            // the text stops without "[END]"
    std::optional<Damage> fatal;        // reading stopped here; `study` is not to be used
    std::optional<QString> tooLarge;    // the study is larger than the program can hold (why, in the user's
                                        // words); `study` is not to be used
    bool cancelled = false;             // the user stopped the reading; `study` is not to be used
    // Damage in the sections the program can compute again ([CLUSTER], [ORDER], [ADJUSTMENTS]): those
    // sections are left out of `study`, which is otherwise whole.
    std::vector<Damage> recomputable;
    // Participant lines with more cells than the header names (a TAB typed into a group value, in files of
    // other programs): their extra cells were joined to the last one with a space. Lines counted from 1.
    std::vector<int> joinedParticipantLines;
    // What reading had to set right in an otherwise sound project, in the user's words, to tell once opened:
    // among them a damaged [COMPARISONS] section, left out of `study`.
    QStringList notices;
};

// The text of the bytes: UTF-8 or UTF-16 when a byte-order mark says so, Windows-1252 otherwise.
// nullopt when the bytes are not valid in the encoding their mark names.
std::optional<QString> DecodeText(const QByteArray& bytes);

// Walks the lines of `text` into `start` (normally a fresh project). A line that begins with "[" is a
// header; a header counts only when the whole line equals one of the ten; the lines under any other
// "[..." line are dropped, and so are the lines before the first header. Tells `progress` of the lines read,
// every few thousand, and stops when the user asks it to (`cancelled`).
Result Read(const QString& text, Study start, Progress& progress = SilentProgress::Instance());

// The section headers `text` holds, in order, each line that Read takes for one of the ten.
QStringList SectionHeaders(const QString& text);

} // namespace ProjectReader
