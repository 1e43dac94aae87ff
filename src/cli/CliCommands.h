#pragma once

#include "Console.h"

#include <QString>
#include <QStringList>

#include <vector>

// The commands of tessaro-cli. Each takes the arguments after its name and returns the exit status; it
// throws UsageError or InputError, which RunCli reports.
struct CliCommand {
    QString name;
    QString summary; // one line in the tool's help
    QString (*help)();
    int (*run)(const QStringList& args, Console& console);
};

const std::vector<CliCommand>& CliCommands();

// The whole program after its name: a command and its arguments, or the tool's own help.
int RunCli(const QStringList& args, Console& console);

QString InfoHelp();
int InfoCommand(const QStringList& args, Console& console);
QString AnalyzeHelp();
int AnalyzeCommand(const QStringList& args, Console& console);
QString ExportHelp();
int ExportCommand(const QStringList& args, Console& console);
QString ChartHelp();
int ChartCommand(const QStringList& args, Console& console);
QString CardsHelp();
int CardsCommand(const QStringList& args, Console& console);
QString ImportHelp();
int ImportCommand(const QStringList& args, Console& console);
QString ReportHelp();
int ReportCommand(const QStringList& args, Console& console);
