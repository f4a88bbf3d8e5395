// The rhyme books' table: which caption each combo entry shows and which documents it
// loads into which views; and that the shipped tree holds every one of them.
#include "common/paths.h"
#include "metre/tables/rhyme_books.h"
#include "ui/rtf/rtf.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace metre;

// Checks that the books come in tab order, that each book's folder and group count is right, and
// that rhymeBookAt maps a tab index to the address of that book inside rhymeBooks(), or to null
// outside 0 to 3.
TEST(RhymeTable, BooksInTabOrderWithTheirGroupCounts)
{
    struct Row { const char* tab; const char* folder; int groups; };
    const Row rows[] = {
        {"平水", "data\\平水韵", 108},
        {"词韵", "data\\词韵", 19},
        {"曲韵", "data\\曲韵", 19},
        {"新韵", "data\\新韵", 14},
    };
    ASSERT_EQ(rhymeBooks().size(), std::size(rows));
    for (int t = 0; t < 4; ++t) {
        const RhymeBook& book = rhymeBooks()[t];
        EXPECT_STREQ(book.tab, rows[t].tab);
        EXPECT_STREQ(book.folder, rows[t].folder);
        EXPECT_EQ(static_cast<int>(book.groups.size()), rows[t].groups) << rows[t].tab;
        EXPECT_EQ(rhymeBookAt(t), &book);
    }
    EXPECT_EQ(rhymeBookAt(-1), nullptr);
    EXPECT_EQ(rhymeBookAt(4), nullptr);
    // tab is a const char*, so it is wrapped in std::string to make == compare text rather than
    // pointers.
    EXPECT_EQ(rhymeBook(RhymeBookId::Ci).tab, std::string("词韵"));
}

TEST(RhymeTable, GroupLoadsItsDocumentsIntoItsViews)
{
    struct Case {
        RhymeBookId book;
        int position;
        const char* caption;
        RhymeLayout layout;
        QStringList paths;
    };
    // The cases take each book's first and last positions, the step where the 词韵 book changes from
    // Halves to Whole (13 to 14), and the step where the stem grows from two digits to three
    // (99.rtf to 100.rtf).
    const Case cases[] = {
        {RhymeBookId::Pingshui, 0, "[上平声]一东", RhymeLayout::Whole, {"data\\平水韵\\01.rtf"}},
        {RhymeBookId::Pingshui, 8, "[上平声]九佳", RhymeLayout::Whole, {"data\\平水韵\\09.rtf"}},
        {RhymeBookId::Pingshui, 9, "[上平声]十灰", RhymeLayout::Whole, {"data\\平水韵\\10.rtf"}},
        {RhymeBookId::Pingshui, 98, "[入声]十药", RhymeLayout::Whole, {"data\\平水韵\\99.rtf"}},
        {RhymeBookId::Pingshui, 99, "[入声]十一陌", RhymeLayout::Whole, {"data\\平水韵\\100.rtf"}},
        {RhymeBookId::Pingshui, 106, "[入声字]古为仄声，今为平声", RhymeLayout::Whole, {"data\\平水韵\\107.rtf"}},
        {RhymeBookId::Pingshui, 107, "[可平可仄]", RhymeLayout::Whole, {"data\\平水韵\\108.rtf"}},
        {RhymeBookId::Ci, 0, "[平仄]东冬董肿送宋韵", RhymeLayout::Halves, {"data\\词韵\\01.rtf", "data\\词韵\\01a.rtf"}},
        {RhymeBookId::Ci, 13, "[平仄]覃盐咸感俭勘艳陷韵", RhymeLayout::Halves,
         {"data\\词韵\\14.rtf", "data\\词韵\\14a.rtf"}},
        {RhymeBookId::Ci, 14, "[入声]屋沃韵", RhymeLayout::Whole, {"data\\词韵\\15.rtf"}},
        {RhymeBookId::Ci, 18, "[入声]合洽韵", RhymeLayout::Whole, {"data\\词韵\\19.rtf"}},
        {RhymeBookId::Qu, 0, "一、东钟韵", RhymeLayout::Halves, {"data\\曲韵\\01.rtf", "data\\曲韵\\01a.rtf"}},
        {RhymeBookId::Qu, 18, "十九、侵寻韵", RhymeLayout::Halves, {"data\\曲韵\\19.rtf", "data\\曲韵\\19a.rtf"}},
        {RhymeBookId::Xin, 0, "一、麻 a、ia、ua ", RhymeLayout::Halves, {"data\\新韵\\01.rtf", "data\\新韵\\01a.rtf"}},
        {RhymeBookId::Xin, 13, "十四、姑 u ", RhymeLayout::Halves, {"data\\新韵\\14.rtf", "data\\新韵\\14a.rtf"}},
    };
    for (const Case& c : cases) {
        const RhymeBook& book = rhymeBook(c.book);
        SCOPED_TRACE(std::string(book.tab) + " " + std::to_string(c.position));
        const RhymeGroup* group = rhymeGroup(book, c.position);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(tableText(group->caption), QString::fromUtf8(c.caption));
        EXPECT_EQ(group->layout, c.layout);
        // A Halves group yields two paths, the stem and the stem with "a". The panel test shows
        // the first filling the level-tone view and the second the oblique one.
        EXPECT_EQ(rhymeDocumentPaths(book, *group), c.paths);
    }
}

TEST(RhymeTable, PositionsOutsideTheBookAreNoGroup)
{
    for (const RhymeBook& book : rhymeBooks()) {
        EXPECT_EQ(rhymeGroup(book, -1), nullptr) << book.tab;
        // Positions are 0-based, so -1 and size() are one step past each end.
        EXPECT_EQ(rhymeGroup(book, static_cast<int>(book.groups.size())), nullptr) << book.tab;
    }
}

TEST(RhymeTable, CaptionsKeepTheirBlanksAndBrackets)
{
    const QStringList xin = rhymeCaptions(rhymeBook(RhymeBookId::Xin));
    ASSERT_EQ(xin.size(), 14);
    for (int p = 0; p < xin.size(); ++p)
        EXPECT_EQ(xin[p].endsWith(' '), p != 12) << "新韵 " << p << ": [" << xin[p].toStdString() << "]";
    EXPECT_EQ(xin[12], QStringLiteral("十三、支 （-i）零韵母")); // brackets of one width
    EXPECT_EQ(rhymeCaptions(rhymeBook(RhymeBookId::Ci))[3], QStringLiteral("[平仄]鱼虞语麌御遇韵"));
    EXPECT_EQ(xin[7], QStringLiteral("八、寒 an ian uan üan "));

    const QStringList ci = rhymeCaptions(rhymeBook(RhymeBookId::Ci));
    EXPECT_EQ(ci[2], QStringLiteral("[平仄]支微齐灰[半]纸尾荠贿[半]未霁泰[半]队[半]韵"));
    EXPECT_EQ(ci[9], QStringLiteral("[平仄]佳(半)麻马卦(半)(礻马)韵"));

    // The 平水 groups run through the four tones in order, then the two extra lists.
    const QStringList ping = rhymeCaptions(rhymeBook(RhymeBookId::Pingshui));
    // The five ranges cover 15 + 15 + 29 + 30 + 17 = 106 groups, positions 0 to 105. Positions 106
    // and 107 are the two extra lists, with other prefixes.
    const struct { int from, to; const char* prefix; } tones[] = {
        {0, 14, "[上平声]"}, {15, 29, "[下平声]"}, {30, 58, "[上声]"}, {59, 88, "[去声]"}, {89, 105, "[入声]"}};
    for (const auto& t : tones)
        for (int p = t.from; p <= t.to; ++p) EXPECT_TRUE(ping[p].startsWith(QString::fromUtf8(t.prefix))) << p;
    EXPECT_EQ(ping[58], QStringLiteral("[上声]二十九槛"));
    EXPECT_EQ(ping[88], QStringLiteral("[去声]三十陷"));
    EXPECT_EQ(ping[105], QStringLiteral("[入声]十七洽"));
}

TEST(RhymeTable, DocumentNamesArePositionPlusOneWithTwoDigitsAtLeast)
{
    // One set across all books: paths carry the book folder, so equal stems in different books
    // stay distinct, and a repeat means two groups load one file.
    QSet<QString> seen;
    int documents = 0;
    for (const RhymeBook& book : rhymeBooks())
        for (int p = 0; p < static_cast<int>(book.groups.size()); ++p) {
            // The stem is padded to at least two digits, so p = 0 gives "01" and p = 107 gives
            // "108".
            const QString stem = QStringLiteral("%1").arg(p + 1, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(tableText(book.groups[p].stem), stem) << book.tab << " " << p;
            for (const QString& path : rhymeDocumentPaths(book, book.groups[p])) {
                EXPECT_FALSE(seen.contains(path)) << path.toStdString();
                seen.insert(path);
                ++documents;
            }
        }
    // 207 = 108 Whole + (14×2 + 5) for 词韵 + 19×2 for 曲韵 + 14×2 for 新韵, a sum that holds only when
    // every 曲韵 and 新韵 group is Halves.
    EXPECT_EQ(documents, 207);
}

TEST(RhymeTable, SizeRadiosLeftToRight)
{
    const auto sizes = rhymeTextSizes();
    // These are the sizes in left-to-right radio order; the panel tests tie 10 to suiRadioButton4,
    // the radio ticked in the form.
    EXPECT_EQ(std::vector<int>(sizes.begin(), sizes.end()), (std::vector<int>{10, 13, 16, 19, 22, 25}));
}

TEST(ShippedRhymeData, EveryDocumentTheTableNamesIsAnRtfInTheTree)
{
    QStringList faults;
    int documents = 0;
    for (const RhymeBook& book : rhymeBooks())
        for (const RhymeGroup& group : book.groups)
            for (const QString& path : rhymeDocumentPaths(book, group)) {
                ++documents;
                QFile f(paths::resolveIn(QStringLiteral(VELMORA_DIST), path));
                // Faults are gathered instead of asserted one by one, so a single run reports how
                // many documents fail and names the first. Five bytes are enough to test the RTF
                // header.
                if (!f.open(QIODevice::ReadOnly)) faults << "missing: " + path;
                else if (!f.read(5).startsWith("{\\rtf")) faults << "not RTF: " + path;
            }
    EXPECT_EQ(documents, 207);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
}

// An authored text under content/ only reaches the program when its name is one the table
// loads; the generator would leave a misnamed one unused.
TEST(ShippedRhymeData, EveryAuthoredRhymeTextTakesThePlaceOfItsPlaceholder)
{
    QSet<QString> named;
    for (const RhymeBook& book : rhymeBooks())
        for (const RhymeGroup& group : book.groups)
            for (const QString& path : rhymeDocumentPaths(book, group)) named.insert(path);
    int authored = 0;
    for (const RhymeBook& book : rhymeBooks()) {
        const QString folder = tableText(book.folder);
        // The authored folder mirrors the table folder under content/, with backslashes turned
        // into slashes.
        const QDir dir(QStringLiteral(VELMORA_SOURCE) + "/content/" + QString(folder).replace('\\', '/'));
        for (const QString& name : dir.entryList({"*.txt"}, QDir::Files)) {
            ++authored;
            // chopped(4) drops ".txt", so 05a.txt maps to the table path folder\05a.rtf.
            const QString path = folder + '\\' + name.chopped(4) + ".rtf";
            EXPECT_TRUE(named.contains(path)) << "no group loads " << path.toStdString();
            QFile shipped(paths::resolveIn(QStringLiteral(VELMORA_DIST), path));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << path.toStdString();
            QTextDocument doc;
            rtf::read(shipped.readAll(), doc);
            // The shipped RTF is parsed as a document, and its plain text must not contain the
            // placeholder marker.
            EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("尚未收录"))) << path.toStdString() << " ships the placeholder";
        }
    }
    // The count is only recorded, never asserted, so a tree with no authored texts still passes.
    RecordProperty("authored", authored);
}
