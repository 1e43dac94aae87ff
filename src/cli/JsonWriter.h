#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

// A JSON text written as it goes: objects, arrays, strings with every character that needs it escaped,
// integers, booleans, and doubles with 17 significant digits, so that each reads back to the same double. Not
// a number is written null. The members of the outer object each start a line.
class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void String(const QString& text);
    void Integer(long long value);
    void Double(double value);
    void Boolean(bool value);
    void Null();

    // The text so far, with a final line break once everything is closed.
    QByteArray Text() const;

  private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    QByteArray text_;
    struct Level {
        bool object;
        bool empty = true;
    };
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// `text` as a JSON string, quotes included.
QByteArray JsonString(const QString& text);
// `value` as a JSON number with 17 significant digits ("%.17g" in the C locale); null when not finite.
QByteArray JsonDouble(double value);
