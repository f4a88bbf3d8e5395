// The bytes the writer puts on disk: what a Windows rich edit on a Chinese system reads.
#include "tests/rtf/rtf_doc.h"

#include "ui/rtf/rtf.h"

#include <gtest/gtest.h>

using namespace rtftest;

namespace {

QByteArray rtfFile(const QByteArray& fonts, const QByteArray& colours, const QByteArray& body)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl" + fonts + "}";
    if (!colours.isEmpty()) out += "{\\colortbl ;" + colours + "}";
    return out + "\r\n\\viewkind4\\uc1\r\n" + body + "}";
}

const QByteArray kSongTi = "{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}";

struct WriteCase {
    const char* name;
    std::vector<Para> paras;
    QByteArray expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const std::vector<WriteCase>& writeCases()
{
    static const std::vector<WriteCase> cases = {
        {"empty_document", {}, rtfFile(kSongTi, "", "\\pard\\f0\\fs24\\par\r\n")},
        {"chinese_as_gbk_pairs", {{{{"中文 abc"}}}},
         rtfFile(kSongTi, "", "\\pard\\f0\\fs24 \\'d6\\'d0\\'ce\\'c4 abc\\par\r\n")},
        {"outside_gbk_as_unicode", {{{{"𠀀한€a€中"}}}},
         rtfFile(kSongTi, "", "\\pard\\f0\\fs24 \\u-10176?\\u-9216?\\u-10916?\\'80a\\'80\\'d6\\'d0\\par\r\n")},
        {"rtf_specials_escaped", {{{{"a\\b{c}d\t\u2028e"}}}},
         rtfFile(kSongTi, "", "\\pard\\f0\\fs24 a\\\\b\\{c\\}d\\tab \\line e\\par\r\n")},
        {"latin_font_with_latin_text", {{{{.text = "abc", .family = "Arial"}}}},
         rtfFile("{\\f0\\fnil\\fcharset0 Arial;}", "", "\\pard\\f0\\fs24 abc\\par\r\n")},
        {"latin_font_with_chinese_text", {{{{.text = "abc", .family = "Arial"}, {.text = "字", .family = "Arial", .bold = true}}}},
         rtfFile("{\\f0\\fnil\\fcharset134 Arial;}", "", "\\pard\\f0\\fs24 abc\\b \\'d7\\'d6\\par\r\n")},
        {"chinese_font_under_its_latin_name", {{{{.text = "abc", .family = "SimSun"}}}},
         rtfFile("{\\f0\\fnil\\fcharset134 SimSun;}", "", "\\pard\\f0\\fs24 abc\\par\r\n")},
        {"attributes_switched_where_they_change",
         {{{{.text = "a", .bold = true, .italic = true}, {.text = "b", .underline = true, .strike = true}, {"c"}}}},
         rtfFile(kSongTi, "", "\\pard\\f0\\fs24\\b\\i a\\b0\\i0\\ul\\strike b\\ulnone\\strike0 c\\par\r\n")},
        {"sizes_in_half_points", {{{{.text = "a", .size = 10.5}, {.text = "b", .size = 26}}}},
         rtfFile(kSongTi, "", "\\pard\\f0\\fs21 a\\fs52 b\\par\r\n")},
        {"colour_table_in_order_of_use",
         {{{{.text = "a", .colour = QColor(255, 0, 0)}, {.text = "b", .colour = QColor(0, 0, 255)},
            {.text = "c", .colour = QColor(255, 0, 0)}, {"d"}}}},
         rtfFile(kSongTi, "\\red255\\green0\\blue0;\\red0\\green0\\blue255;",
                 "\\pard\\f0\\fs24\\cf1 a\\cf2 b\\cf1 c\\cf0 d\\par\r\n")},
        {"font_table_in_order_of_use",
         {{{{"甲"}, {.text = "b", .family = "Arial"}, {.text = "乙", .family = "楷体_GB2312"}}}},
         rtfFile(kSongTi + "{\\f1\\fnil\\fcharset0 Arial;}{\\f2\\fnil\\fcharset134 \\'bf\\'ac\\'cc\\'e5_GB2312;}", "",
                 "\\pard\\f0\\fs24 \\'bc\\'d7\\f1 b\\f2 \\'d2\\'d2\\par\r\n")},
        {"alignment_per_paragraph",
         {{{{"a"}}}, {{{"b"}}, Qt::AlignHCenter}, {{{"c"}}, Qt::AlignRight}, {{{"d"}}, Qt::AlignJustify}},
         rtfFile(kSongTi, "",
                 "\\pard\\f0\\fs24 a\\par\r\n\\pard\\qc b\\par\r\n\\pard\\qr c\\par\r\n\\pard\\qj d\\par\r\n")},
        {"empty_paragraph_with_its_own_size", {{{{"a"}}}, {{{.text = "", .size = 20}}}, {{{"b"}}}},
         rtfFile(kSongTi, "", "\\pard\\f0\\fs24 a\\par\r\n\\pard\\fs40\\par\r\n\\pard\\fs24 b\\par\r\n")},
    };
    return cases;
}

class Writes : public testing::TestWithParam<WriteCase> {};

TEST_P(Writes, TheseBytes)
{
    EXPECT_EQ(rtf::write(*makeDoc(GetParam().paras)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Writer, Writes, testing::ValuesIn(writeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Writer, TextWithoutAFontTakesTheDocumentDefault)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont("宋体", 9));
    doc.setPlainText("字");
    EXPECT_EQ(rtf::write(doc), rtfFile(kSongTi, "", "\\pard\\f0\\fs18 \\'d7\\'d6\\par\r\n"));
}

TEST(Writer, OutputIsSevenBitText)
{
    const QByteArray bytes = rtf::write(*makeDoc({{{{"中文𠀀€é"}}}}));
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

} // namespace
