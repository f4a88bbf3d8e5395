// The clipboard and the data files can hold anything: the reader must end, within bounds,
// on every input, and what it makes of it must still save and reload unchanged.
#include "tests/rtf/rtf_doc.h"

#include "ui/rtf/rtf.h"

#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

QByteArray repeat(const QByteArray& piece, int times)
{
    return piece.repeated(times);
}

struct HostileCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

const std::vector<HostileCase>& hostileCases()
{
    static const std::vector<HostileCase> cases = {
        {"deep_nesting_closed", "{\\rtf1 a" + repeat("{", 100000) + "deep" + repeat("}", 100000) + "b}", "adeepb"},
        {"deep_nesting_never_closed", "{\\rtf1 a" + repeat("{\\b ", 100000) + "x", "ax"},
        {"destination_beyond_the_limit_stays_hidden",
         "{\\rtf1 " + repeat("{", 200) + "a{\\*\\unknown hidden{\\b more}}b" + repeat("}", 200) + "c}", "abc"},
        {"nesting_at_the_limit_is_read", "{\\rtf1 " + repeat("{", 100) + "x" + repeat("}", 100) + "}", "x"},
        {"many_groups", "{\\rtf1 " + repeat("{x}", 100000) + "}", QString(100000, 'x')},
        {"bin_longer_than_the_input", "{\\rtf1 a\\bin2147483647 bc}", "a"},
        {"bin_negative", "{\\rtf1 a\\bin-5 bc}", "abc"},
        {"bin_without_length", "{\\rtf1 a\\bin bc}", "abc"},
        {"hex_cut_short", "{\\rtf1 a\\'4", "a"},
        {"hex_not_hex", "{\\rtf1 a\\'zzb}", "azzb"},
        {"backslash_at_the_end", "{\\rtf1 a\\", "a"},
        {"unicode_at_the_end", "{\\rtf1 a\\u20013", "a中"},
        {"huge_numbers", "{\\rtf1 \\fs99999999999999999999 a\\u99999999999?b\\f-99999999999999 c}", "a\uFFFDbc"},
        {"control_word_too_long", "{\\rtf1 a\\" + repeat("x", 10000) + " b}", "ab"},
        {"fallback_count_too_large", "{\\rtf1\\uc999999 \\u20013 abcdefghijklmnopqrstuvwxyz}", "中qrstuvwxyz"},
        {"control_bytes_and_nul", QByteArray("{\\rtf1 a\x01\x00\x1f" "b}", 13), "ab"},
        {"frame_marks_and_object_placeholders", "{\\rtf1 a\\u65532?\\u-560?\\u-559?\\u8233?b}", "ab"},
        {"many_fonts", "{\\rtf1{\\fonttbl" + repeat("{\\f1\\fcharset134 \\'d6;}", 20000) + "}\\f1 x}", "x"},
        {"font_name_without_end", "{\\rtf1{\\fonttbl{\\f0 " + repeat("n", 100000) + "}}\\f0 x}", "x"},
        {"colour_components_out_of_range", "{\\rtf1{\\colortbl;\\red999\\green-5\\blue300;}\\cf1 x}", "x"},
        {"picture_that_never_ends", "{\\rtf1\\pard a{\\pict\\pngblip " + repeat("89", 100000), "a"},
        {"picture_with_too_many_braces_inside", "{\\rtf1\\pard a{\\pict " + repeat("{", 200000) + repeat("}", 200000) + "}b}",
         "a\uFFFCb"},
        {"link_to_an_address_with_line_marks",
         "{\\rtf1\\pard {\\field{\\*\\fldinst HYPERLINK \"a\\line b\\tab c\\u8233?\"}{\\fldrslt x}}}", "x"},
        {"field_inside_a_field_result",
         "{\\rtf1\\pard {\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt a{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}b}}}",
         "a\uFFFCb"},
        {"nested_table_words", "{\\rtf1\\trowd\\cellx1\\pard\\intbl\\itap2 a\\nestcell{\\*\\nesttableprops\\trowd\\nestrow}b\\cell\\row}",
         "\na\uFFFCb\n"},
        {"cell_without_a_table_row", "{\\rtf1 a\\cell\\cell\\row\\row b\\row}", "\na\n\nb\n\n"},
        {"object_after_text_before_any_paragraph_mark",
         "{\\rtf\x98" "1\\ansi\\anSicpg936{\\object4e470d0a1a0a\\u20013\\'1 \\d6\\'d0}\\uc0\\u25992 x}", "\uFFFC斈x"},
        {"only_a_header", "{\\rtf", ""},
        {"star_at_the_end", "{\\rtf1{\\*", ""},
    };
    return cases;
}

class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, ReadsWithinBoundsAndSavesStably)
{
    const auto doc = readRtf(GetParam().rtf);
    EXPECT_EQ(paragraphsText(*doc), GetParam().text);
    const QByteArray first = rtf::write(*doc);
    EXPECT_EQ(rtf::write(*readRtf(first)), first);
}

INSTANTIATE_TEST_SUITE_P(Reader, HostileInput, testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileInput, FontNamesAreCutToALength)
{
    const auto doc = readRtf("{\\rtf1{\\fonttbl{\\f0 " + repeat("n", 100000) + ";}}\\f0 x}");
    EXPECT_EQ(describe(*doc), "{" + QString(256, 'n') + " 12}x");
}

TEST(HostileInput, ColourComponentsAreClamped)
{
    const auto doc = readRtf("{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red999\\green-5\\blue300;}\\cf1 x}");
    EXPECT_EQ(describe(*doc), "{A 12 #ff00ff}x");
}

// Pictures are shown only up to a size: a PNG that says it is 100000 pixels a side is kept,
// not decoded.
TEST(HostileInput, HugePictureIsKeptButNotShown)
{
    const QByteArray png = "89504e470d0a1a0a0000000d49484452000186a0000186a0080200000027309c9f";
    const auto doc = readRtf("{\\rtf1\\pard a{\\pict\\pngblip " + png + "}b}");
    EXPECT_EQ(describe(*doc), "{? 12}a[pict]{? 12}b");
    EXPECT_TRUE(rtf::write(*doc).contains("{\\pict\\pngblip " + png + "}"));
}

// A table grows a column for every cell a row has, up to a limit, and a cell for each column
// in every row, up to a budget that grows with the input: beyond it rows are paragraphs.
TEST(HostileInput, TablesStayWithinTheirLimits)
{
    const auto wide = readRtf("{\\rtf1\\trowd " + repeat("x\\cell ", 100000) + "\\row}");
    ASSERT_EQ(wide->rootFrame()->childFrames().size(), 1);
    EXPECT_EQ(qobject_cast<QTextTable*>(wide->rootFrame()->childFrames()[0])->columns(), 64);
    EXPECT_EQ(wide->toPlainText().count('x'), 100000);

    const QByteArray tall = "{\\rtf1\\trowd" + repeat("\\cellx1", 64) + repeat("y\\cell ", 64) + "\\row"
        + repeat("\\pard\\intbl z\\cell\\row", 20000) + "}";
    const auto doc = readRtf(tall);
    int cells = 0;
    for (QTextFrame* frame : doc->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) cells += table->rows() * table->columns();
    EXPECT_LE(cells, 4096 + tall.size() / 4);
    EXPECT_LT(cells, 64 * 20001);
    EXPECT_EQ(doc->toPlainText().count('z'), 20000);
    const QByteArray first = rtf::write(*doc);
    EXPECT_EQ(rtf::write(*readRtf(first)), first);
}

} // namespace
