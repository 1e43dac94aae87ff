/*
 * Builds the dialog that gathers the four file paths a new project is imported from: one line edit
 * per file, each with a "..." button that opens a file chooser and writes the chosen path back
 * into its own edit. The import button stays disabled until the statements box holds non-blank
 * text, and this is checked again on every edit of that box. Paths() hands the four texts,
 * trimmed, to the caller; the dialog itself opens and reads no file.
 */
#include "TImportDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TImportDlg::TImportDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TImportDlg"));
    setWindowTitle(tr("Importer des données"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Un nouveau projet est créé à partir de fichiers CSV ou de texte délimité par des "
           "tabulations (UTF-8 ou Windows-1252). Seuls les énoncés sont obligatoires\u00a0; sans fichier "
           "des participants, ce sont ceux du fichier des tris."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    // The label names the row, not the box (a row holds the box and its button): both are named here.
    auto field = [this, form](const char* name, const QString& label, const QString& caption,
                              const QString& description, const QString& browseHint) {
        // Each edit gets its own accessible name and description because the form label belongs to
        // the whole row, not to the edit.
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(caption);
        edit->setAccessibleDescription(description);
        edit->setMinimumWidth(360);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        button->setObjectName(QLatin1String(name) + QStringLiteral("Btn"));
        button->setAccessibleName(browseHint);
        button->setToolTip(browseHint);
        button->setAccessibleDescription(tr("Ouvre une fenêtre pour choisir le fichier"));
        // The lambda captures this row's edit and caption, so each button fills only its own box
        // and titles the chooser with that box's caption.
        connect(button, &QToolButton::clicked, this, [this, edit, caption] { browse(edit, caption); });
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(button);
        // The row is passed as a layout, so the form label sits beside the edit and its button
        // together.
        form->addRow(label, row);
        // The caller stores the returned edit in a member, so all four edits share the same width,
        // naming and browse wiring.
        return edit;
    };
    StatementsFile = field("StatementsFile", tr("Énoncés\u00a0:"), tr("Fichier des énoncés"),
                           tr("Chemin du fichier des énoncés à importer (obligatoire)"),
                           tr("Choisir le fichier des énoncés"));
    ParticipantsFile = field("ParticipantsFile", tr("Participants\u00a0:"), tr("Fichier des participants"),
                             tr("Chemin du fichier des participants à importer (facultatif)"),
                             tr("Choisir le fichier des participants"));
    SortsFile =
        field("SortsFile", tr("Tris\u00a0:"), tr("Fichier des tris"),
              tr("Chemin du fichier des tris à importer (facultatif)"), tr("Choisir le fichier des tris"));
    RatingsFile = field("RatingsFile", tr("Évaluations\u00a0:"), tr("Fichier des évaluations"),
                        tr("Chemin du fichier des évaluations à importer (facultatif)"),
                        tr("Choisir le fichier des évaluations"));
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = buttons->button(QDialogButtonBox::Ok);
    OkBtn->setText(tr("Importer"));
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setToolTip(tr("Crée un nouveau projet à partir des fichiers choisis"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Ferme la fenêtre sans rien importer"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Only the statements box is watched, since the other three files are optional. The text is
    // trimmed first, so a box holding only spaces, such as "   ", counts as empty and keeps the
    // button off.
    auto refresh = [this] { OkBtn->setEnabled(!StatementsFile->text().trimmed().isEmpty()); };
    connect(StatementsFile, &QLineEdit::textChanged, this, refresh);
    // Run once here because the box starts empty and textChanged has not yet fired, so the button
    // starts disabled.
    refresh();
}

// Each path is trimmed, and an optional file left blank comes back as an empty string.
ImportPaths TImportDlg::Paths() const {
    return {StatementsFile->text().trimmed(), ParticipantsFile->text().trimmed(), SortsFile->text().trimmed(),
            RatingsFile->text().trimmed()};
}

void TImportDlg::browse(QLineEdit* field, const QString& caption) {
    // The chooser opens in the folder of the path already typed, whether or not that file exists.
    // An empty box gives a null start folder, so the file dialog picks its own default.
    const QString start = field->text().isEmpty() ? QString() : QFileInfo(field->text()).absolutePath();
    const QString filter = tr("Fichiers CSV ou texte (*.csv *.txt *.tsv *.tab);;Tous les fichiers (*)");
    const QString chosen = QFileDialog::getOpenFileName(this, caption, start, filter);
    // A cancelled chooser returns an empty string and leaves the typed path as it was. A chosen
    // path is shown with the platform's separators. For the statements box this also fires
    // textChanged, which re-checks the import button.
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}
