/*
 * Gathers the card layout, cut marks and copies for printing the study's statement cards, lets the
 * user choose a printer or a PDF file through the system print dialog, and prints on OK. The
 * dialog keeps its printer_ for its whole life, so a choice stays in force from one showing to the
 * next. The printer button's caption is refreshed from printer_ on each showing and after each
 * choice. CardOptions() gathers the control values, and OkBtnClick sends them, with the card
 * texts, either to the PDF writer or to a print job. The dialog closes only when printing ends
 * without an exception.
 */
#include "TPrintStatementsDlg.h"

#include "BusyCursor.h"
#include "CardPdf.h"
#include "CardTexts.h"
#include "Controls.h"
#include "Study.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <exception>
#include <memory>

namespace {

QSpinBox* makeSpinBox(QWidget* parent, const QString& name, const QString& accessibleName, int minimum,
                      int maximum, int value) {
    auto* box = new QSpinBox(parent);
    Name(box, name, accessibleName);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// A printer is shown by its name, a PDF file by its file name, or as "PDF" until it has one.
QString printerCaption(const QPrinter& printer) {
    // Any format other than PDF is shown by the printer's system name.
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return printer.printerName();
    const QString file = QFileInfo(printer.outputFileName()).fileName();
    // Only the file part is shown, not its folder: "/tmp/cards.pdf" is shown as "cards.pdf".
    return file.isEmpty() ? TPrintStatementsDlg::tr("PDF") : file;
}

} // namespace

TPrintStatementsDlg::TPrintStatementsDlg(const Study& study, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), study_(study), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TPrintStatementsDlg"));
    setWindowTitle(tr("Impression des énoncés"));

    isCustom = new QRadioButton(tr("Sur mesure\u00a0:"), this);
    Name(isCustom, QStringLiteral("isCustom"), tr("Sur mesure\u00a0:"));
    // The two radio buttons share this parent, so they form one exclusive group, and the custom
    // layout is the starting choice.
    isCustom->setChecked(true);
    // The starting grid is 2 columns by 5 rows, which gives 10 cards a page in the custom layout.
    NbCol = makeSpinBox(this, QStringLiteral("NbCol"), tr("Colonnes"), 1, kCardColumnsMaximum, 2);
    NbRow = makeSpinBox(this, QStringLiteral("NbRow"), tr("Rangées"), 1, kCardRowsMaximum, 5);
    isAvery = new QRadioButton(tr("Cartes d'affaires (AVERY 3040)"), this);
    Name(isAvery, QStringLiteral("isAvery"), tr("Cartes d'affaires (AVERY 3040)"));
    CutMarks = new QCheckBox(tr("Imprimer les marques de coupe"), this);
    Name(CutMarks, QStringLiteral("CutMarks"), tr("Imprimer les marques de coupe"));
    CutMarks->setChecked(true);
    NbCopies = makeSpinBox(this, QStringLiteral("NbCopies"), tr("Nombre de copies\u00a0:"), 1,
                           kCardCopiesMaximum, 1);
    isCollate = new QCheckBox(tr("Assembler les pages"), this);
    Name(isCollate, QStringLiteral("isCollate"), tr("Assembler les pages"));
    isCollate->setChecked(true);
    PrinterName = MakeButton(this, QStringLiteral("PrinterName"), QString(), tr("Imprimante"));
    // As the default button, the printer button answers Enter, so Enter opens the printer choice
    // rather than printing.
    PrinterName->setDefault(true);
    OkBtn = MakeButton(this, QStringLiteral("OkBtn"), tr("OK"), tr("Imprime les cartes des énoncés"));
    CancelBtn =
        MakeButton(this, QStringLiteral("CancelBtn"), tr("Annuler"), tr("Ferme la fenêtre sans imprimer"));
    isCustom->setAccessibleDescription(
        tr("Imprime les cartes sur une grille du nombre de colonnes et de rangées choisi"));
    NbCol->setToolTip(tr("Nombre de cartes par rangée sur chaque page"));
    NbRow->setToolTip(tr("Nombre de rangées de cartes sur chaque page"));
    isAvery->setAccessibleDescription(
        tr("Imprime les cartes sur des feuilles de cartes d'affaires AVERY 3040"));
    CutMarks->setAccessibleDescription(tr("Imprime des traits qui montrent où découper les cartes"));
    NbCopies->setToolTip(tr("Nombre d'exemplaires à imprimer"));
    isCollate->setAccessibleDescription(tr("Imprime chaque exemplaire en entier avant le suivant"));

    auto* grid = new QHBoxLayout;
    grid->addWidget(NbCol);
    grid->addWidget(MakeLabel(this, QStringLiteral("Label1"), tr("X")));
    grid->addWidget(NbRow);
    grid->addStretch(1);
    auto* copies = new QHBoxLayout;
    copies->addWidget(MakeLabel(this, QStringLiteral("Label2"), tr("Nombre de copies\u00a0:")));
    copies->addWidget(NbCopies);
    copies->addSpacing(12);
    copies->addWidget(isCollate);
    copies->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QGridLayout(this);
    layout->addWidget(isCustom, 0, 0);
    layout->addLayout(grid, 0, 1);
    layout->addWidget(isAvery, 1, 0, 1, 2);
    layout->addWidget(CutMarks, 2, 0, 1, 2);
    layout->addLayout(copies, 3, 0, 1, 2);
    layout->addWidget(PrinterName, 4, 0, 1, 2);
    layout->addLayout(buttons, 5, 0, 1, 2);
    // With a fixed size constraint, the window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OkBtn, &QPushButton::clicked, this, &TPrintStatementsDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrinterName, &QPushButton::clicked, this, &TPrintStatementsDlg::PrinterNameClick);
}

CardPrintOptions TPrintStatementsDlg::CardOptions() const {
    CardPrintOptions options;
    // Columns and rows are passed even when business cards are chosen; CardOptions does not clear
    // them.
    options.layout = isCustom->isChecked() ? CardLayout::Custom : CardLayout::BusinessCards;
    options.columns = NbCol->value();
    options.rows = NbRow->value();
    options.cutMarks = CutMarks->isChecked();
    options.collate = isCollate->isChecked();
    options.copies = NbCopies->value();
    return options;
}

void TPrintStatementsDlg::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void TPrintStatementsDlg::FormActivate() {
    // Called on every showing and after each printer or file choice, so the caption follows
    // printer_.
    PrinterName->setText(printerCaption(printer_));
}

void TPrintStatementsDlg::PrinterNameClick() {
    QPrintDialog dialog(&printer_, this);
    // Copies and collation are this dialog's own; the system dialog chooses the printer or the PDF file.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Cancelling the system dialog leaves the caption as it was.
    if (dialog.exec() == QDialog::Accepted)
        FormActivate();
}

void TPrintStatementsDlg::OkBtnClick() {
    // Without a printer the cards go to a PDF file, which needs a name.
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
        const std::optional<QString> file =
            dialogs_.PickFileToSave(tr("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
        // Cancelling the file choice ends the click with the dialog still open and nothing
        // printed.
        if (!file)
            return;
        // The name is kept on printer_, so a later OK in this dialog writes to the same file
        // without asking again.
        printer_.setOutputFileName(*file);
        FormActivate();
    }
    try {
        const WaitCursor wait; // printing a large deck takes a moment
        // Shown without "Annuler": the pages a printer has received cannot be called back.
        const std::unique_ptr<Progress> progress =
            dialogs_.StartProgress(tr("Impression des cartes des énoncés"), CanCancel::No);
        if (printer_.outputFormat() == QPrinter::PdfFormat) {
            // The card texts are built from the study's statement grid at the moment of printing.
            PrintCardsToPdf(printer_, CardTexts(study_.SGrid), CardOptions(), printer_.outputFileName(),
                            *progress);
        } else {
            CardPrintObj job(printer_, CardTexts(study_.SGrid), CardOptions(), *progress);
            job.Print();
        }
    } catch (const std::exception& e) {
        // The dialog stays open, so that another printer or file can be chosen.
        dialogs_.Message(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only when printing finished without an exception.
    accept();
}
