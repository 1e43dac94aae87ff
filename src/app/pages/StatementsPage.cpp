#include "StatementsPage.h"

#include "Controls.h"
#include "GridModel.h"
#include "GridView.h"
#include "MultiLineDelegate.h"
#include "PageContext.h"
#include "StatementRemoval.h"
#include "Statements.h"
#include "Study.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPlainTextEdit>

StatementsPage::StatementsPage(PageContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("StatementsPage"));
    SMemo = new QPlainTextEdit(this);
    Name(SMemo, QStringLiteral("SMemo"), QStringLiteral("Énoncé"));
    SMemo->setFixedHeight(80);
    SMemo->setTabChangesFocus(true);
    AddSBtn = MakeButton(this, QStringLiteral("AddSBtn"), QStringLiteral("Ajouter"));
    DeleteSBtn = MakeButton(this, QStringLiteral("DeleteSBtn"), QStringLiteral("Effacer"));
    PrintBtn = MakeButton(this, QStringLiteral("PrintBtn"), QStringLiteral("Imprimer"),
                          QStringLiteral("Imprimer les énoncés sur des cartes"));
    SaveEnoncesBtn = MakeButton(this, QStringLiteral("SaveEnoncesBtn"), QStringLiteral("Exporter..."),
                                QStringLiteral("Exporter le tableau des énoncés"));
    SGrid = new GridView(QStringLiteral("SGrid"), &context.study.SGrid, this);
    SGrid->gridModel()->SetColumnAlignment(0, Qt::AlignCenter);
    SGrid->gridModel()->SetEditable({1}, [this](int col, int row, const QString& text) {
        SGridEditingDone(col, row, text);
        return true;
    });
    SGrid->setItemDelegateForColumn(1, new MultiLineDelegate(SGrid));
    SGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    SGrid->setColumnWidth(0, 30);
    SGrid->setColumnWidth(1, 742);
    SGrid->SetFillColumn(1, true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(SMemo, 0, 0, 2, 1);
    layout->addWidget(AddSBtn, 0, 1);
    layout->addWidget(DeleteSBtn, 1, 1);
    layout->addWidget(PrintBtn, 0, 2);
    layout->addWidget(SaveEnoncesBtn, 1, 2);
    layout->addWidget(SGrid, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    connect(AddSBtn, &QPushButton::clicked, this, &StatementsPage::AddSBtnClick);
    connect(DeleteSBtn, &QPushButton::clicked, this, &StatementsPage::DeleteSBtnClick);
}

void StatementsPage::AddSBtnClick() {
    if (AddStatement(context_.study, SMemo->toPlainText(), context_.dialogs)) {
        SMemo->clear();
        tableChanged();
        SGrid->scrollToBottom();
    }
    SMemo->setFocus();
}

void StatementsPage::DeleteSBtnClick() {
    const int row = SGrid->SelectedGridRow();
    if (!DeleteStatement(context_.study, row, context_.dialogs))
        return;
    // The cluster tables follow the new numbering too.
    RemoveStatementFromClusterTables(context_.study, row);
    tableChanged();
}

void StatementsPage::SGridEditingDone(int, int row, const QString& text) {
    if (!EditStatement(context_.study, row, text, context_.dialogs))
        SGrid->Reset(); // the cell shows the statement as it stays
    SGrid->resizeRowToContents(row - 1);
    context_.refreshButtons();
}

void StatementsPage::tableChanged() {
    SGrid->Reset();
    SGrid->ApplyFill();
    context_.refreshButtons();
}
