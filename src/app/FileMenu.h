#pragma once

#include "Language.h"

#include <QMenu>

class QActionGroup;

// The file menu opened by the picture at the top left of the notebook (also its context menu):
// "Nouveau...", "Ouvrir...", "Importer...", "Fichiers récents", "Sauvegarder", "Sauvegarder sous...",
// "Qualité de l'étude...", "Langue", "Quitter".
class FileMenu : public QMenu {
    Q_OBJECT
  public:
    explicit FileMenu(QWidget* parent);

    // Refills "Fichiers récents"; the submenu is disabled when there is none.
    void SetRecentFiles(const QStringList& paths);
    // Checks the entry of "Langue" that matches the stored choice.
    void ShowLanguageChoice(LanguageChoice choice);

    QAction* New1;
    QAction* Open1;
    QAction* Import1;
    QMenu* RecentMenu;
    QAction* Save1;
    QAction* SaveAs;
    // The study-quality report; offered while there are sorts to judge.
    QAction* Quality1;
    QMenu* LanguageMenu;
    QAction* SystemLanguage;
    QAction* FrenchLanguage;
    QAction* EnglishLanguage;
    QAction* Quit1;

  signals:
    void recentFileChosen(const QString& path);
    void languageChosen(LanguageChoice choice);
};
