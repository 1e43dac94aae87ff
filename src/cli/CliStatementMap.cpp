/*
 * Computes a project's statement map, lists its statement texts and names the map's method. An
 * unreadable options file leaves the default IniFile, so the map takes the options of an empty
 * file.
 */
#include "CliStatementMap.h"

#include "IniFile.h"
#include "Progress.h"
#include "Study.h"

#include <exception>

StatementMapResult ComputeProjectStatementMap(const Study& study) {
    IniFile ini;
    try {
        ini = IniFile::Load(study.OptionsFile);
    } catch (const std::exception&) {
        // The map then takes the options of an empty file, as in the window.
    }
    return ComputeStatementMap(CountValidSorts(study), ReadStatementMapOptions(ini),
                               SilentProgress::Instance());
}

QStringList StatementTexts(const Study& study) {
    QStringList texts;
    // Starts at row 1, so row 0 is left out. The text at index r−1 is then the one in row r.
    for (int r = 1; r < study.SGrid.RowCount(); ++r)
        texts.append(study.SGrid.Cells(StatementColumn::kText, r));
    return texts;
}

QString StatementMapMethodName(StatementMapMethod method) {
    return method == StatementMapMethod::Ratio ? QStringLiteral("ratio") : QStringLiteral("ordinal");
}
