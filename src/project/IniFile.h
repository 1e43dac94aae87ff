#pragma once

#include <QString>

#include <optional>
#include <vector>

// A small INI text: "[Section]" lines followed by "key=value" lines. Section and key names are matched
// without regard to case and kept exactly as first written, inner spaces included ("Mark transparent");
// spaces around names and values are not part of them. Comment and other lines are not kept.
class IniFile {
  public:
    static IniFile FromText(const QString& text);
    // A missing file gives an empty INI; a file that exists but cannot be read is an error.
    static IniFile Load(const QString& path);

    // Lines ended by CR LF, sections in the order they were first written.
    QString Text() const;
    // Writes through a temporary file and a rename; throws std::runtime_error on failure.
    void Save(const QString& path) const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    bool HasSection(const QString& section) const;
    void EraseSection(const QString& section);

    bool IsEmpty() const { return sections_.empty(); }

  private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    const Section* find(const QString& section) const;
    Section& findOrAdd(const QString& section);

    std::vector<Section> sections_;
};
