#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The width of a text in the units of the wrap width (device pixels when printing).
using CardTextWidth = std::function<int(QStringView)>;

// Breaks a card text into lines no wider than wrapWidth where possible. Lines break after a space, "-" or
// "/": a hyphen or slash stays at the end of its line, a space goes. A word wider than wrapWidth is never
// split; it stays whole on a line of its own. A line break typed in the text always starts a new line.
// A word too wide for the first line leaves that first line empty.
QStringList WrapCardText(QStringView text, int wrapWidth, const CardTextWidth& width);
