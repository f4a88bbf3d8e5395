/*
 * Checks the four pattern-book tables against fixed expectations: each book's name, catalogue path
 * and row count, and each row's name, title and the eight document paths built from the book
 * folder, a kind subfolder and a file stem. patternBook finds a book by id, and patternEntry gives
 * a row or null outside 0 to rows-1. patternDocumentPaths and patternDocumentPath join folder,
 * kind and stem. catalogueLines lists the row names in order, and for the qu book it also lists a
 * catalogueExtra entry that has a document but no row. The tests share only the constant tables
 * kRules and kKinds.
 */
#include "metre/tables/pattern_books.h"

#include <gtest/gtest.h>

using namespace metre;

namespace {

struct BookRule {
    PatternBookId id;
    QString name;
    QString catalogue;
    QString folder;
    // The exact number of entries the book must hold; patternEntry must accept positions 0 to
    // rows-1 and refuse both neighbours.
    int rows;
    bool stemIsName;    // 常用词谱 names its files after the tune, the others by number
    bool blankAtRow9; // the title of position 9 ends with one blank
};

// The row counts add up to 35 + 16 + 110 + 105 = 266, which the first test checks as its count of
// visited rows. Catalogue paths and document folders are compared exactly as written here.
const BookRule kRules[] = {
    {PatternBookId::Couplets, "对联格律", "Data\\联律图谱\\list.txt", "data\\联律图谱", 35, false, true},
    {PatternBookId::Verse, "律诗绝句", "Data\\律诗绝句\\list.txt", "data\\律诗绝句", 16, false, false},
    {PatternBookId::CommonCi, "常用词谱", "Data\\常用词谱\\list.txt", "data\\常用词谱", 110, true, true},
    {PatternBookId::CommonQu, "常用曲谱", "Data\\常用曲谱\\list.txt", "data\\常用曲谱", 105, false, true},
};

// patternDocumentPaths must return the kinds in this order. The second test checks its first and
// last element, and kMetreKind selects the seventh kind's folder.
const QStringList kKinds = {"释疑", "例一", "例二", "例三", "例四", "例五", "格律", "换行"};

} // namespace

TEST(PatternBooks, EveryRowHasItsTitleAndEightDocuments)
{
    int checked = 0;
    for (const BookRule& rule : kRules) {
        const PatternBook& book = patternBook(rule.id);
        ASSERT_EQ(tableText(book.name), rule.name);
        EXPECT_EQ(tableText(book.catalogue), rule.catalogue);
        // An ASSERT failure ends the test here, so a book of the wrong size is never probed row by
        // row.
        ASSERT_EQ(static_cast<int>(book.entries.size()), rule.rows) << rule.name.toStdString();
        for (int p = 0; p < rule.rows; ++p) {
            SCOPED_TRACE(rule.name.toStdString() + " row " + std::to_string(p));
            const PatternEntry* e = patternEntry(book, p);
            ASSERT_NE(e, nullptr);
            const QString name = tableText(e->name);
            ASSERT_FALSE(name.isEmpty());
            // Row names carry no edge blanks; the one blank at position 9 belongs only to the
            // title.
            EXPECT_EQ(name.trimmed(), name);
            // The title is the book name, '-', the row name, plus one trailing blank when p is 9
            // and the rule asks for it. For example, Couplets row 9 gives "对联格律-七/四言又一体 ".
            EXPECT_EQ(tableText(e->title), rule.name + '-' + name + (p == 9 && rule.blankAtRow9 ? " " : ""));
            // %02d sets a minimum width rather than a cap: p = 0 gives "01", and p = 99 gives
            // "100".
            const QString stem = rule.stemIsName ? name : QString::asprintf("%02d", p + 1);
            QStringList expected;
            for (const QString& kind : kKinds) expected << rule.folder + '\\' + kind + '\\' + stem + ".rtf";
            EXPECT_EQ(patternDocumentPaths(book, *e), expected);
            ++checked;
        }
        EXPECT_EQ(patternEntry(book, -1), nullptr);
        EXPECT_EQ(patternEntry(book, rule.rows), nullptr);
    }
    // This is reached only if no ASSERT fired, and it proves every row of all four books was
    // visited.
    EXPECT_EQ(checked, 266);
}

TEST(PatternBooks, TitlesAndDocumentsOfNamedRows)
{
    struct Case {
        PatternBookId book;
        int row;
        QString title;
        QString firstDocument;
        QString lastDocument;
    };
    const Case cases[] = {
        {PatternBookId::Couplets, 0, "对联格律-四言", "data\\联律图谱\\释疑\\01.rtf", "data\\联律图谱\\换行\\01.rtf"},
        {PatternBookId::Couplets, 9, "对联格律-七/四言又一体 ", "data\\联律图谱\\释疑\\10.rtf", "data\\联律图谱\\换行\\10.rtf"},
        {PatternBookId::Couplets, 34, "对联格律-七/四/六/四/六/四/五/七言", "data\\联律图谱\\释疑\\35.rtf",
         "data\\联律图谱\\换行\\35.rtf"},
        {PatternBookId::Verse, 0, "律诗绝句-七律-首句平起仄收", "data\\律诗绝句\\释疑\\01.rtf", "data\\律诗绝句\\换行\\01.rtf"},
        {PatternBookId::Verse, 15, "律诗绝句-五绝-首句平起平收", "data\\律诗绝句\\释疑\\16.rtf", "data\\律诗绝句\\换行\\16.rtf"},
        {PatternBookId::CommonCi, 0, "常用词谱-十六字令", "data\\常用词谱\\释疑\\十六字令.rtf", "data\\常用词谱\\换行\\十六字令.rtf"},
        {PatternBookId::CommonCi, 9, "常用词谱-点绛唇 ", "data\\常用词谱\\释疑\\点绛唇.rtf", "data\\常用词谱\\换行\\点绛唇.rtf"},
        {PatternBookId::CommonCi, 61, "常用词谱-琐窗寒", "data\\常用词谱\\释疑\\琐窗寒.rtf", "data\\常用词谱\\换行\\琐窗寒.rtf"},
        {PatternBookId::CommonCi, 109, "常用词谱-少年游", "data\\常用词谱\\释疑\\少年游.rtf", "data\\常用词谱\\换行\\少年游.rtf"},
        {PatternBookId::CommonQu, 0, "常用曲谱-［黄钟］节节高", "data\\常用曲谱\\释疑\\01.rtf", "data\\常用曲谱\\换行\\01.rtf"},
        {PatternBookId::CommonQu, 8, "常用曲谱-［正宫］白鹤子", "data\\常用曲谱\\释疑\\09.rtf", "data\\常用曲谱\\换行\\09.rtf"},
        {PatternBookId::CommonQu, 9, "常用曲谱-［正宫］双鸳鸯 ", "data\\常用曲谱\\释疑\\10.rtf", "data\\常用曲谱\\换行\\10.rtf"},
        {PatternBookId::CommonQu, 88, "常用曲谱-［中吕］醉高歌带过红绣鞋", "data\\常用曲谱\\释疑\\89.rtf", "data\\常用曲谱\\换行\\89.rtf"},
        {PatternBookId::CommonQu, 99, "常用曲谱-［双调］十棒鼓带过清江引", "data\\常用曲谱\\释疑\\100.rtf",
         "data\\常用曲谱\\换行\\100.rtf"},
        {PatternBookId::CommonQu, 104, "常用曲谱-［双调］水仙子带过折桂令", "data\\常用曲谱\\释疑\\105.rtf",
         "data\\常用曲谱\\换行\\105.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const PatternBook& book = patternBook(c.book);
        const PatternEntry* e = patternEntry(book, c.row);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(tableText(e->title), c.title);
        const QStringList paths = patternDocumentPaths(book, *e);
        ASSERT_EQ(paths.size(), 8);
        EXPECT_EQ(paths.first(), c.firstDocument);
        EXPECT_EQ(paths.last(), c.lastDocument);
        // The kMetreKind path equals the last document path with its kind folder swapped for the
        // seventh kind.
        EXPECT_EQ(patternDocumentPath(book, *e, kMetreKind), QString(c.lastDocument).replace("换行", "格律"));
    }
}

TEST(PatternBooks, CatalogueLinesNameTheRowsInOrder)
{
    const QStringList ci = catalogueLines(patternBook(PatternBookId::CommonCi));
    ASSERT_EQ(ci.size(), 110);
    EXPECT_EQ(ci[0], "十六字令");
    // The same row's title ends in a blank, but its catalogue line does not.
    EXPECT_EQ(ci[9], "点绛唇"); // the list shows the name without the title's blank
    EXPECT_EQ(ci[107], "安公子");
    EXPECT_EQ(ci[109], "少年游");

    // The qu catalogue holds one line more than Velmora's table; only Tonwick loads it,
    // from its 格律 document "106.rtf".
    const PatternBook& qu = patternBook(PatternBookId::CommonQu);
    const QStringList quLines = catalogueLines(qu);
    ASSERT_EQ(quLines.size(), 106);
    EXPECT_EQ(quLines[88], "［中吕］醉高歌带过红绣鞋");
    EXPECT_EQ(patternEntry(qu, 105), nullptr);
    ASSERT_EQ(qu.catalogueExtra.size(), 1u);
    EXPECT_EQ(quLines[105], tableText(qu.catalogueExtra[0].name));
    EXPECT_EQ(patternDocumentPath(qu, qu.catalogueExtra[0], kMetreKind), "data\\常用曲谱\\格律\\106.rtf");

    EXPECT_EQ(catalogueLines(patternBook(PatternBookId::Couplets))[9], "七/四言又一体");
    EXPECT_EQ(catalogueLines(patternBook(PatternBookId::Verse)).size(), 16);
}

TEST(PatternBooks, NamesWithinABookAreDistinct)
{
    for (const PatternBook& book : patternBooks()) {
        QStringList lines = catalogueLines(book);
        // The count is taken before duplicates are removed, so a smaller size afterwards means a
        // repeated name, including a repeat of the catalogueExtra line.
        const qsizetype n = lines.size();
        lines.removeDuplicates();
        EXPECT_EQ(lines.size(), n) << book.name;
    }
}
