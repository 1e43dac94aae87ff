#include "GridModel.h"

#include "TableChangePrint.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Texts as texts in failures, not as bytes.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

TEST(GridModel, ShowsTheDataRowsUnderTheHeaderAndHidesTrailingColumns) {
    Grid grid({"No.", "Énoncés", "K"});
    grid.SetRowCount(3);
    grid.SetCell(1, 2, "DEUX");
    grid.HideColumnsFrom(2);
    GridModel model(&grid);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Énoncés"));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("DEUX"));
}

namespace {

// A model under QAbstractItemModelTester: every signal it emits is checked against the rules of item models
// (counts, indexes, and the rows before and after an insertion or removal reading as they did). The
// tester's complaints are kept instead of printed.
class CheckedModel {
  public:
    explicit CheckedModel(const Grid* grid) : model(grid) {
        failures_ = &failures;
        previous_ = qInstallMessageHandler(&CheckedModel::collect);
        tester_ = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~CheckedModel() {
        tester_.reset();
        qInstallMessageHandler(previous_);
        failures_ = nullptr;
    }

    GridModel model;
    std::vector<std::string> failures;

  private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (failures_ && type != QtDebugMsg && QByteArrayView(context.category) == "qt.modeltest")
            failures_->push_back(text.toStdString());
        else if (previous_)
            previous_(type, context, text);
    }

    static inline std::vector<std::string>* failures_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

// What the views hear, one line per signal.
QStringList signalsOf(QAbstractItemModel& model, const std::function<void()>& action) {
    QStringList heard;
    QObject receiver;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &receiver,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         heard << QStringLiteral("changed %1-%2 columns %3-%4")
                                      .arg(from.row())
                                      .arg(to.row())
                                      .arg(from.column())
                                      .arg(to.column());
                     });
    QObject::connect(
        &model, &QAbstractItemModel::rowsInserted, &receiver,
        [&](const QModelIndex&, int a, int b) { heard << QStringLiteral("inserted %1-%2").arg(a).arg(b); });
    QObject::connect(
        &model, &QAbstractItemModel::rowsRemoved, &receiver,
        [&](const QModelIndex&, int a, int b) { heard << QStringLiteral("removed %1-%2").arg(a).arg(b); });
    QObject::connect(
        &model, &QAbstractItemModel::headerDataChanged, &receiver,
        [&](Qt::Orientation, int a, int b) { heard << QStringLiteral("header %1-%2").arg(a).arg(b); });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &receiver,
                     [&] { heard << QStringLiteral("reset"); });
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, &receiver,
                     [&] { heard << QStringLiteral("layout"); });
    action();
    return heard;
}

// Every cell the model shows, row by row, as "a|b|c".
QStringList shown(const QAbstractItemModel& model) {
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList dataRowsOf(const Grid& grid) {
    QStringList rows;
    for (int r = 1; r < grid.RowCount(); ++r)
        rows << grid.Row(r).mid(0, grid.VisibleColCount()).join(u'|');
    return rows;
}

// A header, a hidden last column and five statements "A" to "E".
Grid fiveStatements() {
    Grid grid({"No.", "Énoncés", "K"});
    grid.SetRowCount(6);
    for (int r = 1; r <= 5; ++r)
        grid.SetRow(r, {QString::number(r), QString(QChar(u'A' + r - 1)), QString()});
    grid.HideColumnsFrom(2);
    return grid;
}

struct ChangeCase {
    const char* name;
    std::function<void(Grid&)> change;
    QStringList expected; // the signals, model rows from 0
};

} // namespace

// The grid is changed first and the model told after, as the study's editor does it; the views must then
// hear of the changed rows only and show the grid as it is.
TEST(GridModel, TellsTheViewsOfTheChangedRowsOnly) {
    const ChangeCase cases[] = {
        {"one cell", [](Grid& g) { g.SetCell(1, 3, "c"); }, {"changed 2-2 columns 0-1"}},
        {"a row appended", [](Grid& g) { g.InsertRow(6); }, {"inserted 5-5"}},
        {"a row inserted in the middle", [](Grid& g) { g.InsertRow(2); }, {"inserted 1-1"}},
        {"the first row removed", [](Grid& g) { g.RemoveRow(1); }, {"removed 0-0"}},
        {"the last row removed", [](Grid& g) { g.RemoveRow(5); }, {"removed 4-4"}},
        {"two middle rows removed",
         [](Grid& g) {
             g.RemoveRow(3);
             g.RemoveRow(3);
         },
         {"removed 2-3"}},
        {"a row moved down", [](Grid& g) { g.MoveRow(1, 3); }, {"changed 0-2 columns 0-1"}},
        {"one row edited, one added after it",
         [](Grid& g) {
             g.SetCell(1, 4, "d");
             g.InsertRow(5);
         },
         {"inserted 4-4", "changed 3-3 columns 0-1"}},
        {"three rows become one",
         [](Grid& g) {
             g.RemoveRow(2);
             g.RemoveRow(2);
             g.SetCell(1, 2, "X");
         },
         {"removed 2-3", "changed 1-1 columns 0-1"}},
        {"the header", [](Grid& g) { g.SetCell(1, 0, "Idées"); }, {"header 0-1"}},
        {"rows merged: nothing a model shows", [](Grid& g) { g.MergeRows(1, 1, 2); }, {}},
        {"the hidden column shown", [](Grid& g) { g.UnhideAllColumns(); }, {"reset"}},
        {"a column added", [](Grid& g) { g.SetColCount(4); }, {"reset"}},
        {"every data row removed", [](Grid& g) { g.SetRowCount(1); }, {"removed 0-4"}},
    };
    for (const ChangeCase& c : cases) {
        Grid grid = fiveStatements();
        CheckedModel checked(&grid);
        const Grid before = grid;
        c.change(grid);
        EXPECT_EQ(signalsOf(checked.model, [&] { checked.model.ShowChange(CompareTables(before, grid)); }),
                  c.expected)
            << c.name;
        EXPECT_EQ(checked.failures, std::vector<std::string>()) << c.name;
        EXPECT_EQ(shown(checked.model), dataRowsOf(grid)) << c.name;
        EXPECT_EQ(checked.model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), grid.Cells(1, 0))
            << c.name;
    }
}

// Between the grid's change and the model's report a view may paint, or a user's edit may arrive: the model
// still has the rows the views know of, the lost ones read empty and take no edit.
TEST(GridModel, RowsTheGridLostBeforeTheReportReadEmptyAndTakeNoEdit) {
    Grid grid = fiveStatements();
    GridModel model(&grid);
    int edits = 0;
    model.SetEditable({1}, [&](int, int, const QString&) { return ++edits > 0; });
    const Grid before = grid;
    grid.SetRowCount(3);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.index(4, 1).data().toString(), QString());
    EXPECT_FALSE(model.setData(model.index(4, 1), QStringLiteral("E2"), Qt::EditRole));
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("B2"), Qt::EditRole));
    EXPECT_EQ(edits, 1);

    model.ShowChange(CompareTables(before, grid));
    EXPECT_EQ(model.rowCount(), 2);
}

// A report that does not lead from what the views were told to the grid as it is (a change never reported)
// cannot be followed row by row: the model shows the table again whole.
TEST(GridModel, AReportThatDoesNotFitTheViewsShowsTheTableAgain) {
    Grid grid = fiveStatements();
    CheckedModel checked(&grid);
    grid.InsertRow(1);
    const Grid unreported = grid;
    grid.SetCell(1, 4, "d");
    EXPECT_EQ(signalsOf(checked.model, [&] { checked.model.ShowChange(CompareTables(unreported, grid)); }),
              QStringList{"reset"});
    EXPECT_EQ(shown(checked.model), dataRowsOf(grid));
    EXPECT_EQ(checked.failures, std::vector<std::string>());
}

namespace {

// The ratings table of a large study: 600 statements rated by 150 participants.
Grid ratingsTable() {
    Grid grid({"Participant", "Énoncé", "Priorite", "Faisabilité"});
    grid.SetRowCount(90001);
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetRow(r, {QStringLiteral("P%1").arg((r - 1) / 600 + 1), QString::number((r - 1) % 600 + 1),
                        QString::number(r % 5 + 1), QString::number(r % 3 + 1)});
    return grid;
}

} // namespace

// One rating typed into 90,000 rows is one row for the views, also through the participant filter of the
// ratings page, which must keep its rows and its filter.
TEST(GridModel, OneRatingOfALargeTableIsOneChangedRow) {
    Grid grid = ratingsTable();
    GridModel model(&grid);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    filter.setFilterKeyColumn(0);
    QSortFilterProxyModel oneParticipant;
    oneParticipant.setSourceModel(&model);
    oneParticipant.setFilterKeyColumn(0);
    oneParticipant.setFilterRegularExpression(QStringLiteral("^P75$"));
    ASSERT_EQ(oneParticipant.rowCount(), 600);
    const QPersistentModelIndex kept = filter.index(60000, 2);
    QSignalSpy modelChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy filterReset(&filter, &QAbstractItemModel::modelReset);
    QSignalSpy filterLayout(&filter, &QAbstractItemModel::layoutChanged);

    const Grid before = grid;
    grid.SetCell(2, 44701, QStringLiteral("5")); // participant 75, statement 301
    const QStringList heard = signalsOf(model, [&] { model.ShowChange(CompareTables(before, grid)); });
    EXPECT_EQ(heard, QStringList{"changed 44700-44700 columns 0-3"});
    ASSERT_EQ(modelChanged.count(), 1);
    EXPECT_EQ(filterReset.count(), 0);
    EXPECT_EQ(filterLayout.count(), 0);
    EXPECT_EQ(filter.rowCount(), 90000);
    EXPECT_EQ(filter.index(44700, 2).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(oneParticipant.rowCount(), 600);
    EXPECT_EQ(oneParticipant.index(300, 2).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(kept.row(), 60000) << "the filter's indexes stay valid";

    // A participant removed with their ratings: 600 rows go from the filters, the others stay where they are.
    const Grid withParticipant = grid;
    for (int k = 0; k < 600; ++k)
        grid.RemoveRow(600 * 74 + 1);
    EXPECT_EQ(signalsOf(model, [&] { model.ShowChange(CompareTables(withParticipant, grid)); }),
              QStringList{"removed 44400-44999"});
    EXPECT_EQ(filter.rowCount(), 89400);
    EXPECT_EQ(oneParticipant.rowCount(), 0);
    EXPECT_EQ(kept.row(), 59400);
    EXPECT_EQ(filterReset.count(), 0);
}
