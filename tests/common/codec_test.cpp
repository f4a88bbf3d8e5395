#include "common/codec.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
    const char* what;
    QString text;
    QByteArray bytes; // empty: only the round trip is checked
};

class CodecRoundTrip : public testing::TestWithParam<CodecCase> {};

TEST_P(CodecRoundTrip, EncodesAndDecodesBack)
{
    const CodecCase& c = GetParam();
    const QByteArray encoded = cp936::encode(c.text);
    if (!c.bytes.isEmpty()) { EXPECT_EQ(encoded.toHex().toStdString(), c.bytes.toHex().toStdString()); }
    EXPECT_EQ(cp936::decode(encoded), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterClasses, CodecRoundTrip,
    testing::Values(CodecCase{"ascii", QStringLiteral("abc 123\r\n"), QByteArray("abc 123\r\n")},
                    CodecCase{"gb2312", QStringLiteral("平仄"), QByteArray::fromHex("c6bdd8c6")},
                    CodecCase{"gbk only", QStringLiteral("鞓鸂"), QByteArray()},
                    CodecCase{"full-width brackets", QStringLiteral("［黄钟］"), QByteArray()},
                    CodecCase{"ideographic space", QStringLiteral("三　台"), QByteArray::fromHex("c8fda1a1cca8")},
                    CodecCase{"outside gbk", QStringLiteral("𠀀㐀"), QByteArray()},
                    CodecCase{"euro sign", QStringLiteral("€"), QByteArray::fromHex("80")}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Codec, CharacterOutsideGbkIsNeverAQuestionMark)
{
    const QByteArray bytes = cp936::encode(QStringLiteral("𠀀"));
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_EQ(bytes.size(), 4);
}

TEST(Codec, LoneByte0x80ReadsAsEuroSign)
{
    EXPECT_EQ(cp936::decode(QByteArray::fromHex("41804142")), QStringLiteral("A€AB"));
}

TEST(Codec, TellsGbkCharactersFromOthers)
{
    EXPECT_TRUE(cp936::isGbk(U'a'));
    EXPECT_TRUE(cp936::isGbk(U'平'));
    EXPECT_TRUE(cp936::isGbk(U'鞓'));
    EXPECT_FALSE(cp936::isGbk(U'\U00020000'));
}

} // namespace
