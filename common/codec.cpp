#include "common/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cp936 {

QString decode(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    return decode(decoder, bytes);
}

QString decode(QStringDecoder& decoder, QByteArrayView bytes)
{
    decoder.resetState();
    if (!bytes.contains('\x80')) return decoder.decode(bytes);
    QString out;
    out.reserve(bytes.size());
    // Code page 936 reads a lone 0x80 as the euro sign; GB18030 rejects it.
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x80) {
            out += decoder.decode(bytes.sliced(start, i - start));
            out += QChar(0x20AC);
            start = i + 1;
        } else if (b > 0x80 && i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            // four-byte GB18030 sequences: lead, digit, lead, digit
            if (next >= 0x30 && next <= 0x39 && i + 3 < bytes.size()) i += 3;
            else ++i;
        }
    }
    out += decoder.decode(bytes.sliced(start));
    return out;
}

QByteArray encode(const QString& text)
{
    // The euro sign goes out as code page 936's own single byte 0x80.
    QStringEncoder encoder("GB18030");
    QByteArray out;
    out.reserve(text.size() * 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x20AC)) {
            out += encoder.encode(QStringView(text).sliced(start, i - start));
            out += char(0x80);
            start = i + 1;
        }
    }
    out += encoder.encode(QStringView(text).sliced(start));
    return out;
}

bool isGbk(char32_t c)
{
    if (c < 0x80) return true;
    if (c == 0x20AC) return true; // euro sign, 0x80 in code page 936
    if (c > 0xFFFF) return false;
    const QChar ch(static_cast<char16_t>(c));
    if (ch.isSurrogate()) return false;
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(QStringView(&ch, 1));
    return bytes.size() <= 2;
}

} // namespace cp936
