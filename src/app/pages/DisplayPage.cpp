#include "DisplayPage.h"

#include "Controls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

DisplayPage::DisplayPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DisplayPage"));
    Notebook2 = new QTabWidget(this);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    const QString captions[3] = {QStringLiteral("Fréquences"), QStringLiteral("Carte 2-D"),
                                 QStringLiteral("Carte 3-D")};
    const QString charts[3] = {QStringLiteral("BarChart"), QStringLiteral("Chart2"), QStringLiteral("Chart3")};
    const int saveNumbers[3] = {12, 10, 8};
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(Notebook2);
        page->setObjectName(charts[i] + QStringLiteral("Page"));
        VarLists[i] = MakeChoice(page, QStringLiteral("VarList%1").arg(i + 1), QStringLiteral("Variable"), false);
        VarLists[i]->setMinimumWidth(200);
        SaveButtons[i] = MakeButton(page, QStringLiteral("SpeedButton%1").arg(saveNumbers[i]),
                                    QStringLiteral("Exporter..."), QStringLiteral("Exporter le tableau des grappes"));
        PrintButtons[i] = MakeButton(page, QStringLiteral("SpeedButton%1").arg(saveNumbers[i] - 1),
                                     QStringLiteral("Imprimer"));
        auto* chart = new QFrame(page);
        Name(chart, charts[i], captions[i]);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setAutoFillBackground(true);
        chart->setBackgroundRole(QPalette::Base);
        Charts[i] = chart;

        auto* bar = new QHBoxLayout;
        bar->addWidget(MakeLabel(page, QStringLiteral("VarLabel%1").arg(i + 1), QStringLiteral("Variable:")));
        bar->addWidget(VarLists[i]);
        bar->addStretch(1);
        bar->addWidget(SaveButtons[i]);
        bar->addWidget(PrintButtons[i]);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addLayout(bar);
        layout->addWidget(chart, 1);
        Notebook2->addTab(page, captions[i]);
    }
    Notebook2->setCurrentIndex(kMap2D);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Notebook2);
}
