// Drafts and state files are written back at every exit, so whatever the RTF round trip
// loses or adds compounds run after run: a document written, read and written again must
// give the same bytes, and a document built in the editor must read back as it was.
#include "tests/rtf/rtf_doc.h"

#include "ui/rtf/rtf.h"

#include <QTextBlock>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

struct DocCase {
    const char* name;
    std::vector<Para> paras;
};

void PrintTo(const DocCase& c, std::ostream* os) { *os << c.name; }

const std::vector<DocCase>& docCases()
{
    static const std::vector<DocCase> cases = {
        {"plain_chinese", {{{{"床前明月光，疑是地上霜。"}}}}},
        {"bold", {{{{"平"}, {.text = "仄", .bold = true}, {"平"}}}}},
        {"italic", {{{{.text = "斜体", .italic = true}}}}},
        {"underline", {{{{.text = "下划线", .underline = true}}}}},
        {"strike_out", {{{{.text = "删除", .strike = true}}}}},
        {"colours", {{{{.text = "红", .colour = kRed}, {.text = "蓝", .colour = kBlue}, {.text = "黑", .colour = kBlack}, {"自动"}}}}},
        {"sizes", {{{{.text = "小", .size = 9}, {.text = "五号", .size = 10.5}, {.text = "大", .size = 26}}}}},
        {"every_attribute_at_once",
         {{{{.text = "全", .family = "楷体_GB2312", .size = 16, .bold = true, .italic = true, .underline = true, .strike = true, .colour = kRed}}}}},
        {"alignments",
         {{{{"左"}}}, {{{"中"}}, Qt::AlignHCenter}, {{{"右"}}, Qt::AlignRight}, {{{"齐"}}, Qt::AlignJustify}}},
        {"mixed_fonts_and_sizes",
         {{{{.text = "平平", .size = 12},
            {.text = "Li Bai ", .family = "Arial", .size = 9},
            {.text = "仄仄", .family = "楷体_GB2312", .size = 14},
            {.text = "ping", .family = "MS Sans Serif", .size = 8, .bold = true}}},
          {{{.text = "次行", .family = "黑体", .size = 20}}, Qt::AlignHCenter}}},
        {"outside_gbk", {{{{"𠀀𪚥 한글 €5 a b"}}}}},
        {"rtf_specials", {{{{"a\\b{c}d\t制表\u2028换行"}}}}},
        {"leading_and_trailing_blanks", {{{{"  春 "}}}}},
        {"blank_paragraphs", {{{}}, {{{"一"}}}, {{}}, {{}}}},
        {"blank_paragraphs_keep_their_size",
         {{{{"正文"}}}, {{{.text = "", .size = 20}}}, {{{"末"}}}}},
        {"empty_document", {}},
    };
    return cases;
}

class RoundTrip : public testing::TestWithParam<DocCase> {};

TEST_P(RoundTrip, ReadsBackAsBuiltAndWritesTheSameBytesAgain)
{
    const auto doc = makeDoc(GetParam().paras);
    const QByteArray first = rtf::write(*doc);
    const auto back = readRtf(first);
    EXPECT_EQ(describe(*back), describe(*doc)) << first.constData();
    EXPECT_EQ(back->blockCount(), doc->blockCount());
    const QByteArray second = rtf::write(*back);
    EXPECT_EQ(second, first);
    EXPECT_EQ(rtf::write(*readRtf(second)), first);
}

INSTANTIATE_TEST_SUITE_P(Documents, RoundTrip, testing::ValuesIn(docCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTrip, EmptyDocumentReadsBackEmpty)
{
    QTextDocument empty;
    const auto back = readRtf(rtf::write(empty));
    EXPECT_TRUE(back->isEmpty());
    EXPECT_EQ(back->toPlainText(), QString());
    EXPECT_EQ(back->blockCount(), 1);
}

// RTF from elsewhere: the first write settles it; from then on the bytes stay the same.
struct SourceCase {
    const char* name;
    QByteArray rtf;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SourceCase>& sourceCases()
{
    static const std::vector<SourceCase> cases = {
        {"rich_edit_chinese",
         "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fcharset134 "
         "\\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss\\fcharset0 MS Sans Serif;}}\r\n"
         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
         "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18\\'d6\\'d0\\b\\'ce\\'c4\\b0\\cf1 red\\cf0\\f1 abc\\par\r\n"
         "\\qc\\i\\'be\\'d3\\'d6\\'d0\\i0\\par\r\n}\r\n"},
        {"each_attribute",
         "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}{\\colortbl;\\red0\\green128\\blue0;}"
         "\\f0\\fs24 a\\b b\\b0\\i i\\i0\\ul u\\ulnone\\strike s\\strike0\\cf1 c\\cf0\\fs40 big\\par\\qr right\\par\\qj just}"},
        {"characters_outside_gbk", "{\\rtf1\\ansi\\ansicpg936\\uc1 \\u-10176?\\u-9216? \\u54620?\\u8364?\\'80}"},
        {"empty", "{\\rtf1}"},
        {"empty_with_size", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40}"},
        {"unterminated_group", "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0 {\\b \\'d6\\'d0{\\i \\'ce"},
        {"trailing_paragraph_marks", "{\\rtf1 one\\par\\par\\par}"},
        {"pending_pair_at_format_change", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\b\\'d0}"},
        {"stray_closing_braces", "{\\rtf1 a}}}b"},
        {"libreoffice_poem", sample("libreoffice_poem.rtf")},
        {"libreoffice_extras", sample("libreoffice_extras.rtf")},
    };
    return cases;
}

class SourceRoundTrip : public testing::TestWithParam<SourceCase> {};

TEST_P(SourceRoundTrip, SecondWriteGivesTheSameBytes)
{
    ASSERT_FALSE(GetParam().rtf.isEmpty());
    const QByteArray first = rtf::write(*readRtf(GetParam().rtf));
    const QByteArray second = rtf::write(*readRtf(first));
    EXPECT_EQ(second, first);
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceRoundTrip, testing::ValuesIn(sourceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTrip, RepeatedSavesAddNoBlankParagraphs)
{
    const auto doc = makeDoc({{{{"一"}}}, {{}}, {{{"二"}}, Qt::AlignHCenter}});
    QByteArray bytes = rtf::write(*doc);
    for (int run = 0; run < 5; ++run) bytes = rtf::write(*readRtf(bytes));
    const auto back = readRtf(bytes);
    EXPECT_EQ(back->blockCount(), 3);
    EXPECT_EQ(back->toPlainText(), QString("一\n\n二"));
}

TEST(RoundTrip, DocumentDefaultFontIsLeftToTheEditor)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont("宋体", 11));
    rtf::read(rtf::write(*makeDoc({{{{.text = "字", .family = "Arial"}}}})), doc);
    EXPECT_EQ(doc.defaultFont().family(), QString("宋体"));
    EXPECT_EQ(doc.defaultFont().pointSize(), 11);
}

} // namespace
