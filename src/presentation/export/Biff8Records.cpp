/*
 * Writes little-endian BIFF8 records into a byte buffer. BeginRecord writes the id and a zero
 * length, data is appended, and EndRecord fills in the length from what was written; the asserts
 * allow one open record at a time. WriteSharedStrings uses Room and OffsetInRecord to split the
 * shared string table across CONTINUE records. It also notes bucket positions for the EXTSST
 * record that follows.
 */
#include "Biff8Records.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace biff8 {

void Stream::BeginRecord(uint16_t id) {
    assert(recordStart_ < 0);
    recordStart_ = bytes_.size();
    U16(id);
    U16(0);
}

void Stream::EndRecord() {
    assert(recordStart_ >= 0);
    // The length excludes the 4-byte header and is stored low byte first.
    const qsizetype size = bytes_.size() - recordStart_ - 4;
    assert(size <= kMaxRecordData);
    bytes_[recordStart_ + 2] = char(size & 0xFF);
    bytes_[recordStart_ + 3] = char(size >> 8);
    recordStart_ = -1;
}

void Stream::Record(uint16_t id, const QByteArray& data) {
    BeginRecord(id);
    bytes_.append(data);
    EndRecord();
}

int Stream::Room() const {
    // OffsetInRecord counts the 4 header bytes, so they are added back; right after BeginRecord,
    // Room is the full kMaxRecordData.
    return kMaxRecordData - OffsetInRecord() + 4;
}

int Stream::OffsetInRecord() const {
    return int(bytes_.size() - recordStart_);
}

void Stream::U8(uint8_t v) {
    bytes_.append(char(v));
}

void Stream::U16(uint16_t v) {
    bytes_.append(char(v & 0xFF));
    bytes_.append(char(v >> 8));
}

void Stream::U32(uint32_t v) {
    U16(uint16_t(v & 0xFFFF));
    U16(uint16_t(v >> 16));
}

void Stream::PatchU32(qsizetype at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes_[at + i] = char((v >> (8 * i)) & 0xFF);
}

void Stream::ShortString(const QString& s) {
    // The count is one byte, so strings are cut at 255 characters. The flag byte tells whether 1
    // or 2 bytes follow per character.
    const qsizetype count = std::min<qsizetype>(s.size(), 255);
    const bool utf16 = NeedsUtf16(s);
    U8(uint8_t(count));
    U8(utf16 ? 1 : 0);
    Characters(s, 0, count, utf16);
}

void Stream::Characters(const QString& s, qsizetype from, qsizetype count, bool utf16) {
    const QChar* chars = s.constData() + from;
    if (utf16) {
        for (qsizetype i = 0; i < count; ++i)
            U16(chars[i].unicode());
    } else {
        // The narrowing loses nothing when utf16 comes from NeedsUtf16, since no character is then
        // above 0xFF.
        for (qsizetype i = 0; i < count; ++i)
            U8(uint8_t(chars[i].unicode()));
    }
}

bool NeedsUtf16(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

namespace {

// EXTSST lets a reader jump to every n-th string; Excel keeps it to about 128 entries.
uint16_t stringsPerBucket(qsizetype count) {
    // For example, 2000 strings give (2000 + 127) / 128 = 16 per bucket; fewer than 1152 strings
    // get the minimum of 8.
    return uint16_t(std::clamp<qsizetype>((count + 127) / 128, 8, 0xFFFF));
}

struct Bucket {
    uint32_t streamPosition;
    uint16_t offsetInRecord;
};

} // namespace

void WriteSharedStrings(Stream& out, const QStringList& strings, uint32_t references) {
    const uint16_t perBucket = stringsPerBucket(strings.size());
    std::vector<Bucket> buckets;
    out.BeginRecord(kSst);
    out.U32(references);
    out.U32(uint32_t(strings.size()));
    for (qsizetype i = 0; i < strings.size(); ++i) {
        const QString& s = strings[i];
        const bool utf16 = NeedsUtf16(s);
        const int charSize = utf16 ? 2 : 1;
        // The character count and flags of a string are never split from its first character (both halves
        // of it when it is a surrogate pair).
        if (out.Room() < 3 + 2 * charSize) {
            out.EndRecord();
            out.BeginRecord(kContinue);
        }
        // The bucket is taken after any record change, so it points into the record that holds the
        // string's header.
        if (i % perBucket == 0)
            buckets.push_back({uint32_t(out.Position()), uint16_t(out.OffsetInRecord())});
        out.U16(uint16_t(s.size()));
        out.U8(utf16 ? 1 : 0);
        qsizetype done = 0;
        while (done < s.size()) {
            // fit reaches 0 when not even one character, or only half a surrogate pair, fits in
            // the record.
            qsizetype fit = std::min<qsizetype>(out.Room() / charSize, s.size() - done);
            // A surrogate pair stays in one record, so that no record holds half a character.
            if (fit > 0 && fit < s.size() - done && s[done + fit - 1].isHighSurrogate())
                --fit;
            if (fit == 0) {
                // A string continued in a new record repeats its flags there.
                out.EndRecord();
                out.BeginRecord(kContinue);
                out.U8(utf16 ? 1 : 0);
                continue;
            }
            out.Characters(s, done, fit, utf16);
            done += fit;
        }
    }
    out.EndRecord();

    out.BeginRecord(kExtSst);
    out.U16(perBucket);
    for (const Bucket& b : buckets) {
        out.U32(b.streamPosition);
        out.U16(b.offsetInRecord);
        // Each EXTSST entry is 8 bytes: the position, the offset in its record, and a zero field.
        out.U16(0);
    }
    out.EndRecord();
}

} // namespace biff8
