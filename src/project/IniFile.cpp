/*
 * Parses INI text into ordered sections of ordered key/value entries, serializes them back as CR
 * LF text, and wraps file reads and writes in translated std::runtime_error messages. FromText
 * finds names through hashes of case-folded names. Every later lookup is a linear,
 * case-insensitive scan of sections_ and their entries.
 */
#include "IniFile.h"

#include "AtomicFile.h"
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringConverter>

#include <algorithm>
#include <stdexcept>

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::FromText(const QString& text) {
    IniFile ini;
    // Names are looked up by their case-folded form, so that a long text reads in linear time.
    QHash<QString, std::size_t> sectionOf;
    std::vector<QSet<QString>> keysOf;
    std::size_t current = 0;
    bool inSection = false;
    // Lines split on LF alone. A CR before the LF is removed by trimmed().
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        // A repeated header rejoins the first section of that name and keeps its first spelling:
        // "[A] x=1 [a] y=2" gives section "A" with x and y.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed().toString();
            const QString folded = name.toCaseFolded();
            auto it = sectionOf.constFind(folded);
            if (it == sectionOf.constEnd()) {
                it = sectionOf.insert(folded, ini.sections_.size());
                ini.sections_.push_back({name, {}});
                keysOf.emplace_back();
            }
            current = *it;
            inSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // A line without "=", with "=" first, or before any section header is dropped.
        if (eq <= 0 || !inSection)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        // A repeated key keeps its first value, as the platform's INI reader does.
        const QString foldedKey = key.toCaseFolded();
        if (keysOf[current].contains(foldedKey))
            continue;
        keysOf[current].insert(foldedKey);
        // The value is everything after the first "=", so a value may itself contain "=".
        ini.sections_[current].entries.push_back({key, line.mid(eq + 1).trimmed().toString()});
    }
    return ini;
}

IniFile IniFile::Load(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QCoreApplication::translate("IniFile", "Impossible de lire le fichier «\u00a0%1\u00a0»\u00a0: %2")
                .arg(path, file.errorString())
                .toStdString());
    // The file is always decoded as UTF-8.
    return FromText(QString::fromUtf8(file.readAll()));
}

QString IniFile::Text() const {
    QString text;
    for (const auto& section : sections_) {
        text += u'[' + section.name + QStringLiteral("]\r\n");
        for (const auto& e : section.entries)
            text += e.key + u'=' + e.value + QStringLiteral("\r\n");
    }
    return text;
}

void IniFile::Save(const QString& path) const {
    try {
        WriteFileAtomically(path, Text().toUtf8());
    } catch (const FileWriteError& e) {
        throw std::runtime_error(QCoreApplication::translate(
                                     "IniFile", "Impossible d'écrire le fichier «\u00a0%1\u00a0»\u00a0: %2")
                                     .arg(path, e.Reason())
                                     .toStdString());
    }
}

const IniFile::Section* IniFile::find(const QString& section) const {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return sameName(s.name, section); });
    return it == sections_.end() ? nullptr : &*it;
}

IniFile::Section& IniFile::findOrAdd(const QString& section) {
    if (const Section* s = find(section))
        return const_cast<Section&>(*s);
    // push_back may reallocate, so a Section reference taken earlier must not be kept across this
    // call.
    sections_.push_back({section, {}});
    return sections_.back();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    if (const Section* s = find(section))
        for (const auto& e : s->entries)
            if (sameName(e.key, key))
                return e.value;
    return defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // A missing key or a text such as "abc" gives defaultValue.
    const int value = ReadString(section, key, QString()).toInt(&ok);
    return ok ? value : defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section& s = findOrAdd(section);
    // The first key matching without regard to case keeps its spelling and only gets the new
    // value.
    for (auto& e : s.entries)
        if (sameName(e.key, key)) {
            e.value = value;
            return;
        }
    s.entries.push_back({key, value});
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

bool IniFile::HasSection(const QString& section) const {
    return find(section) != nullptr;
}

void IniFile::EraseSection(const QString& section) {
    // A name that matches no section leaves the INI unchanged.
    std::erase_if(sections_, [&](const Section& s) { return sameName(s.name, section); });
}
