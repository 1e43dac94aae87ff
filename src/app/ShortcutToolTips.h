#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QMenu;

// Every command names its keyboard shortcut in its tooltip, the menus' entries as the buttons do:
// « Sauvegarder (Ctrl+S) ».
//
// The menu shows its entries' tooltips, and so do its submenus. An entry with a shortcut reads its text
// without the & of its accelerator (as Qt's own tooltip of an entry reads it), or the tooltip it was given,
// then its shortcuts; an entry without shortcut keeps its plain text or its own tooltip. The tooltips follow
// their entries from then on: a text, a tooltip or a shortcut set later, and entries added later.
void ShowShortcutsInToolTips(QMenu* menu);

// « Texte (Ctrl+S) », « Texte (Ctrl+Maj+Z, Ctrl+Y) »: the shortcuts as the user's system writes them.
// `text` alone when there is no shortcut.
QString ToolTipWithShortcuts(const QString& text, const QList<QKeySequence>& shortcuts);
