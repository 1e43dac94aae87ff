#include "TOpChartDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

TOpChartDlg::TOpChartDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TOpChartDlg"));
    setWindowTitle(QStringLiteral("Chart Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(buttons);
    resize(420, 300);
}
