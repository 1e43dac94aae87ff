#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QSettings;

// The language of the window: the system's (French for any fr_* locale, English otherwise) unless the user
// forced one from the file menu's "Langue", which is kept in the settings.
enum class LanguageChoice { System, French, English };
enum class ShownLanguage { French, English };

LanguageChoice StoredLanguageChoice(const QSettings& settings);
void StoreLanguageChoice(QSettings& settings, LanguageChoice choice);
ShownLanguage LanguageShown(LanguageChoice choice, const QLocale& system = QLocale::system());

// The program's texts are written in French; English comes from the translation built into the program.
// Qt's own texts (standard buttons, file dialogs) follow from Qt's translations installed on the system.
// Installed on the application while the object lives.
class Translations {
  public:
    explicit Translations(ShownLanguage language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // False when the program's own translation could not be loaded (the window then shows French).
    bool ProgramTranslated() const { return programInstalled_ || language_ == ShownLanguage::French; }

  private:
    ShownLanguage language_;
    QTranslator program_;
    QTranslator qt_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
};
