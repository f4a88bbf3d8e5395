#include "common/codec.h"

#include "common/gb18030_tables.h"

#include <algorithm>

namespace cp936 {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char kUnmappable = 0x1A;

bool isTwoByteTrail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }
bool isDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }
bool isFourByteThird(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

char32_t fourByteCharacter(quint32 number)
{
    using namespace tables;
    const FourByteRange* end = kFourByte + kFourByteRangeCount;
    const FourByteRange* r =
        std::upper_bound(kFourByte, end, number, [](quint32 n, const FourByteRange& x) { return n < x.first; }) - 1;
    return r->codePoint == 0 ? kReplacement : char32_t(r->codePoint + (number - r->first));
}

void appendFourByte(QByteArray& out, quint32 number)
{
    out += char(0x81 + number / 12600);
    out += char(0x30 + number / 1260 % 10);
    out += char(0x81 + number / 10 % 126);
    out += char(0x30 + number % 10);
}

// The bytes of one BMP character other than a surrogate.
void appendBmp(QByteArray& out, char16_t c)
{
    using namespace tables;
    if (c < 0x80) {
        out += char(c);
        return;
    }
    if (const quint16 code = kEncodeBlocks[kEncodeBlockOf[c >> 8]][c & 0xFF]) {
        if (code > 0xFF) out += char(code >> 8);
        out += char(code & 0xFF);
        return;
    }
    const EncodeRange* end = kEncodeRanges + kEncodeRangeCount;
    const EncodeRange* r =
        std::upper_bound(kEncodeRanges, end, quint32(c), [](quint32 v, const EncodeRange& x) { return v < x.codePoint; }) - 1;
    appendFourByte(out, r->first + (c - r->codePoint));
}

// GB18030 read in pieces: a sequence cut at the end of one piece is kept and finished by the
// next. A malformed sequence gives U+FFFD; where its later bytes may begin a character of their
// own, only its first byte is taken and they are read again. A sequence still unfinished when
// the reading ends gives nothing.
class StreamDecoder {
public:
    void decode(QByteArrayView bytes, QString& out);

private:
    unsigned char pending_[3] = {};
    int pendingCount_ = 0;
};

// GB18030 written in pieces: a surrogate pair cut between two pieces is kept; a surrogate
// without its partner is written as the byte 0x1A. A high surrogate still waiting when the
// writing ends gives nothing.
class StreamEncoder {
public:
    void encode(QStringView text, QByteArray& out);

private:
    char16_t highSurrogate_ = 0;
};

// Supplementary characters follow the BMP's four-byte sequences from 0x90 0x30 0x81 0x30 on.
constexpr quint32 kFirstSupplementary = (0x90 - 0x81) * 12600;

void StreamDecoder::decode(QByteArrayView bytes, QString& out)
{
    const qsizetype held = pendingCount_;
    qsizetype total = held + bytes.size();
    const auto at = [&](qsizetype k) {
        return k < held ? pending_[k] : static_cast<unsigned char>(bytes[k - held]);
    };
    // The converter these tables come from loses the byte that breaks a four-byte sequence
    // begun in an earlier piece when that byte is the whole piece; so does this one, so that
    // text reads exactly as it always has.
    const auto losesBreakingByte = [&](qsizetype at) { return bytes.size() == 1 && at == held; };
    // Every byte gives at most one unit (a four-byte sequence gives at most two).
    const qsizetype base = out.size();
    out.resize(base + total);
    char16_t* w = reinterpret_cast<char16_t*>(out.data()) + base;
    qsizetype k = 0;
    while (k < total) {
        const unsigned char b = at(k);
        if (b < 0x80) {
            *w++ = char16_t(b);
            ++k;
            continue;
        }
        if (b == 0x80 || b == 0xFF) {
            *w++ = kReplacement;
            ++k;
            continue;
        }
        if (k + 1 >= total) break;
        const unsigned char b2 = at(k + 1);
        if (isTwoByteTrail(b2)) {
            *w++ = tables::kTwoByte[(b - 0x81) * tables::kTrailCount + (b2 - 0x40)];
            k += 2;
        } else if (isDigit(b2)) {
            if (k + 2 >= total) break;
            const unsigned char b3 = at(k + 2);
            if (!isFourByteThird(b3)) {
                *w++ = kReplacement; // the lead alone; the digit and what follows are read again
                if (losesBreakingByte(k + 2)) total = held;
                ++k;
                continue;
            }
            if (k + 3 >= total) break;
            const unsigned char b4 = at(k + 3);
            if (!isDigit(b4)) {
                *w++ = kReplacement;
                if (losesBreakingByte(k + 3)) total = held;
                ++k;
                continue;
            }
            const char32_t c = fourByteCharacter(quint32(b - 0x81) * 12600 + quint32(b2 - 0x30) * 1260
                                                 + quint32(b3 - 0x81) * 10 + quint32(b4 - 0x30));
            if (c > 0xFFFF) {
                *w++ = QChar::highSurrogate(c);
                *w++ = QChar::lowSurrogate(c);
            } else {
                *w++ = char16_t(c);
            }
            k += 4;
        } else if (b2 == 0xFF) {
            *w++ = kReplacement; // neither byte begins a character
            k += 2;
        } else {
            *w++ = kReplacement; // a one-byte character follows the lead: read it again
            ++k;
        }
    }
    out.resize(w - reinterpret_cast<const char16_t*>(out.constData()));
    unsigned char rest[3];
    const int restCount = int(total - k);
    for (int i = 0; i < restCount; ++i) rest[i] = at(k + i);
    std::copy(rest, rest + restCount, pending_);
    pendingCount_ = restCount;
}

void StreamEncoder::encode(QStringView text, QByteArray& out)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (highSurrogate_) {
            if (QChar::isLowSurrogate(u)) {
                appendFourByte(out, kFirstSupplementary + (QChar::surrogateToUcs4(highSurrogate_, u) - 0x10000));
                highSurrogate_ = 0;
                continue;
            }
            out += kUnmappable;
            highSurrogate_ = 0;
        }
        if (QChar::isHighSurrogate(u)) highSurrogate_ = u;
        else if (QChar::isLowSurrogate(u)) out += kUnmappable;
        else appendBmp(out, u);
    }
}

} // namespace

QString decode(QByteArrayView bytes)
{
    StreamDecoder decoder;
    QString out;
    out.reserve(bytes.size());
    // Code page 936 reads a lone 0x80 as the euro sign; GB18030 rejects it.
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x80) {
            decoder.decode(bytes.sliced(start, i - start), out);
            out += QChar(0x20AC);
            start = i + 1;
        } else if (b > 0x80 && i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            // four-byte GB18030 sequences: lead, digit, lead, digit
            if (isDigit(next) && i + 3 < bytes.size()) i += 3;
            else ++i;
        }
    }
    decoder.decode(bytes.sliced(start), out);
    return out;
}

QByteArray encode(const QString& text)
{
    // The euro sign goes out as code page 936's own single byte 0x80.
    StreamEncoder encoder;
    QByteArray out;
    out.reserve(text.size() * 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x20AC)) {
            encoder.encode(QStringView(text).sliced(start, i - start), out);
            out += char(0x80);
            start = i + 1;
        }
    }
    encoder.encode(QStringView(text).sliced(start), out);
    return out;
}

bool isGbk(char32_t c)
{
    if (c < 0x80) return true;
    if (c == 0x20AC) return true; // euro sign, 0x80 in code page 936
    if (c > 0xFFFF || QChar::isSurrogate(c)) return false;
    QByteArray bytes;
    appendBmp(bytes, char16_t(c));
    return bytes.size() <= 2;
}

} // namespace cp936
