/*
 * Shows, in a group box, one table row per cluster count from a list of steps. Each row gives the
 * count, the mean silhouette width to two decimals, and the two clusters merged at that step,
 * written as their statement numbers. Two buttons step one cluster up or down. ShowGuide replaces
 * the rows and ShowCount marks the shown count in bold and as the current row; neither emits
 * countChosen, because the table's signals are blocked while they work. A row chosen by click or
 * arrow key, or a button press, emits countChosen, and the mark moves only when ShowCount is
 * called back.
 */
#include "ClusterCountGuidePanel.h"

#include "Controls.h"
#include "DecimalFormat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// kColumns is the column count: it sizes both the table and the header array.
enum Column { kCount, kSilhouette, kMerge, kColumns };

// A cluster by its statements' numbers: « 1 2 3 ».
QString statementNumbers(const std::vector<int>& statements) {
    QStringList numbers;
    numbers.reserve(static_cast<qsizetype>(statements.size()));
    for (const int s : statements)
        numbers << QString::number(s);
    return numbers.join(u' ');
}

// Cells are read-only but selectable, and each is centred vertically whatever its horizontal
// alignment.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

ClusterCountGuidePanel::ClusterCountGuidePanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("ClusterGuide"));
    setTitle(tr("Guide du nombre de grappes"));
    table_ = new QTableWidget(0, kColumns, this);
    Name(table_, QStringLiteral("ClusterGuideTable"), tr("Guide du nombre de grappes"));
    table_->setAccessibleDescription(
        tr("Pour chaque nombre de grappes, la largeur moyenne des silhouettes et les deux grappes qui se "
           "joignent ensuite\u00a0; choisir une ligne coupe l'arbre en ce nombre de grappes"));
    const struct {
        QString caption;
        QString hint;
    } headers[kColumns] = {
        {tr("K"), tr("Nombre de grappes")},
        {tr("Silhouette"),
         tr("Largeur moyenne des silhouettes, de −1 à 1\u00a0: plus elle est grande, mieux les grappes "
            "se détachent les unes des autres")},
        {tr("Fusion"),
         tr("Les deux grappes qui se joignent pour passer à une grappe de moins, par les numéros "
            "de leurs énoncés")},
    };
    for (int c = 0; c < kColumns; ++c) {
        auto* header = new QTableWidgetItem(headers[c].caption);
        header->setToolTip(headers[c].hint);
        table_->setHorizontalHeaderItem(c, header);
    }
    table_->verticalHeader()->hide();
    // Each row is one line of text high, plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().lineSpacing() + 6);
    table_->horizontalHeader()->setSectionResizeMode(kCount, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(kSilhouette, QHeaderView::ResizeToContents);
    // The merge column takes the width left over after the two fitted columns.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);

    previous_ = MakeButton(this, QStringLiteral("ClusterGuidePrevious"), tr("Précédent"),
                           tr("Une grappe de plus\u00a0: défait la dernière fusion"));
    next_ = MakeButton(this, QStringLiteral("ClusterGuideNext"), tr("Suivant"),
                       tr("Une grappe de moins\u00a0: fait la fusion suivante"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    // The arrow keys move the current row, which chooses its count as a click does.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { rowChosen(row); });
    // Previous asks for one more cluster and Next for one fewer.
    connect(previous_, &QPushButton::clicked, this, [this] { step(+1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(-1); });
    // Starts empty; with no steps, ShowCount disables both buttons.
    ShowGuide({});
}

void ClusterCountGuidePanel::ShowGuide(std::vector<ClusterCountStep> steps) {
    steps_ = std::move(steps);
    // Blocked so that rebuilding the rows does not fire currentCellChanged and emit a count.
    const QSignalBlocker quiet(table_);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(steps_.size()));
    // Every cell is filled before ShowCount, which reads the font of each cell in every row.
    for (int row = 0; row < table_->rowCount(); ++row) {
        const ClusterCountStep& step = steps_[static_cast<std::size_t>(row)];
        const QString kept = statementNumbers(step.kept);
        const QString absorbed = statementNumbers(step.absorbed);
        table_->setItem(row, kCount, cell(QString::number(step.clusters), Qt::AlignCenter));
        table_->setItem(row, kSilhouette, cell(FormatTwoDecimals(step.silhouette), Qt::AlignRight));
        // With kept statements {1, 2} and absorbed {5}, the cell reads "1 2 + 5".
        QTableWidgetItem* merge = cell(QStringLiteral("%1 + %2").arg(kept, absorbed), Qt::AlignLeft);
        // A large cluster's numbers do not fit the column.
        merge->setToolTip(
            tr("Une grappe de moins\u00a0: les énoncés %1 rejoignent les énoncés %2").arg(absorbed, kept));
        table_->setItem(row, kMerge, merge);
    }
    // The shown count is kept across a new guide: its row is marked again, or none is marked when
    // the new steps lack it.
    ShowCount(shown_);
}

void ClusterCountGuidePanel::ShowCount(int clusters) {
    shown_ = clusters;
    const int row = rowOf(clusters);
    {
        const QSignalBlocker quiet(table_);
        for (int r = 0; r < table_->rowCount(); ++r)
            for (int c = 0; c < kColumns; ++c) {
                QFont font = table_->item(r, c)->font();
                font.setBold(r == row);
                table_->item(r, c)->setFont(font);
            }
        if (row >= 0) {
            table_->setCurrentCell(row, kCount);
            table_->scrollToItem(table_->item(row, kCount));
        } else {
            // A count with no row leaves the table with no current cell and no selection.
            table_->setCurrentIndex(QModelIndex());
            table_->clearSelection();
        }
    }
    const int top = steps_.empty() ? 0 : steps_.front().clusters;
    // The first step's count is taken as the top. With a first step of 6, Previous is disabled at
    // 6, and Next is disabled at 2.
    previous_->setEnabled(!steps_.empty() && clusters < top);
    next_->setEnabled(!steps_.empty() && clusters > 2);
}

int ClusterCountGuidePanel::rowOf(int clusters) const {
    // Searches the steps in order and returns the first matching row, or -1 when the count has
    // none.
    for (std::size_t row = 0; row < steps_.size(); ++row)
        if (steps_[row].clusters == clusters)
            return static_cast<int>(row);
    return -1;
}

void ClusterCountGuidePanel::rowChosen(int row) {
    // Ignores -1, which arrives when the current cell is cleared, and any row past the steps.
    if (row < 0 || row >= static_cast<int>(steps_.size()))
        return;
    const int clusters = steps_[static_cast<std::size_t>(row)].clusters;
    // Choosing the row of the count already shown emits nothing.
    if (clusters != shown_)
        emit countChosen(clusters);
}

// From a count beyond the guide's rows, the first step lands on the nearest row.
void ClusterCountGuidePanel::step(int by) {
    if (steps_.empty())
        return;
    const int top = steps_.front().clusters;
    // With a top of 8 and 12 shown, Next gives min(11, 8) = 8; with 1 shown, Previous gives max(2,
    // 2) = 2.
    const int target = by > 0 ? std::max(shown_ + 1, 2) : std::min(shown_ - 1, top);
    if (target != shown_)
        emit countChosen(target);
}
