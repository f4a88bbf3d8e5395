// The entry tables of the appreciation collections and the authors' collections: which
// document a row loads, and what the author searches find.
#include "library/tables/appreciation.h"
#include "library/tables/collections.h"

#include <gtest/gtest.h>

using namespace library;

namespace {

struct RowCase {
    const char* name;
    Appreciation collection;
    int row;
    const char* document; // nullptr: the row loads nothing
};

class AppreciationRowDocument : public testing::TestWithParam<RowCase> {};

TEST_P(AppreciationRowDocument, RowLoadsTheTablesFile)
{
    const RowCase& c = GetParam();
    const QString document = appreciationDocument(c.collection, c.row);
    if (c.document)
        EXPECT_EQ(document, QString::fromUtf8(c.document));
    else
        EXPECT_TRUE(document.isNull()) << document.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AppreciationRowDocument,
    testing::Values(RowCase{"TangFirstRow", Appreciation::Tang, 0, "data\\唐诗鉴赏\\01.txt"},
                    RowCase{"TangRow8HasALeadingZero", Appreciation::Tang, 8, "data\\唐诗鉴赏\\09.txt"},
                    RowCase{"TangRow99IsDocument100", Appreciation::Tang, 99, "data\\唐诗鉴赏\\100.txt"},
                    RowCase{"TangLastRow", Appreciation::Tang, 189, "data\\唐诗鉴赏\\190.txt"},
                    RowCase{"TangPastTheTable", Appreciation::Tang, 190, nullptr},
                    RowCase{"TangNoSelection", Appreciation::Tang, -1, nullptr},
                    RowCase{"SongLastRow", Appreciation::Song, 284, "data\\宋词鉴赏\\285.txt"},
                    RowCase{"SongRepeatedNameSecondRow", Appreciation::Song, 120, "data\\宋词鉴赏\\121.txt"},
                    RowCase{"CoupletsLastRow", Appreciation::Couplets, 46, "Data\\楹联鉴赏\\47.txt"},
                    RowCase{"CoupletsStopAtRow46", Appreciation::Couplets, 47, nullptr},
                    RowCase{"QuFirstRowHasThreeDigits", Appreciation::Qu, 0, "data\\元曲鉴赏\\001.txt"},
                    RowCase{"QuRow299IsDocument300", Appreciation::Qu, 299, "data\\元曲鉴赏\\300.txt"},
                    RowCase{"QuRow300IsDocument000", Appreciation::Qu, 300, "data\\元曲鉴赏\\000.txt"},
                    RowCase{"QuPastTheTable", Appreciation::Qu, 301, nullptr},
                    RowCase{"FifthFirstRow", Appreciation::Fifth, 0, "data\\vev诗词鉴赏\\贺新郎-别友.txt"},
                    RowCase{"FifthRowWithQuotes", Appreciation::Fifth, 6, "data\\vev诗词鉴赏\\渔家傲-反第一次大“围剿”.txt"},
                    RowCase{"FifthLastRow", Appreciation::Fifth, 30, "data\\vev诗词鉴赏\\念奴娇-鸟儿问答.txt"},
                    RowCase{"FifthPastTheTable", Appreciation::Fifth, 31, nullptr},
                    RowCase{"HongLouFirstRow", Appreciation::HongLou, 0, "data\\红楼梦诗词鉴赏\\薄命司联语.txt"},
                    RowCase{"HongLouLastRow", Appreciation::HongLou, 47, "data\\红楼梦诗词鉴赏\\智通寺联语.txt"},
                    RowCase{"HongLouPastTheTable", Appreciation::HongLou, 48, nullptr}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(AppreciationTables, RowCountsAndCatalogueLinesAgree)
{
    const int rows[] = {190, 285, 47, 301, 31, 48};
    for (int c = 0; c < kAppreciationCount; ++c) {
        const auto collection = static_cast<Appreciation>(c);
        EXPECT_EQ(appreciationRowCount(collection), rows[c]) << c;
        EXPECT_EQ(appreciationCatalogueLines(collection).size(), rows[c]) << c;
    }
}

TEST(AppreciationTables, EveryRowHasItsOwnDocument)
{
    for (int c = 0; c < kAppreciationCount; ++c) {
        const auto collection = static_cast<Appreciation>(c);
        QStringList documents;
        for (int row = 0; row < appreciationRowCount(collection); ++row)
            documents << appreciationDocument(collection, row).toLower();
        documents.removeDuplicates();
        EXPECT_EQ(documents.size(), appreciationRowCount(collection)) << c;
    }
}

// --- Author searches of 唐诗鉴赏 and 宋词鉴赏 -------------------------------------------------

QString repeatedSongName() { return authorKey(Appreciation::Song, 100); }

struct SearchCase {
    const char* name;
    QString typed;
    int tangRow; // -1: not found
    int songRow;
};

class AuthorSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(AuthorSearch, FindsTheFirstEqualKeyOnly)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(findTangAuthor(c.typed), c.tangRow);
    EXPECT_EQ(findSongAuthor(c.typed), c.songRow);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, AuthorSearch,
    testing::Values(SearchCase{"EmptyBox", QString(), -1, -1},
                    SearchCase{"BlanksOnly", QStringLiteral("  "), -1, -1},
                    SearchCase{"TangPoet", QStringLiteral("李白"), 3, -1},
                    SearchCase{"LeadingBlank", QStringLiteral(" 李白"), -1, -1},
                    SearchCase{"TrailingBlank", QStringLiteral("李白 "), -1, -1},
                    SearchCase{"IdeographicBlank", QStringLiteral("李白\u3000"), -1, -1},
                    SearchCase{"SurnameAlone", QStringLiteral("李"), -1, -1},
                    SearchCase{"ExtraCharacter", QStringLiteral("李白白"), -1, -1},
                    SearchCase{"RepeatedSongNameFindsRow100", repeatedSongName(), -1, 100}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(AuthorSearchTables, SongOnlyNameIsNotFoundInTheTangTable)
{
    EXPECT_GE(findSongAuthor(QStringLiteral("辛弃疾")), 0);
    EXPECT_EQ(findTangAuthor(QStringLiteral("辛弃疾")), -1);
    EXPECT_GE(findTangAuthor(QStringLiteral("花蕊夫人徐氏")), 0);
    EXPECT_EQ(findSongAuthor(QStringLiteral("花蕊夫人徐氏")), -1);
}

TEST(AuthorSearchTables, EveryKeyFindsItsOwnRowExceptTheRepeatedName)
{
    for (int p = 0; p < 190; ++p) EXPECT_EQ(findTangAuthor(authorKey(Appreciation::Tang, p)), p) << p;
    for (int p = 0; p < 285; ++p) {
        const int expected = p == 120 ? 100 : p;
        EXPECT_EQ(findSongAuthor(authorKey(Appreciation::Song, p)), expected) << p;
    }
}

TEST(AuthorSearchTables, MessagesOfBothCollections)
{
    EXPECT_EQ(authorSearchEmptyMessage(), QStringLiteral("请输入查找作者的姓名"));
    EXPECT_EQ(authorSearchNotFoundMessage(Appreciation::Tang), QStringLiteral("您所输入的作者没有在唐诗鉴赏中收录！"));
    EXPECT_EQ(authorSearchNotFoundMessage(Appreciation::Song), QStringLiteral("您所输入的作者没有在宋词鉴赏中收藏！"));
}

// --- The collection tree of 名家文集 ---------------------------------------------------------

QString titleAt(int row) { return QString::fromUtf8(collectionRows()[row].title); }

std::vector<QString> titles(const std::vector<int>& rows)
{
    std::vector<QString> out;
    for (int r : rows) out.push_back(titleAt(r));
    return out;
}

// The k-th (from 1) collection of an era.
QString nthOf(const char* era, int k)
{
    for (const CollectionRow& row : collectionRows())
        if (QString::fromUtf8(row.era) == QString::fromUtf8(era) && --k == 0) return QString::fromUtf8(row.title);
    return QString();
}

QString authorOf(const QString& title)
{
    for (const CollectionRow& row : collectionRows())
        if (QString::fromUtf8(row.title) == title) return QString::fromUtf8(row.author);
    return QString();
}

TEST(CollectionTree, ErasAndTheirCollections)
{
    const QStringList eras = {"先秦", "汉代", "三国", "两晋", "南北朝", "隋代", "唐代",
                              "五代", "宋代", "元代", "明代", "清代", "现代"};
    const int sizes[] = {8, 22, 15, 19, 16, 1, 55, 3, 49, 29, 5, 19, 19};
    ASSERT_EQ(collectionEras(), eras);
    for (int e = 0; e < eras.size(); ++e) {
        int n = 0;
        for (const CollectionRow& row : collectionRows()) n += QString::fromUtf8(row.era) == eras[e];
        EXPECT_EQ(n, sizes[e]) << eras[e].toStdString();
    }
    QStringList nodes = eras;
    for (const CollectionRow& row : collectionRows()) nodes << QString::fromUtf8(row.title);
    EXPECT_EQ(nodes.size(), 273);
    nodes.removeDuplicates();
    EXPECT_EQ(nodes.size(), 273) << "two nodes with one text";
}

TEST(CollectionTree, DocumentOfANode)
{
    const std::vector<int> rows = collectionsTitled(QStringLiteral("诗经·国风"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(collectionDocument(collectionRows()[rows[0]]), QStringLiteral("data\\名家文集\\先秦\\诗经·国风.txt"));
    EXPECT_TRUE(collectionsTitled(QStringLiteral("唐代")).empty()) << "an era node has no collection";
}

struct KeyCase {
    const char* name;
    QString typed;
    std::vector<QString> shown; // in the order they are shown; the last one stays
};

class CollectionSearch : public testing::TestWithParam<KeyCase> {};

TEST_P(CollectionSearch, ShowsEveryCollectionWithAnEqualKey)
{
    EXPECT_EQ(titles(collectionsKeyed(GetParam().typed)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CollectionSearch,
    testing::Values(
        KeyCase{"PartOfTheBookOfSongs", QStringLiteral("国风"), {QStringLiteral("诗经·国风")}},
        KeyCase{"FullBookOfSongsTitleIsNoKey", QStringLiteral("诗经·国风"), {}},
        KeyCase{"WholeTitleKeys", QStringLiteral("古诗十九首"), {QStringLiteral("古诗十九首")}},
        KeyCase{"BalladOfMulan", QStringLiteral("木兰辞"), {QStringLiteral("木兰辞")}},
        KeyCase{"NameOnlyTitleOfPreQin7", nthOf("先秦", 7), {nthOf("先秦", 7)}},
        KeyCase{"NameOnlyTitleOfPreQin8", nthOf("先秦", 8), {nthOf("先秦", 8)}},
        KeyCase{"AuthorOfACollection", QStringLiteral("李白"), {QStringLiteral("李白诗全集")}},
        KeyCase{"TitleWithItsCollectionWord", QStringLiteral("李白诗全集"), {}},
        KeyCase{"LeadingBlank", QStringLiteral(" 李白"), {}},
        KeyCase{"TrailingBlank", QStringLiteral("李白 "), {}},
        KeyCase{"EmptyBox", QString(), {}},
        KeyCase{"BareNameOfSong43", authorOf(nthOf("宋代", 43)), {}},
        KeyCase{"BareNameOfSong44", authorOf(nthOf("宋代", 44)), {}},
        KeyCase{"NameAndCiOfSong43", authorOf(nthOf("宋代", 43)) + QStringLiteral("词"), {nthOf("宋代", 43)}},
        KeyCase{"NameAndCiOfSong44", authorOf(nthOf("宋代", 44)) + QStringLiteral("词"), {nthOf("宋代", 44)}},
        KeyCase{"NameOfQing13FindsModern5", authorOf(nthOf("清代", 13)), {nthOf("现代", 5)}},
        KeyCase{"NameAndShiFindsQing13", authorOf(nthOf("清代", 13)) + QStringLiteral("诗"), {nthOf("清代", 13)}},
        KeyCase{"RepeatedKeyEndsWithModern8", authorOf(nthOf("现代", 4)), {nthOf("现代", 4), nthOf("现代", 8)}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(CollectionSearchTable, KeysFollowTheirKinds)
{
    QStringList titlesAndEras = collectionEras();
    for (const CollectionRow& row : collectionRows()) titlesAndEras << QString::fromUtf8(row.title);
    int repeated = 0;
    for (const CollectionRow& row : collectionRows()) {
        const QString key = QString::fromUtf8(row.key);
        const QString title = QString::fromUtf8(row.title);
        SCOPED_TRACE(title.toStdString());
        EXPECT_GE(key.size(), 1);
        EXPECT_LE(key.size(), 5);
        for (QChar ch : key) EXPECT_TRUE(ch.script() == QChar::Script_Han) << key.toStdString();
        EXPECT_TRUE(key == title || !titlesAndEras.contains(key)) << "a key that is another node's text";
        repeated += collectionsKeyed(key).size() > 1;
    }
    EXPECT_EQ(repeated, 2) << "one key, on two rows";
}

} // namespace
