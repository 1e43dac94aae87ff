#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

// A JSON text written as it goes: objects, arrays, strings with every character that needs it escaped,
// integers, booleans, and doubles with 17 significant digits, so that each reads back to the same double. Not
// a number is written null. The members of the outer object each start a line.
class JsonWriter {
  public:
    // Where the text goes as it is written, about a megabyte at a time, so that a large result (the n x n
    // matrices of a large study) is never held whole.
    using Sink = std::function<void(const char* data, qint64 size)>;

    JsonWriter() = default;
    explicit JsonWriter(Sink sink) : sink_(std::move(sink)) {}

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

    // The text so far (not yet handed to the sink), with a final line break once everything is closed.
    QByteArray Text() const;
    // Hands the rest of the text to the sink, with the final line break once everything is closed.
    void Flush();

  private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void handOver(); // to the sink, once enough text waits

    Sink sink_;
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
