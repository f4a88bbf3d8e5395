// The program's own code-page-936 codec against Qt's GB18030 converter, which it replaces:
// every sequence, every character, and malformed input of every kind give the same text and
// bytes as the programs got through the converter.
#include "common/codec.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// The converter's reading and writing of whole texts, with code page 936's euro sign, as the
// programs did it through Qt (a converter kept from text to text, from a fresh state each time).
QString qtDecode(QStringDecoder& decoder, QByteArrayView bytes)
{
    // Without the reset, a sequence left unfinished at the end of the previous text would join the
    // first bytes of this one.
    decoder.resetState();
    QString out;
    qsizetype start = 0;
    // The scan skips whole multi-byte sequences, so a 0x80 inside one is not taken as the euro
    // sign: for 81 80, i jumps past both bytes; for 81 30 80 30, the digit second byte makes it
    // skip all four.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x80) {
            // The decoder is not reset between slices, so a sequence cut by the sign continues in
            // the slice after it.
            out += decoder.decode(bytes.sliced(start, i - start));
            out += QChar(0x20AC);
            start = i + 1;
        } else if (b > 0x80 && i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            // The i + 3 < size test requires all four bytes to be present; otherwise only a
            // two-byte step is taken.
            if (next >= 0x30 && next <= 0x39 && i + 3 < bytes.size()) i += 3;
            else ++i;
        }
    }
    // The tail after the last sign, or the whole input when there is none.
    out += decoder.decode(bytes.sliced(start));
    return out;
}

QByteArray qtEncode(QStringEncoder& encoder, const QString& text)
{
    encoder.resetState();
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Every U+20AC is written as the byte 0x80, and the text between signs goes through the
        // converter, whose state carries from one piece to the next.
        if (text[i] == QChar(0x20AC)) {
            out += encoder.encode(QStringView(text).sliced(start, i - start));
            out += char(0x80);
            start = i + 1;
        }
    }
    out += encoder.encode(QStringView(text).sliced(start));
    return out;
}

std::string units(const QString& s)
{
    std::string out;
    // Each UTF-16 unit is printed separately, so a lone or split surrogate is visible in a failure
    // message.
    for (const QChar c : s) out += QString::asprintf("%04X ", c.unicode()).toStdString();
    return out;
}

std::string hex(QByteArrayView b) { return b.toByteArray().toHex(' ').toStdString(); }

// One decoder and one encoder serve every call in a test, which is why qtDecode and qtEncode reset
// them first.
class CodecAgainstQt : public testing::Test {
protected:
    QString qtRead(QByteArrayView bytes) { return qtDecode(decoder_, bytes); }
    QByteArray qtWrite(const QString& text) { return qtEncode(encoder_, text); }

private:
    QStringDecoder decoder_{"GB18030"};
    QStringEncoder encoder_{"GB18030"};
};

TEST_F(CodecAgainstQt, EveryOneAndTwoByteSequenceReadsTheSame)
{
    int differ = 0;
    for (int b1 = 0; b1 < 256; ++b1) {
        const char one[] = {char(b1)};
        if (cp936::decode(QByteArrayView(one, 1)) != qtRead(QByteArrayView(one, 1))) ++differ;
        for (int b2 = 0; b2 < 256; ++b2) {
            const char two[] = {char(b1), char(b2)};
            const QByteArrayView bytes(two, 2);
            const QString expected = qtRead(bytes);
            // Every mismatch is counted, but only the first nine are reported; the final check
            // gives the total.
            if (cp936::decode(bytes) != expected && ++differ < 10)
                ADD_FAILURE() << hex(bytes) << ": " << units(cp936::decode(bytes)) << "instead of " << units(expected);
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST_F(CodecAgainstQt, EveryFourByteSequenceReadsTheSame)
{
    int differ = 0;
    // The four ranges span 126 x 10 x 126 x 10 = 1,587,600 sequences.
    for (int b1 = 0x81; b1 <= 0xFE; ++b1)
        for (int b2 = 0x30; b2 <= 0x39; ++b2)
            for (int b3 = 0x81; b3 <= 0xFE; ++b3)
                for (int b4 = 0x30; b4 <= 0x39; ++b4) {
                    const char four[] = {char(b1), char(b2), char(b3), char(b4)};
                    const QByteArrayView bytes(four, 4);
                    const QString expected = qtRead(bytes);
                    if (cp936::decode(bytes) != expected && ++differ < 10)
                        ADD_FAILURE() << hex(bytes) << ": " << units(cp936::decode(bytes)) << "instead of " << units(expected);
                }
    EXPECT_EQ(differ, 0);
    // The ends of the supplementary planes, and past them.
    EXPECT_EQ(cp936::decode(QByteArray::fromHex("90308130")), QString::fromUcs4(U"\U00010000"));
    EXPECT_EQ(cp936::decode(QByteArray::fromHex("e3329a35")), QString::fromUcs4(U"\U0010FFFF"));
    // The sequence just past U+10FFFF is expected to read as U+FFFD.
    EXPECT_EQ(cp936::decode(QByteArray::fromHex("e3329a36")), QStringLiteral("\uFFFD"));
}

TEST_F(CodecAgainstQt, EveryCharacterWritesTheSame)
{
    int differ = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QChar units16[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
        // Code points above 0xFFFF are built as a surrogate pair; the surrogate range itself is
        // skipped above.
        const QString text = c > 0xFFFF ? QString(units16, 2) : QString(QChar(char16_t(c)));
        const QByteArray expected = qtWrite(text);
        if (cp936::encode(text) != expected && ++differ < 10)
            ADD_FAILURE() << "U+" << std::hex << unsigned(c) << ": " << hex(cp936::encode(text)) << " instead of " << hex(expected);
        if (c <= 0xFFFF) {
            // isGbk must hold exactly for the euro sign or where the converter writes at most two
            // bytes.
            const bool gbk = c == 0x20AC || expected.size() <= 2;
            if (cp936::isGbk(c) != gbk && ++differ < 10) ADD_FAILURE() << "isGbk U+" << std::hex << unsigned(c);
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST_F(CodecAgainstQt, SurrogatesWithoutTheirPartnerWriteTheSame)
{
    const char16_t high = 0xD83D, low = 0xDE00, euro = 0x20AC;
    // Lone, reversed and doubled surrogates, and surrogates next to a euro sign or the character
    // U+0080, must give the converter's bytes.
    const std::vector<std::u16string> cases = {
        {high}, {low}, {high, u'A'}, {low, u'A'}, {u'A', high}, {high, high, low}, {low, high},
        {high, euro, low}, {high, low, high}, {low, low}, {0xDBFF, 0xDFFF}, {0xD800, 0xDC00, 0xDC00},
        {u'平', high, u'仄'}, {high, 0x80, low}, {euro, high}, {high, euro},
    };
    for (const std::u16string& c : cases) {
        const QString text = QString::fromStdU16String(c);
        EXPECT_EQ(hex(cp936::encode(text)), hex(qtWrite(text))) << units(text);
    }
}

// Byte streams of sound and broken sequences: cut at the end, bad trail bytes, 0x80, 0xFF.
QByteArray randomStream(QRandomGenerator& random)
{
    // A fixed list of byte pieces, mixed below with random single bytes.
    static const QByteArray pieces[] = {
        "A", "\r\n", "[", "0", QByteArray::fromHex("c6bd"), QByteArray::fromHex("8140"), QByteArray::fromHex("fe50"),
        QByteArray::fromHex("a2e3"), QByteArray::fromHex("81308130"), QByteArray::fromHex("8431a439"),
        QByteArray::fromHex("90308130"), QByteArray::fromHex("e3329a35"), QByteArray::fromHex("e3329a36"),
        QByteArray::fromHex("fe39fe39"), QByteArray::fromHex("80"), QByteArray::fromHex("ff"), QByteArray::fromHex("81"),
        QByteArray::fromHex("8130"), QByteArray::fromHex("813081"), QByteArray::fromHex("817f"), QByteArray::fromHex("81ff"),
        QByteArray::fromHex("8180"), QByteArray::fromHex("81308180"), QByteArray::fromHex("813041"),
        QByteArray::fromHex("81308141"), QByteArray::fromHex("8130ff30"), QByteArray::fromHex("813081ff"),
        QByteArray::fromHex("81303030"), QByteArray::fromHex("00"), QByteArray::fromHex("8120"),
    };
    QByteArray out;
    // bounded(1, 12) gives 1 to 11 pieces, and one piece in four is a random byte.
    const int count = int(random.bounded(1, 12));
    for (int i = 0; i < count; ++i) {
        if (random.bounded(4) == 0) out += char(random.bounded(256));
        else out += pieces[random.bounded(int(std::size(pieces)))];
    }
    return out;
}

TEST_F(CodecAgainstQt, RandomStreamsWithMalformedSequencesReadTheSame)
{
    // The fixed seed repeats the same 20,000 streams on every run; the ASSERT stops at the first
    // mismatch.
    QRandomGenerator random(936);
    for (int run = 0; run < 20000; ++run) {
        const QByteArray bytes = randomStream(random);
        ASSERT_EQ(units(cp936::decode(bytes)), units(qtRead(bytes))) << hex(bytes);
    }
}

// A lone 0xFF before a euro sign leaves a sequence unfinished where the text is cut at the
// euro sign: what follows the sign finishes or breaks it.
TEST_F(CodecAgainstQt, SequencesCutByAEuroSignReadTheSame)
{
    const QByteArray heads[] = {QByteArray::fromHex("ff81"), QByteArray::fromHex("ff308130"), QByteArray::fromHex("ff308131")};
    int differ = 0;
    for (const QByteArray& head : heads)
        for (const QByteArray& sign : {QByteArray("\x80"), QByteArray("\x80\x80")})
            for (int b1 = 0; b1 < 256; ++b1)
                for (int b2 = -1; b2 < 256; ++b2) {
                    QByteArray bytes = head + sign + char(b1);
                    if (b2 >= 0) bytes += char(b2);
                    for (const QByteArray& text : {bytes, bytes + "A", bytes + QByteArray::fromHex("8130")}) {
                        const QString expected = qtRead(text);
                        if (cp936::decode(text) != expected && ++differ < 10)
                            ADD_FAILURE() << hex(text) << ": " << units(cp936::decode(text)) << "instead of " << units(expected);
                    }
                }
    EXPECT_EQ(differ, 0);
}

TEST_F(CodecAgainstQt, RandomTextsWithSurrogatesAndEuroSignsWriteTheSame)
{
    // Choices include the character U+0080, which is not the euro sign, as well as both ends of
    // both surrogate ranges; one unit in three is fully random.
    QRandomGenerator random(20);
    const char16_t choices[] = {u'A', u'平', 0x20AC, 0x80, 0xE5E5, 0xFFFF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x3000, 0x9FA6};
    for (int run = 0; run < 20000; ++run) {
        QString text;
        const int count = int(random.bounded(1, 10));
        for (int i = 0; i < count; ++i)
            text += QChar(random.bounded(3) == 0 ? char16_t(random.bounded(0x10000)) : choices[random.bounded(int(std::size(choices)))]);
        ASSERT_EQ(hex(cp936::encode(text)), hex(qtWrite(text))) << units(text);
    }
}

} // namespace
