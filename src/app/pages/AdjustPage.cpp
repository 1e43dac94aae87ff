#include "AdjustPage.h"

#include "Controls.h"
#include "GridView.h"
#include "Study.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

AdjustPage::AdjustPage(Study& study, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdjustPage"));
    ImportCluster = MakeButton(this, QStringLiteral("ImportCluster"), QStringLiteral(" Initialiser"),
                               QStringLiteral("Initialise le tableau en copiant la solution de la page précédente."
                                              "  Tous les ajustements seront perdus."));
    CB1 = MakeButton(this, QStringLiteral("CB1"), QStringLiteral("Scinder"), QStringLiteral("Scinder la grappe"));
    CB2 = MakeButton(this, QStringLiteral("CB2"), QStringLiteral("Renommer"),
                     QStringLiteral("Editer le nom de la grappe"));
    CB3 = MakeButton(this, QStringLiteral("CB3"), QStringLiteral("Suggestions"),
                     QStringLiteral("Suggérer des noms de grappes"));
    AjusterSaveBtn = MakeButton(this, QStringLiteral("AjusterSaveBtn"), QStringLiteral("Exporter..."),
                                QStringLiteral("Exporter le tableau des grappes ajustées"));
    AjusterPrintBtn = MakeButton(this, QStringLiteral("AjusterPrintBtn"), QStringLiteral("Imprimer"),
                                 QStringLiteral("Imprimer le tableau des grappes ajustées"));
    CGrid2 = new GridView(QStringLiteral("CGrid2"), &study.CGrid2, this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(ImportCluster);
    bar->addSpacing(20);
    bar->addWidget(CB1);
    bar->addWidget(CB2);
    bar->addWidget(CB3);
    bar->addStretch(1);
    bar->addWidget(AjusterSaveBtn);
    bar->addWidget(AjusterPrintBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(CGrid2, 1);
}
