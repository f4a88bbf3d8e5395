// The panes' context menu: edit commands, the five rhyme books, the about box.
#include "assistant/about_box.h"
#include "tests/assistant/support.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

using namespace tonwick;
using assistant_test::TonwickTest;

TEST_F(TonwickTest, TheMenuOfThePanesListsItsItemsInOrder)
{
    auto form = start();
    QStringList captions;
    for (QAction* a : form->PopupMenu1->menu()->actions()) captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"剪切(&X)", "复制(&C)", "粘贴(&V)", "-", "查看平水韵(&P)", "查看诗韵新编(&S)",
                                     "查看词韵简编(&J)", "查看红袖曲韵(&H)", "查看中华新韵(&Z)", "-", "关于(&A)"}));
    for (ui::RichEdit* pane : {form->RichEdit1, form->RichEdit2, form->RichEdit3, form->RichEdit4}) {
        EXPECT_EQ(pane->widget()->contextMenuPolicy(), Qt::CustomContextMenu);
        EXPECT_EQ(pane->hint(), "○平声 ●仄声  ⊙◎可平可仄 △押平韵 ▲押仄韵");
    }
    for (ui::Control* other : {static_cast<ui::Control*>(form->Edit3), static_cast<ui::Control*>(form->c3)})
        EXPECT_NE(other->widget()->contextMenuPolicy(), Qt::CustomContextMenu);
    for (ui::Label* legend : form->legends) EXPECT_EQ(legend->caption(), "○平 ●仄 ◎平仄 △平韵 ▲仄韵");
}

TEST_F(TonwickTest, EachRhymeBookItemOpensAReadableCopyOfItsOwnFile)
{
    const QString books[] = {"平水韵部", "诗韵新编", "词韵简编", "红袖曲韵", "中华新韵"};
    for (const QString& book : books) writeText("data\\诗词常识\\" + book + ".txt", book + "\n一东 二冬 三江\n");
    auto form = start();
    ui::MenuItem* items[] = {form->N3, form->O1, form->O2, form->O3, form->O4};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(books[i].toStdString());
        items[i]->click();
        ASSERT_EQ(harness::fakes().shell->opened.size(), i + 1);
        const QString opened = harness::fakes().shell->opened.last();
        EXPECT_EQ(QFileInfo(opened).fileName(), books[i] + ".txt");
        EXPECT_FALSE(opened.startsWith(wf.path())); // the shipped file itself is never handed out
        QFile copy(opened);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(copy.readAll()), books[i] + "\n一东 二冬 三江\n");
    }
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(TonwickTest, AMissingRhymeBookIsShownAndNothingIsOpened)
{
    auto form = start();
    form->O2->click();
    EXPECT_EQ(messages().texts(), QStringList{"Cannot open file data\\诗词常识\\词韵简编.txt."});
    EXPECT_TRUE(harness::fakes().shell->opened.isEmpty());
}

// Where the desktop finds no program for text files, the hand-over shows nothing by itself.
TEST_F(TonwickTest, ARhymeBookNoProgramOpensIsSaid)
{
    writeText("data\\诗词常识\\平水韵部.txt", "平水韵\n一东\n");
    harness::fakes().shell->handOverFails = true;
    auto form = start();
    form->N3->click();
    EXPECT_EQ(messages().texts(),
              QStringList{"没有打开“平水韵部.txt”：桌面找不到能打开文本文件的程序，或那个程序没能打开它。"});
}

// Shift+F10 brings the menu up over the focused pane, as the Menu key does (the window system
// turns that key into the request itself).
TEST_F(TonwickTest, ShiftF10OpensTheMenuOfTheFocusedPane)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->widget()));
    for (ui::RichEdit* pane : {form->RichEdit4, form->RichEdit1}) {
        SCOPED_TRACE(pane->name().toStdString());
        form->zong->setActivePage(form->zong->pages().at(pane == form->RichEdit1 ? 0 : 3));
        pane->editor()->setFocus();
        QTest::keyClick(form->widget()->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = form->PopupMenu1->menu();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        const QRect shown(pane->editor()->mapToGlobal(QPoint()), pane->editor()->size());
        EXPECT_TRUE(shown.contains(menu->pos())) << "at the pane's text cursor";
        menu->hide();
    }
}

TEST_F(TonwickTest, CopyAndPasteActOnTheFocusedPane)
{
    auto form = start();
    form->show();
    form->RichEdit2->setFocus();
    form->RichEdit2->selectAll();
    form->N1->click();
    EXPECT_EQ(harness::fakes().clipboard->text().trimmed(), "诗谱视图：上回留下的文字");
    form->RichEdit4->setFocus();
    form->RichEdit4->selectAll();
    form->Paste1->click();
    EXPECT_EQ(TonwickTest::shown(form->RichEdit4), "诗谱视图：上回留下的文字");
    form->Cut1->click(); // nothing selected after the paste: nothing is cut
    EXPECT_EQ(TonwickTest::shown(form->RichEdit4), "诗谱视图：上回留下的文字");
}

TEST_F(TonwickTest, TheAboutBoxIsAFreshModalBoxEachTime)
{
    auto form = start();
    QList<ui::Form*> shown;
    QStringList captions;
    ui::services().setModalResponder([&](ui::Form& box) {
        shown << &box;
        captions << box.caption();
        EXPECT_EQ(box.widget()->size(), QSize(290, 298));
        EXPECT_TRUE(box.widget()->windowFlags() & Qt::FramelessWindowHint);
        auto& about = static_cast<TForm12&>(box);
        EXPECT_EQ(about.suiButton1->caption(), "确定");
        about.suiButton1->click();
    });
    form->A1->click();
    form->A1->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(captions, (QStringList{"Tonwick", "Tonwick"})); // what the window system shows for it
    EXPECT_TRUE(messages().texts().isEmpty());
}

// The web link opens the description shipped in the working folder; the mail line names no
// mailbox and opens nothing. No line shows an address that would not answer.
TEST_F(TonwickTest, TheWebLinkOpensTheShippedPageAndTheMailLineNothing)
{
    TForm12 about;
    about.Label14->onClick();
    about.suiURLLabel1->click();
    ASSERT_EQ(harness::fakes().shell->opened.size(), 1);
    const QUrl page(harness::fakes().shell->opened.first());
    EXPECT_TRUE(page.isLocalFile());
    EXPECT_TRUE(page.toLocalFile().endsWith(QStringLiteral("/data/网页/news.htm"))) << page.toLocalFile().toStdString();
    for (ui::Label* line : {about.Label5, about.Label6, about.Label14})
        EXPECT_FALSE(line->caption().contains(QLatin1Char('.'))) << line->name().toStdString();
}
