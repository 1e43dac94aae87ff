#include "TVarDlg.h"

#include "Controls.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

TVarDlg::TVarDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TVarDlg"));
    setWindowTitle(QStringLiteral("Scores"));
    auto* memo = new QPlainTextEdit(QStringLiteral("Priorité"), this);
    Name(memo, QStringLiteral("Memo1"), QStringLiteral("Variables"));
    auto* minValue = new QSpinBox(this);
    Name(minValue, QStringLiteral("MinValue"), QStringLiteral("Min:"));
    minValue->setValue(1);
    auto* maxValue = new QSpinBox(this);
    Name(maxValue, QStringLiteral("MaxValue"), QStringLiteral("Max:"));
    maxValue->setValue(5);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(memo, 0, 0, 1, 4);
    layout->addWidget(MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Min:")), 1, 0);
    layout->addWidget(minValue, 1, 1);
    layout->addWidget(MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Max:")), 1, 2);
    layout->addWidget(maxValue, 1, 3);
    layout->addWidget(buttons, 2, 0, 1, 4);
    setFixedSize(sizeHint());
}
