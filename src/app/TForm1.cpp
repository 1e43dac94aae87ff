#include "TForm1.h"

#include "GridModel.h"
#include "ProjectFile.h"

#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QTableView>

namespace {
const QString kProjectFilter = QStringLiteral("Tessaro project (*.tsp *.TSP)");
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), dialogs_(this) {
    setWindowTitle(QStringLiteral("Tessaro 0.92"));
    study_.TempDir = tempFolder_.Path();
    study_.OptionsFile = tempFolder_.OptionsFile();

    statementsModel_ = new GridModel(&study_.SGrid, this);
    SGrid = new QTableView(this);
    SGrid->setObjectName(QStringLiteral("SGrid"));
    SGrid->setModel(statementsModel_);
    SGrid->verticalHeader()->hide();
    SGrid->horizontalHeader()->setStretchLastSection(true);
    SGrid->setWordWrap(true);
    setCentralWidget(SGrid);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->addAction(QStringLiteral("Ouvrir..."), QKeySequence::Open, this, &TForm1::Open1Click);
    file->addAction(QStringLiteral("Sauvegarder"), QKeySequence::Save, this, &TForm1::Save1Click);
    file->addAction(QStringLiteral("Sauvegarder sous..."), QKeySequence::SaveAs, this, &TForm1::SaveAsClick);
    file->addSeparator();
    file->addAction(QStringLiteral("Quitter"), QKeySequence::Quit, this, &QWidget::close);
    resize(816, 794);
}

TForm1::~TForm1() {
    QFile::remove(study_.OptionsFile);
}

bool TForm1::OpenProjectFile(const QString& path) {
    ProjectLoadHooks hooks;
    const bool opened = OpenProject(study_, path, dialogs_, hooks);
    refresh();
    return opened;
}

void TForm1::Open1Click() {
    if (const auto path = dialogs_.PickFileToOpen(kProjectFilter))
        OpenProjectFile(*path);
}

void TForm1::Save1Click() {
    if (study_.ProjectFileName.isEmpty())
        SaveAsClick();
    else
        SaveProject(study_, study_.ProjectFileName, dialogs_);
}

void TForm1::SaveAsClick() {
    const auto path = dialogs_.PickFileToSave(kProjectFilter, QStringLiteral("tsp"));
    if (!path)
        return;
    if (SaveProject(study_, *path, dialogs_))
        study_.ProjectFileName = *path;
    refresh();
}

void TForm1::refresh() {
    statementsModel_->SetGrid(&study_.SGrid);
    SGrid->resizeRowsToContents();
    setWindowFilePath(study_.ProjectFileName);
}
