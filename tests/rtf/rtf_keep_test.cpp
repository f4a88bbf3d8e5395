// Drafts come from word processors too: pictures, tables and links are kept through an edit,
// and whatever the editor cannot show (objects, other fields, footnotes, metafile pictures,
// destinations it does not know) is written back byte for byte where it stood.
#include "tests/rtf/rtf_doc.h"

#include "ui/rtf/rtf.h"
#include "ui/rtf/rtf_groups.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// The group of `source` that begins with `opening`, braces included.
QByteArray groupStartingWith(const QByteArray& source, const QByteArray& opening)
{
    // Takes the first occurrence of opening and asks rtf::detail::groupEnd where that group ends;
    // the slice runs from the opening up to the returned pointer. A missing opening or a null end
    // gives an empty array, which the calling test turns into a failure.
    const qsizetype at = source.indexOf(opening);
    if (at < 0) return {};
    const char* end = rtf::detail::groupEnd(source.constData() + at, source.constData() + source.size());
    return end ? source.mid(at, end - (source.constData() + at)) : QByteArray();
}

// Tables as "a|b/c|d": rows by '/', cells by '|', a cell's paragraphs by '\n'; tables by " + ".
QString tables(const QTextDocument& doc)
{
    QStringList out;
    // Only direct children of the root frame are examined, and frames that are not tables are
    // skipped, so each top-level table gives one entry.
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QStringList rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // Selecting from the cell's first position to its last takes every paragraph in
                // it. selectedText marks paragraph breaks as U+2029, which are turned into '\n',
                // so a cell holding a and b reads "a\nb".
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
            }
            rows << cells.join('|');
        }
        out << rows.join('/');
    }
    return out.join(" + ");
}

QStringList links(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) out << it.fragment().charFormat().anchorHref() + "=" + it.fragment().text();
    return out;
}

QStringList images(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                // Only the part of the image name before the first ';' is kept, followed by width
                // and height. A data URL therefore compares as its type and size, e.g.
                // "data:image/png 40x30".
                out << image.name().section(';', 0, 0) + QStringLiteral(" %1x%2").arg(image.width()).arg(image.height());
            }
    return out;
}

// One character typed at the start of the second paragraph, as a person edits a draft.
QByteArray editedOnce(const QByteArray& rtfBytes)
{
    const auto doc = readRtf(rtfBytes);
    // The source must read into at least two paragraphs. The cursor sits at the start of the
    // second one, and the typed character is then written out with the rest.
    QTextCursor cursor(doc->begin().next());
    cursor.insertText(QStringLiteral("春"));
    return rtf::write(*doc);
}

// One sample file and what must survive a single edit of it: kept group openings, tables in the
// tables() notation, links as href=text, and images as type and size.
struct DraftCase {
    const char* sample;
    std::vector<QByteArray> keptGroups; // openings of groups written back byte for byte
    QString tables;
    QStringList links;
    QStringList images;
};

// Names a case by its sample file in gtest failure output.
void PrintTo(const DraftCase& c, std::ostream* os) { *os << c.sample; }

class WordProcessorDraft : public testing::TestWithParam<DraftCase> {};

TEST_P(WordProcessorDraft, EditedOnceKeepsPicturesTablesLinksAndEveryKeptGroup)
{
    const QByteArray source = sample(GetParam().sample);
    // An empty sample means the file did not load; stopping here avoids comparing against nothing.
    ASSERT_FALSE(source.isEmpty());
    const QByteArray saved = editedOnce(source);

    // Each opening must be found in the source, and its whole group must appear byte for byte in
    // the saved output.
    for (const QByteArray& opening : GetParam().keptGroups) {
        const QByteArray group = groupStartingWith(source, opening);
        ASSERT_FALSE(group.isEmpty()) << opening.constData();
        EXPECT_TRUE(saved.contains(group)) << "lost: " << group.left(80).constData() << "\n" << saved.constData();
    }
    EXPECT_EQ(saved.count("\\trowd"), source.count("\\trowd")); // one a row in both
    // The sample's picture must still be written as a \pict group after the edit.
    EXPECT_TRUE(saved.contains("\\pict"));

    // Reading the save back checks that the typed character, tables, links and images are present
    // in the written RTF itself, not only in the edited document.
    const auto back = readRtf(saved);
    EXPECT_TRUE(back->toPlainText().contains(QStringLiteral("春")));
    EXPECT_EQ(tables(*back), GetParam().tables);
    EXPECT_EQ(links(*back), GetParam().links);
    EXPECT_EQ(images(*back), GetParam().images);
    // and from now on every save gives the same bytes
    EXPECT_EQ(rtf::write(*back), saved);
}

// Each case is named by its file name with the four characters of ".rtf" chopped off, e.g.
// "wordprocessor_draft".
INSTANTIATE_TEST_SUITE_P(
    Samples, WordProcessorDraft,
    testing::Values(
        DraftCase{"wordprocessor_draft.rtf",
                  {"{\\*\\shppict", "{\\nonshppict", "{\\*\\bkmkstart", "{\\*\\bkmkend"},
                  QStringLiteral("平|仄/平平|仄仄"),
                  {QStringLiteral("http://example.invalid/ci=词谱")},
                  {QStringLiteral("data:image/png 40x30")}},
        DraftCase{"wordprocessor_objects.rtf",
                  {"{\\field{\\*\\fldinst { PAGE }}", "{\\*\\footnote", "{\\pict\\picwgoal900", "{\\object",
                   "{\\*\\unknownfuture"},
                  QStringLiteral("\uFFFC|一\n二|三"),
                  {QStringLiteral("#verse=上文")},
                  {QStringLiteral("data:image/jpeg 60x45")}}),
    [](const auto& info) { return std::string(QByteArray(info.param.sample).chopped(4).constData()); });

TEST(WordProcessorDraft, PictureGroupsTogetherAreOneCharacterAndComeBackInOrder)
{
    const QByteArray source = sample("wordprocessor_draft.rtf");
    // The two picture groups, joined in their source order, must appear next to each other in the
    // output, since they are read as one character.
    const QByteArray both = groupStartingWith(source, "{\\*\\shppict") + groupStartingWith(source, "{\\nonshppict");
    const auto doc = readRtf(source);
    EXPECT_EQ(paragraphsText(*doc).count(QChar::ObjectReplacementCharacter), 3); // picture, two bookmarks
    EXPECT_TRUE(rtf::write(*doc).contains(both));
}

// A metafile picture (\nonshppict) is one character with the \shppict it stands right beside;
// anywhere else it is a picture of its own, so it stays in its link and in its place.
struct PictureNeighbourCase {
    const char* name;
    QByteArray body;
    int objects; // characters standing for kept groups
    QStringList links;
};

void PrintTo(const PictureNeighbourCase& c, std::ostream* os) { *os << c.name; }

class PictureNeighbours : public testing::TestWithParam<PictureNeighbourCase> {};

TEST_P(PictureNeighbours, StayWhereTheyStoodThroughTwoSaves)
{
    // The body sits in a minimal code page 936 document with one paragraph, so only the neighbours
    // inside the body decide how many object characters there are.
    const auto doc = readRtf("{\\rtf1\\ansi\\ansicpg936\\pard " + GetParam().body + "\\par}");
    EXPECT_EQ(paragraphsText(*doc).count(QChar::ObjectReplacementCharacter), GetParam().objects);
    EXPECT_EQ(links(*doc), GetParam().links);
    const QByteArray first = rtf::write(*doc);
    const auto back = readRtf(first);
    EXPECT_EQ(links(*back), GetParam().links) << first.constData();
    // The first save must read back to the same links and then save again to the same bytes, so
    // the placement survives twice.
    EXPECT_EQ(rtf::write(*back), first);
}

const QByteArray kShapePicture = "{\\*\\shppict{\\pict\\emfblip 0100}}";
const QByteArray kMetafile = "{\\nonshppict{\\pict\\wmetafile8 0200}}";

// A metafile right after its shape picture, even across a CR LF, joins it as one character. A
// bookmark, an object or another group's closing brace in between leaves it a character of its
// own, giving 2, as does a second metafile after a pair. Inside a link field it stays in the link
// text as U+FFFC.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureNeighbours,
    testing::Values(
        PictureNeighbourCase{"beside_its_shape_picture", kShapePicture + kMetafile, 1, {}},
        PictureNeighbourCase{"beside_it_on_the_next_line", kShapePicture + "\r\n" + kMetafile, 1, {}},
        PictureNeighbourCase{"first_in_a_link_after_an_object",
                             "{\\object{\\*\\objdata 01}}{\\field{\\*\\fldinst HYPERLINK \"http://x/\"}{\\fldrslt "
                                 + kMetafile + "}}",
                             2, {QStringLiteral("http://x/=\uFFFC")}},
        PictureNeighbourCase{"after_a_bookmark", "{\\*\\bkmkstart a}" + kMetafile, 2, {}},
        PictureNeighbourCase{"after_a_shape_picture_in_another_group", "{\\b " + kShapePicture + "}" + kMetafile, 2, {}},
        PictureNeighbourCase{"two_after_one_shape_picture", kShapePicture + kMetafile + kMetafile, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each kind of group the editor cannot show, alone in a paragraph, is written back whole.
struct GroupCase {
    const char* name;
    QByteArray group;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class KeptGroup : public testing::TestWithParam<GroupCase> {};

TEST_P(KeptGroup, IsWrittenBackByteForByte)
{
    // The group stands between a and b in one paragraph, so the text must read "a", one U+FFFC,
    // then "b".
    const QByteArray source = "{\\rtf1\\ansi\\ansicpg936\\pard a" + GetParam().group + "b\\par}";
    const auto doc = readRtf(source);
    EXPECT_EQ(paragraphsText(*doc), QStringLiteral("a\uFFFCb"));
    const QByteArray first = rtf::write(*doc);
    // Finding a, the group and b adjacent shows that nothing was added inside or around the group.
    EXPECT_TRUE(first.contains("a" + GetParam().group + "b")) << first.constData();
    // A second read and write must reproduce the first output exactly.
    EXPECT_EQ(rtf::write(*readRtf(first)), first);
}

// picture_with_binary_braces passes its length, 25, so the four bytes after "\bin4 " are the
// binary data "}{{}", braces that must not close the group. deep_unknown_destination nests 300
// groups.
INSTANTIATE_TEST_SUITE_P(
    Groups, KeptGroup,
    testing::Values(
        GroupCase{"unknown_destination", "{\\*\\futurething {\\b x}\\'b0\\'a1 y}"},
        GroupCase{"unknown_destination_with_escapes", "{\\*\\futurething \\{ \\} \\\\ {}}"},
        GroupCase{"metafile_picture", "{\\pict\\wmetafile8\\picw10\\pich10 0100090000}"},
        GroupCase{"picture_with_binary_braces", QByteArray("{\\pict\\pngblip\\bin4 }{{}}", 25)},
        GroupCase{"emf_in_shppict", "{\\*\\shppict{\\pict\\emfblip 0100}}"},
        GroupCase{"embedded_object", "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 01}{\\result{\\pict\\dibitmap0 00}}}"},
        GroupCase{"drawing_shape", "{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn shapeType}{\\sv 1}}}}"},
        GroupCase{"date_field", "{\\field\\flddirty{\\*\\fldinst DATE \\\\@ \"yyyy\"}{\\fldrslt 2024}}"},
        GroupCase{"field_without_result", "{\\field{\\*\\fldinst PAGE}}"},
        GroupCase{"footnote", "{\\footnote\\pard\\plain{\\super\\chftn} note}"},
        GroupCase{"annotation", "{\\*\\annotation{\\*\\atnref 1} remark}"},
        GroupCase{"index_entry", "{\\xe {\\v entry}}"},
        GroupCase{"deep_unknown_destination", "{\\*\\deep " + QByteArray(300, '{') + "x" + QByteArray(300, '}') + "}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptGroup, FieldShowsItsResultAndObjectsTheirPlace)
{
    // A field with a result, an embedded object and a bookmark, all in the first paragraph.
    const auto doc = readRtf("{\\rtf1\\pard {\\field{\\*\\fldinst PAGE}{\\fldrslt {\\b 12}}}"
                             "{\\object\\objemb{\\*\\objdata 01}}{\\*\\bkmkstart x}}");
    QStringList labels;
    // Each fragment of the first block gives the label stored under rtf::CarriedLabel: the field
    // gives its result text "12", the object "[对象]", and the bookmark an empty string.
    for (auto it = doc->begin().begin(); !it.atEnd(); ++it)
        labels << it.fragment().charFormat().property(rtf::CarriedLabel).toString();
    EXPECT_EQ(labels, QStringList({"12", "[对象]", ""}));
}

// Text typed right after a picture or a kept group takes its format (less what makes it an
// object): it is written as text, in the attributes of the text around, the group once.
TEST(KeptGroup, TextTypedAfterAnObjectIsText)
{
    // Runs once with an unknown destination and once with the shape picture group taken from the
    // sample.
    for (const QByteArray& group : {QByteArray("{\\*\\futurething x}"), groupStartingWith(sample("wordprocessor_draft.rtf"), "{\\*\\shppict")}) {
        // \fs40 sets 20 points in font A, which are the attributes the typed text is expected to
        // take.
        const auto doc = readRtf("{\\rtf1{\\fonttbl{\\f0 A;}}\\pard\\f0\\fs40 a" + group + "}");
        QTextCursor cursor(doc.get());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("字"));
        const QByteArray out = rtf::write(*doc);
        // The group must be written once and followed directly by the bytes for 字. The typed text
        // is neither folded into the group nor duplicated with it.
        EXPECT_EQ(out.count(group), 1) << out.constData();
        EXPECT_TRUE(out.contains(group + "\\'d7\\'d6")) << out.constData();
        EXPECT_EQ(paragraphsText(*readRtf(out)), QStringLiteral("a\uFFFC字"));
        // The typed character reads back as {A 20}, the paragraph's own font and size, not as an
        // object.
        EXPECT_TRUE(describe(*readRtf(out)).endsWith(QStringLiteral("{A 20}字"))) << describe(*readRtf(out)).toStdString();
    }
}

// Tables: cells, rows and widths as read; what is written reads back the same.
struct TableCase {
    // A table input with its expected tables() string and paragraphsText string.
    const char* name;
    QByteArray rtf;
    QString tables;
    QString text; // every paragraph, cells included
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class Tables : public testing::TestWithParam<TableCase> {};

TEST_P(Tables, ReadAsTablesAndWrittenBackTheSame)
{
    const auto doc = readRtf(GetParam().rtf);
    EXPECT_EQ(tables(*doc), GetParam().tables);
    EXPECT_EQ(paragraphsText(*doc), GetParam().text);
    const QByteArray first = rtf::write(*doc);
    const auto back = readRtf(first);
    EXPECT_EQ(tables(*back), GetParam().tables) << first.constData();
    EXPECT_EQ(paragraphsText(*back), GetParam().text) << first.constData();
    // Written output must be stable: a second save equals the first.
    EXPECT_EQ(rtf::write(*back), first);
}

// A table adds an empty block before it and leaves a block after it, so two_by_two reads
// "\na\nb\nc\nd\n". A short second row is padded with an empty cell ("a|b/c|"). Cells beyond the
// \cellx edges still become columns, \trowd after the cells still makes a row, and rows without
// \cellx still make a table.
INSTANTIATE_TEST_SUITE_P(
    Rtf, Tables,
    testing::Values(
        TableCase{"two_by_two", "{\\rtf1\\trowd\\cellx100\\cellx200\\pard\\intbl a\\cell b\\cell\\row"
                                "\\trowd\\cellx100\\cellx200\\pard\\intbl c\\cell d\\cell\\row}",
                  "a|b/c|d", "\na\nb\nc\nd\n"},
        TableCase{"text_before_and_after", "{\\rtf1\\pard x\\par\\trowd\\cellx100\\pard\\intbl a\\cell\\row\\pard y\\par}",
                  "a", "x\n\na\ny"},
        TableCase{"blank_paragraph_before_a_table",
                  "{\\rtf1\\pard x\\par\\par\\trowd\\cellx100\\pard\\intbl a\\cell\\row}", "a", "x\n\n\na\n"},
        TableCase{"more_cells_than_edges", "{\\rtf1\\trowd\\cellx100\\pard\\intbl a\\cell b\\cell c\\cell\\row}",
                  "a|b|c", "\na\nb\nc\n"},
        TableCase{"short_second_row", "{\\rtf1\\trowd\\cellx1\\cellx2\\pard\\intbl a\\cell b\\cell\\row"
                                      "\\trowd\\cellx1\\pard\\intbl c\\cell\\row}",
                  "a|b/c|", "\na\nb\nc\n\n"},
        TableCase{"paragraphs_in_a_cell", "{\\rtf1\\trowd\\cellx100\\pard\\intbl a\\par b\\cell\\row}", "a\nb",
                  "\na\nb\n"},
        TableCase{"row_properties_after_the_cells",
                  "{\\rtf1\\pard\\intbl a\\cell b\\cell\\trowd\\cellx100\\cellx200\\row}", "a|b", "\na\nb\n"},
        TableCase{"two_tables", "{\\rtf1\\trowd\\pard\\intbl a\\cell\\row\\pard x\\par\\trowd\\pard\\intbl b\\cell\\row}",
                  "a + b", "\na\nx\n\nb\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tables, ColumnWidthsAreKept)
{
    // The \cellx edges 1440 and 4000 must come back in order right after the row start.
    const QByteArray out = rtf::write(*readRtf("{\\rtf1\\trowd\\cellx1440\\cellx4000\\pard\\intbl a\\cell b\\cell\\row}"));
    EXPECT_TRUE(out.contains("\\trowd\\cellx1440\\cellx4000")) << out.constData();
}

// The space between cells (\trgaph) is written back on every row, also after an edit; a
// table that gives none gets none.
TEST(Tables, SpaceBetweenCellsIsKeptThroughAnEdit)
{
    // Each case pairs the row words given in the source with the row start expected in the save.
    // \trgaph108 is kept and \trleft-108 does not appear between it and \cellx1440; without
    // \trgaph, none is written.
    const struct {
        QByteArray rowWords;
        QByteArray written;
    } cases[] = {
        {"\\trowd\\trgaph108\\trleft-108", "\\trowd\\trgaph108\\cellx1440"},
        {"\\trowd", "\\trowd\\cellx1440"},
    };
    for (const auto& c : cases) {
        // Two one-cell rows with the same row words sit between paragraphs x and y, so editedOnce
        // types into the block that follows x.
        const QByteArray source = "{\\rtf1\\pard x\\par" + c.rowWords + "\\cellx1440\\pard\\intbl a\\cell\\row" + c.rowWords
                                  + "\\cellx1440\\pard\\intbl b\\cell\\row\\pard y\\par}";
        const QByteArray saved = editedOnce(source);
        // Two matches, one per row.
        EXPECT_EQ(saved.count(c.written), 2) << saved.constData();
        // Every \trgaph written belongs to a row start: two in the first case, none in the second.
        EXPECT_EQ(saved.count("\\trgaph"), c.written.count("\\trgaph") * 2) << saved.constData();
        EXPECT_EQ(rtf::write(*readRtf(saved)), saved);
    }
}

// Links: the address on the link's text, written as a HYPERLINK field.
struct LinkCase {
    const char* name;
    QByteArray instruction;
    QString href;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class Links : public testing::TestWithParam<LinkCase> {};

TEST_P(Links, KeepTheirAddress)
{
    // The link field stands between x and y, and its result is an underlined "link" in font A.
    const auto doc = readRtf("{\\rtf1{\\fonttbl{\\f0 A;}}\\pard x{\\field{\\*\\fldinst " + GetParam().instruction
                             + "}{\\fldrslt {\\ul link}}}y}");
    EXPECT_EQ(links(*doc), QStringList({GetParam().href + "=link"}));
    // A single @ means only the link's own run carries the anchor, not x or y.
    EXPECT_EQ(describe(*doc).count("@"), 1);
    const QByteArray first = rtf::write(*doc);
    // Whatever form the instruction had, it is written as HYPERLINK followed by a quoted address.
    EXPECT_TRUE(first.contains("{\\field{\\*\\fldinst HYPERLINK \"")) << first.constData();
    const auto back = readRtf(first);
    EXPECT_EQ(describe(*back), describe(*doc));
    EXPECT_EQ(rtf::write(*back), first);
}

// Switches such as \o and \t are passed over, and \l makes a place in the document prefixed with
// #. Lower case is accepted, an instruction split over groups is joined, and a quote mark inside a
// bare address becomes %22.
INSTANTIATE_TEST_SUITE_P(
    Fields, Links,
    testing::Values(LinkCase{"quoted", "HYPERLINK \"http://example.invalid/a b\"", "http://example.invalid/a b"},
                    LinkCase{"bare", "HYPERLINK http://example.invalid/", "http://example.invalid/"},
                    LinkCase{"place_in_the_document", "HYPERLINK \\\\l \"top\"", "#top"},
                    LinkCase{"switches_around", "HYPERLINK \\\\o \"tip\" \"http://x/\" \\\\t \"_blank\"", "http://x/"},
                    LinkCase{"instruction_in_pieces", "{HYPERLINK }{\"http://x/\"}", "http://x/"},
                    LinkCase{"lower_case", "hyperlink \"http://x/\"", "http://x/"},
                    LinkCase{"chinese_address", "HYPERLINK \"http://x/\\'ca\\'ab\"", "http://x/诗"},
                    LinkCase{"quote_mark_in_a_bare_address", "HYPERLINK a\"b", "a%22b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Links, TextTypedInsideALinkStaysInIt)
{
    const auto doc = readRtf("{\\rtf1\\pard {\\field{\\*\\fldinst HYPERLINK \"http://x/\"}{\\fldrslt ab}}c}");
    QTextCursor cursor(doc.get());
    // Position 1 lies between a and b inside the link's text. The typed character therefore takes
    // the link format, and the link reads "a字b" after a save and read.
    cursor.setPosition(1);
    cursor.insertText(QStringLiteral("字"));
    EXPECT_EQ(links(*readRtf(rtf::write(*doc))), QStringList({"http://x/=a字b"}));
}

} // namespace
