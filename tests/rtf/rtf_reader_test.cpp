// What the reader makes of RTF from rich edits and word processors: the text, decoded by
// the code page in force, and the attributes a person sees.
#include "tests/rtf/rtf_doc.h"

#include "common/codec.h"
#include "ui/rtf/rtf.h"

#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// Input bytes and the text paragraphsText must give after reading them.
struct TextCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The cases live in a function-local static built once on the first call, which is also when
// cp936::encode runs for the plain GBK case.
const std::vector<TextCase>& textCases()
{
    static const std::vector<TextCase> cases = {
        {"gbk_pairs", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}", "中文"},
        {"pair_split_by_a_line_end", "{\\rtf1\\ansi\\ansicpg936 \\'d6\r\n\\'d0}", "中"},
        {"pairs_and_literal_bytes_together", "{\\rtf1\\ansi\\ansicpg936 a\\'d6\\'d0b}", "a中b"},
        {"lone_0x80_is_the_euro_sign", "{\\rtf1\\ansi\\ansicpg936 \\'80}", "€"},
        {"code_page_936_without_ansicpg", "{\\rtf1\\ansi \\'d6\\'d0}", "中"},
        {"ansicpg_1252", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}", "café"},
        {"font_charset_134_inside_1252",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 SimSun;}}\\f0 caf\\'e9 \\f1\\'d6\\'d0}", "café 中"},
        {"unicode_with_question_mark", "{\\rtf1\\uc1\\u20013?\\u25991?}", "中文"},
        {"unicode_with_two_byte_fallback", "{\\rtf1\\ansi\\ansicpg936\\uc2\\u20013\\'d6\\'d0\\u25991\\'ce\\'c4}", "中文"},
        {"unicode_without_fallback", "{\\rtf1\\uc0\\u20013\\u25991}", "中文"},
        {"fallback_count_ends_with_its_group", "{\\rtf1{\\uc2\\u20013\\'d6\\'d0}\\u25991?}", "中文"},
        {"fallback_skipping_stops_at_a_brace", "{\\rtf1\\uc3\\u20013{ab}c}", "中abc"},
        {"surrogate_pair", "{\\rtf1\\u-10176?\\u-9216?}", "𠀀"},
        {"lone_surrogate", "{\\rtf1\\u-10176?x}", "\uFFFDx"},
        // what the editor cannot show is one object character
        {"ignorable_destination", "{\\rtf1 a{\\*\\unknownthing hidden}b}", "a\uFFFCb"},
        {"ignorable_destination_in_the_head", "{\\rtf1{\\*\\unknownthing hidden}a}", "a"},
        {"style_sheet_and_info",
         "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}a}", "a"},
        {"picture_with_hex_data", "{\\rtf1 a{\\pict\\pngblip 89504e470d0a}b}", "a\uFFFCb"},
        {"object_with_its_result", "{\\rtf1 a{\\object\\objemb{\\*\\objdata 0102}{\\result shown}}b}", "a\uFFFCb"},
        {"header_and_footnote", "{\\rtf1{\\header H}a{\\footnote note}b{\\footer F}}", "a\uFFFCb"},
        {"field_result_only",
         "{\\rtf1\\ansi\\ansicpg936{\\field{\\*\\fldinst HYPERLINK \"http://x/\"}{\\fldrslt \\'c1\\'b4\\'bd\\'d3}}}", "链接"},
        {"field_instruction_without_star", "{\\rtf1{\\field{\\fldinst HYPERLINK x}{\\fldrslt 3}}}", "3"},
        {"other_field_kept_whole", "{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}", "\uFFFC"},
        {"binary_picture_data_with_braces", QByteArray("{\\rtf1 a{\\pict\\bin6 }{\\}b}}c}"), "a\uFFFCc"},
        {"picture_cut_short_is_passed_over", "{\\rtf1 a{\\pict\\pngblip 8950", "a"},
        {"binary_data_in_the_body", "{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"control_symbols", "{\\rtf1 a\\~b\\_c\\-d\\\\\\{\\}}", "a\u00A0b\u2011cd\\{}"},
        {"tab_line_and_quotes",
         "{\\rtf1 a\\tab b\\line c\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
         "a\tb\u2028c\u2014\u2013\u2018\u2019\u201C\u201D\u2022"},
        {"backslash_line_end_is_a_paragraph", "{\\rtf1 a\\\nb}", "a\nb"},
        {"last_paragraph_mark_adds_no_paragraph", "{\\rtf1 a\\par}", "a"},
        {"blank_paragraph_before_the_end", "{\\rtf1 a\\par\\par}", "a\n"},
        // a table stands between a block of its own and the one after it; each cell is a paragraph
        {"table_cells_and_rows", "{\\rtf1\\trowd a\\cell b\\cell\\row c}", "\na\nb\nc"},
        {"empty_cell_between_two", "{\\rtf1\\trowd a\\cell\\cell b\\cell\\row}", "\na\n\nb\n"},
        {"list_bullet_in_a_symbol_font",
         "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 SimSun;}{\\f1\\fcharset2 Symbol;}}"
         "{\\listtext\\f1 \\'b7\\tab}\\f0 \\'c6\\'e4\\'d2\\'bb}",
         "\u2022\t其一"},
        {"list_number_marked_ignorable", "{\\rtf1{\\*\\listtext 2.\\tab}b}", "2.\tb"},
        {"old_style_paragraph_number", "{\\rtf1{\\pntext 1.\\tab}a{\\*\\pn\\pnlvlbody{\\pntxta .}}}", "1.\ta"},
        {"footnote_marks_numbered", "{\\rtf1 a{\\super\\chftn}{\\footnote{\\super\\chftn} n}b{\\super\\chftn}}", "a1\uFFFCb2"},
        {"unicode_branch_of_upr",
         "{\\rtf1\\ansi\\ansicpg936 x{\\upr{?}{\\*\\ud{\\u-10176?\\u-9216?}}}y}", "x𠀀y"},
        {"text_after_the_document_is_not_read", "{\\rtf1 a}b", "a"},
        {"plain_gbk_text", cp936::encode("中文\r\n第二行"), "中文\n第二行"},
        {"plain_text_with_a_leading_blank", " {\\rtf1 x}", " {\\rtf1 x}"},
        {"plain_text_euro", "\x80" "5", "€5"},
        {"empty_input", "", ""},
    };
    return cases;
}

class ReadsText : public testing::TestWithParam<TextCase> {};

// Raw block text is compared, so object characters and U+2028 line breaks are checked as they are
// stored.
TEST_P(ReadsText, AsARichEditShowsIt)
{
    EXPECT_EQ(paragraphsText(*readRtf(GetParam().rtf)), GetParam().text);
}

// Each test is named after its case, e.g. gbk_pairs.
INSTANTIATE_TEST_SUITE_P(Reader, ReadsText, testing::ValuesIn(textCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Input bytes and the describe() string expected for the document they make.
struct FormatCase {
    const char* name;
    QByteArray rtf;
    QString described;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Two cases load sample files through sample(); this happens once, when the static vector is first
// built.
const std::vector<FormatCase>& formatCases()
{
    // Sizes are half-points: \fs24 gives 12 and \fs21 gives 10.5. In sizes_out_of_range, \fs0 and
    // \fs-4 leave 12 in force, so a and b share a run; \fs99999 shows 1638 and \fs1 shows 0.5. A
    // colour index past the table (\cf9) gives no colour, so b and c merge. An unknown font index
    // falls back to the \deff font.
    static const std::vector<FormatCase> cases = {
        {"each_attribute",
         "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss Arial;}}"
         "{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\fs24 a\\b b\\b0\\i i\\i0\\ul u\\ulnone\\strike s\\strike0"
         "\\cf1 c\\cf0\\f1\\fs21 d}",
         "{宋体 12}a{宋体 12 b}b{宋体 12 i}i{宋体 12 u}u{宋体 12 s}s{宋体 12 #ff0000}c{Arial 10.5}d"},
        {"plain_resets_characters",
         "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}}\\f1\\fs40\\b\\i\\ul\\strike x\\plain y}", "{B 20 b i u s}x{A 12}y"},
        {"groups_restore_characters", "{\\rtf1{\\fonttbl{\\f0 A;}}{\\b\\fs40 x}y}", "{A 20 b}x{A 12}y"},
        {"underline_kinds_and_off",
         "{\\rtf1{\\fonttbl{\\f0 A;}}\\uldb a\\ul0 b\\ulw c\\ulnone d\\b1 e\\b0 f}",
         "{A 12 u}a{A 12}b{A 12 u}c{A 12}d{A 12 b}e{A 12}f"},
        {"alignment_in_force_at_the_paragraph_mark",
         "{\\rtf1{\\fonttbl{\\f0 A;}}a\\qc\\par b\\par\\pard c\\par\\qr d\\par\\qj e\\par\\ql f}",
         "[c]{A 12}a | [c]{A 12}b | {A 12}c | [r]{A 12}d | [j]{A 12}e | {A 12}f"},
        {"colour_table_with_automatic_entry",
         "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red0\\green128\\blue0;}\\cf1 a\\cf0 b\\cf9 c}",
         "{A 12 #008000}a{A 12}bc"},
        {"sizes_out_of_range", "{\\rtf1{\\fonttbl{\\f0 A;}}\\fs0 a\\fs-4 b\\fs99999 c\\fs1 d}",
         "{A 12}ab{A 1638}c{A 0.5}d"},
        {"default_font_for_unknown_index", "{\\rtf1\\deff1{\\fonttbl{\\f1 B;}}\\f7 x}", "{B 12}x"},
        {"deff_names_the_default", "{\\rtf1\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}}x}", "{B 12}x"},
        {"font_table_without_inner_groups", "{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1 Courier;}\\f1 x}",
         "{Courier 12}x"},
        {"font_table_from_a_word_processor",
         "{\\rtf1{\\fonttbl{\\f13\\fnil\\fcharset134\\fprq2{\\*\\panose 02010600030101010101}\\'cb\\'ce\\'cc\\'e5"
         "{\\*\\falt SimSun};}}\\f13 x}",
         "{宋体 12}x"},
        {"font_name_in_shift_jis", "{\\rtf1{\\fonttbl{\\f6\\fnil\\fcharset128 \\'91\\'76\\'91\\'cc;}}\\f6 x}", "{宋体 12}x"},
        {"double_byte_attributes",
         "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1\\fcharset134 B;}}\\loch\\f0\\fs20\\dbch\\af1\\afs32\\ab \\'d6\\'d0\\loch x}",
         "{B 16 b}中{A 10}x"},
        {"right_to_left_attributes_are_not_kept",
         "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}}\\rtlch\\af1\\afs40\\ab \\ltrch\\f0\\fs20 x}", "{A 10}x"},
        {"empty_paragraph_keeps_its_size", "{\\rtf1{\\fonttbl{\\f0 A;}}a\\par{\\fs40\\par}b}",
         "{A 12}a | {A 20} | {A 12}b"},
        // Paragraphs go in joined to the run before them where their mark and alignment allow.
        {"each_paragraph_keeps_its_mark_and_alignment_beside_its_neighbours",
         "{\\rtf1{\\fonttbl{\\f0 A;}}a{\\b b}\\par c\\par\\qc d\\par\\pard{\\fs40\\par}e\\par\\b\\par f\\par\\b0 g{\\b h}}",
         "{A 12}a{A 12 b}b | {A 12}c | [c]{A 12}d | {A 20} | {A 12}e | {A 12 b} | {A 12 b}f | {A 12}g{A 12 b}h"},
        {"libreoffice_poem", sample("libreoffice_poem.rtf"),
         "[c]{宋体 16 b}静夜思 | "
         "{宋体 12}床前{宋体 12 #ff0000}明月{宋体 12}光，{宋体 12 i}疑是{宋体 12 u}地上{宋体 12 s}霜{宋体 12}。 | "
         "{宋体 12}举头望明月，低头思故乡。{Arial 9 b #0000ff}Li Bai{宋体 12} 𠀀 | "
         "[r]{楷体_GB2312 10.5}平平仄仄平"},
        {"libreoffice_extras", sample("libreoffice_extras.rtf"),
         "{SimSun 14}词谱\t说明\u2028见{SimSun 14 u #000080 @http://example.invalid/}网页{SimSun 14}。"
         "{Liberation Serif 14}1[footnote][image]{SimSun 14 b #008000}平仄 | "
         "{SimSun 14} | {SimSun 14}末行"},
    };
    return cases;
}

class ReadsFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(ReadsFormats, WithTheirAttributes)
{
    // A sample that failed to load would be empty; stopping here keeps it from passing as a parse
    // result.
    ASSERT_FALSE(GetParam().rtf.isEmpty());
    EXPECT_EQ(describe(*readRtf(GetParam().rtf)), GetParam().described);
}

INSTANTIATE_TEST_SUITE_P(Reader, ReadsFormats, testing::ValuesIn(formatCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each read replaces the whole document, whether the input is RTF or plain text.
TEST(Reader, ReplacesWhatTheDocumentHeld)
{
    QTextDocument doc;
    rtf::read("{\\rtf1 old\\par text}", doc);
    rtf::read("{\\rtf1 new}", doc);
    EXPECT_EQ(doc.toPlainText(), QString("new"));
    rtf::read("plain", doc);
    EXPECT_EQ(doc.toPlainText(), QString("plain"));
}

// Undo stays enabled, yet replacing "before" leaves no step to undo.
TEST(Reader, KeepsTheUndoSettingAndLeavesNothingToUndo)
{
    QTextDocument doc;
    doc.setPlainText("before");
    rtf::read("{\\rtf1 after}", doc);
    EXPECT_TRUE(doc.isUndoRedoEnabled());
    EXPECT_FALSE(doc.isUndoAvailable());
}

} // namespace
