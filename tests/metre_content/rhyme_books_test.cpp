// The shipped rhyme books as a poet looks things up in them: every group of 平水韵 and 词韵
// lists its characters, each once, and the full texts the metre assistant opens are there.
#include "metre/tables/rhyme_books.h"
#include "tests/metre_content/shipped_text.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace metre;

namespace {

struct BookCase {
    RhymeBookId book;
    const char* name;
    int documents;
};

class ShippedRhymeBook : public testing::TestWithParam<BookCase> {};

TEST_P(ShippedRhymeBook, EveryGroupListsItsCharactersOnce)
{
    const RhymeBook& book = rhymeBook(GetParam().book);
    int documents = 0;
    for (const RhymeGroup& group : book.groups) {
        for (const QString& path : rhymeDocumentPaths(book, group)) {
            SCOPED_TRACE(path.toStdString());
            ++documents;
            const QString text = shipped::documentText(path);
            ASSERT_FALSE(text.isNull());
            EXPECT_FALSE(text.contains(QStringLiteral("尚未收录"))) << "still a placeholder";
            const QStringList chars = shipped::rhymeCharacters(text);
            EXPECT_FALSE(chars.isEmpty());
            QSet<QString> seen;
            for (const QString& c : chars) seen.insert(c);
            EXPECT_EQ(seen.size(), chars.size()) << "a character listed twice in one group";
        }
    }
    EXPECT_EQ(documents, GetParam().documents);
}

INSTANTIATE_TEST_SUITE_P(Books, ShippedRhymeBook,
                         testing::Values(BookCase{RhymeBookId::Pingshui, "Pingshui", 108},
                                         BookCase{RhymeBookId::Ci, "Ci", 33}),
                         [](const testing::TestParamInfo<BookCase>& info) { return std::string(info.param.name); });

QStringList groupCharacters(const char* path) { return shipped::rhymeCharacters(shipped::documentText(QString::fromUtf8(path))); }

} // namespace

TEST(ShippedRhymeBooks, CharactersStandInTheirOwnGroups)
{
    struct Case {
        const char* path;
        const char* character;
        bool listed;
    } const cases[] = {
        {"data\\平水韵\\11.rtf", "蘋", true},  // 白蘋, 十一真
        {"data\\平水韵\\11.rtf", "苹", false}, // píng belongs to 八庚
        {"data\\平水韵\\23.rtf", "苹", true},
        {"data\\词韵\\06.rtf", "蘋", true},
        {"data\\平水韵\\33.rtf", "讲", true}, // 三讲, missing from the open table
        {"data\\平水韵\\01.rtf", "中", true},  // 一东 and 一送: listed in both
        {"data\\平水韵\\60.rtf", "中", true},
        {"data\\平水韵\\108.rtf", "中", true}, // and among those that read either tone
        {"data\\平水韵\\108.rtf", "东", false},
        {"data\\词韵\\15.rtf", "屋", true},
        // Common characters the books once lacked, each in its group of the 广韵.
        {"data\\平水韵\\08.rtf", "啼", true}, {"data\\平水韵\\08.rtf", "溪", true},
        {"data\\平水韵\\08.rtf", "犁", true}, {"data\\平水韵\\27.rtf", "沉", true},
        {"data\\平水韵\\07.rtf", "炉", true}, {"data\\平水韵\\16.rtf", "燃", true},
        {"data\\平水韵\\01.rtf", "葱", true}, {"data\\平水韵\\22.rtf", "昂", true},
        {"data\\平水韵\\22.rtf", "糖", true}, {"data\\平水韵\\02.rtf", "疼", true},
        {"data\\平水韵\\13.rtf", "樽", true}, {"data\\平水韵\\76.rtf", "遍", true},
        {"data\\平水韵\\100.rtf", "迹", true}, {"data\\平水韵\\49.rtf", "扫", true},
        {"data\\平水韵\\95.rtf", "袜", true}, {"data\\平水韵\\10.rtf", "腮", true},
        {"data\\平水韵\\14.rtf", "韩", true}, {"data\\平水韵\\14.rtf", "鞍", true}, // 广韵: 𩏑, 鞌
        {"data\\词韵\\04.rtf", "余", true}, {"data\\词韵\\12.rtf", "忧", true},
        {"data\\词韵\\07.rtf", "玄", true}, {"data\\词韵\\11.rtf", "评", true},
        {"data\\词韵\\11.rtf", "刑", true}, {"data\\词韵\\11.rtf", "宏", true},
        {"data\\词韵\\03a.rtf", "砌", true}, {"data\\词韵\\04a.rtf", "屡", true},
        // Readings the 广韵 does not have.
        {"data\\平水韵\\34.rtf", "花", false}, {"data\\平水韵\\103.rtf", "龙", false},
        {"data\\平水韵\\86.rtf", "醅", false}, {"data\\平水韵\\37.rtf", "即", false},
        {"data\\平水韵\\58.rtf", "即", false}, {"data\\平水韵\\81.rtf", "即", false},
        {"data\\平水韵\\97.rtf", "北", false}, {"data\\平水韵\\97.rtf", "耻", false},
        {"data\\平水韵\\43.rtf", "仙", false}, {"data\\平水韵\\108.rtf", "花", false},
        // One simplified character for traditional ones of different rhymes: under each.
        {"data\\平水韵\\14.rtf", "干", true},  // 干, 乾 (gān)
        {"data\\平水韵\\74.rtf", "干", true},  // 幹
        {"data\\平水韵\\16.rtf", "乾", true},  // qián
        {"data\\平水韵\\16.rtf", "干", false},
        {"data\\平水韵\\55.rtf", "后", true}, {"data\\平水韵\\85.rtf", "后", true}, // 後
        {"data\\平水韵\\10.rtf", "台", true}, {"data\\平水韵\\04.rtf", "台", true}, // 臺, 台 (yí)
        {"data\\平水韵\\12.rtf", "云", true}, {"data\\平水韵\\06.rtf", "余", true},
        {"data\\平水韵\\95.rtf", "发", true},
        {"data\\平水韵\\108.rtf", "看", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupCharacters(c.path).contains(QString::fromUtf8(c.character)), c.listed) << c.path << " " << c.character;
}

TEST(ShippedRhymeBooks, CommonCharactersComeFirstAndTwoReadingsCarryTheirGlosses)
{
    // 八齐 lists its common characters before the rare ones of the 广韵.
    const QStringList chars = groupCharacters("data\\平水韵\\08.rtf");
    const qsizetype rare = chars.indexOf(QStringLiteral("鼙"));
    ASSERT_GE(rare, 0);
    for (const char* common : {"啼", "溪", "西", "鸡", "低"})
        EXPECT_LT(chars.indexOf(QString::fromUtf8(common)), rare) << common;
    // 看 reads 平 (to look at) and 去: both groups say so, with the 广韵's sense.
    for (const char* path : {"data\\平水韵\\14.rtf", "data\\平水韵\\108.rtf"})
        EXPECT_TRUE(shipped::documentText(QString::fromUtf8(path)).contains(QStringLiteral("视也"))) << path;
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\74.rtf").contains(QStringLiteral("看〔上平声十四寒 视也〕")));
}

TEST(ShippedRhymeBooks, DocumentsUseTheStandardGroupNames)
{
    // The menu says "[上声]七雨"; the document names the group as the rhyme books do.
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\37.rtf").startsWith(QStringLiteral("[上声]七雨（即上声七麌）")));
    EXPECT_TRUE(shipped::documentText("data\\平水韵\\63.rtf").startsWith(QStringLiteral("[去声]四置（即去声四寘）")));
    for (const char* path : {"data\\词韵\\03a.rtf", "data\\词韵\\04a.rtf", "data\\词韵\\10a.rtf", "data\\词韵\\14a.rtf"}) {
        const QString text = shipped::documentText(QString::fromUtf8(path));
        for (const char* wrong : {"四置", "七雨", "二十二驾", "二十九槛"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << path << " " << wrong;
    }
    EXPECT_TRUE(shipped::documentText("data\\词韵\\04a.rtf").contains(QStringLiteral("七麌")));
}

TEST(ShippedRhymeBooks, TheAssistantOpensFullTextsWhereTheBooksAreAtHand)
{
    struct Case {
        const char* path;
        const char* mustContain;
        bool full;
    } const cases[] = {
        {"data\\诗词常识\\平水韵部.txt", "[上声]三讲", true},
        {"data\\诗词常识\\词韵简编.txt", "第十九部", true},
        {"data\\诗词常识\\中华新韵.txt", "十四姑", true},
        {"data\\诗词常识\\诗韵新编.txt", "诗韵新编", false},
        {"data\\诗词常识\\红袖曲韵.txt", "红袖曲韵", false},
    };
    for (const Case& c : cases) {
        const QString text = shipped::plainText(QString::fromUtf8(c.path));
        ASSERT_FALSE(text.isNull()) << c.path;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.mustContain))) << c.path;
        EXPECT_EQ(!text.contains(QStringLiteral("尚未收录")), c.full) << c.path;
    }
}
