// The works-list, clearing and category-name dialogs.
#include "tests/writing/writing_support.h"
#include "writing/works_dialogs.h"

namespace {

class WorksDialogs : public WritingTest {
protected:
    // Edits the pane of `category` in the works-list dialog and presses 确定.
    void editList(int category, const QString& paneText)
    {
        respond<TForm5>([&](TForm5& d) {
            d.panes()[category - 1]->setText(paneText);
            d.suiButton1->click();
        });
        TForm5 dialog(*form, shown);
        dialog.showModal();
    }
};

TEST_F(WorksDialogs, AfterDeletingAMiddleTitleEveryLaterTitleShowsItsOwnWork)
{
    fillCategory(1, {"A", "B", "C", "D"});
    editList(1, "A\nC\nD\n");
    EXPECT_EQ(form->suiListBox2->items(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(read("data\\作品\\zuopin1.dat"), "A\r\nC\r\nD\r\n");
    const QStringList expected = {"A", "C", "D"};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(works::showWork(*form, 1, p));
        EXPECT_EQ(form->edit2->text(), expected[p]);
        EXPECT_EQ(form->RichEdit10->plainText(), expected[p]);
    }
    EXPECT_FALSE(exists("data\\作品\\1\\内容\\04.rtf")); // the deleted work's content went with it
}

TEST_F(WorksDialogs, OpensOnTheMainWindowsCategoryWithEveryListAsText)
{
    fillCategory(1, {"A"});
    fillCategory(4, {"x", "y"});
    form->sz->setItemIndex(3);
    respond<TForm5>([&](TForm5& d) {
        EXPECT_EQ(d.sz->itemIndex(), 3);
        EXPECT_EQ(d.suilistbox5->text(), "x\ny\n");
        EXPECT_EQ(d.suilistbox2->text(), "A\n");
        EXPECT_TRUE(d.suilistbox5->visible());
        EXPECT_FALSE(d.suilistbox2->visible());
        d.sz->pick(0);
        EXPECT_TRUE(d.suilistbox2->visible());
        d.suiButton2->click();
    });
    TForm5 dialog(*form, shown);
    dialog.showModal();
}

TEST_F(WorksDialogs, CancelWritesNothingAndApplyWritesAllEightLists)
{
    fillCategory(2, {"A", "B"});
    respond<TForm5>([&](TForm5& d) {
        d.suilistbox3->setText("B\n");
        d.suiButton2->click();
    });
    {
        TForm5 dialog(*form, shown);
        dialog.showModal();
    }
    EXPECT_EQ(form->suiListBox3->items(), (QStringList{"A", "B"}));
    EXPECT_EQ(read("data\\作品\\zuopin2.dat"), "A\r\nB\r\n");

    wf.write("data\\作品\\zuopin7.dat", "stale\r\n"); // a list file out of step with its list
    editList(2, "B");
    EXPECT_EQ(read("data\\作品\\zuopin2.dat"), "B"); // the pane's text as it stands
    EXPECT_EQ(read("data\\作品\\zuopin7.dat"), "");
    EXPECT_EQ(read("data\\作品\\2\\内容\\01.rtf"), "{\\rtf1\\ansi B}");
}

TEST_F(WorksDialogs, TheShownWorkFollowsItsTitleOrIsForgottenWithIt)
{
    fillCategory(1, {"A", "B", "C"});
    shown = {1, 2};
    editList(1, "C\nA\n");
    EXPECT_EQ(shown.position, 0);
    editList(1, "A\n");
    EXPECT_FALSE(shown.known());
}

TEST_F(WorksDialogs, ClearingTheCurrentCategoryDeletesItsWorksOnly)
{
    fillCategory(1, {"A"});
    fillCategory(2, {"B", "C"});
    form->sz->setItemIndex(1);
    form->edit2->setText("shown");
    respond<TForm9>([](TForm9& d) {
        EXPECT_EQ(d.caption(), QStringLiteral("清除收藏"));
        d.suiButton1->click();
    });
    TForm9 dialog(*form, shown);
    dialog.showModal();
    EXPECT_EQ(form->suiListBox3->count(), 0);
    EXPECT_EQ(form->suiListBox2->count(), 1);
    EXPECT_EQ(form->edit2->text(), "");
    EXPECT_FALSE(exists("data\\作品\\2\\标题\\01.rtf"));
    EXPECT_TRUE(exists("data\\作品\\1\\标题\\01.rtf"));
    EXPECT_EQ(read("data\\作品\\zuopin2.dat"), "");
}

TEST_F(WorksDialogs, ClearingWithoutACategoryOrByCancelChangesNothing)
{
    fillCategory(1, {"A"});
    form->sz->setItemIndex(-1);
    respond<TForm9>([](TForm9& d) { d.suiButton1->click(); });
    TForm9(*form, shown).showModal();
    form->sz->setItemIndex(0);
    respond<TForm9>([](TForm9& d) { d.suiButton2->click(); });
    TForm9(*form, shown).showModal();
    EXPECT_EQ(form->suiListBox2->count(), 1);
    EXPECT_TRUE(exists("data\\作品\\1\\标题\\01.rtf"));
}

TEST_F(WorksDialogs, ClearingAllWorksEmptiesEveryCategory)
{
    fillCategory(1, {"A"});
    fillCategory(8, {"H"});
    respond<TForm10>([](TForm10& d) { d.suiButton1->click(); });
    TForm10(*form, shown).showModal();
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(works::titleList(*form, c)->count(), 0);
        EXPECT_EQ(read(QStringLiteral("data\\作品\\zuopin%1.dat").arg(c)), "");
    }
    EXPECT_FALSE(exists("data\\作品\\8\\内容\\01.rtf"));
}

TEST_F(WorksDialogs, CategoryNamesAreAtMostEightAndNeverEmpty)
{
    const struct {
        const char* what;
        QString text;
        QStringList message;
        bool accepted;
    } cases[] = {
        {"three names", "诗\n词\n曲\n", {}, true},
        {"eight names without a final line end", "1\n2\n3\n4\n5\n6\n7\n8", {}, true},
        {"nine names", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", {QStringLiteral("最多分8类，请删去多余的分类！")}, false},
        {"an empty name between others", "诗\n\n曲\n", {QStringLiteral("分类名称不能为空！")}, false},
        {"no name at all", "", {QStringLiteral("分类名称不能为空！")}, false},
    };
    const QStringList before = form->sz->items();
    const QByteArray fileBefore = read("tem\\22.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().requests.clear();
        form->sz->setItems(before);
        wf.write("tem\\22.dat", fileBefore);
        form->sz->setItemIndex(1);
        respond<TForm11>([&](TForm11& d) {
            d.FlatMemo1->setText(c.text);
            d.suiButton1->click();
        });
        TForm11(*form).showModal();
        EXPECT_EQ(messages().texts(), c.message);
        const QStringList names = c.accepted ? files::splitLines(c.text) : before;
        EXPECT_EQ(form->sz->items(), names);
        EXPECT_EQ(read("tem\\22.dat"), c.accepted ? files::listBytes(names) : fileBefore);
        EXPECT_EQ(form->sz->itemIndex(), 1); // the selection comes back, no list switch
    }
}

TEST_F(WorksDialogs, CategoryNamesDialogOpensWithTheNamesAndExitChangesNothing)
{
    form->sz->setItems({"甲", "乙"});
    form->sz->setItemIndex(1);
    respond<TForm11>([&](TForm11& d) {
        EXPECT_EQ(d.FlatMemo1->text(), QStringLiteral("甲\n乙"));
        d.FlatMemo1->setText("x");
        d.suiButton2->click();
    });
    TForm11(*form).showModal();
    EXPECT_EQ(form->sz->items(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
    EXPECT_EQ(form->sz->itemIndex(), 1);
}

} // namespace

#include "writing/draft_dialogs.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// Whether every line of a shown name pane lies whole in its viewport, with nothing to scroll.
bool allLinesShown(const ui::Viewer& pane)
{
    QPlainTextEdit* e = pane.editor();
    if (e->verticalScrollBar()->maximum() != 0) return false;
    const QTextBlock last = e->document()->lastBlock();
    const QRect lastLine = e->cursorRect(QTextCursor(last));
    return lastLine.bottom() < e->viewport()->height();
}

// 修改作品分类 and 修改创作区分类 show all eight names at once, without scrolling, at the
// pane's own font and double spacing.
TEST_F(WorksDialogs, BothNameDialogsShowAllEightNamesWithoutScrolling)
{
    const QStringList names{"诗", "词", "曲", "赋", "联", "文", "杂记", "新诗"};
    form->sz->setItems(names);
    TForm11 categories(*form);
    form->suiTabControl2->setTabs({"作品一", "作品二", "作品三", "作品四", "作品五", "作品六", "作品七", "作品八"});
    TForm15 drafts(*form->suiTabControl2);
    const std::pair<ui::Form*, ui::Viewer*> dialogs[] = {{&categories, categories.FlatMemo1},
                                                         {&drafts, drafts.flatmemo1}};
    for (const auto& [dialog, pane] : dialogs) {
        SCOPED_TRACE(dialog->caption().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->widget()));
        EXPECT_EQ(pane->text().split('\n').size(), 8);
        EXPECT_TRUE(allLinesShown(*pane)) << "viewport " << pane->editor()->viewport()->height() << " max " << pane->editor()->verticalScrollBar()->maximum();
        dialog->close();
    }
}

} // namespace
