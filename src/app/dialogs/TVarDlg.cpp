/*
 * Builds the rating-variables dialog: a text box with one variable name per line, seeded with the
 * study's default rating name, and two spin boxes for the shared rating range, starting at 1 to 5.
 * The caller fills it with SetVariables, runs it, and on OK reads Variables, Minimum and Maximum.
 * The two change handlers keep the minimum at least one below the maximum by pushing the other
 * box.
 */
#include "TVarDlg.h"

#include "Controls.h"
#include "RatingRange.h"
#include "Ratings.h"
#include "Study.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

TVarDlg::TVarDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TVarDlg"));
    setWindowTitle(tr("Scores"));
    Memo1 = new QPlainTextEdit(Study::DefaultRatingName(), this);
    Name(Memo1, QStringLiteral("Memo1"), tr("Variables"));
    Memo1->setAccessibleDescription(tr("Noms des variables d'évaluation, un par ligne"));
    MinValue = new QSpinBox(this);
    Name(MinValue, QStringLiteral("MinValue"), tr("Min\u00a0:"));
    MaxValue = new QSpinBox(this);
    Name(MaxValue, QStringLiteral("MaxValue"), tr("Max\u00a0:"));
    MinValue->setToolTip(tr("Plus petit score permis"));
    MaxValue->setToolTip(tr("Plus grand score permis"));
    // Both boxes take the same symmetric range, so either can be pushed by the other's handler.
    MinValue->setRange(-kRatingBoundLimit, kRatingBoundLimit);
    MaxValue->setRange(-kRatingBoundLimit, kRatingBoundLimit);
    // These defaults are set before the change handlers are connected below, so they push neither
    // box.
    MinValue->setValue(1);
    MaxValue->setValue(5);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    // Set here: Qt's own translation of the standard buttons may not be installed.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Applique les variables et l'échelle des scores"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Ferme la fenêtre sans rien changer"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TVarDlg::BitBtn1Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &TVarDlg::BitBtn2Click);
    connect(MinValue, &QSpinBox::valueChanged, this, &TVarDlg::MinValueChange);
    connect(MaxValue, &QSpinBox::valueChanged, this, &TVarDlg::MaxValueChange);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Memo1, 0, 0, 1, 4);
    layout->addWidget(MakeLabel(this, QStringLiteral("Label1"), tr("Min\u00a0:")), 1, 0);
    layout->addWidget(MinValue, 1, 1);
    layout->addWidget(MakeLabel(this, QStringLiteral("Label2"), tr("Max\u00a0:")), 1, 2);
    layout->addWidget(MaxValue, 1, 3);
    layout->addWidget(buttons, 2, 0, 1, 4);
    // The dialog is fixed at the size its layout asks for and cannot be resized.
    setFixedSize(sizeHint());
}

// Setting the minimum first can push the maximum: from 1..5, SetVariables(names, 7, 10) sets 7,
// which lifts the maximum to 8, then 10 is set, leaving 7..10.
void TVarDlg::SetVariables(const QStringList& names, int minimum, int maximum) {
    Memo1->setPlainText(names.join(u'\n'));
    MinValue->setValue(minimum);
    MaxValue->setValue(maximum);
}

QStringList TVarDlg::Variables() const {
    return VariableNamesFromText(Memo1->toPlainText());
}

int TVarDlg::Minimum() const {
    return MinValue->value();
}

int TVarDlg::Maximum() const {
    return MaxValue->value();
}

void TVarDlg::BitBtn1Click() {
    // The text is rewritten with the cleaned names before accepting, so the box shows exactly what
    // Variables returns.
    Memo1->setPlainText(Variables().join(u'\n'));
    accept();
}

void TVarDlg::BitBtn2Click() {
    reject();
}

// Raising the minimum to 5 while the maximum is 5 moves the maximum to 6; that setValue runs
// MaxValueChange, whose test then holds, so the two handlers never loop.
void TVarDlg::MinValueChange(int value) {
    if (MaxValue->value() < value + 1)
        MaxValue->setValue(value + 1);
}

// Lowering the maximum to 1 while the minimum is 1 moves the minimum to 0.
void TVarDlg::MaxValueChange(int value) {
    if (MinValue->value() > value - 1)
        MinValue->setValue(value - 1);
}
