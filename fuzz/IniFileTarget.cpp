#include "FuzzTargets.h"

#include "IniFile.h"

void FuzzIniFile(const std::uint8_t* data, std::size_t size) {
    // The options file is read as UTF-8, like IniFile::Load does.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IniFile ini = IniFile::FromText(text);
    const QString written = ini.Text();
    if (IniFile::FromText(written).Text() != written)
        throw FuzzFailure("the options text does not read back as it was written");
    if (ini.IsEmpty() != written.isEmpty())
        throw FuzzFailure("an options file with sections writes no text");

    // The keys the program reads at start and when a project is opened.
    const int minimum = ini.ReadInteger(QStringLiteral("VARIABLES"), QStringLiteral("Minimum"), 1);
    const QString maximum =
        ini.ReadString(QStringLiteral("VARIABLES"), QStringLiteral("Maximum"), QStringLiteral("5"));
    IniFile edited = ini;
    edited.WriteInteger(QStringLiteral("VARIABLES"), QStringLiteral("Minimum"), minimum + 1);
    if (edited.ReadInteger(QStringLiteral("variables"), QStringLiteral("MINIMUM"), 0) != minimum + 1 ||
        edited.ReadString(QStringLiteral("VARIABLES"), QStringLiteral("Maximum"), QStringLiteral("5")) !=
            maximum)
        throw FuzzFailure("writing one key changed what another reads");
    edited.EraseSection(QStringLiteral("Variables"));
    if (edited.HasSection(QStringLiteral("VARIABLES")))
        throw FuzzFailure("an erased section is still there");
}
