/*
 * Builds a plausible project text from a seed with a Mersenne Twister. Every draw, including the
 * shuffle of piles, comes from the one engine, so the order of calls fixes the output. Text draws
 * the sizes first and then writes the sections in order: statements, participants under a header
 * of grouping variables, sorting piles, ratings and options. It sometimes adds a cluster table
 * with its merge order and an adjusted table, and usually ends with an end mark, with lines joined
 * by CRLF. Table lines that begin with '[' or '^' get a '^' in front. One text in four is UTF-8
 * with its byte order mark, and the others go through AnsiCodec.
 */
#include "ProjectGenerator.h"

#include "AnsiCodec.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

namespace {

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    QByteArray Text() {
        // Ranges: 1..25 statements, 1..6 grouping variables, 0..11 participants and 1..3 rating
        // variables.
        const int statements = below(25) + 1;
        const int variables = below(6) + 1;
        const int participants = below(12);
        const int ratingVariables = below(3) + 1;
        QStringList lines{QStringLiteral("[STATEMENTS]")};
        for (int s = 1; s <= statements; ++s)
            lines << escaped(words(below(6) + 1, true));
        lines << QStringLiteral("[PARTICIPANTS]");
        QStringList header{QStringLiteral("No."), QStringLiteral("Nom")};
        for (int v = 1; v <= variables; ++v)
            header << word();
        lines << header.join(u'\t');
        QStringList names;
        for (int p = 1; p <= participants; ++p) {
            // An upper-cased word plus the participant number, for example "ZOÉ3"; the number
            // keeps names distinct even when words repeat.
            names << word().toUpper() + QString::number(p);
            QStringList row{QString::number(p), names.last()};
            for (int v = 1; v <= variables; ++v)
                row << (chance(8) ? QString() : word());
            lines << escaped(row.join(u'\t'));
        }
        lines << QStringLiteral("[SORTING]");
        for (const QString& name : names)
            if (!chance(4))
                lines << escaped(name + u'\t' + piles(statements));
        lines << QStringLiteral("[RATING]");
        // The rating header starts with the number of rating variables, followed by their names.
        QStringList ratingHeader{QString::number(ratingVariables)};
        for (int v = 1; v <= ratingVariables; ++v)
            ratingHeader << word();
        lines << ratingHeader.join(u'\t');
        for (int p = 1; p <= participants; ++p)
            for (int s = 1; s <= statements; ++s) {
                // About one participant and statement pair in three has no rating row.
                if (chance(3))
                    continue;
                QStringList row{QString::number(p), QString::number(s)};
                for (int v = 1; v <= ratingVariables; ++v)
                    row << rating();
                lines << row.join(u'\t');
            }
        // The options section holds INI text whose headers are escaped with '^'. Minimum and
        // maximum are usually 1 and 5, but one time in ten each draws 0..8, so the minimum can
        // exceed the maximum.
        lines << QStringLiteral("[OPTIONS]") << QStringLiteral("^[VARIABLES]")
              << QStringLiteral("Minimum=%1").arg(chance(10) ? below(9) : 1)
              << QStringLiteral("Maximum=%1").arg(chance(10) ? below(9) : 5);
        if (chance(2))
            lines << QStringLiteral("^[Chart2]") << QStringLiteral("Bubble size=%1").arg(below(300));
        // 1..4 clusters, never more than there are statements.
        const int clusters = std::min(statements, below(4) + 1);
        if (statements > 1 && chance(2)) {
            lines << QStringLiteral("[CLUSTER]");
            appendClusterTable(lines, statements, clusters, false);
            lines << QString();
            lines << QStringLiteral("[ORDER]");
            // For each k from the last statement down to 2, a line "j<TAB>k" with j in 1..k-1:
            // with 3 statements, "1" or "2" then "3", then "1<TAB>2".
            for (int k = statements; k > 1; --k)
                lines << QStringLiteral("%1\t%2").arg(below(k - 1) + 1).arg(k);
            if (chance(2)) {
                lines << QStringLiteral("[ADJUSTMENTS]");
                appendClusterTable(lines, statements, clusters, true);
            }
        }
        // About one text in ten has no end mark.
        if (!chance(10))
            lines << QStringLiteral("[END]");
        const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        if (chance(4))
            return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        return AnsiCodec::encode(text);
    }

  private:
    // Uniform in 0..n-1. For n <= 0 it gives 0 without building a distribution, since its bounds
    // would be 0 and -1.
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // True with a probability of about 1/oneIn.
    bool chance(int oneIn) { return below(oneIn) == 0; }

    QString word() {
        // "[crochet" and "^caret" exercise the escapes, and "ÿ" is U+00FF, the character used as
        // the line and pile mark, so that mark also appears as a plain word.
        static const QStringList kWords = {"accueil",       "Soins",    "équipe",    "DÉLAIS",
                                           "communication", "Zoé",      "formation", "qualité",
                                           "coût",          "[crochet", "^caret",    "ÿ"};
        return kWords[below(int(kWords.size()))];
    }

    // Words of a statement; a line break in it is written as its mark.
    QString words(int count, bool lineBreaks) {
        QStringList out;
        for (int k = 0; k < count; ++k)
            out << word();
        QString text = out.join(u' ');
        // About one statement in five gets a mark and one more word.
        if (lineBreaks && chance(5))
            text += QChar(0x00FF) + word();
        return text;
    }

    // A line of a table section that begins like a header or an escape gets the escape.
    static QString escaped(const QString& line) {
        return line.startsWith(u'[') || line.startsWith(u'^') ? u'^' + line : line;
    }

    // Every statement once, in piles; sometimes one missing, repeated or out of range.
    QString piles(int statements) {
        // The numbers 1..statements, shuffled with the same engine as every other draw.
        std::vector<int> order(static_cast<std::size_t>(statements));
        for (int s = 0; s < statements; ++s)
            order[std::size_t(s)] = s + 1;
        std::shuffle(order.begin(), order.end(), random_);
        // One in six loses its last number, and one in six gains either statements + 1, which is
        // out of range, or a repeat of the first number.
        if (chance(6))
            order.pop_back();
        if (chance(6))
            order.push_back(chance(2) ? statements + 1 : order.front());
        QStringList pileTexts;
        QStringList pile;
        for (int number : order) {
            pile << QString::number(number);
            // After each number, one time in three the pile closes. Numbers within a pile are
            // joined by spaces and piles by U+00FF: order 3 1 2 with a break after 1 gives "3
            // 1ÿ2".
            if (chance(3)) {
                pileTexts << pile.join(u' ');
                pile.clear();
            }
        }
        if (!pile.isEmpty())
            pileTexts << pile.join(u' ');
        return pileTexts.join(QChar(0x00FF));
    }

    QString rating() {
        // Seven in ten are 1..5; one each in ten is empty, an integer in -5..14, or "2,5" with a
        // decimal comma.
        switch (below(10)) {
        case 0:
            return QString();
        case 1:
            return QString::number(below(20) - 5);
        case 2:
            return QStringLiteral("2,5");
        default:
            return QString::number(below(5) + 1);
        }
    }

    // Writes a header ending in the cluster count, then for each cluster its statement rows
    // followed by a mean row. The adjusted form has two more columns: the name after the number,
    // and the suggestions before the cluster number.
    void appendClusterTable(QStringList& lines, int statements, int clusters, bool adjusted) {
        QStringList header{QStringLiteral("No.")};
        if (adjusted)
            header << QString();
        header << QStringLiteral("Énoncés") << QStringLiteral("Priorite") << QStringLiteral("Spécificité");
        if (adjusted)
            header << QString();
        header << QString::number(clusters);
        lines << header.join(u'\t');
        int statement = 1;
        for (int c = 1; c <= clusters; ++c) {
            // Remaining statements are divided over remaining clusters, and the last cluster takes
            // the rest: 10 statements in 3 clusters give rows 1..3, 4..6 and 7..10.
            const int size = c == clusters ? statements - statement + 1
                                           : std::max(1, (statements - statement + 1) / (clusters - c + 1));
            for (int k = 0; k < size && statement <= statements; ++k, ++statement) {
                QStringList row{QString::number(statement)};
                if (adjusted)
                    row << (k == 0 ? QStringLiteral("[%1]").arg(word()) : QString());
                // A mean such as "3,07": below(100) padded to two digits with '0', followed by a
                // fixed specificity of "0,50".
                row << word() << QStringLiteral("%1,%2").arg(below(5) + 1).arg(below(100), 2, 10, QChar(u'0'))
                    << QStringLiteral("0,50");
                if (adjusted)
                    row << (k == 0 && chance(2) ? word() + QChar(0x00FF) + word() : QString());
                row << QString::number(c);
                lines << escaped(row.join(u'\t'));
            }
            // The mean row's empty number cell is what IsMeanRow tests to recognise it.
            QStringList mean{QString()};
            if (adjusted)
                mean << QString();
            mean << QStringLiteral("MOYENNE") << QStringLiteral("3,00") << QString();
            if (adjusted)
                mean << QString();
            mean << QString::number(c);
            lines << mean.join(u'\t');
        }
    }

    std::mt19937 random_;
};

} // namespace

QByteArray GeneratedProjectText(std::uint32_t seed) {
    // A fresh Generator per call, so the text depends on the seed alone.
    return Generator(seed).Text();
}
