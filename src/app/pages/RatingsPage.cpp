#include "RatingsPage.h"

#include "Controls.h"
#include "GridView.h"
#include "Study.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

RatingsPage::RatingsPage(Study& study, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RatingsPage"));
    NameList2 = MakeChoice(this, QStringLiteral("NameList2"), QStringLiteral("Participant"), false);
    NameList2->setMinimumWidth(250);
    SpeedButton1 = MakeButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Variables"));
    SaveRankingBtn = MakeButton(this, QStringLiteral("SaveRankingBtn"), QStringLiteral("Exporter..."),
                                QStringLiteral("Exporter le tableau des scores"));
    PrintRankingBtn = MakeButton(this, QStringLiteral("PrintRankingBtn"), QStringLiteral("Imprimer"));
    PrintRankingBtn->setEnabled(false);
    ZGrid = new GridView(QStringLiteral("ZGrid"), &study.ZGrid, this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(MakeLabel(this, QStringLiteral("NameList2Label"), QStringLiteral("Participant:")));
    bar->addWidget(NameList2);
    bar->addWidget(SpeedButton1);
    bar->addStretch(1);
    bar->addWidget(SaveRankingBtn);
    bar->addWidget(PrintRankingBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(ZGrid, 1);
}
