// The shipped reading library against its tables: every tree leaf, classics node and list row
// finds its document, the catalogues list the rows in order, and every document is real text
// or the plain placeholder; a text from the open data set names its source in its last line.
#include "common/codec.h"
#include "common/files.h"
#include "common/paths.h"
#include "tests/harness/dist_files.h"
#include "library/tables/reading_trees.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace library;

namespace {

QString dist(const QString& programPath) { return harness::distPath(programPath); }
using harness::distBytes;

QString distText(const QString& programPath) { return cp936::decode(distBytes(programPath)); }

// Every document the tables name, with the title its node or row shows.
QList<std::pair<QString, QString>> documents()
{
    QList<std::pair<QString, QString>> out;
    for (auto tree : {poetryTree(), coupletTree()})
        for (const TreeGroup& g : tree)
            for (const TreeLeaf& l : g.leaves) out.append({tableText(l.document), tableText(l.text).trimmed()});
    for (const ClassicsNode& n : classicsTree())
        if (n.document) out.append({tableText(n.document), tableText(n.text)});
    for (const LibraryList* list : {&allusionsList(), &informationList()})
        for (const ListRow& r : list->rows) out.append({tableText(r.document), tableText(r.caption)});
    return out;
}

const TreeLeaf* leaf(std::span<const TreeGroup> tree, const char* group, int place)
{
    for (const TreeGroup& g : tree)
        if (tableText(g.text) == QString::fromUtf8(group)) return &g.leaves[place - 1];
    return nullptr;
}

const ClassicsNode* classic(const char* text)
{
    for (const ClassicsNode& n : classicsTree())
        if (tableText(n.text) == QString::fromUtf8(text)) return &n;
    return nullptr;
}

} // namespace

TEST(ShippedReadingLibrary, TheTreesHaveTheirGroupsAndLeaves)
{
    auto count = [](std::span<const TreeGroup> tree) {
        int n = 0;
        for (const TreeGroup& g : tree) n += int(g.leaves.size());
        return n;
    };
    EXPECT_EQ(poetryTree().size(), 10u);
    EXPECT_EQ(count(poetryTree()), 212);
    EXPECT_EQ(coupletTree().size(), 4u);
    EXPECT_EQ(count(coupletTree()), 31);
    EXPECT_EQ(classicsTree().size(), 115u);
    EXPECT_EQ(allusionsList().rows.size(), 67u);
    EXPECT_EQ(informationList().rows.size(), 67u);
}

TEST(ShippedReadingLibrary, EveryLeafNodeAndRowFindsItsDocument)
{
    QStringList missing;
    for (const auto& [path, title] : documents())
        if (!QFile::exists(dist(path))) missing << path;
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

TEST(ShippedReadingLibrary, EveryLeafShowsItsOwnDocumentEvenWhenItsTextStandsTwice)
{
    QSet<QString> seen;
    for (auto tree : {poetryTree(), coupletTree()})
        for (const TreeGroup& g : tree)
            for (const TreeLeaf& l : g.leaves) {
                EXPECT_FALSE(seen.contains(tableText(l.document))) << l.document;
                seen.insert(tableText(l.document));
            }
    EXPECT_NE(distText(tableText(leaf(poetryTree(), "诗律浅说", 3)->document)), QString());
}

struct RowCase {
    const char* what;
    std::function<const char*()> document;
    const char* expected;
};

class ReadingTableRow : public testing::TestWithParam<RowCase> {};

TEST_P(ReadingTableRow, NamesItsDocument) { EXPECT_STREQ(GetParam().document(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadingTableRow,
    testing::Values(
        RowCase{"first_leaf_of_poetry_tree", [] { return leaf(poetryTree(), "诗词简要", 1)->document; },
                "data\\诗词常识\\诗歌概述.txt"},
        RowCase{"leaf_four_tones_of_shilv_is_its_own",
                [] { return leaf(poetryTree(), "诗律浅说", 3)->document; }, "data\\诗词常识\\诗律浅说\\03.txt"},
        RowCase{"leaf_four_tones_of_gelv_is_its_own",
                [] { return leaf(poetryTree(), "诗词格律", 2)->document; }, "data\\诗词常识\\诗词格律\\02.txt"},
        RowCase{"leaf_19_of_ci_terms", [] { return leaf(poetryTree(), "词学名词释义", 19)->document; },
                "data\\诗词常识\\词学名词释义\\19.txt"},
        RowCase{"leaf_22_of_ci_terms", [] { return leaf(poetryTree(), "词学名词释义", 22)->document; },
                "data\\诗词常识\\词学名词释义\\22.txt"},
        RowCase{"rhyme_book_leaf", [] { return leaf(poetryTree(), "诗词曲韵部", 1)->document; },
                "data\\诗词常识\\平水韵部.txt"},
        RowCase{"last_qulv_leaf", [] { return leaf(poetryTree(), "曲律", 43)->document; },
                "data\\诗词常识\\曲律\\论曲亨屯第四十.txt"},
        RowCase{"wuqing_dui_is_31", [] { return leaf(coupletTree(), "对联创作基本知识", 14)->document; },
                "data\\对联常识\\31.txt"},
        RowCase{"mengqiu_is_14", [] { return leaf(coupletTree(), "对韵集锦", 1)->document; }, "data\\对联常识\\14.txt"},
        RowCase{"shanghai_leaf_keeps_its_blank", [] { return leaf(coupletTree(), "古今佳联", 3)->text; },
                "好联共赏之上海卷 "},
        RowCase{"shanghai_leaf_is_28", [] { return leaf(coupletTree(), "古今佳联", 3)->document; },
                "data\\对联常识\\28.txt"},
        RowCase{"preface", [] { return classic("序")->document; }, "data\\中华文库\\名著导读\\000.txt"},
        RowCase{"guide_branch", [] { return classic("名著导读")->document; }, "data\\中华文库\\名著导读\\00a.txt"},
        RowCase{"eleventh_book", [] { return classic("《春秋繁露》")->document; }, "data\\中华文库\\名著导读\\011.txt"},
        RowCase{"twelfth_book_is_013", [] { return classic("《论衡》")->document; }, "data\\中华文库\\名著导读\\013.txt"},
        RowCase{"last_book", [] { return classic("《释名》")->document; }, "data\\中华文库\\名著导读\\100.txt"},
        RowCase{"lunyu_in_the_classics", [] { return classic("论语")->document; }, "data\\中华文库\\经学宝库\\论语.txt"},
        RowCase{"lunyu_guide", [] { return classic("《论语》")->document; }, "data\\中华文库\\名著导读\\004.txt"},
        RowCase{"collection_child", [] { return classic("灯谜")->document; }, "data\\中华文库\\文学收藏\\灯谜.txt"},
        RowCase{"allusions_row_0", [] { return allusionsList().rows[0].document; }, "Data\\常用典故\\01.txt"},
        RowCase{"allusions_row_66", [] { return allusionsList().rows[66].document; }, "Data\\常用典故\\67.txt"},
        RowCase{"information_row_0", [] { return informationList().rows[0].document; }, "Data\\常用信息\\01.txt"},
        RowCase{"information_row_66", [] { return informationList().rows[66].document; }, "Data\\常用信息\\67.txt"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ShippedReadingLibrary, ClassicsBranchesAndNumbering)
{
    EXPECT_EQ(classic("经学宝库")->document, nullptr);
    EXPECT_EQ(classic("文学收藏")->document, nullptr);
    QSet<QString> guides;
    for (const ClassicsNode& n : classicsTree())
        if (n.document && tableText(n.document).contains(QStringLiteral("名著导读"))) guides << tableText(n.document);
    EXPECT_EQ(guides.size(), 101); // 000, 00a and 99 books
    EXPECT_FALSE(guides.contains(QStringLiteral("data\\中华文库\\名著导读\\012.txt")));
    EXPECT_FALSE(QFile::exists(dist(QStringLiteral("data\\中华文库\\名著导读\\012.txt"))));
    for (int n = 1; n <= 100; ++n)
        if (n != 12) { EXPECT_TRUE(guides.contains(QStringLiteral("data\\中华文库\\名著导读\\%1.txt").arg(n, 3, 10, QChar('0')))) << n; }
    EXPECT_NE(distText(QStringLiteral("data\\中华文库\\经学宝库\\论语.txt")),
              distText(QStringLiteral("data\\中华文库\\名著导读\\004.txt")));
    int cleared = 0;
    for (const ClassicsNode& n : classicsTree()) cleared += n.clearsCaption;
    EXPECT_EQ(cleared, 13); // the children of 经学宝库 and 文学收藏, and 序
}

TEST(ShippedReadingLibrary, CataloguesListTheRowsInOrderWithCrLf)
{
    for (const LibraryList* list : {&allusionsList(), &informationList()}) {
        SCOPED_TRACE(list->catalogue);
        const QByteArray bytes = distBytes(tableText(list->catalogue));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
        const QStringList lines = files::splitLines(cp936::decode(bytes));
        ASSERT_EQ(lines.size(), qsizetype(list->rows.size()));
        for (int p = 0; p < lines.size(); ++p) EXPECT_EQ(lines[p], tableText(list->rows[p].caption)) << "line " << p;
    }
}

TEST(ShippedReadingLibrary, EveryDocumentIsRealTextOrThePlaceholder)
{
    const QString notice = tableText(placeholderNotice());
    QStringList faults;
    int real = 0, placeholders = 0;
    for (const auto& [path, title] : documents()) {
        const QByteArray bytes = distBytes(path);
        if (bytes.count("\n") != bytes.count("\r\n")) faults << "line end without CR: " + path;
        const QString text = cp936::decode(bytes);
        if (text == title + QStringLiteral("\r\n\r\n") + notice + QStringLiteral("\r\n")) {
            ++placeholders;
            continue;
        }
        const QStringList lines = files::splitLines(text);
        if (lines.size() < 3 || lines[0] != title || text.contains(notice)) faults << "neither text nor placeholder: " + path;
        else ++real;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_GT(real, 100);
    RecordProperty("real", real);
    RecordProperty("placeholders", placeholders);
}

TEST(ShippedReadingLibrary, TextsFromTheDataSetNameTheirSourceInTheirLastLine)
{
    QFile list(QStringLiteral(VELMORA_SOURCE "/content/library_classics.list"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QSet<QString> imported;
    for (const QByteArray& line : list.readAll().split('\n'))
        if (!line.isEmpty()) imported << QString::fromUtf8(line);
    EXPECT_GT(imported.size(), 70);
    QStringList faults;
    for (const auto& [path, title] : documents()) {
        QString rel = path;
        rel.replace('\\', '/');
        rel[0] = QLatin1Char('d');
        const QStringList lines = files::splitLines(distText(path));
        const bool fromDataSet = imported.contains(rel) || distText(path).contains(QStringLiteral("chinese-poetry"));
        if (fromDataSet && (lines.isEmpty() || !lines.last().contains(QStringLiteral("chinese-poetry 2.0.1"))))
            faults << path;
        imported.remove(rel);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_TRUE(imported.isEmpty()) << "imported but named by no table: " << QStringList(imported.values()).join(' ').toStdString();
}
