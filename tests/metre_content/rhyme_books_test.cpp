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
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupCharacters(c.path).contains(QString::fromUtf8(c.character)), c.listed) << c.path << " " << c.character;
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
