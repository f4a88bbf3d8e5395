// Find a ci pattern of 词谱 by its name, another name or a short form.
#include "assistant/tables/ci_search.h"
#include "tests/assistant/support.h"

#include <QApplication>
#include <set>

using namespace tonwick;
using assistant_test::TonwickTest;

namespace {
const QString kNotFound = "您所查找的词谱暂时没有收录，请与作者联系！";
}

TEST(CiSearchTable, EveryGroupNamesARowOfTheCiTableAndNoNameIsShared)
{
    const auto groups = searchGroups();
    ASSERT_EQ(groups.size(), 110u);
    std::set<QString> names;
    std::set<int> positions;
    int count = 0;
    for (const SearchGroup& g : groups) {
        EXPECT_EQ(patternDocument(Book::Ci, g.position), "data\\常用词谱\\格律\\" + tableText(g.tune) + ".rtf");
        positions.insert(g.position);
        for (const char* name : g.names) {
            if (!name) continue;
            EXPECT_TRUE(names.insert(tableText(name)).second) << name;
            ++count;
        }
    }
    EXPECT_EQ(positions.size(), 110u);
    EXPECT_EQ(count, 327 + 3); // 琐窗寒, 二郎神 and 少年游 are names too
    EXPECT_EQ(groups.front().position, 107);
}

TEST(CiSearchTable, EveryTuneIsFoundByItsOwnName)
{
    ASSERT_EQ(bookTable(Book::Ci).stems.size(), 110u);
    for (int p = 0; p < 110; ++p) {
        const QString tune = bookTable(Book::Ci).stems[p];
        const SearchGroup* g = findCiPattern(tune);
        ASSERT_NE(g, nullptr) << tune.toStdString();
        EXPECT_EQ(g->position, p);
    }
}

TEST(CiSearchTable, ComparesTheWholeTextExactly)
{
    struct Case {
        QString typed;
        int position; // -1: nothing found
    };
    const Case cases[] = {
        {"十六", 0},      {"安公子", 107},  {"河传", 106},     {"香", 65},       {"暗", 65},        {"蝶", 94},
        {"小阑干", 30},   {"锁窗寒", 61},   {"琐窗寒", 61},    {"沙", 12},       {"亭", 21},        {"浦", 44},
        {"金风玉露相逢曲", 98},             {"卷珠帘", 94},    {"", -1},         {" 十六", -1},     {"十六 ", -1},
        {"十六　", -1},   {"琐寒窗", -1},   {"十六字", -1},    {"二郎神", 108},  {"少年游", 109},
    };
    for (const Case& c : cases) {
        const SearchGroup* g = findCiPattern(c.typed);
        EXPECT_EQ(g ? g->position : -1, c.position) << "\"" << c.typed.toStdString() << "\"";
    }
}

TEST_F(TonwickTest, FindingShowsThePatternAndSelectsItsEntryWithoutLoadingTwice)
{
    writeBook(Book::Ci, 110);
    struct Case {
        QString typed;
        int position;
    };
    const Case cases[] = {{"十六", 0}, {"安公子", 107}, {"香", 65}, {"小阑干", 30}, {"琐窗寒", 61}, {"二郎神", 108}, {"少年游", 109}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto form = start();
        form->zong->setActivePage(form->suiTabSheet3);
        int loads = 0;
        form->c3->onChange = [&] { ++loads; };
        form->Edit3->setText(c.typed);
        form->suiButton1->click();
        EXPECT_EQ(form->c3->itemIndex(), c.position);
        EXPECT_EQ(TonwickTest::shown(form->RichEdit3), patternDocument(Book::Ci, c.position));
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(form->Edit3->text(), c.typed);
        EXPECT_EQ(form->zong->activePage(), form->suiTabSheet3);
        EXPECT_TRUE(messages().texts().isEmpty());
    }
}

TEST_F(TonwickTest, NoEqualNameShowsTheMessageAndChangesNothing)
{
    for (const QString& typed : {QString(), QString(" 十六"), QString("十六 "), QString("眼儿")}) {
        SCOPED_TRACE(typed.toStdString());
        harness::installFakes();
        auto form = start();
        form->Edit3->setText(typed);
        form->suiButton1->click();
        EXPECT_EQ(messages().texts(), QStringList{kNotFound});
        EXPECT_EQ(messages().requests.at(0).caption, ui::applicationTitle());
        EXPECT_EQ(form->c3->itemIndex(), 0);
        EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "词谱视图：上回留下的文字");
    }
}

TEST_F(TonwickTest, AMissingDocumentLeavesPaneAndSelectionAsTheyWere)
{
    auto form = start();
    form->Edit3->setText("忆江南"); // the fixture lists it but ships no document for it
    form->suiButton1->click();
    EXPECT_EQ(messages().texts(), QStringList{"Cannot open file data\\常用词谱\\格律\\忆江南.rtf."});
    EXPECT_EQ(form->c3->itemIndex(), 0);
    EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "词谱视图：上回留下的文字");
}

TEST_F(TonwickTest, EnterInTheSearchBoxSearchesAndMovesTheFocusOn)
{
    auto form = start();
    form->show();
    form->zong->setActivePage(form->suiTabSheet3);
    form->Edit3->setFocus();
    form->Edit3->setText("十六字令");
    form->Edit3->pressEnter();
    EXPECT_EQ(form->c3->itemIndex(), 0);
    EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "十六字令的格律");
    EXPECT_NE(form->widget()->focusWidget(), form->Edit3->widget());
    EXPECT_NE(form->widget()->focusWidget(), nullptr);
    EXPECT_EQ(form->Edit3->hint(), "查找词谱");
}
