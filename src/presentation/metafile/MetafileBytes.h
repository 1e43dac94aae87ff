#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

// Little-endian fields appended to a byte array, the way both metafile formats store every number.
class LittleEndianBytes {
  public:
    void U8(std::uint8_t v) { bytes_.append(static_cast<char>(v)); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    void Bytes(const QByteArray& data) { bytes_.append(data); }
    void Zeros(qsizetype count) { bytes_.append(count, '\0'); }
    // UTF-16 code units, cut or filled with zeros to exactly `units` of them.
    void Utf16Fixed(const QString& text, qsizetype units) {
        for (qsizetype i = 0; i < units; ++i)
            U16(i < text.size() ? text[i].unicode() : 0);
    }
    void PadTo(qsizetype multiple) {
        while (bytes_.size() % multiple != 0)
            U8(0);
    }
    // Overwrites a field written earlier, once its value is known (a size, a count).
    void PatchU32(qsizetype at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = static_cast<char>(v >> (8 * i));
    }
    void PatchU16(qsizetype at, std::uint16_t v) {
        bytes_[at] = static_cast<char>(v);
        bytes_[at + 1] = static_cast<char>(v >> 8);
    }

    qsizetype Size() const { return bytes_.size(); }
    const QByteArray& Data() const { return bytes_; }
    QByteArray Take() { return std::move(bytes_); }

  private:
    QByteArray bytes_;
};
