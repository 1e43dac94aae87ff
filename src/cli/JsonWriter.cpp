/*
 * Writes JSON text into a byte buffer while keeping a stack of levels. Each level records whether
 * it is an object and whether it has a member yet, which decides where commas go. Key sets a flag
 * so that the next value follows it with no comma. Values are appended to text_, and once a
 * megabyte waits, handOver passes it to the sink; Flush passes the rest. Each member of the outer
 * object starts a line indented by two spaces, and that object's closing brace gets a line of its
 * own; everything deeper stays compact.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

QByteArray JsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

namespace {

// How much text waits before it goes to the sink: large enough that each hand-over is one cheap write.
constexpr qsizetype kHandOverBytes = 1 << 20;

// `value` with 17 significant digits into `buffer` (32 bytes); returns the end. Not finite: "null".
char* formatDouble(double value, char* buffer) {
    // NaN and infinity have no JSON number form, so "null" is written in their place.
    if (!std::isfinite(value)) {
        std::memcpy(buffer, "null", 4);
        return buffer + 4;
    }
    // to_chars ignores the process's locale, which a Qt program takes from the environment.
    return std::to_chars(buffer, buffer + 32, value, std::chars_format::general, 17).ptr;
}

} // namespace

// Seventeen significant digits let every double read back as the same value. For example, 0.1 is
// written 0.10000000000000001.
QByteArray JsonDouble(double value) {
    char buffer[32];
    return QByteArray(buffer, static_cast<qsizetype>(formatDouble(value, buffer) - buffer));
}

void JsonWriter::handOver() {
    // Without a sink, text keeps growing so that Text() can return all of it.
    if (sink_ && text_.size() >= kHandOverBytes) {
        sink_(text_.constData(), text_.size());
        text_.truncate(0); // keeps its room for the next megabyte
    }
}

void JsonWriter::Flush() {
    // Only a document whose containers are all closed gets the final line break, so a Flush in
    // mid-document passes the text without one.
    if (levels_.empty())
        text_ += '\n';
    if (sink_ && !text_.isEmpty()) {
        sink_(text_.constData(), text_.size());
        text_.truncate(0);
    }
}

// A value right after a key takes no comma and clears the flag, and a top-level value takes
// nothing. In an array, every element but the first is preceded by a comma. In an object, a value
// with no key before it throws logic_error.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (level.object)
        throw std::logic_error("a JSON object member needs its key first");
    if (!level.empty)
        text_ += ',';
    level.empty = false;
}

// An opened container is itself a value, so it follows its parent's key and comma rules; then it
// pushes a level that starts out empty.
void JsonWriter::open(char bracket) {
    beforeValue();
    text_ += bracket;
    levels_.push_back({bracket == '{'});
}

void JsonWriter::close(char bracket) {
    // Only a non-empty outer object gets a line break before its brace, matching its members that
    // each begin with "\n  ". An empty object closes as "{}".
    const bool outerObject = levels_.size() == 1 && levels_.back().object;
    if (outerObject && !levels_.back().empty)
        text_ += '\n';
    levels_.pop_back();
    text_ += bracket;
}

void JsonWriter::BeginObject() {
    open('{');
}

void JsonWriter::EndObject() {
    close('}');
}

void JsonWriter::BeginArray() {
    open('[');
}

void JsonWriter::EndArray() {
    close(']');
}

// Only members of the outer object begin a new indented line. For example, {"a":1,"b":{"c":2}} is
// written as "{", "\n  \"a\":1,", "\n  \"b\":{\"c\":2}", "\n}".
void JsonWriter::Key(std::string_view key) {
    Level& level = levels_.back();
    if (!level.empty)
        text_ += ',';
    if (levels_.size() == 1)
        text_ += "\n  ";
    level.empty = false;
    // The key passes through the same escaping as string values.
    text_ += JsonString(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    text_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(const QString& text) {
    beforeValue();
    text_ += JsonString(text);
    handOver();
}

void JsonWriter::Integer(long long value) {
    beforeValue();
    // 24 bytes hold any long long in decimal, including the sign.
    char buffer[24];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text_.append(buffer, static_cast<qsizetype>(end - buffer));
    handOver();
}

void JsonWriter::Double(double value) {
    beforeValue();
    char buffer[32];
    text_.append(buffer, static_cast<qsizetype>(formatDouble(value, buffer) - buffer));
    handOver();
}

void JsonWriter::Boolean(bool value) {
    beforeValue();
    // Boolean and Null do not call handOver; their few bytes go out with the next larger value or
    // at Flush.
    text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    beforeValue();
    text_ += "null";
}

QByteArray JsonWriter::Text() const {
    // Returns a copy with the final line break added only when everything is closed; text_ itself
    // is left unchanged.
    return levels_.empty() ? text_ + '\n' : text_;
}
