/*
 * Maps the user's language choice to and from the settings, resolves it to the language shown, and
 * installs the matching translators. A stored "fr" or "en" forces French or English; a missing key
 * or any other value means the system's language, and choosing System removes the key, so storing
 * and reading back give the same choice. Translations loads the program's English catalogue or
 * Qt's French catalogue and sets the default QLocale; its destructor removes what it installed.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

namespace {

const QString kLanguageKey = QStringLiteral("language");

} // namespace

LanguageChoice StoredLanguageChoice(const QSettings& settings) {
    const QString stored = settings.value(kLanguageKey).toString();
    // Any value but "fr" or "en", or no value at all, falls through to System.
    if (stored == QLatin1String("fr"))
        return LanguageChoice::French;
    if (stored == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::System;
}

void StoreLanguageChoice(QSettings& settings, LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::System:
        // The key is removed rather than written, so reading it back reaches the System fallback.
        settings.remove(kLanguageKey);
        break;
    case LanguageChoice::French:
        settings.setValue(kLanguageKey, QStringLiteral("fr"));
        break;
    case LanguageChoice::English:
        settings.setValue(kLanguageKey, QStringLiteral("en"));
        break;
    }
    // Written to storage at once, not only when the settings object is destroyed.
    settings.sync();
}

ShownLanguage LanguageShown(LanguageChoice choice, const QLocale& system) {
    switch (choice) {
    case LanguageChoice::French:
        return ShownLanguage::French;
    case LanguageChoice::English:
        return ShownLanguage::English;
    case LanguageChoice::System:
        break;
    }
    // With System, fr_CA gives French and de_DE gives English.
    return system.language() == QLocale::French ? ShownLanguage::French : ShownLanguage::English;
}

Translations::Translations(ShownLanguage language) : language_(language) {
    // Numbers and dates follow the language shown, in the system's own variant when it speaks it.
    const QLocale::Language wanted = language == ShownLanguage::French ? QLocale::French : QLocale::English;
    // English shown on an en_GB system keeps en_GB; English shown on a fr_FR system uses plain
    // English.
    const QLocale locale = QLocale::system().language() == wanted ? QLocale::system() : QLocale(wanted);
    if (language == ShownLanguage::English) {
        // The flag is set only when loading and installing both succeed, so the destructor removes
        // only what was actually installed.
        programInstalled_ = program_.load(QStringLiteral(":/i18n/tessaro_en.qm")) &&
                            QCoreApplication::installTranslator(&program_);
    }
    // Qt's texts are English at the source; only French needs Qt's catalogue.
    if (language == ShownLanguage::French) {
        qtInstalled_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       QCoreApplication::installTranslator(&qt_);
    }
    QLocale::setDefault(locale);
}

Translations::~Translations() {
    if (programInstalled_)
        QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    // Numbers and dates follow the system again once the translations are gone.
    QLocale::setDefault(QLocale::system());
}
