#include "ClusterPage.h"

#include "Controls.h"
#include "GridView.h"
#include "Study.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

ClusterPage::ClusterPage(Study& study, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClusterPage"));
    RunCluster = MakeButton(this, QStringLiteral("RunCluster"), QStringLiteral("Exécuter"));
    NbClusterLabel = MakeLabel(this, QStringLiteral("NbClusterLabel"), QStringLiteral("Nombre de grappes:"));
    NbCluster = new QSpinBox(this);
    Name(NbCluster, QStringLiteral("NbCluster"), QStringLiteral("Nombre de grappes"));
    NbCluster->setRange(Study::kNbClusterMin, Study::kNbClusterLimit);
    NbCluster->setValue(study.NbCluster);
    NbClusterLabel->setBuddy(NbCluster);
    SaveGroupementBtn = MakeButton(this, QStringLiteral("SaveGroupementBtn"), QStringLiteral("Exporter..."),
                                   QStringLiteral("Exporter le tableau des grappes"));
    PrintGroupementBtn = MakeButton(this, QStringLiteral("PrintGroupementBtn"), QStringLiteral("Imprimer"));
    SaveGroupementBtn->setEnabled(false);
    PrintGroupementBtn->setEnabled(false);
    CGrid = new GridView(QStringLiteral("CGrid"), &study.CGrid, this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(RunCluster);
    bar->addSpacing(20);
    bar->addWidget(NbClusterLabel);
    bar->addWidget(NbCluster);
    bar->addStretch(1);
    bar->addWidget(SaveGroupementBtn);
    bar->addWidget(PrintGroupementBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(CGrid, 1);
}
