#pragma once

#include <QString>

// The headers the program writes into its tables ("No.", "Énoncés", "Spécificité", the first grouping
// variable "Groupe"...) are stored in the project as they are, in French; the window shows them in its own
// language. A header the user typed (a variable's name) has no translation and is shown as typed.
QString ShownHeader(const QString& stored);
