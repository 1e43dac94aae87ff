#include "Similarity.h"

#include "Progress.h"
#include "Study.h"
#include "UserDialogs.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace {

bool isBlankOrControl(QChar c) {
    return c.unicode() <= 0x20;
}

// A whole number in decimal, with an optional sign and nothing else: a TAB or any other character inside a
// token makes it no number, so the pile holding it is reported.
std::optional<int> wholeNumber(QStringView token) {
    qsizetype i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == u'+' || token[i] == u'-')) {
        negative = token[i] == u'-';
        ++i;
    }
    if (i == token.size())
        return std::nullopt;
    long long value = 0;
    for (; i < token.size(); ++i) {
        const char16_t c = token[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(value);
}

std::vector<QStringView> splitLines(QStringView text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

// Fills `similarity` (of the counts' size) row by row, reporting each row after `done` units. False when the
// user stopped it.
bool jaccardInto(const SquareTable<std::int32_t>& counts, SquareTable<double>& similarity, Progress& progress,
                 qint64 done) {
    const int n = counts.Size();
    for (int i = 0; i < n; ++i) {
        similarity(i, i) = 1.0;
        for (int j = i + 1; j < n; ++j) {
            const std::int32_t together = counts(i, j);
            const std::int32_t either = counts(i, i) + counts(j, j) - together;
            const double value = either == 0 ? 0.0 : double(together) / double(either);
            similarity(i, j) = value;
            similarity(j, i) = value;
        }
        if (!progress.Advance(done + i + 1))
            return false;
    }
    return true;
}

// The statements (from 0) of one normalised pile up to its first token that names none of the n; false
// when there is such a token.
bool readPile(const QString& text, int n, std::vector<int>& pile) {
    pile.clear();
    for (QStringView token : QStringView(text).split(u' ')) {
        const std::optional<int> k = wholeNumber(token);
        if (!k || *k < 1 || *k > n)
            return false;
        pile.push_back(*k - 1);
    }
    return true;
}

} // namespace

QString NormalisedPile(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlankOrControl(line[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(line[end - 1]))
        --end;
    QString text;
    text.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i)
        if (line[i] != u' ' || text.isEmpty() || text.back() != u' ')
            text += line[i];
    return text;
}

void CountPiles(const QString& piles, SquareTable<std::int32_t>& counts, QStringList& badPiles) {
    const int n = counts.Size();
    std::vector<int> pile;
    for (QStringView line : splitLines(piles)) {
        const QString text = NormalisedPile(line.toString());
        if (text.isEmpty())
            continue;
        // Every token is read before any is counted, so that a bad token ends the pile where it stands:
        // the statements before it count with each other, none of them with the ones after it.
        const bool bad = !readPile(text, n, pile);
        // A statement written twice counts as written: once per occurrence on its diagonal, and once each
        // way for the pair of occurrences.
        for (std::size_t p = 0; p < pile.size(); ++p) {
            ++counts(pile[p], pile[p]);
            for (std::size_t q = p + 1; q < pile.size(); ++q) {
                ++counts(pile[p], pile[q]);
                ++counts(pile[q], pile[p]);
            }
        }
        if (bad)
            badPiles.append(text);
    }
}

std::vector<std::vector<int>> ReadPiles(const QString& piles, int statementCount) {
    std::vector<std::vector<int>> read;
    std::vector<int> pile;
    for (QStringView line : splitLines(piles)) {
        const QString text = NormalisedPile(line.toString());
        if (text.isEmpty())
            continue;
        readPile(text, statementCount, pile);
        if (!pile.empty())
            read.push_back(pile);
    }
    return read;
}

SquareTable<double> JaccardSimilarities(const SquareTable<std::int32_t>& counts) {
    SquareTable<double> similarity(counts.Size());
    jaccardInto(counts, similarity, SilentProgress::Instance(), 0);
    return similarity;
}

void ComputeSimilarityMatrices(const Study& study, SimilarityTables& tables, UserDialogs& dialogs) {
    const std::unique_ptr<Progress> progress = dialogs.StartProgress(
        QCoreApplication::translate("Similarity", "Calcul des similarités entre les énoncés"), CanCancel::No);
    ComputeSimilarityMatrices(study, tables, dialogs, *progress);
}

bool ComputeSimilarityMatrices(const Study& study, SimilarityTables& tables, UserDialogs& dialogs,
                               Progress& progress) {
    const int n = std::max(0, study.SGrid.RowCount() - 1);
    const int sorts = std::max(0, study.PGrid.RowCount() - 1);
    progress.Stage(QCoreApplication::translate("Similarity", "Calcul des similarités…"), qint64(sorts) + n);
    // Counted beside the tables, which keep what they held until nothing can stop the computation.
    SquareTable<std::int32_t> counts(n);
    QStringList badPiles;
    for (int row = 1; row <= sorts; ++row) {
        CountPiles(study.PGrid.Cells(SortColumn::kPiles, row), counts, badPiles);
        if (!progress.Advance(row))
            return false;
    }
    if (!badPiles.isEmpty())
        dialogs.Message(badPiles.join(u'\n'));
    SquareTable<double> similarity(n);
    if (!jaccardInto(counts, similarity, progress, sorts))
        return false;

    tables.N = n;
    tables.CooccurrenceMatrix = std::move(counts);
    tables.SimilarityTable = std::move(similarity);
    if (!tables.SimilarityMatrix || tables.SimilarityMatrix->Rows() != n ||
        tables.SimilarityMatrix->Cols() != n)
        tables.SimilarityMatrix = std::make_unique<T2dMatrix>(n, n);
    for (int i = 0; i < n; ++i) {
        double* row = tables.SimilarityMatrix->Row(i + 1);
        for (int j = 0; j < n; ++j)
            row[j + 1] = tables.SimilarityTable(i, j);
    }
    return true;
}
