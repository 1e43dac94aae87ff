/*
 * Turns a seeded generator into the text, ratings, sorts and dialog answers of a simulated user.
 * Every draw goes through Below, Between, Chance and Pick on the one mt19937, so the output
 * depends on the sequence of calls: a run repeats only if its caller makes the same calls in the
 * same order. RandomDialogs draws from the RandomInput it was given, so its answers share one
 * stream with the typed input. The serial counter grows with each number that Text or Name
 * appends.
 */
#include "RandomInput.h"

#include <algorithm>

namespace {

// Word pool for Text and Name: accented and upper-case forms, a hyphen, an apostrophe, a '#', and
// digits standing alone.
const QStringList kWords = {
    QStringLiteral("accueil"),   QStringLiteral("santé"),   QStringLiteral("équipe"),
    QStringLiteral("délai"),     QStringLiteral("Œuvre"),   QStringLiteral("naïf"),
    QStringLiteral("ÉTÉ"),       QStringLiteral("garçon"),  QStringLiteral("coût"),
    QStringLiteral("soins"),     QStringLiteral("HÔPITAL"), QStringLiteral("rendez-vous"),
    QStringLiteral("l'écoute"),  QStringLiteral("famille"), QStringLiteral("MOYENNE"),
    QStringLiteral("Grappe #2"), QStringLiteral("12"),      QStringLiteral("3 4"),
    QStringLiteral("Zoë"),       QStringLiteral("straße")};

// Pasted text brings what a keyboard does not: each of these has a path of its own somewhere between the
// tables and the file.
const QStringList kSpecials = {
    QStringLiteral("\t"),      QStringLiteral("\n"),    QStringLiteral("\r\n"),   QStringLiteral("\r"),
    QStringLiteral("^"),       QStringLiteral("ÿ"),     QStringLiteral("€"),      QStringLiteral("中文"),
    QStringLiteral("😀"),       QStringLiteral("\x01"),  QStringLiteral("  "),     QStringLiteral("\u00a0"),
    QStringLiteral("["),       QStringLiteral("[END]"), QStringLiteral("^["),     QStringLiteral("\""),
    QStringLiteral("y\u0308"), QString(QChar(0)),       QStringLiteral("\u2028"), QStringLiteral("\x7f")};

} // namespace

// One of the twenty strings of kSpecials, each with the same odds.
QString RandomInput::special() {
    return Pick(kSpecials);
}

// Joins minWords to maxWords words with single spaces (both bounds inclusive, so minWords must not
// exceed maxWords), then with probability 0.8 appends a fresh serial, e.g. "soins délai 7".
QString RandomInput::Text(int minWords, int maxWords) {
    QStringList words;
    const int count = Between(minWords, maxWords);
    for (int i = 0; i < count; ++i)
        words.append(Pick(kWords));
    QString text = words.join(u' ');
    if (Chance(0.8))
        text += u' ' + QString::number(++serial_);
    if (Chance(0.15)) {
        // Below(size + 1) lets the special land before the first character or after the last too:
        // for "santé 3" (7 characters) the position is 0..7.
        const int at = Below(int(text.size()) + 1);
        text.insert(at, special());
    }
    // Drawn independently of the special, so one text may carry both.
    if (Chance(0.03))
        text.prepend(u'[');
    return text;
}

// The serial is always appended, so without a special or padding every name returned differs from
// the earlier ones.
QString RandomInput::Name() {
    QString name = Pick(kWords) + u' ' + QString::number(++serial_);
    if (Chance(0.1))
        name.insert(Below(int(name.size()) + 1), special());
    // Drawn independently of the special: two spaces before, one after.
    if (Chance(0.1))
        name = QStringLiteral("  ") + name + u' ';
    return name;
}

// Case is mapped with even odds, which may change the length (a ß upper-cased becomes SS); half
// the time one space goes before and two after.
QString RandomInput::Retyped(const QString& text) {
    QString again = Chance(0.5) ? text.toUpper() : text.toLower();
    if (Chance(0.5))
        again = QStringLiteral(" ") + again + QStringLiteral("  ");
    return again;
}

// Ten cases with equal odds: empty, letters with a '!', above the maximum, 0 or 1, a twenty-digit
// number (more than a qint64 holds), a digit with spaces around; the last four in ten fall in the
// default branch.
QString RandomInput::Rating(int minimum, int maximum) {
    switch (Below(10)) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("x") + QString::number(Between(0, 9)) + u'!';
    case 2:
        // qint64 keeps maximum plus up to 1000 from overflowing int.
        return QString::number(qint64(maximum) + Between(1, 1000));
    case 3:
        return QString::number(Between(0, 1));
    case 4:
        return QStringLiteral("98765432109876543210");
    case 5:
        return QStringLiteral(" ") + QString::number(Between(0, 9)) + u' ';
    default: {
        // Within the range when it can be typed (a range below zero cannot: the minus is no digit).
        const qint64 low = std::max<qint64>(minimum, 0);
        const qint64 high = std::max<qint64>(maximum, low);
        return QString::number(std::uniform_int_distribution<qint64>(low, high)(rng_));
    }
    }
}

// Builds valid piles first, then three times in ten spoils the typed copy; the returned piles are
// empty whenever valid is false.
RandomInput::Piles RandomInput::Sort(int statements) {
    Piles sort;
    // Statement numbers are 1-based as the user types them: 1..statements, shuffled.
    std::vector<int> order(statements);
    for (int s = 0; s < statements; ++s)
        order[s] = s + 1;
    std::shuffle(order.begin(), order.end(), rng_);
    // One to min(statements, 8) piles, none without statements; the loop below then does not run,
    // since order is empty, so Below never gets zero.
    const int pileCount = statements == 0 ? 0 : Between(1, std::min(statements, 8));
    sort.piles.assign(pileCount, {});
    for (int s : order)
        sort.piles[Below(pileCount)].push_back(s);
    // Random placement can leave piles empty: 3 statements in 3 drawn piles may end as 1 or 2
    // piles.
    std::erase_if(sort.piles, [](const std::vector<int>& pile) { return pile.empty(); });
    sort.valid = statements > 0;

    std::vector<std::vector<int>> typed = sort.piles;
    if (!typed.empty() && Chance(0.3)) {
        switch (Below(3)) {
        // After erase_if no pile is empty, so Below gets a positive bound; the pile may become
        // empty and then shows as a blank line.
        case 0: { // a statement forgotten
            auto& pile = typed[Below(int(typed.size()))];
            pile.erase(pile.begin() + Below(int(pile.size())));
            break;
        }
        case 1: // a statement twice
            typed[Below(int(typed.size()))].push_back(Between(1, statements));
            break;
        default: { // a number that is no statement
            // Each candidate lies outside 1..statements; a negative one never gets the 0 or +
            // prefix below, which needs s > 0.
            const int numbers[] = {0, statements + 1, statements + Between(2, 50), -Between(1, 3)};
            typed[Below(int(typed.size()))].push_back(numbers[Below(4)]);
            break;
        }
        }
        // Each of the three spoilings breaks the rule of every statement exactly once.
        sort.valid = false;
        sort.piles.clear();
    }

    // One break style for the whole text: LF with 0.8, otherwise CRLF or a lone CR, 0.1 each.
    const QString lineBreak = Chance(0.8)   ? QStringLiteral("\n")
                              : Chance(0.5) ? QStringLiteral("\r\n")
                                            : QStringLiteral("\r");
    QStringList lines;
    for (const std::vector<int>& pile : typed) {
        QStringList tokens;
        for (int s : pile) {
            QString token = QString::number(s);
            if (s > 0 && Chance(0.03))
                token.prepend(Chance(0.5) ? u'0' : u'+'); // "05" and "+5" are 5
            tokens.append(token);
            if (Chance(0.02)) // pasted words and numbers too long to be one: not looked at
                tokens.append(
                    Pick(QStringList{QStringLiteral("abc"), QStringLiteral("1a"), QStringLiteral("½"),
                                     QStringLiteral("99999999999"), QStringLiteral("--")}));
        }
        lines.append(tokens.join(Chance(0.9) ? QStringLiteral(" ") : QStringLiteral("   ")));
        if (Chance(0.05))
            lines.append(QString()); // a blank line between piles
    }
    sort.text = lines.join(lineBreak);
    // The padding uses the same break style as the lines.
    if (Chance(0.1))
        sort.text = QStringLiteral("  ") + sort.text + lineBreak;
    return sort;
}

// The question is recorded before answering; yes comes with probability yesRate.
bool RandomDialogs::AskYesNo(const QString& text) {
    questions << text;
    return input_.Chance(yesRate);
}

SaveChangesAnswer RandomDialogs::AskSaveChanges(const QString& text) {
    questions << text;
    // Cancel and Discard one time in four each, Save two in four.
    switch (input_.Below(4)) {
    case 0:
        return SaveChangesAnswer::Cancel;
    case 1:
        return SaveChangesAnswer::Discard;
    default:
        return SaveChangesAnswer::Save;
    }
}

std::optional<QString> RandomDialogs::InputQuery(const QString& caption, const QString& prompt,
                                                 const QString& value) {
    // Caption and prompt are kept joined by '|'.
    questions << caption + u'|' + prompt;
    // One in eight each: cancel, empty, the value unchanged, the value with " bis"; the other half
    // a fresh text of one to three words.
    switch (input_.Below(8)) {
    case 0:
        return std::nullopt;
    case 1:
        return QString();
    case 2:
        return value;
    case 3:
        return value + QStringLiteral(" bis");
    default:
        return input_.Text(1, 3);
    }
}

// One in ten cancelled; of the rest one in twenty gets the non-project file, otherwise a project
// path. The filter is not looked at.
std::optional<QString> RandomDialogs::PickFileToOpen(const QString&) {
    if (input_.Chance(0.1))
        return std::nullopt;
    if (input_.Chance(0.05))
        return notAProject_;
    return input_.Pick(projectPaths_);
}

// Saving cancels one time in ten and otherwise picks a project path, never the non-project file.
std::optional<QString> RandomDialogs::PickFileToSave(const QString&, const QString&) {
    if (input_.Chance(0.1))
        return std::nullopt;
    return input_.Pick(projectPaths_);
}
