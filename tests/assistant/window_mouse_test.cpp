// The title bar under the real mouse, the about box as a modal window, and the edit keys.
#include "assistant/about_box.h"
#include "tests/assistant/support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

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
    QCursor::setPos(bar->mapToGlobal(grip));
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(20, 0));
    // Once the move has begun the window follows the mouse until the button is released.
    QCursor::setPos(bar->mapToGlobal(grip) + QPoint(40, 30));
    QTest::mouseMove(form->widget(), form->widget()->mapFromGlobal(QCursor::pos()));
    QTest::mouseRelease(form->widget(), Qt::LeftButton, {}, form->widget()->mapFromGlobal(QCursor::pos()));
    EXPECT_EQ(form->widget()->pos(), before + QPoint(40, 30));

    // A press in a pane does not move the window.
    const QPoint moved = form->widget()->pos();
    QWidget* pane = form->RichEdit4->editor()->viewport();
    QTest::mousePress(pane, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(pane, QPoint(80, 60));
    QTest::mouseRelease(pane, Qt::LeftButton, {}, QPoint(80, 60));
    EXPECT_EQ(form->widget()->pos(), moved);
}

TEST_F(TonwickTest, TheAboutBoxIsCentredAndHoldsTheWindowUntilItCloses)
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
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QPointer<QWidget> box;
        bool blocked = false;
        QRect placed;
        QTimer::singleShot(0, [&] {
            box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            placed = box->geometry();
            // Double-clicking the title bar through the window system changes nothing.
            QTest::mouseDClick(form->widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 12));
            blocked = form->widget()->height() == 434;
            static_cast<TForm12*>(box->property("ui_form").value<ui::Form*>())->suiButton1->click();
        });
        form->A1->click();
        EXPECT_TRUE(blocked);
        EXPECT_EQ(placed.size(), QSize(290, 298));
        EXPECT_LE((placed.center() - screen.center()).manhattanLength(), 2);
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
