/*
 * Compares the options-file reader with a plain restatement of its rules. Fuzzer bytes are decoded
 * as UTF-8, read by IniFile, written back as text, and compared with what plainReading builds from
 * the same text. The test also requires that the written text reads back unchanged, that a file is
 * empty exactly when it writes no text, and that the keys the program uses can be written, read
 * and erased one at a time, whatever their case.
 */
#include "FuzzTargets.h"

#include "IniFile.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// The reading rules spelled out the plain way, comparing names with QString::compare as the lookups do: the
// text of what they keep. The reader itself looks names up by their case-folded form.
QString plainReading(const QString& text) {
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    std::vector<Section> sections;
    Section* current = nullptr;
    // Names match without regard to case. So a later [colors] after [Colors] adds to the first
    // section, which keeps its first spelling.
    auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // Text is split only on \n; trimmed removes a trailing \r, so CRLF text reads the same as LF
    // text.
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed().toString();
            current = nullptr;
            for (Section& s : sections)
                if (!current && same(s.name, name))
                    current = &s;
            if (!current)
                current = &sections.emplace_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // A line is dropped when it has no '=' (eq is -1), when it starts with '=' and so has an
        // empty key (eq is 0), or when it comes before any section.
        if (eq <= 0 || !current)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        // The first value of a key wins: minimum=3 after Minimum=2 in the same section is ignored.
        if (std::none_of(current->entries.begin(), current->entries.end(),
                         [&](const auto& e) { return same(e.first, key); }))
            current->entries.emplace_back(key, line.mid(eq + 1).trimmed().toString());
    }
    // Lines end in CRLF, and sections and keys keep the order in which they were first seen. A
    // section with no entries still writes its header.
    QString out;
    for (const Section& s : sections) {
        out += u'[' + s.name + QStringLiteral("]\r\n");
        for (const auto& [key, value] : s.entries)
            out += key + u'=' + value + QStringLiteral("\r\n");
    }
    return out;
}

} // namespace

void FuzzIniFile(const std::uint8_t* data, std::size_t size) {
    // The options file is read as UTF-8, like IniFile::Load does.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IniFile ini = IniFile::FromText(text);
    const QString written = ini.Text();
    // The linear searches of plainReading make its cost grow with the square of the input, so this
    // comparison runs only for inputs of at most 65536 bytes.
    if (size <= 65536 && written != plainReading(text))
        throw FuzzFailure("the options text is read otherwise than its rules say");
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
    // Reading back with other cases, variables and MINIMUM, tests that the lookup ignores case.
    // The Maximum value read before the write must be unchanged.
    if (edited.ReadInteger(QStringLiteral("variables"), QStringLiteral("MINIMUM"), 0) != minimum + 1 ||
        edited.ReadString(QStringLiteral("VARIABLES"), QStringLiteral("Maximum"), QStringLiteral("5")) !=
            maximum)
        throw FuzzFailure("writing one key changed what another reads");
    // Erasing by the spelling Variables must remove the section however its name was written.
    edited.EraseSection(QStringLiteral("Variables"));
    if (edited.HasSection(QStringLiteral("VARIABLES")))
        throw FuzzFailure("an erased section is still there");
}
