/*
 * Builds a dialog with a hidden notice, a text browser and export, print and close buttons.
 * ShowReport stores a copy of the study, brings the shared statement map up to date (the user may
 * stop it), computes the quality figures and cluster summary under a wait cursor, renders them
 * into a document for the browser and runs the dialog modally. Export writes its file from the
 * same stored figures, and print prints the document on screen.
 */
#include "QualityReportDialog.h"

#include "AnalysisState.h"
#include "BusyCursor.h"
#include "Controls.h"
#include "Progress.h"
#include "QualityOptions.h"
#include "SaveTableDlg.h"
#include "StatementMapState.h"
#include "UserDialogs.h"
#include "report/QualityReport.h"

#include <QHBoxLayout>
#include <QPagedPaintDevice>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

QualityReportDialog::QualityReportDialog(AnalysisState& analysis, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), analysis_(analysis), dialogs_(dialogs) {
    setObjectName(QStringLiteral("QualityReportDlg"));
    setWindowTitle(tr("Qualité de l'étude"));
    notice_ = new QLabel(this);
    Name(notice_, QStringLiteral("QualityReportNotice"), tr("Remarque sur le rapport"));
    notice_->setWordWrap(true);
    // The notice stays hidden unless currentMap reports a stopped map computation.
    notice_->hide();
    view_ = new QTextBrowser(this);
    Name(view_, QStringLiteral("QualityReportView"), tr("Rapport sur la qualité de l'étude"));
    view_->setAccessibleDescription(
        tr("Les tris inhabituels, l'accord de chaque participant avec le groupe, la fidélité des tris et des "
           "notes, la carte des énoncés et le guide du nombre de grappes"));
    export_ = MakeButton(this, QStringLiteral("ExportQualityReport"), tr("Exporter..."),
                         tr("Enregistrer le rapport dans une page HTML ou un document PDF"));
    print_ =
        MakeButton(this, QStringLiteral("PrintQualityReport"), tr("Imprimer..."), tr("Imprimer le rapport"));
    close_ = MakeButton(this, QStringLiteral("CloseQualityReport"), tr("Fermer"), tr("Ferme le rapport"));
    // Close is the default button, so Enter closes the dialog.
    close_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addWidget(print_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    resize(760, 680);

    connect(export_, &QPushButton::clicked, this, &QualityReportDialog::exportReport);
    connect(print_, &QPushButton::clicked, this, &QualityReportDialog::printReport);
    // accept ends the exec started in ShowReport.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

QualityReportDialog::~QualityReportDialog() = default;

void QualityReportDialog::ShowReport(Study study) {
    study_ = std::move(study);
    const StatementMap* map = currentMap();
    {
        const WaitCursor wait;
        quality_ = ComputeStudyQuality(*study_, map, StudyQualityOptions(*study_));
        clusters_ =
            study_->AdjustedTablePresent ? BuildClusterSummaryList(study_->CGrid2) : ClusterSummaryList{};
        std::unique_ptr<QTextDocument> document = QualityReportDocument(input());
        // The view owns what it shows, and lets the report it showed before go.
        document->setParent(view_);
        // The pointer is released only after the parent is set, so the unique_ptr never deletes a
        // document the view now shows.
        view_->setDocument(document.release());
    }
    // Blocks until the user closes the dialog.
    exec();
}

const StatementMap* QualityReportDialog::currentMap() {
    StatementMapState& state = analysis_.statementMap;
    // Hidden first, so a notice from an earlier opening does not carry over once the map is
    // computed.
    notice_->hide();
    if (!StatementMapIsCurrent(*study_, state)) {
        const std::unique_ptr<Progress> progress =
            dialogs_.StartProgress(tr("Calcul de la carte des énoncés"), CanCancel::Yes);
        // When the user stops the computation, null is returned even if the state still holds a
        // map.
        if (!UpdateStatementMap(*study_, state, *progress)) {
            // A map kept from earlier sorts would judge sorts that are gone.
            notice_->setText(tr("Calcul de la carte des énoncés arrêté\u00a0: le rapport est donné sans le "
                                "stress de la carte ni son accord avec les tris."));
            notice_->show();
            return nullptr;
        }
    }
    // An up-to-date state with no map also gives null.
    return state.map ? &*state.map : nullptr;
}

QualityReportInput QualityReportDialog::input() const {
    return QualityReportInput{*study_, quality_, clusters_};
}

void QualityReportDialog::exportReport() {
    const std::optional<QString> path = dialogs_.PickFileToSave(
        tr("Pages HTML (*.html *.htm);;Documents PDF (*.pdf)"), QStringLiteral("html"));
    if (!path)
        return;
    QString error;
    bool written = false;
    {
        const WaitCursor wait;
        // The wait cursor covers only the write and is gone before any message box appears.
        written = WriteQualityReport(input(), *path, &error);
    }
    if (!written)
        dialogs_.Message(tr("Le rapport n'a pas été enregistré.\n%1").arg(error));
}

// Through the printer dialog, as the tables are printed.
void QualityReportDialog::printReport() {
    // Prints the document already shown rather than rebuilding it from the figures.
    RunPrintJobWithDialog(this, [this](QPagedPaintDevice& printer) { view_->document()->print(&printer); });
}
