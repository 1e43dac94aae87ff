#include "TPrintStatementsDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

TPrintStatementsDlg::TPrintStatementsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TPrintStatementsDlg"));
    setWindowTitle(QStringLiteral("Impression des énoncés"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(buttons);
    resize(420, 300);
}
