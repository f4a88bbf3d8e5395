// The events the forms take from the control layer instead of watching Qt themselves: mouse
// move, selection change, the dialog keys of a window shown non-modally, hide, the popup of a
// context menu however it opens, the drag of a window by one of its controls, two pictures in
// one place, and the change count of a document. Each runs on a shown window with the
// window system's own mouse and keys.
#include "tests/harness/fakes.h"
#include "ui/forms.h"
#include "ui/menus.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Handlers append to `log`, and tests compare the whole list, so both the order and the count of
// runs matter. Input goes to the window handle, not to a widget, so Qt routes it to whatever lies
// under the point or holds the focus.
class FormEvents : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        // 400x300 leaves room for every bound the tests use; for example, the quit button reaches
        // x = 310 + 80 = 390.
        form.setClientSize(400, 300);
    }
    void showForm()
    {
        form.show();
        // Posting to window() only reaches widgets once the window is exposed. A failed ASSERT
        // here returns from this helper alone, so the test still runs on but is marked failed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    }
    QWindow* window() const { return form.widget()->windowHandle(); }
    // Where `w`'s point `at` lies in the window.
    QPoint inWindow(QWidget* w, QPoint at) const { return w->mapTo(form.widget(), at); }
    // QTest takes positions in the window's coordinates. With the label at (10,10) in a panel at
    // (0,0), the label's point (5,5) becomes (15,15) in the window.
    void pointAt(QWidget* w, QPoint at) { QTest::mouseMove(window(), inWindow(w, at)); }
    // Qt delivers the key to the focused widget, so the tests set focus before calling this.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(window(), k, m); }

    ui::Form form{"TestForm"};
    QStringList log;
};

TEST_F(FormEvents, MouseMoveRunsOverTheControlItselfAndItsScrolledAreaNotOverAChildControl)
{
    ui::Panel panel(&form, "Panel1");
    panel.setBounds(0, 0, 400, 300);
    ui::Label label(&panel, "Label1", QStringLiteral("标题"));
    label.setBounds(10, 10, 80, 20);
    ui::ListBox list(&panel, "ListBox1");
    list.setBounds(200, 10, 150, 150);
    list.setItems({"a", "b", "c"});
    panel.onMouseMove = [this](QPoint at) { log << QStringLiteral("panel %1,%2").arg(at.x()).arg(at.y()); };
    label.onMouseMove = [this](QPoint) { log << "label"; };
    list.onMouseMove = [this](QPoint at) { log << QStringLiteral("list %1,%2").arg(at.x()).arg(at.y()); };
    showForm();
    // The list's handler is expected to report points inside this viewport. So (7,9) given here
    // must come back as "list 7,9", not shifted by the list's frame.
    QWidget* rows = list.list()->viewport();

    pointAt(panel.widget(), {120, 200});
    EXPECT_EQ(log, QStringList{"panel 120,200"}); // no button held
    log.clear();
    pointAt(label.widget(), {5, 5});
    EXPECT_EQ(log, QStringList{"label"}); // the label's own, though the label passes it on
    log.clear();
    pointAt(rows, {7, 9});
    EXPECT_EQ(log, QStringList{"list 7,9"}); // once, in the scrolled area's coordinates
    log.clear();

    // With a button held, the moves go to the control that was pressed.
    pointAt(panel.widget(), {120, 200});
    // Cleared after moving to the press point, so only the move made while the button is held is
    // checked.
    log.clear();
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(panel.widget(), {120, 200}));
    QTest::mouseMove(window(), inWindow(panel.widget(), {130, 210}));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(panel.widget(), {130, 210}));
    // The press and the release log nothing; only the move to (130,210) runs the panel's handler.
    EXPECT_EQ(log, QStringList{"panel 130,210"});
    log.clear();

    // A handler given once the window is shown runs from the pointer's next entry on.
    ui::Label late(&panel, "Label2", QStringLiteral("后来"));
    late.setBounds(10, 60, 80, 20);
    // A child created after its parent is shown stays hidden until shown itself.
    late.widget()->show();
    late.onMouseMove = [this](QPoint) { log << "late"; };
    pointAt(late.widget(), {5, 5});
    // Two moves, because the first is the pointer's entry. Only containment is checked, so how
    // many moves log is left open.
    pointAt(late.widget(), {6, 5});
    EXPECT_TRUE(log.contains("late"));
}

TEST_F(FormEvents, SelectionChangeRunsForTheUsersSelectionAndForCodesButNotForNewText)
{
    ui::Edit edit(&form, "Edit1");
    edit.setBounds(10, 10, 200, 24);
    ui::RichEdit rich(&form, "RichEdit1");
    rich.setBounds(10, 50, 300, 150);
    edit.onSelectionChange = [this] { log << "edit"; };
    rich.onSelectionChange = [this] { log << "rich"; };
    showForm();

    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList ran;
    };
    // The cases run in order on shared controls, so each starts from the state the previous one
    // left. "A caret move that drops it" undoes the selection made by Shift+End. In the rich edit,
    // End drops the selection that selectAll made and Shift+Left makes a new one, which gives two
    // runs.
    const Case cases[] = {
        {"text set from code", [&] { edit.setText("平平仄仄"); rich.setPlainText("仄仄平平"); }, {}},
        {"Shift+End in the edit", [&] { edit.setFocus(); key(Qt::Key_Home); key(Qt::Key_End, Qt::ShiftModifier); }, {"edit"}},
        {"a caret move that drops it", [&] { key(Qt::Key_Left); }, {"edit"}},
        {"select all from code", [&] { rich.selectAll(); }, {"rich"}},
        {"Shift+Left in the rich edit", [&] { rich.setFocus(); key(Qt::Key_End); key(Qt::Key_Left, Qt::ShiftModifier); }, {"rich", "rich"}},
        {"text loaded into the rich edit", [&] { rich.loadFromBytes("{\\rtf1 abc}"); }, {}},
    };
    for (const Case& c : cases) {
        // Names the failing case in the gtest output.
        SCOPED_TRACE(c.name);
        log.clear();
        c.act();
        EXPECT_EQ(log, c.ran);
    }
}

TEST_F(FormEvents, AWindowShownNonModallyHasEnterAndEscWhenItNamesItsButtons)
{
    ui::Edit edit(&form, "Edit1");
    edit.setBounds(10, 10, 200, 24);
    ui::Memo memo(&form, "Memo1");
    memo.setBounds(10, 40, 200, 80);
    ui::Memo shown(&form, "Memo2", "只读");
    shown.setBounds(10, 130, 200, 60);
    shown.setReadOnly(true);
    ui::Button ok(&form, "suiButton1", QStringLiteral("确定"));
    ok.setBounds(220, 260, 80, 27);
    ui::Button quit(&form, "suiButton2", QStringLiteral("退出"));
    quit.setBounds(310, 260, 80, 27);
    ok.onClick = [this] { log << "ok"; };
    quit.onClick = [this] { log << "quit"; };
    showForm();

    // Without named buttons a window that is no dialog leaves Enter and Esc alone.
    edit.setFocus();
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_TRUE(log.isEmpty());

    // From here on, Enter and Esc should press these two buttons.
    form.setDefaultButton(&ok);
    form.setCancelButton(&quit);
    struct Case {
        const char* name;
        ui::Control* focus;
        Qt::Key key;
        QStringList ran;
    };
    // Order matters here too: only the "starts a line" case types into the memo, and the check
    // after the loop relies on that.
    const Case cases[] = {
        {"Enter in a one-line box", &edit, Qt::Key_Return, {"ok"}},
        {"Enter of the keypad", &edit, Qt::Key_Enter, {"ok"}},
        {"Esc", &edit, Qt::Key_Escape, {"quit"}},
        {"Enter in a multi-line box starts a line", &memo, Qt::Key_Return, {}},
        {"Enter in a read-only multi-line box", &shown, Qt::Key_Return, {}},
        {"Esc in a multi-line box", &memo, Qt::Key_Escape, {"quit"}},
        {"Enter on a focused button presses that button", &quit, Qt::Key_Return, {"quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each case sets its own focus, because the key goes to the focused control.
        c.focus->setFocus();
        key(c.key);
        EXPECT_EQ(log, c.ran);
    }
    // Exactly one newline: Esc adds nothing to the memo, and the read-only memo takes no text.
    EXPECT_EQ(memo.text(), "\n");

    ok.setVisible(false); // a hidden default button is not pressed
    log.clear();
    edit.setFocus();
    key(Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty());
    // Enter with the default button hidden neither presses it nor closes the form.
    EXPECT_TRUE(form.visible());
}

TEST_F(FormEvents, HideRunsWhenTheWindowIsHiddenNotWhenItIsTakenDown)
{
    bool refuse = false;
    form.onClose = [&](ui::CloseAction& action) {
        // Setting the action to None refuses the close; leaving it untouched lets the close go on.
        if (refuse) action = ui::CloseAction::None;
    };
    form.onHide = [this] { log << "hide"; };
    showForm();
    refuse = true;
    form.close();
    EXPECT_TRUE(log.isEmpty()); // a refused close hides nothing
    refuse = false;
    form.close();
    EXPECT_EQ(log, QStringList{"hide"});
    // Adds no "hide": the check below expects one entry from this close and one from
    // setVisible(false).
    form.close(); // already hidden
    form.show();
    form.setVisible(false);
    EXPECT_EQ(log, (QStringList{"hide", "hide"}));

    log.clear();
    {
        // `other` is destroyed while shown at the end of this scope, and its hide handler must not
        // run.
        ui::Form other("Form2");
        other.onHide = [this] { log << "other"; };
        other.show();
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FormEvents, APopupMenuAsksItsOwnerOnceBeforeItOpensHoweverItOpens)
{
    ui::Memo memo(&form, "Memo1");
    memo.setBounds(10, 10, 200, 100);
    ui::PopupMenu menu(&form, "PopupMenu1");
    ui::MenuItem* copy = menu.addItem("N1", QStringLiteral("复制"));
    menu.attachTo(&memo);
    menu.onPopup = [&] {
        log << "popup";
        // The copy item's enabled state shows whether the handler ran before the menu opened: it
        // is enabled only when the memo has a selection.
        copy->setEnabled(memo.editor()->textCursor().hasSelection());
    };
    showForm();

    // setText leaves no selection, so the copy item is expected to be disabled.
    memo.setText("平仄");
    QTest::mouseClick(window(), Qt::RightButton, {}, inWindow(memo.editor()->viewport(), {20, 20}));
    EXPECT_EQ(log, QStringList{"popup"});
    EXPECT_FALSE(copy->enabled());
    // Hidden so that the next popup is a new opening and runs the handler again.
    menu.menu()->hide();

    log.clear();
    memo.selectAll();
    menu.menu()->popup(memo.widget()->mapToGlobal(QPoint(20, 20))); // opened by code
    EXPECT_EQ(log, QStringList{"popup"});
    EXPECT_TRUE(copy->enabled());
    menu.menu()->hide();
}

TEST_F(FormEvents, ADragStartedOnMouseDownFollowsThePointerOnceItTravelsTheDragDistance)
{
    form.setBorderless(true);
    ui::Image bar(&form, "Image1");
    bar.setBounds(0, 0, 400, 25);
    // Only a press on the bar starts a drag; the press on the edit at the end must not move the
    // window.
    bar.onMouseDown = [this] { form.startDrag(); };
    bar.onDblClick = [this] { log << "dblclick"; };
    ui::Edit edit(&form, "Edit1");
    edit.setBounds(10, 40, 200, 24);
    showForm();
    const QPoint before = form.widget()->pos();
    const QPoint grip(60, 12);
    // The grip's global point at the first press; later cases measure how far the window has moved
    // from here.
    const QPoint grabbed = bar.widget()->mapToGlobal(grip);
    // Sets the real cursor and also posts the move. The point is mapped with the window's current
    // position, because the window moves between calls.
    const auto moveBy = [&](QPoint offset) {
        QCursor::setPos(grabbed + offset);
        QTest::mouseMove(window(), form.widget()->mapFromGlobal(grabbed + offset));
    };

    struct Case {
        const char* name;
        Qt::MouseButton button;
    };
    // Where the window stands before each case; the second case starts where the first one left
    // it.
    QPoint start = before;
    for (const Case& c : {Case{"left button", Qt::LeftButton}, Case{"right button", Qt::RightButton}}) {
        SCOPED_TRACE(c.name);
        const QPoint grabbedNow = bar.widget()->mapToGlobal(grip);
        QCursor::setPos(grabbedNow);
        QTest::mousePress(window(), c.button, {}, inWindow(bar.widget(), grip));
        // How far the window has moved since `grabbed`: (0,0) for the left button, (90,30) for the
        // right. Adding it makes each step below relative to the grip's present place.
        const QPoint offset = grabbedNow - grabbed;
        moveBy(offset + QPoint(2, 0)); // within the drag distance: still where it was
        EXPECT_EQ(form.widget()->pos(), start);
        moveBy(offset + QPoint(40, 10));
        moveBy(offset + QPoint(90, 30));
        EXPECT_EQ(form.widget()->pos(), start + QPoint(90, 30)); // the grabbed point under the pointer
        // Released where the pointer now is, in the window's current coordinates.
        QTest::mouseRelease(window(), c.button, {}, form.widget()->mapFromGlobal(QCursor::pos()));
        moveBy(offset + QPoint(150, 60)); // released: it stays
        EXPECT_EQ(form.widget()->pos(), start + QPoint(90, 30));
        start = form.widget()->pos();
    }

    // A double-click on the control still reaches it, and a press elsewhere drags nothing.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, inWindow(bar.widget(), grip));
    EXPECT_EQ(log, QStringList{"dblclick"});
    // A double-click with no move leaves the window where it was.
    EXPECT_EQ(form.widget()->pos(), start);
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(edit.widget(), {5, 5}));
    QTest::mouseMove(window(), inWindow(edit.widget(), {80, 40}));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(edit.widget(), {80, 40}));
    EXPECT_EQ(form.widget()->pos(), start);
}

TEST_F(FormEvents, TwoPicturesInOnePlaceTheLastInFrontTheTwoGoneTheRoomGone)
{
    ui::Panel panel(&form, "Panel1");
    panel.setBounds(0, 0, 200, 100);
    ui::Image idle(&panel, "Image1", ":/none.jpg");
    ui::Image hover(&panel, "Image2", ":/none.jpg");
    // Both images are sized 13x12 in one holder; the one listed last is expected to be in front.
    QWidget* place = ui::stackPictures(panel.widget(), QSize(13, 12), {&idle, &hover});
    // The holder covers x 150..162 and y 5..16 in the panel, so (156,10) falls inside both images.
    place->move(150, 5);
    showForm();

    EXPECT_EQ(idle.widget()->geometry(), hover.widget()->geometry());
    EXPECT_EQ(idle.widget()->size(), QSize(13, 12));
    EXPECT_EQ(panel.widget()->childAt(156, 10), hover.widget());
    hover.setVisible(false);
    EXPECT_EQ(panel.widget()->childAt(156, 10), idle.widget());
    EXPECT_FALSE(place->isHidden());
    idle.setVisible(false);
    // The holder hides once both images are hidden and comes back when either one shows again.
    EXPECT_TRUE(place->isHidden());
    hover.setVisible(true);
    EXPECT_FALSE(place->isHidden());
}

TEST_F(FormEvents, TheChangeCountOfADocumentCountsTheUsersAndTheCodesChanges)
{
    ui::RichEdit rich(&form, "RichEdit1");
    rich.setBounds(10, 10, 300, 200);
    showForm();
    // Read through `*`; the count starts at 0 for a document that is left unchanged.
    const auto count = ui::countChanges(rich.editor()->document());
    EXPECT_EQ(*count, 0u);
    rich.setFocus();
    // One change for each typed character: "ab" gives 2.
    QTest::keyClicks(rich.editor(), "ab");
    EXPECT_EQ(*count, 2u);
    rich.setPlainText("平仄"); // code changes count too, though they run no handler
    // Only "more than 2" is checked; how many changes setPlainText makes is left open.
    EXPECT_GT(*count, 2u);
    const quint64 seen = *count;
    rich.selectAll(); // selecting changes nothing
    EXPECT_EQ(*count, seen);

    auto* document = new QTextDocument;
    // The count outlives the document, so it must not hold it; a null document gives a count of 0.
    const auto outliving = ui::countChanges(document);
    document->setPlainText("平");
    delete document;
    EXPECT_EQ(*outliving, 1u); // still readable once the document is gone
    EXPECT_EQ(*ui::countChanges(nullptr), 0u);
}

} // namespace
