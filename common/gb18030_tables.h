#pragma once
#include <QtGlobal>

// The code-page-936 (GB18030) tables, generated at build time by tools/gb18030/make_tables.cpp
// from Qt's own converter. All const: they stay in the program's read-only pages, and only the
// pages a text touches are ever read in.
namespace cp936::tables {

inline constexpr int kLeadCount = 0xFE - 0x81 + 1;  // lead bytes 0x81..0xFE
inline constexpr int kTrailCount = 0xFE - 0x40 + 1; // trail bytes 0x40..0xFE (0x7F unused)
// Four-byte sequences b1 b2 b3 b4 (b1, b3 in 0x81..0xFE; b2, b4 in 0x30..0x39) are numbered
// (b1 - 0x81) * 12600 + (b2 - 0x30) * 1260 + (b3 - 0x81) * 10 + (b4 - 0x30).
inline constexpr quint32 kFourByteCount = 126u * 10u * 126u * 10u;

// The UTF-16 unit of each two-byte sequence, [lead - 0x81][trail - 0x40].
extern const char16_t kTwoByte[kLeadCount * kTrailCount];

// From its first sequence number on, a range gives consecutive code points from codePoint;
// a range whose codePoint is 0 gives U+FFFD for every sequence of it.
struct FourByteRange {
    quint32 first;
    quint32 codePoint;
};
extern const FourByteRange kFourByte[];
extern const int kFourByteRangeCount;

// A BMP character's code: two bytes (high byte first) or one byte (< 0x100); 0 where the
// character takes four bytes. kEncodeBlocks[kEncodeBlockOf[c >> 8]][c & 0xFF].
extern const quint8 kEncodeBlockOf[256];
extern const quint16 kEncodeBlocks[][256];

// From codePoint on, consecutive BMP characters take consecutive four-byte sequences from first.
struct EncodeRange {
    quint32 codePoint;
    quint32 first;
};
extern const EncodeRange kEncodeRanges[];
extern const int kEncodeRangeCount;

} // namespace cp936::tables
