#include "StatementsPage.h"

#include "Controls.h"
#include "GridView.h"
#include "Study.h"

#include <QGridLayout>
#include <QPlainTextEdit>

StatementsPage::StatementsPage(Study& study, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatementsPage"));
    SMemo = new QPlainTextEdit(this);
    Name(SMemo, QStringLiteral("SMemo"), QStringLiteral("Énoncé"));
    SMemo->setFixedHeight(80);
    AddSBtn = MakeButton(this, QStringLiteral("AddSBtn"), QStringLiteral("Ajouter"));
    DeleteSBtn = MakeButton(this, QStringLiteral("DeleteSBtn"), QStringLiteral("Effacer"));
    PrintBtn = MakeButton(this, QStringLiteral("PrintBtn"), QStringLiteral("Imprimer"),
                          QStringLiteral("Imprimer les énoncés sur des cartes"));
    SaveEnoncesBtn = MakeButton(this, QStringLiteral("SaveEnoncesBtn"), QStringLiteral("Exporter..."),
                                QStringLiteral("Exporter le tableau des énoncés"));
    SGrid = new GridView(QStringLiteral("SGrid"), &study.SGrid, this);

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
}
