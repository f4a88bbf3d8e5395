// The window as a person finds it: sections and their tabs, what the layout shows before any
// restore, the fold button of the pattern frame, small screens and the pattern views' lines.
#include "form1_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

class MainWindowLayout : public harness::UiTest {};

TEST_F(MainWindowLayout, TwelveSectionsInPageOrderTwoWithoutTabs)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    QStringList captions;
    for (ui::TabSheet* page : f->suiPageControl1->pages()) captions << page->caption();
    EXPECT_EQ(captions, (QStringList{"诗词创作", "我的作品", "学术理论", "诗文鉴赏", "中华散文", "中华文库", "成语词典",
                                     "小说时代", "常用典故", "名家文集", "常用信息", "动态链接"}));
    EXPECT_EQ(f->caption(), QStringLiteral("Velmora 6.2"));
    for (ui::TabSheet* page : f->suiPageControl1->pages())
        EXPECT_EQ(page->tabVisible(), page != f->suiTabSheet7 && page != f->suiTabSheet9);
    EXPECT_FALSE(f->suiRadioGroup1->visible());
    EXPECT_FALSE(f->suiPanel43->visible()); // memo10 and its toolbar are never shown
    EXPECT_EQ(f->suiRadioGroup1->items().at(5), QStringLiteral("名著导读"));
}

TEST_F(MainWindowLayout, FoldedPatternFrameKeepsTheHeightSetMeanwhile)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    auto* fold = f->suiPanel2->widget()->findChild<QToolButton*>();
    ASSERT_NE(fold, nullptr);
    fold->click();
    const int foldedHeight = f->suiPanel2->widget()->maximumHeight();
    EXPECT_LT(foldedHeight, 30);
    f->setPatternFrameHeight(268);
    EXPECT_EQ(f->suiPanel2->widget()->maximumHeight(), foldedHeight);
    EXPECT_EQ(f->patternFrameHeight(), 268);
    fold->click();
    EXPECT_EQ(f->suiPanel2->widget()->maximumHeight(), 268);
}



TEST_F(MainWindowLayout, EveryStartSectionItemShowsItsPage)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    const QList<ui::TabSheet*> byItem = {f->suiTabSheet1, f->suiTabSheet2,  f->suiTabSheet3,  f->suiTabSheet6,
                                         f->suiTabSheet7, f->suiTabSheet8,  f->suiTabSheet9,  f->suiTabSheet10,
                                         f->suiTabSheet11, f->suiTabSheet4, f->suiTabSheet5, f->suiTabSheet12};
    for (int item = 11; item >= 0; --item) {
        f->suiRadioGroup1->setItemIndex(item);
        EXPECT_EQ(f->suiPageControl1->activePage(), byItem[item]) << item;
    }
}



// On a 1024 x 768 screen (a title bar of about 30 pixels taken) and on 1280 x 800, every
// section fits the window and every button, box and tab a section shows lies whole inside it.
TEST_F(MainWindowLayout, EverySectionFitsSmallScreensWithEveryButtonReachable)
{
    harness::WorkFolder wf;
    wf.copyTree(QStringLiteral(VELMORA_DIST));
    auto f = openMainWindow(wf);
    for (const QSize client : {QSize(1024, 738), QSize(1280, 770)}) {
        SCOPED_TRACE(client.width());
        const QSize least = f->widget()->minimumSizeHint();
        EXPECT_LE(least.width(), client.width());
        EXPECT_LE(least.height(), client.height());
        f->widget()->resize(client);
        f->show();
        for (ui::TabSheet* page : f->suiPageControl1->pages()) {
            if (!page->tabVisible()) continue;
            f->suiPageControl1->setActivePage(page);
            QApplication::processEvents();
            const QRect window = f->widget()->rect();
            QStringList outside;
            for (QWidget* w : page->widget()->findChildren<QWidget*>()) {
                if (!w->isVisible() || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w))) continue;
                const QRect at(w->mapTo(f->widget(), QPoint(0, 0)), w->size());
                if (!window.contains(at)) outside << w->objectName() + '/' + w->metaObject()->className();
            }
            EXPECT_EQ(outside, QStringList()) << page->caption().toStdString();
        }
        const QRect tabs(f->suiPageControl1->widget()->findChild<QTabBar*>()->geometry());
        EXPECT_LE(tabs.right(), client.width());
    }
}



// At the pattern frame's first-run height of 144 (and the metre panel's 104) on a 1366 x 768
// screen, a pattern tab shows four lines of a 12-point document whole (the title, the author,
// the blank line and the first line of an example poem), and the metre panel three.
TEST_F(MainWindowLayout, PatternViewsShowTheirLinesWhole)
{
    harness::WorkFolder wf;
    wf.copyTree(QStringLiteral(VELMORA_DIST));
    auto f = openMainWindow(wf);
    f->widget()->resize(1366, 738);
    f->show();
    ASSERT_EQ(f->patternFrameHeight(), 144);
    const auto lines = [](int n) {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\pard\\f0\\fs24 ";
        for (int i = 0; i < n; ++i) rtf += "\\'b4\\'ba\\'c3\\'df\\'b2\\'bb\\'be\\'f5\\'cf\\'fe\\par\r\n"; // 春眠不觉晓
        return rtf + "}";
    };
    const struct {
        ui::RichEdit* view;
        int lines;
    } cases[] = {{f->RichEdit1, 4}, {f->RichEdit2, 4}, {f->RichEdit7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view->name().toStdString());
        c.view->loadFromBytes(lines(c.lines));
        QApplication::processEvents();
        ui::TabControl* tabs = f->suiTabControl3;
        if (c.view == f->RichEdit2) tabs->setTabIndex(1);
        QApplication::processEvents();
        const double needed = c.view->editor()->document()->size().height();
        EXPECT_GT(needed, 0);
        EXPECT_LE(needed, c.view->editor()->viewport()->height());
    }
    // The favourite's title in the same place shows its one line whole.
    f->suiComboBox1->setItemIndex(6);
    f->suiComboBox1Change();
    f->edit1->setText(QStringLiteral("春晓"));
    QApplication::processEvents();
    QPlainTextEdit* title = f->edit1->editor();
    EXPECT_GE(title->viewport()->height(), title->fontMetrics().height() + 2 * int(title->document()->documentMargin()));
}

} // namespace
