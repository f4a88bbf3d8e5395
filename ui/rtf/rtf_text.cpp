#include "ui/rtf/rtf_text.h"

#include "common/codec.h"

#include <QStringDecoder>

namespace rtf::detail {

int codePageForCharset(int charset, int documentCodePage)
{
    switch (charset) {
    case 2: return kSymbolCodePage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return documentCodePage;
    }
}

namespace {

const char* codecName(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    default: return nullptr;
    }
}

bool isAscii(const QByteArray& bytes)
{
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) return false;
    return true;
}

} // namespace

QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    if (codePage == 65001) return QString::fromUtf8(bytes);
    if (codePage == kSymbolCodePage) {
        // A symbol font's bullet is the one sign of it lists use; the rest stay as bytes.
        QString out;
        out.reserve(bytes.size());
        for (const char b : bytes) out += b == '\xB7' ? QChar(0x2022) : QChar(static_cast<unsigned char>(b));
        return out;
    }
    if (const char* name = codecName(codePage)) {
        QStringDecoder decoder(name);
        if (decoder.isValid()) return decoder.decode(bytes);
    }
    // 936 itself, and any code page this build cannot decode: the program's own code page.
    return cp936::decode(bytes);
}

QString CodePageDecoder::decode(const QByteArray& bytes, int codePage)
{
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    const char* name = codecName(codePage);
    if (!name) return decodeCodePage(bytes, codePage); // 936 among them: the program's own codec
    if (codePage != codePage_) {
        decoder_ = QStringDecoder(name);
        codePage_ = codePage;
    }
    if (!decoder_.isValid()) return decodeCodePage(bytes, codePage);
    decoder_.resetState();
    return decoder_.decode(bytes);
}

namespace {

// Characters a document would take as structure, controls but tab, and non-characters.
bool dropped(char16_t u)
{
    const bool control = u < 0x20 && u != u'\t';
    // U+2029, U+FDD0/U+FDD1 split blocks and frames inside QTextDocument; U+FFFC
    // stands for an embedded object, which these documents never carry.
    const bool structural = u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC;
    const bool nonCharacter = u == 0xFFFE || u == 0xFFFF;
    return control || structural || nonCharacter;
}

// Where the first character cleaning changes stands; the size when the text is clean.
qsizetype firstUnclean(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                ++i;
                continue;
            }
            return i;
        }
        if (QChar::isLowSurrogate(u) || dropped(u)) return i;
    }
    return text.size();
}

} // namespace

QString cleanText(QStringView text)
{
    const qsizetype clean = firstUnclean(text);
    if (clean == text.size()) return text.toString();
    QString out;
    out.reserve(text.size());
    out.append(text.left(clean));
    for (qsizetype i = clean; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                out += text[i];
                out += text[++i];
            } else {
                out += QChar(QChar::ReplacementCharacter);
            }
            continue;
        }
        if (QChar::isLowSurrogate(u)) {
            out += QChar(QChar::ReplacementCharacter);
            continue;
        }
        if (dropped(u)) continue;
        out += QChar(u);
    }
    return out;
}

QString cleanText(const QString& text)
{
    if (firstUnclean(text) == text.size()) return text; // shared, not copied
    return cleanText(QStringView(text));
}

QString cleanFontName(QStringView name)
{
    QString out = cleanText(name.left(kMaxFontName));
    out.remove(u';').remove(QChar(QChar::LineSeparator)).remove(u'\t');
    return out.trimmed();
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendByte(QByteArray& out, unsigned char b)
{
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

void appendUnicode(QByteArray& out, char16_t unit)
{
    out += "\\u";
    out += QByteArray::number(static_cast<int>(static_cast<int16_t>(unit)));
    out += '?';
}

void appendAscii(QByteArray& out, char16_t c)
{
    switch (c) {
    case u'\\': out += "\\\\"; break;
    case u'{': out += "\\{"; break;
    case u'}': out += "\\}"; break;
    case u'\t': out += "\\tab "; break;
    default: out += static_cast<char>(c); break;
    }
}

// One character at a time, for text whose encoded form could not be matched up.
void appendEscapedSlowly(QByteArray& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            appendAscii(out, u);
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size()) {
            appendUnicode(out, u);
            appendUnicode(out, text[++i].unicode());
        } else if (u == 0x20AC) {
            appendByte(out, 0x80);
        } else if (const QByteArray bytes = cp936::encode(QString(QChar(u))); bytes.size() == 2) {
            appendByte(out, static_cast<unsigned char>(bytes[0]));
            appendByte(out, static_cast<unsigned char>(bytes[1]));
        } else {
            appendUnicode(out, u);
        }
    }
}

} // namespace

void appendEscaped(QByteArray& out, QStringView text)
{
    // Encode the whole run once and walk the bytes beside the characters: ASCII takes one
    // byte, GBK two, everything else four (a digit as second byte); the euro sign may come
    // out as code page 936's single 0x80. Should the two ever fall out of step, the run is
    // written again one character at a time.
    const QByteArray encoded = cp936::encode(text.toString());
    const qsizetype n = encoded.size();
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(encoded[at]); };
    const auto lengthAt = [&](qsizetype at) -> qsizetype {
        if (at >= n) return 0;
        if (byteAt(at) <= 0x80) return 1;
        if (at + 1 < n && byteAt(at + 1) >= '0' && byteAt(at + 1) <= '9') return at + 4 <= n ? 4 : 0;
        return at + 2 <= n ? 2 : 0;
    };

    const qsizetype start = out.size();
    qsizetype b = 0;
    bool inStep = true;
    for (qsizetype i = 0; i < text.size() && inStep; ++i) {
        const char16_t u = text[i].unicode();
        const qsizetype length = lengthAt(b);
        if (u < 0x80) {
            inStep = length == 1 && byteAt(b) == u;
            appendAscii(out, u);
        } else if (u == 0x20AC) {
            inStep = length == 1 || length == 2;
            appendByte(out, 0x80);
        } else if (u == QChar::LineSeparator) {
            inStep = length == 2 || length == 4;
            out += "\\line ";
        } else if (QChar::isHighSurrogate(u)) {
            inStep = length == 4 && i + 1 < text.size();
            if (inStep) {
                appendUnicode(out, u);
                appendUnicode(out, text[++i].unicode());
            }
        } else if (length == 2) {
            appendByte(out, byteAt(b));
            appendByte(out, byteAt(b + 1));
        } else {
            inStep = length == 4;
            appendUnicode(out, u);
        }
        b += length;
    }
    if (!inStep || b != n) {
        out.truncate(start);
        appendEscapedSlowly(out, text);
    }
}

} // namespace rtf::detail
