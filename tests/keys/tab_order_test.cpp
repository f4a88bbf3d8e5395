// Tab on the shown windows of both programs, as a person presses it: the focus goes through
// the lists, boxes and panes of the shown section in the order a reader takes them in (top to
// bottom, side-by-side groups left to right, each group whole), passes every read-only pane
// on, comes back round, and the focused control carries a visible mark.
#include "tests/assistant/support.h"
#include "tests/shell/form1_support.h"
#include "writing/add_work_dialog.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

// The name a person's control goes by: its own, or that of the named control it is part of.
QString controlName(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p == w ? p->objectName() : p->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
    return QStringLiteral("(unnamed)");
}

// Presses Tab in `window` until the focus comes back to where it started; the names of the
// controls it went through on the way, in order.
QStringList pressTabRound(QWidget* window, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList seen;
    QList<QWidget*> reached{QApplication::focusWidget()};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (!now || reached.contains(now)) break;
        reached << now;
        seen << controlName(now);
    }
    return seen;
}

class TabOrder : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f->widget()));
    }
};

QTabBar* tabsOf(ui::Control* pages) { return pages->widget()->findChild<QTabBar*>(); }

// The focus mark is shown over the focused control's edge, in its window.
void expectMarked(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    const auto* mark = window->findChild<QWidget*>(QStringLiteral("focusMark"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(mark && mark->isVisible()) << "no focus mark on " << controlName(focus).toStdString();
    const QRect control(focus->mapTo(window, QPoint()), focus->size());
    EXPECT_TRUE(control.contains(mark->geometry()) && mark->geometry().contains(control.center()))
        << controlName(focus).toStdString();
}

struct Round {
    const char* name;
    std::function<void(TForm1&)> show;
    QStringList order; // after the section tabs, in the order a reader takes them in
};

// Each section's controls, as they stand on the screen of a first start: the toolbar's boxes,
// then the side panel (top to bottom), then the panes right of it, then a right-hand panel.
TEST_F(TabOrder, EachSectionIsReadInReadingOrderAndEveryStepIsMarked)
{
    const auto section = [](int index, int mode = -1) {
        return [index, mode](TForm1& f) {
            f.showSection(index);
            if (mode >= 0) f.showMode(mode);
        };
    };
    // The viewer toolbar's size box, spacing and water lines, then the viewer.
    const QString viewerBar = QStringLiteral("SpinEdit%1 %2 %3 %4 %5 %6");
    const auto viewer = [&](int spin, const char* radio, const char* memo) {
        const QString r = QString::fromLatin1(radio);
        return viewerBar.arg(spin).arg(r + '1', r + '2', r + '3', r + '4', QString::fromLatin1(memo)).split(' ');
    };
    const Round rounds[] = {
        {"composition_couplets", section(0, 0),
         QStringLiteral("m3 h1 MenuItem4 d1 suiComboBox1 suiListBox10 FlatEdit1 suiTabControl3 RichEdit1 FlatEdit2 RichEdit7 "
                        "suiTabControl2 r1 suiTabControl1 s1 yunbu suiRadioButton4 suiRadioButton5 suiRadioButton6 "
                        "suiRadioButton7 suiRadioButton8 suiRadioButton9").split(' ')},
        {"works", section(1),
         QStringLiteral("suiListBox2 m5 edit2 RichEdit10 RichEdit11 q1 q2 q3 q4 q5 q6 q7 q8 q9 q10 q11 q12 q13 q14").split(' ')},
        {"theory", section(2), QStringLiteral("suiComboBox2 suiTreeView3 SpinEdit2 n33 n38 n39 n44 memo2").split(' ')},
        {"appreciation", section(3), QStringList{"suiComboBox3", "ListBox1", "Edit5", "Edit4"} + viewer(1, "ra", "memo3")},
        {"prose", section(4), viewer(3, "rr", "memo4")},
        {"classics", section(5), QStringList{"suiTreeView4"} + viewer(7, "rrr", "memo8")},
        {"idioms", section(6), viewer(5, "rw", "memo6")},
        {"allusions", section(8), QStringList{"ListBox3"} + viewer(4, "rd", "memo5")},
        {"authors_collections", section(9), QStringList{"suiTreeView2", "Edit6"} + viewer(8, "rdd", "memo9")},
        {"common_information", section(10), QStringList{"ListBox6"} + viewer(6, "rddd", "memo7")},
        {"link_page", section(11), QStringList{"FlatEdit5"}},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        r.show(*f);
        QCoreApplication::processEvents();
        tabsOf(f->suiPageControl1)->setFocus(Qt::TabFocusReason);
        const QStringList forward = pressTabRound(f->widget());
        EXPECT_EQ(forward.join(' ').toStdString(), r.order.join(' ').toStdString());
        tabsOf(f->suiPageControl1)->setFocus(Qt::TabFocusReason);
        QStringList backward = pressTabRound(f->widget(), Qt::ShiftModifier);
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward.join(' ').toStdString(), r.order.join(' ').toStdString()) << "Shift+Tab goes the same way back";
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(f->widget()->windowHandle(), Qt::Key_Tab);
            expectMarked(f->widget());
        }
    }
}

// The add-work dialog, shown: title box, category box, content box, then its shown buttons
// from left to right; its formatting toolbar's buttons are no stops.
TEST_F(TabOrder, TheAddWorkDialogIsReadInReadingOrder)
{
    TForm3 dialog(*f, *f->shownWork);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.widget()));
    // as 添加作品 opens it: 确定 and 退出
    dialog.suiButton1->setVisible(false);
    dialog.suiButton3->setVisible(false);
    dialog.edit1->editor()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialog.edit1->editor(); }, 2000));
    const QStringList shownButtons{"suiButton4", "suiButton2"};
    const QStringList expected = QStringList{"sz", "RichEdit1"} + shownButtons + QStringList{"edit1"};
    QStringList round = pressTabRound(dialog.widget());
    round << controlName(QApplication::focusWidget());
    EXPECT_EQ(round.join(' ').toStdString(), expected.join(' ').toStdString());
    expectMarked(dialog.widget());
}

class TonwickTabOrder : public assistant_test::TonwickTest {};

// Tonwick: the book tabs, the list above the pane, the pane, the search box and its button
// under it where the book has one, and last the two options, which lie over the pages.
TEST_F(TonwickTabOrder, EachBookIsReadInReadingOrderAndEveryStepIsMarked)
{
    auto t = start();
    t->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t->widget()));
    const QStringList orders[] = {{"c1", "RichEdit1", "CheckBox2", "CheckBox1"},
                                  {"c2", "RichEdit2", "CheckBox2", "CheckBox1"},
                                  {"c3", "RichEdit3", "Edit3", "suiButton1", "CheckBox2", "CheckBox1"},
                                  {"c4", "RichEdit4", "CheckBox2", "CheckBox1"}};
    ASSERT_EQ(t->zong->pages().size(), 4);
    for (int book = 0; book < 4; ++book) {
        SCOPED_TRACE(book);
        t->zong->setActivePage(t->zong->pages().at(book));
        QCoreApplication::processEvents();
        tabsOf(t->zong)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(pressTabRound(t->widget()).join(' ').toStdString(), orders[book].join(' ').toStdString());
        expectMarked(t->widget());
    }
}

} // namespace
