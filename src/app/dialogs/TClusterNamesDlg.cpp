#include "TClusterNamesDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

TClusterNamesDlg::TClusterNamesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TClusterNamesDlg"));
    setWindowTitle(QStringLiteral("Suggestions de Noms pour les Grappes"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(buttons);
    resize(420, 300);
}
