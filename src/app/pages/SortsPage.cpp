#include "SortsPage.h"

#include "Controls.h"
#include "GridModel.h"
#include "GridView.h"
#include "Study.h"

#include <QGridLayout>
#include <QPlainTextEdit>

SortsPage::SortsPage(Study& study, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SortsPage"));
    NameList = MakeChoice(this, QStringLiteral("NameList"), QStringLiteral("Participant"), false);
    Memo2 = new QPlainTextEdit(this);
    Name(Memo2, QStringLiteral("Memo2"), QStringLiteral("Piles"));
    Memo2->setFixedHeight(100);
    AddPBtn = MakeButton(this, QStringLiteral("AddPBtn"), QStringLiteral("Ajouter"));
    DeletePBtn = MakeButton(this, QStringLiteral("DeletePBtn"), QStringLiteral("Effacer"));
    PGrid = new GridView(QStringLiteral("PGrid"), &study.PGrid, this);
    PGrid->gridModel()->SetColumnAlignment(0, Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MakeLabel(this, QStringLiteral("NameListLabel"), QStringLiteral("Participant:")), 0, 0);
    layout->addWidget(NameList, 0, 1);
    layout->addWidget(Memo2, 1, 0, 2, 2);
    layout->addWidget(AddPBtn, 1, 2);
    layout->addWidget(DeletePBtn, 2, 2, Qt::AlignTop);
    layout->addWidget(PGrid, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}
