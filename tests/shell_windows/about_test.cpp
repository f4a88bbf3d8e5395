// About box, its hidden placeholder, and the version history.
#include "tests/harness/fakes.h"
#include "shell/aboutbox.h"
#include "shell/addresses.h"
#include "shell/versionhistory.h"
#include "ui/stdctrls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using harness::fakes;

namespace {

// Each test gets a responder in place of a modal loop: it records the name of every form the code
// under test opens and closes it at once, so the opening call returns and `opened` lists what was
// opened, in order.
class AboutBox : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        ui::services().setModalResponder([this](ui::Form& form) {
            opened << form.name();
            form.close();
        });
    }
    QStringList opened;
};

// Sends the user's mouse input to whatever the about box shows at `at` (window coordinates).
void mouseAt(TForm12& box, QPoint at, bool doubleClick)
{
    // childAt finds the deepest visible child at the window point, so the events reach the label
    // or control the user would hit. A point over no child fails the test instead of sending the
    // events to the window.
    QWidget* target = box.widget()->childAt(at);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(box.widget(), at);
    const QPointF global = box.widget()->mapToGlobal(at);
    auto send = [&](QEvent::Type type) {
        // Press and double-click carry the left button as held, and a release carries none, which
        // is how Qt reports the button state of a real click.
        QMouseEvent e(type, local, global, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // A double click arrives as Qt delivers one: a press and release, then a double-click event
    // and a second release.
    if (doubleClick) {
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
    }
}

// Each case builds a fresh box, so no hot-spot state carries from one case to the next. The cases
// show three things: a lower-right double click opens Form17 only right after a lower-left one, a
// logo click between them cancels it, and a second lower-right double click opens Form17 again.
TEST_F(AboutBox, TheLowerRightHotSpotOpensThePlaceholderOnlyAfterTheLowerLeftOne)
{
    const QPoint lowerLeft(1 + 77 + 8, 1 + 301 + 8);
    const QPoint lowerRight(1 + 266 + 8, 1 + 302 + 8);
    const QPoint logo(60, 60);
    struct Step {
        QPoint at;
        bool doubleClick;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QStringList opened;
    };
    const Case cases[] = {
        {"lower right alone", {{lowerRight, true}}, {}},
        {"lower left, then lower right", {{lowerLeft, true}, {lowerRight, true}}, {"Form17"}},
        {"lower left, logo, lower right", {{lowerLeft, true}, {logo, false}, {lowerRight, true}}, {}},
        {"logo, lower left, lower right twice",
         {{logo, false}, {lowerLeft, true}, {lowerRight, true}, {lowerRight, true}},
         {"Form17", "Form17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        TForm12 box;
        box.show();
        for (const Step& s : c.steps) mouseAt(box, s.at, s.doubleClick);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(AboutBox, OnlyTheHomePageLineOpensAPageAndNoContactLineNamesAnAddressThatCannotResolve)
{
    struct Case {
        // A pointer to member lets each case name a label that is then read from the box built
        // inside the loop.
        ui::Label* TForm12::*label;
        QStringList opened;
    };
    const Case cases[] = {
        {&TForm12::Label7, {addresses::homePage()}},
        {&TForm12::Label6, {}},
        {&TForm12::Label4, {}},
        {&TForm12::Label5, {}},
    };
    for (const Case& c : cases) {
        fakes().shell->opened.clear();
        TForm12 box;
        box.show();
        ui::Label* label = box.*c.label;
        // The point is 3 pixels inside the label's top-left corner, mapped into window
        // coordinates, so that childAt lands on the label itself.
        mouseAt(box, label->widget()->mapTo(box.widget(), QPoint(3, 3)), false);
        EXPECT_EQ(fakes().shell->opened, c.opened) << label->name().toStdString();
        EXPECT_FALSE(label->caption().contains("example")) << label->name().toStdString();
    }
}

TEST_F(AboutBox, AnyMouseButtonOnTheFreeAreaDragsTheWindowButNotOnALabel)
{
    struct Case {
        const char* where;
        QPoint at;
        Qt::MouseButton button;
        bool drags;
    };
    // Both buttons drag from the free area, while neither a label nor a button moves the window.
    const Case cases[] = {
        {"free area, left button", {20, 380}, Qt::LeftButton, true},
        {"free area, right button", {270, 140}, Qt::RightButton, true},
        {"mail line", {40, 275}, Qt::LeftButton, false},
        {"button", {148, 355}, Qt::RightButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TForm12 box;
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.widget()));
        ASSERT_NE(box.widget()->childAt(c.at), nullptr);
        QWindow* window = box.widget()->windowHandle();
        const QPoint before = box.widget()->pos();
        const QPoint grabbed = box.widget()->mapToGlobal(c.at);
        // The pointer of the window system: the cursor and the events agree.
        QCursor::setPos(grabbed);
        QTest::mousePress(window, c.button, {}, c.at);
        QCursor::setPos(grabbed + QPoint(60, 40));
        QTest::mouseMove(window, c.at + QPoint(60, 40));
        // The position is read before the release because the window moves during the move event.
        // A drag is expected to shift it by exactly the pointer's offset of (60, 40).
        const QPoint moved = box.widget()->pos();
        QTest::mouseRelease(window, c.button, {}, box.widget()->mapFromGlobal(QCursor::pos()));
        EXPECT_EQ(moved, c.drags ? before + QPoint(60, 40) : before);
    }
}

TEST_F(AboutBox, OkClosesIt)
{
    TForm12 box;
    box.show();
    box.suiButton3->click();
    EXPECT_FALSE(box.visible());
}

class VersionHistory : public harness::UiTest {
protected:
    harness::WorkFolder wf;
};

TEST_F(VersionHistory, ShowsVersionTxtOrReportsItMissing)
{
    struct Case {
        // An empty `text` and one message are expected when the file is missing.
        const char* bytes; // null: no file
        QString text;
        QStringList messages;
    };
    const Case cases[] = {
        {"6.2\r\n\xd0\xde\xb8\xc4\r\n", "6.2\n修改\n", {}},
        {nullptr, "", {"Cannot open file version.txt."}},
    };
    for (const Case& c : cases) {
        // The file is removed first, so the missing-file case cannot see the file written by the
        // case before it.
        wf.remove("version.txt");
        if (c.bytes) wf.write("version.txt", c.bytes);
        fakes().messages->requests.clear();
        // No show is needed, because construction alone is expected to fill the memo or report the
        // missing file.
        TForm14 history;
        EXPECT_EQ(history.FlatMemo1->text(), c.text);
        EXPECT_TRUE(history.FlatMemo1->readOnly());
        EXPECT_EQ(fakes().messages->texts(), c.messages);
    }
}

} // namespace
