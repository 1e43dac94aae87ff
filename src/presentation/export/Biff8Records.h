#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

// The bytes of an Excel 97-2003 (BIFF8) workbook stream, built record by record in little-endian order.
namespace biff8 {

// Record identifiers used by the .xls table export.
enum RecordId : uint16_t {
    kEof = 0x000A,
    kContinue = 0x003C,
    kCodepage = 0x0042,
    kWindow1 = 0x003D,
    kFont = 0x0031,
    kBoundSheet = 0x0085,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kExtSst = 0x00FF,
    kDimensions = 0x0200,
    kWindow2 = 0x023E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

// Excel refuses a record whose data is longer; longer data goes on in CONTINUE records.
constexpr int kMaxRecordData = 8224;

class Stream {
  public:
    qsizetype Position() const { return bytes_.size(); }
    const QByteArray& Bytes() const { return bytes_; }
    QByteArray TakeBytes() { return std::move(bytes_); }

    // A record's size is known only once its data is written: EndRecord fills it in.
    void BeginRecord(uint16_t id);
    void EndRecord();
    // A record with all its data at once.
    void Record(uint16_t id, const QByteArray& data);
    // Bytes still free in the open record.
    int Room() const;
    // Offset of the current position from the start of the open record's header.
    int OffsetInRecord() const;

    void U8(uint8_t v);
    void U16(uint16_t v);
    void U32(uint32_t v);
    void PatchU32(qsizetype at, uint32_t v);
    // A name with an 8-bit character count (font and sheet names, at most 255 characters).
    void ShortString(const QString& s);
    // Characters [from, from + count) of s, one byte each or UTF-16.
    void Characters(const QString& s, qsizetype from, qsizetype count, bool utf16);

  private:
    QByteArray bytes_;
    qsizetype recordStart_ = -1;
};

// Whether a string must be stored in UTF-16: Excel's compressed form holds the characters up to 0xFF only.
bool NeedsUtf16(const QString& s);

// The shared string table: SST, continued in CONTINUE records as needed, then its EXTSST index.
// `references` is the number of cells that point into it.
void WriteSharedStrings(Stream& out, const QStringList& strings, uint32_t references);

} // namespace biff8
