#pragma once

#include "AnalysisState.h"
#include "Study.h"
#include "TempFolder.h"

#include <QString>

#include <memory>
#include <optional>

class CliDialogs;

// One project opened for a command, as the window opens it: in a study of a running program with its own
// private folder and options file, the analysis recomputing what the cluster tables need.
class CliProject {
  public:
    // Throws InputError with the reader's message (it names the file and the place) when the project cannot
    // be opened; what it told on the way in comes out as warnings.
    CliProject(const QString& path, CliDialogs& dialogs);

    Study study;
    std::unique_ptr<AnalysisState> analysis = std::make_unique<AnalysisState>();

  private:
    TempFolder temp_;
};

// Sets the locale numbers are written in: the one the environment names unless `name` names another
// ("fr_FR", "C"). Throws InputError for a name Qt does not know.
void UseLocale(const std::optional<QString>& name);
