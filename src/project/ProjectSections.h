#pragma once

#include <QString>
#include <QStringView>

// Section headers of the project text and the few rules that keep any cell text intact in it.
namespace ProjectSections {

inline const QString kStatements = QStringLiteral("[STATEMENTS]");
inline const QString kParticipants = QStringLiteral("[PARTICIPANTS]");
inline const QString kSorting = QStringLiteral("[SORTING]");
inline const QString kRating = QStringLiteral("[RATING]");
inline const QString kOptions = QStringLiteral("[OPTIONS]");
inline const QString kCluster = QStringLiteral("[CLUSTER]");
inline const QString kOrder = QStringLiteral("[ORDER]");
inline const QString kAdjustments = QStringLiteral("[ADJUSTMENTS]");
// Subgroups, sides and the comparisons asked for (ComparisonsSection.h): written only when there are some,
// so that a project without them is the file it always was.
inline const QString kComparisons = QStringLiteral("[COMPARISONS]");
inline const QString kEnd = QStringLiteral("[END]");

// The name of the archive entry that holds the text.
inline const QString kEntryName = QStringLiteral("TS.Data");

// A line of a table section that begins with "[" would read as a header, so such a line, and one that
// begins with the escape "^" itself, is written with one "^" in front; reading removes one before "[" or "^".
QString EscapeLine(QString line);
QStringView UnescapeLine(QStringView line);

// "ÿ" is the line-break mark of the file. A typed "ÿ" is written (in UTF-8) as "y" + U+0308, which looks
// the same, and exactly that pair is composed again after reading.
bool HoldsTypedLineBreakMark(QStringView text);
QString DecomposeMark(QString text);
QString ComposeMark(QString text);

} // namespace ProjectSections
