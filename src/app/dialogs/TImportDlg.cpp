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

namespace {

const QString kTableFilter =
    QStringLiteral("Fichiers CSV ou texte (*.csv *.txt *.tsv *.tab);;Tous les fichiers (*)");

} // namespace

TImportDlg::TImportDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TImportDlg"));
    setWindowTitle(QStringLiteral("Importer des données"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral(
            "Un nouveau projet est créé à partir de fichiers CSV ou de texte délimité par des "
            "tabulations (UTF-8 ou Windows-1252). Seuls les énoncés sont obligatoires ; sans fichier "
            "des participants, ce sont ceux du fichier des tris."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    auto field = [this, form](const char* name, const QString& label, const QString& caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumWidth(360);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        button->setObjectName(QLatin1String(name) + QStringLiteral("Btn"));
        connect(button, &QToolButton::clicked, this, [this, edit, caption] { browse(edit, caption); });
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(button);
        form->addRow(label, row);
        return edit;
    };
    StatementsFile =
        field("StatementsFile", QStringLiteral("Énoncés :"), QStringLiteral("Fichier des énoncés"));
    ParticipantsFile = field("ParticipantsFile", QStringLiteral("Participants :"),
                             QStringLiteral("Fichier des participants"));
    SortsFile = field("SortsFile", QStringLiteral("Tris :"), QStringLiteral("Fichier des tris"));
    RatingsFile =
        field("RatingsFile", QStringLiteral("Évaluations :"), QStringLiteral("Fichier des évaluations"));
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = buttons->button(QDialogButtonBox::Ok);
    OkBtn->setText(QStringLiteral("Importer"));
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    auto refresh = [this] { OkBtn->setEnabled(!StatementsFile->text().trimmed().isEmpty()); };
    connect(StatementsFile, &QLineEdit::textChanged, this, refresh);
    refresh();
}

ImportPaths TImportDlg::Paths() const {
    return {StatementsFile->text().trimmed(), ParticipantsFile->text().trimmed(), SortsFile->text().trimmed(),
            RatingsFile->text().trimmed()};
}

void TImportDlg::browse(QLineEdit* field, const QString& caption) {
    const QString start = field->text().isEmpty() ? QString() : QFileInfo(field->text()).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(this, caption, start, kTableFilter);
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}
