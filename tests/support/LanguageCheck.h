#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// Tells whether a text shown in one language holds words of the other: English words that French does not
// share in a French window, French words or French letters in an English one. Proper names are allowed.
namespace language_check {

inline const QSet<QString>& englishOnlyWords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const QString& w :
             QStringLiteral(
                 "the and of to with from for are is be been have has this that these those you your please "
                 "want do does not yes it if when then than more less first last new old done ready or in at "
                 "by "
                 "chart charts edit editor save saved print printing copy paste cut cancel close file files "
                 "open "
                 "delete remove add insert show hide walls wall lines line rotate flip data "
                 "frame transparency duplicate name names modified cluster clusters statement statements "
                 "rating "
                 "ratings sort sorts sorted value values color colour font size title legend label labels "
                 "help "
                 "about exit quit settings export import run average mean bubble bubbles plot map maps bar "
                 "bars "
                 "width height left right bottom shadow border apply select undo redo find error warning "
                 "count number range priority group groups elevation offset depth gradient "
                 "background margin margins grid ticks minor inverted automatic clear pen back floor view "
                 "degrees percent next previous step steps split above below merge join rename suggest "
                 "initialize execute recording video play speed seconds rank specificity "
                 "language system loading saving opening working pile dark light style bold italic")
                 .split(u' '))
            set.insert(w);
        set.remove(QStringLiteral("pile")); // the same word in both languages
        set.remove(QStringLiteral("style"));
        return set;
    }();
    return words;
}

inline const QSet<QString>& frenchOnlyWords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const QString& w :
             QStringLiteral(
                 "le la les des du de et un une au aux pour avec sur sous dans par ou est sont vous votre "
                 "cette "
                 "ce ces pas moins grappe grappes enregistrer sauvegarder imprimer exporter importer annuler "
                 "fermer fichier fichiers ouvrir nouveau nouvelle effacer ajouter valeur valeurs moyenne "
                 "nombre "
                 "carte cartes trier tri oui non couleur taille titre police axe murs tourner graphique "
                 "quitter "
                 "aide supprimer modifier copier coller couper priorite initialiser ajuster grouper "
                 "prioriser "
                 "visualiser avant tous toutes aucun aucune choisir choix langue suivant enregistrement "
                 "groupe "
                 "nom bulles points cadre lignes afficher inverser")
                 .split(u' '))
            set.insert(w);
        set.remove(QStringLiteral("points")); // shared with English
        return set;
    }();
    return words;
}

inline QStringList words(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}]+"));
    QStringList list = QString(text).remove(u'&').toLower().split(separators, Qt::SkipEmptyParts);
    return list;
}

// Names written the same in every language.
inline bool isProperName(const QString& text) {
    static const QStringList names = {QStringLiteral("Tessaro"), QStringLiteral("Français"),
                                      QStringLiteral("English")};
    const QString bare = QString(text).remove(u'&');
    return names.contains(bare) || bare.startsWith(QStringLiteral("Tessaro "));
}

// The words of `text` that do not belong in a French window; empty when it reads as French.
inline QStringList englishIn(const QString& text) {
    QStringList found;
    if (isProperName(text))
        return found;
    for (const QString& w : words(text))
        if (englishOnlyWords().contains(w))
            found << w;
    return found;
}

// The words of `text` that do not belong in an English window (any word with a French letter, or a French
// word); empty when it reads as English.
inline QStringList frenchIn(const QString& text) {
    QStringList found;
    if (isProperName(text))
        return found;
    static const QRegularExpression frenchLetter(QStringLiteral("[éèêëàâçôîïûùüœÉÈÊÀÂÇÔÎÛ]"));
    for (const QString& w : words(text))
        if (frenchOnlyWords().contains(w) || w.contains(frenchLetter))
            found << w;
    // Quotation marks; a lone « or » is an arrow ("« Less", "More »").
    if (text.contains(u'«') && text.contains(u'»'))
        found << QStringLiteral("« »");
    return found;
}

} // namespace language_check
