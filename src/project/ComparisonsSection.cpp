/*
 * Writes and reads the comparisons section of a project file. Lines turns a StudyComparisons into
 * "KEY<tab>text" lines in a fixed order: subgroups with their CONDITION and VALUE lines, then
 * sides with VARIABLE, RATED BY and the side's conditions, then pattern-match and go-zone pairs,
 * each followed by AGAINST. Read hands the lines to a fresh Parser, which rebuilds the comparisons
 * in that order and stops at the first line that breaks it. Texts lists every text the comparisons
 * hold.
 */
#include "ComparisonsSection.h"

#include "ProjectSections.h"
#include "TextRoutines.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The keys are the file's, never translated.
const QString kSubgroup = QStringLiteral("SUBGROUP");
const QString kCondition = QStringLiteral("CONDITION");
const QString kValue = QStringLiteral("VALUE");
const QString kSide = QStringLiteral("SIDE");
const QString kVariable = QStringLiteral("VARIABLE");
const QString kRatedBy = QStringLiteral("RATED BY");
const QString kPatternMatch = QStringLiteral("PATTERN MATCH");
const QString kGoZone = QStringLiteral("GO-ZONE");
const QString kAgainst = QStringLiteral("AGAINST");

// A text on the rest of its line: every line break becomes the file's mark, whatever its kind, since a lone
// CR or LF would end the line there.
QString encodedText(QString text, bool unicode) {
    if (unicode)
        text = ProjectSections::DecomposeMark(std::move(text));
    // Most texts have no break and come back as they are.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += kLineBreakMark;
            // CR LF counts as one break: "a\r\nb" becomes a, one mark, b, while "a\n\rb" gets two
            // marks.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Reading always composes marks after the breaks are restored, whatever the file's encoding.
QString decodedText(QStringView text) {
    return ProjectSections::ComposeMark(DecodeLineBreaks(text.toString()));
}

void appendLine(QStringList& lines, const QString& key, const QString& text, bool unicode) {
    lines.append(key + u'\t' + encodedText(text, unicode));
}

// Each CONDITION line is followed by its VALUE lines, which the parser attaches to the last
// CONDITION read.
void appendConditions(QStringList& lines, const Subgroup& subgroup, bool unicode) {
    for (const SubgroupCondition& condition : subgroup.conditions) {
        appendLine(lines, kCondition, condition.variable, unicode);
        for (const QString& value : condition.values)
            appendLine(lines, kValue, value, unicode);
    }
}

QString notOfThisSection(QStringView start) {
    // A line of another file may be long: its beginning tells enough.
    constexpr qsizetype kShown = 40;
    // Only the first 40 characters are shown, then an ellipsis.
    const QString shown = start.size() > kShown ? start.left(kShown).toString() + u'…' : start.toString();
    return QCoreApplication::translate("ComparisonsSection",
                                       "«\u00a0%1\u00a0» n'est pas une ligne de cette section")
        .arg(shown);
}

QString outOfPlace(const QString& key) {
    return QCoreApplication::translate("ComparisonsSection", "la ligne «\u00a0%1\u00a0» n'est pas à sa place")
        .arg(key);
}

QString missing(const QString& key) {
    return QCoreApplication::translate("ComparisonsSection", "une ligne «\u00a0%1\u00a0» manque").arg(key);
}

// Walks the lines in the order the writer puts them; the first line out of that order is the damage.
class Parser {
  public:
    ComparisonsSection::Reading run(const std::vector<QStringView>& lines) {
        // Index of the last non-empty line, where a line still awaited at the end is reported: a
        // section ending on a SIDE line is damaged there, with VARIABLE missing.
        std::size_t last = 0;
        for (std::size_t i = 0; i < lines.size() && !reading_.damage; ++i) {
            // Blank lines are skipped and never use up the awaited line.
            if (lines[i].isEmpty())
                continue;
            last = i;
            const qsizetype tab = lines[i].indexOf(u'\t');
            if (tab < 0) {
                damage(i, notOfThisSection(lines[i]));
                break;
            }
            // The key is what stands before the first tab; the text is all the rest, tabs
            // included.
            line(i, lines[i].left(tab), decodedText(lines[i].mid(tab + 1)));
        }
        if (!reading_.damage && expected_)
            damage(last, missing(*expected_));
        return std::move(reading_);
    }

  private:
    void damage(std::size_t line, const QString& reason) { reading_.damage = {line, reason}; }

    void line(std::size_t i, QStringView key, QString text) {
        StudyComparisons& c = reading_.comparisons;
        // VARIABLE, RATED BY and AGAINST only ever come where they are awaited, and nothing else comes there.
        const std::optional<QString> awaited = std::exchange(expected_, std::nullopt);
        if (awaited && key != *awaited)
            return damage(i, missing(*awaited));
        if (!awaited && (key == kVariable || key == kRatedBy || key == kAgainst))
            return damage(i, outOfPlace(key.toString()));
        // The new subgroup takes the following CONDITION lines; none is open yet, so a VALUE right
        // after it is damage.
        if (key == kSubgroup) {
            c.subgroups.push_back({std::move(text), {}});
            owner_ = &c.subgroups.back();
            conditionOpen_ = false;
        } else if (key == kCondition) {
            if (!owner_)
                return damage(i, outOfPlace(kCondition));
            owner_->conditions.push_back({std::move(text), {}});
            conditionOpen_ = true;
        } else if (key == kValue) {
            if (!owner_ || !conditionOpen_)
                return damage(i, outOfPlace(kValue));
            owner_->conditions.back().values.append(std::move(text));
        } else if (key == kSide) {
            // The previous subgroup stops taking conditions; no CONDITION is accepted until RATED
            // BY makes this side's subgroup the owner.
            c.sides.push_back({std::move(text), {}, {}});
            closeSubgroup();
            expected_ = kVariable;
        } else if (key == kVariable) {
            // back() exists: VARIABLE is accepted only right after SIDE, and RATED BY only right
            // after VARIABLE.
            c.sides.back().variable = std::move(text);
            expected_ = kRatedBy;
        } else if (key == kRatedBy) {
            c.sides.back().subgroup.name = std::move(text);
            // The side's subgroup now takes CONDITION and VALUE lines; conditionOpen_ is still
            // false from the SIDE line.
            owner_ = &c.sides.back().subgroup;
        } else if (key == kPatternMatch || key == kGoZone) {
            // Conditions after a pair belong to nothing and are damage.
            closeSubgroup();
            auto& pairs = key == kPatternMatch ? c.patternMatches : c.goZones;
            pairs.emplace_back(std::move(text), QString());
            pendingPair_ = &pairs.back().second;
            expected_ = kAgainst;
        } else if (key == kAgainst) {
            *pendingPair_ = std::move(text);
            pendingPair_ = nullptr;
        } else {
            // Any other key ends the reading here.
            return damage(i, notOfThisSection(key));
        }
    }

    void closeSubgroup() {
        owner_ = nullptr;
        conditionOpen_ = false;
    }

    ComparisonsSection::Reading reading_;
    // What the next CONDITION and VALUE lines belong to: the last subgroup read, a list's or a side's.
    // Pointers into vectors that grow: each is reset before its vector grows again (a new SUBGROUP or SIDE
    // line, a new pair).
    Subgroup* owner_ = nullptr;
    // True once the owner has a CONDITION, so VALUE lines have a condition to join.
    bool conditionOpen_ = false;
    QString* pendingPair_ = nullptr; // the second side of the pair just begun, awaited on the next line
    std::optional<QString> expected_;
};

} // namespace

namespace ComparisonsSection {

// Every text, without keys, in the order Lines writes them: subgroup names, variables and values,
// then sides, then the pairs with pattern matches first.
QStringList Texts(const StudyComparisons& comparisons) {
    QStringList texts;
    auto addSubgroup = [&texts](const Subgroup& subgroup) {
        texts.append(subgroup.name);
        for (const SubgroupCondition& condition : subgroup.conditions) {
            texts.append(condition.variable);
            texts.append(condition.values);
        }
    };
    for (const Subgroup& subgroup : comparisons.subgroups)
        addSubgroup(subgroup);
    for (const Side& side : comparisons.sides) {
        texts.append(side.name);
        texts.append(side.variable);
        addSubgroup(side.subgroup);
    }
    for (const auto& pairs : {&comparisons.patternMatches, &comparisons.goZones})
        for (const auto& [first, second] : *pairs)
            texts << first << second;
    return texts;
}

// The order here is the one Parser demands; a change in either must be made in both.
QStringList Lines(const StudyComparisons& comparisons, bool unicode) {
    QStringList lines;
    for (const Subgroup& subgroup : comparisons.subgroups) {
        appendLine(lines, kSubgroup, subgroup.name, unicode);
        appendConditions(lines, subgroup, unicode);
    }
    for (const Side& side : comparisons.sides) {
        appendLine(lines, kSide, side.name, unicode);
        appendLine(lines, kVariable, side.variable, unicode);
        appendLine(lines, kRatedBy, side.subgroup.name, unicode);
        appendConditions(lines, side.subgroup, unicode);
    }
    for (const auto& [left, right] : comparisons.patternMatches) {
        appendLine(lines, kPatternMatch, left, unicode);
        appendLine(lines, kAgainst, right, unicode);
    }
    for (const auto& [x, y] : comparisons.goZones) {
        appendLine(lines, kGoZone, x, unicode);
        appendLine(lines, kAgainst, y, unicode);
    }
    return lines;
}

// A new Parser for each call, so nothing read before carries over.
Reading Read(const std::vector<QStringView>& lines) {
    return Parser().run(lines);
}

} // namespace ComparisonsSection
