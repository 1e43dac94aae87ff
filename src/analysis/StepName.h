#pragma once

#include <QString>

struct Study;

// The name of the step that led from `before` to `after`, as the "Édition" menu shows it after "Annuler" or
// "Rétablir": « l'ajout de l'énoncé 12 », « la suppression du participant 3 », « le tri de Jean »,
// « le regroupement », « la scission d'une grappe »… `optionsChanged`: the options file changed too (the
// chart options are kept there). A step that changes several tables is named after its cause: a deleted
// statement also renumbers the sorts and the cluster tables, a clustering run also rebuilds the ratings
// table.
QString StepName(const Study& before, const Study& after, bool optionsChanged);
