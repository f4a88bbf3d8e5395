// The title bar under the real mouse, the about box as a modal window, and the edit keys.
#include "assistant/about_box.h"
#include "tests/assistant/support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace tonwick;
using assistant_test::TonwickTest;

TEST_F(TonwickTest, DoubleClicksOnTheTitleBarRollUpAndUnrollThroughTheMouse)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    // A double-click anywhere on the title bar but the close button, the label included.
    const QPoint onLabel(20, 12);
    QWidget* under = form->widget()->childAt(onLabel);
    ASSERT_EQ(under, form->Image1->widget());
    QTest::mouseDClick(under, Qt::LeftButton, {}, onLabel);
    EXPECT_EQ(form->widget()->height(), 25);

    under = form->widget()->childAt(QPoint(150, 12));
    ASSERT_EQ(under, form->Image2->widget());
    QTest::mouseDClick(under, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_EQ(form->widget()->height(), 434);
    EXPECT_EQ(form->widget()->childAt(QPoint(187, 12)), form->FlatSpeedButton1->widget());
}

TEST_F(TonwickTest, PressingOnTheTitleBarAndMovingTheMouseMovesTheWindow)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    const QPoint before = form->widget()->pos();
    QWidget* bar = form->Image1->widget();
    const QPoint grip(60, 12);
    const QPoint grabbed = bar->mapToGlobal(grip);
    // The pointer moves as a real one does: the cursor and the events agree. While the
    // button is down the events keep going to the widget that was pressed.
    const auto moveBy = [&](QPoint offset) {
        QCursor::setPos(grabbed + offset);
        QTest::mouseMove(bar, bar->mapFromGlobal(grabbed + offset));
    };
    QCursor::setPos(grabbed);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    moveBy(QPoint(3, 0)); // less than the drag distance: a double-click may still follow
    EXPECT_EQ(form->widget()->pos(), before);
    moveBy(QPoint(30, 4));
    moveBy(QPoint(120, 30));
    // The grabbed point stays under the pointer, the drag distance included.
    EXPECT_EQ(form->widget()->pos(), before + QPoint(120, 30));
    EXPECT_EQ(bar->mapToGlobal(grip), grabbed + QPoint(120, 30));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(grabbed + QPoint(120, 30)));
    moveBy(QPoint(200, 60)); // released: the window stays
    EXPECT_EQ(form->widget()->pos(), before + QPoint(120, 30));

    // A press in a pane or in the search box does not move the window.
    const QPoint moved = form->widget()->pos();
    form->zong->setActivePage(form->suiTabSheet3);
    QWidget* searchBox = form->Edit3->lineEdit();
    form->Edit3->setText("十六字令");
    QTest::mousePress(searchBox, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(searchBox, QPoint(80, 40));
    QTest::mouseRelease(searchBox, Qt::LeftButton, {}, QPoint(80, 40));
    EXPECT_EQ(form->widget()->pos(), moved);
    QWidget* pane = form->RichEdit4->editor()->viewport();
    QTest::mousePress(pane, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(pane, QPoint(80, 60));
    QTest::mouseRelease(pane, Qt::LeftButton, {}, QPoint(80, 60));
    EXPECT_EQ(form->widget()->pos(), moved);
}

TEST_F(TonwickTest, TheAboutBoxShowsOverTonwickAndHoldsItUntilItCloses)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    // Without the box, the same double-clicks through the window system roll up and unroll.
    QTest::mouseDClick(form->widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 12));
    ASSERT_EQ(form->widget()->height(), 25);
    QTest::mouseDClick(form->widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 12));
    ASSERT_EQ(form->widget()->height(), 434);

    ui::services().setModalResponder({}); // a real modal loop
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QPoint tonwickAt;
        std::function<void(TForm12&)> closeIt;
    };
    const auto key = [](Qt::Key k) { return [k](TForm12& box) { QTest::keyClick(box.widget()->windowHandle(), k); }; };
    const Case cases[] = {
        {"确定, Tonwick in the middle", screen.center() - QPoint(100, 200), [](TForm12& box) { box.suiButton1->click(); }},
        {"Enter, Tonwick at the screen's edge", screen.topLeft() + QPoint(10, 20), key(Qt::Key_Return)},
        {"Enter of the keypad", screen.center(), key(Qt::Key_Enter)},
        {"Esc", screen.center() - QPoint(300, 100), key(Qt::Key_Escape)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->moveTo(c.tonwickAt.x(), c.tonwickAt.y());
        QPointer<QWidget> box;
        bool blocked = false;
        QRect placed;
        QString caption;
        QWindow* transientParent = nullptr;
        bool onTop = false;
        QTimer::singleShot(0, [&] {
            box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            placed = box->geometry();
            caption = box->windowTitle();
            transientParent = box->windowHandle()->transientParent();
            onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
            // Double-clicking the title bar through the window system changes nothing.
            QTest::mouseDClick(form->widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 12));
            blocked = form->widget()->height() == 434;
            c.closeIt(*static_cast<TForm12*>(box->property("ui_form").value<ui::Form*>()));
        });
        form->A1->click();
        EXPECT_TRUE(blocked);
        EXPECT_EQ(caption, "Tonwick");
        EXPECT_EQ(transientParent, form->widget()->windowHandle()); // owned by Tonwick: no entry of its own
        EXPECT_TRUE(onTop); // Tonwick stays on top: so does its box, or it would open underneath
        EXPECT_EQ(placed.size(), QSize(290, 298));
        // Centred on Tonwick as far as the screen allows, and whole on the screen.
        EXPECT_TRUE(screen.contains(placed));
        const QPoint centre = form->widget()->frameGeometry().center();
        const QPoint wanted(std::clamp(centre.x(), screen.left() + 145, screen.right() - 145),
                            std::clamp(centre.y(), screen.top() + 149, screen.bottom() - 149));
        EXPECT_LE((placed.center() - wanted).manhattanLength(), 2);
        QApplication::processEvents();
        EXPECT_TRUE(box.isNull()); // freed when it closed
    }
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(TonwickTest, TheEditKeysWorkInThePanesAndTheSearchBox)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    QWindow* window = form->widget()->windowHandle();
    const auto keys = [&](std::initializer_list<QKeyCombination> combos) {
        for (QKeyCombination k : combos) QTest::keyClick(window, k.key(), k.keyboardModifiers());
    };

    form->zong->setActivePage(form->suiTabSheet3);
    form->RichEdit3->setPlainText("平平仄");
    form->RichEdit3->setFocus();
    keys({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X});
    EXPECT_TRUE(form->RichEdit3->plainText().isEmpty());
    keys({Qt::CTRL | Qt::Key_Z});
    EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "平平仄");
    keys({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::Key_Delete});
    EXPECT_TRUE(form->RichEdit3->plainText().isEmpty());
    keys({Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_V});
    EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "平平仄平平仄");

    form->Edit3->setFocus();
    keys({Qt::CTRL | Qt::Key_V});
    EXPECT_EQ(form->Edit3->text(), "平平仄");
    keys({Qt::CTRL | Qt::Key_A, Qt::Key_Delete});
    EXPECT_EQ(form->Edit3->text(), "");
    keys({Qt::CTRL | Qt::Key_Z});
    EXPECT_EQ(form->Edit3->text(), "平平仄");
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(TonwickTest, CutAndCopyAreOfferedOnlyWhileSomethingIsSelected)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    form->zong->setActivePage(form->suiTabSheet3);
    form->RichEdit3->setPlainText("平平仄");
    struct Case {
        const char* name;
        std::function<void()> act;
        bool offered;
    };
    const Case cases[] = {
        {"caret in a pane", [&] { form->RichEdit3->setFocus(); form->RichEdit3->editor()->moveCursor(QTextCursor::End); }, false},
        {"text selected in a pane", [&] { form->RichEdit3->selectAll(); }, true},
        {"selection given up", [&] { form->RichEdit3->editor()->moveCursor(QTextCursor::Start); }, false},
        {"search box, nothing selected", [&] { form->Edit3->setFocus(); form->Edit3->setText("十六"); }, false},
        {"search box, text selected", [&] { form->Edit3->lineEdit()->selectAll(); }, true},
        {"back in the pane without a selection", [&] { form->RichEdit3->setFocus(); }, false},
    };
    QMenu* menu = form->PopupMenu1->menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        menu->popup(form->RichEdit3->widget()->mapToGlobal(QPoint(20, 20)));
        EXPECT_EQ(form->Cut1->enabled(), c.offered);
        EXPECT_EQ(form->N1->enabled(), c.offered);
        EXPECT_TRUE(form->Paste1->enabled());
        menu->hide();
    }
    // Copy from the menu with nothing selected would have nothing to put on the clipboard.
    form->RichEdit3->setFocus();
    form->RichEdit3->selectAll();
    form->N1->click();
    EXPECT_EQ(harness::fakes().clipboard->text(), "平平仄");
}

TEST_F(TonwickTest, CtrlCInAPanePutsRichTextOnTheClipboardAsTheMenuDoes)
{
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    QWindow* window = form->widget()->windowHandle();
    form->zong->setActivePage(form->suiTabSheet3);
    form->RichEdit3->setPlainText("平平仄仄");
    form->RichEdit3->setFocus();
    form->RichEdit3->selectAll();
    form->RichEdit3->setSelBold(true);
    harness::MemoryClipboard& clipboard = *harness::fakes().clipboard;

    form->N1->click(); // 复制 from the menu
    const QByteArray byMenu = clipboard.rtf();
    ASSERT_TRUE(byMenu.startsWith("{\\rtf"));
    clipboard.set({}, {});
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.rtf(), byMenu); // the same rich text, bold included
    EXPECT_EQ(clipboard.text(), "平平仄仄");

    // Ctrl+X takes it out the same way, and Ctrl+V brings it back with its formatting.
    clipboard.set({}, {});
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard.rtf(), byMenu);
    EXPECT_TRUE(form->RichEdit3->plainText().isEmpty());
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "平平仄仄");
    form->RichEdit3->editor()->moveCursor(QTextCursor::Start);
    form->RichEdit3->editor()->moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    EXPECT_TRUE(form->RichEdit3->selBold());
    EXPECT_TRUE(messages().texts().isEmpty());
}
