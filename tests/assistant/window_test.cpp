// Start, exit, moving and rolling up, the two options, and what survives a restart.
#include "tests/assistant/support.h"

#include "ui/rtf/rtf.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

using namespace tonwick;
using assistant_test::TonwickTest;

namespace {

// The text each book's pane is expected to show when it comes from its view file, in the same
// order as kBooks, so index i of one array matches index i of the other.
const QString kViewTexts[] = {"联谱视图：上回留下的文字", "诗谱视图：上回留下的文字", "词谱视图：上回留下的文字",
                              "曲谱视图：上回留下的文字"};
// The four books in the order every loop of four below uses for kViewTexts, viewBytes, combo() and
// pane().
constexpr Book kBooks[] = {Book::Couplets, Book::Verse, Book::Ci, Book::Qu};

} // namespace

TEST_F(TonwickTest, FirstStartWithoutSettingsShowsTheViewFilesAtTheDefaultPlace)
{
    // The raw bytes of all four view files are taken before the start, so the last check can prove
    // that closing without edits left each file unchanged byte for byte.
    QByteArray viewBytes[4];
    for (int i = 0; i < 4; ++i) viewBytes[i] = wf.read(TForm1::viewFile(kBooks[i]));
    auto form = start();
    // Any message the start raised is joined by newlines into the failure text, so an unexpected
    // message shows what it said.
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    // Nothing below shows the form, so every check is of state the start prepared before a first
    // show.
    EXPECT_FALSE(form->visible());
    // No stored place: the lower left corner of the screen's free area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // With a free area of left 0, top 0 and height 1040 (bottom 1039), the expected top is 1039 +
    // 1 - 435 = 605, so the window's last row lies on the area's last row.
    EXPECT_EQ(form->widget()->pos(), QPoint(area.left(), area.bottom() + 1 - 435));
    EXPECT_EQ(form->widget()->size(), QSize(201, 435));
    EXPECT_TRUE(form->widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->opacity(), 255);
    EXPECT_TRUE(form->Label1->visible());
    EXPECT_EQ(form->zong->activePage(), form->suiTabSheet4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The stored default position 0 is selected from code: nothing is loaded.
        EXPECT_EQ(form->combo(kBooks[i])->count(), 3);
        EXPECT_EQ(form->combo(kBooks[i])->itemIndex(), 0);
        EXPECT_EQ(TonwickTest::shown(form->pane(kBooks[i])), kViewTexts[i]);
    }
    // The start alone writes no settings file; the file appears only once the form closes.
    EXPECT_FALSE(QFile::exists(settingsPath()));

    ASSERT_TRUE(form->close());
    const QByteArray ini = wf.read("shiwen.ini");
    // The section names are looked for as code-page-936 bytes, so the check also proves the file
    // is written in that encoding.
    EXPECT_TRUE(ini.contains(cp936::encode("[位置]")));
    EXPECT_TRUE(ini.contains(cp936::encode("[效果]")));
    const IniFile s = settings();
    // A default of -99 can't match by chance, so a missing key fails the check instead of passing.
    EXPECT_EQ(s.readInteger("位置", "top", -99), area.bottom() + 1 - 435);
    EXPECT_EQ(s.readInteger("位置", "left", -99), area.left());
    // All four list keys are written as 0 at close although none was stored before.
    for (const char* key : {"list", "list1", "list2", "list3"}) EXPECT_EQ(s.readInteger("位置", key, -99), 0) << key;
    EXPECT_EQ(s.readString("效果", "check1", "?"), "0");
    EXPECT_EQ(s.readString("效果", "check2", "?"), "0");
    // Panes nobody touched keep the bytes of their view files.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wf.read(TForm1::viewFile(kBooks[i])), viewBytes[i]) << i;
}

// Each case stores the two option keys, then starts a fresh form and checks it before any show.
TEST_F(TonwickTest, StoredOptionsTakeEffectBeforeTheFirstShow)
{
    struct Case {
        const char* check1;
        const char* check2;
        int opacity;
        bool titleShown;
    };
    // Ticking check1 gives opacity 180 and check2 hides the title; the last case shows that values
    // other than "1", here "x" and an empty string, count as unticked.
    const Case cases[] = {{"1", "0", 180, true}, {"0", "1", 255, false}, {"1", "1", 180, false}, {"x", "", 255, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check1) + "/" + c.check2);
        {
            IniFile s = settings();
            harness::writeKey(s, "效果", "check1", c.check1);
            harness::writeKey(s, "效果", "check2", c.check2);
        }
        auto form = start();
        EXPECT_FALSE(form->visible());
        EXPECT_EQ(form->opacity(), c.opacity);
        EXPECT_EQ(form->Label1->visible(), c.titleShown);
    }
}

TEST_F(TonwickTest, OptionsFollowTheirBoxesAndAreStored)
{
    auto form = start();
    // Each box acts on the form at once, without a restart.
    form->CheckBox1->setChecked(true);
    EXPECT_EQ(form->opacity(), 180);
    form->CheckBox2->setChecked(true);
    EXPECT_FALSE(form->Label1->visible());
    // With the title hidden, Shape2 and the close button are still expected to show.
    EXPECT_TRUE(form->Shape2->visible());
    EXPECT_TRUE(form->FlatSpeedButton1->visible());
    ASSERT_TRUE(form->close());
    // Ticked boxes are stored as the string "1"; the "?" default makes a missing key fail.
    EXPECT_EQ(settings().readString("效果", "check1", "?"), "1");
    EXPECT_EQ(settings().readString("效果", "check2", "?"), "1");

    // The boxes still act on the form after close(): unticking brings back opacity 255 and the
    // title.
    form->CheckBox1->setChecked(false);
    form->CheckBox2->setChecked(false);
    EXPECT_EQ(form->opacity(), 255);
    EXPECT_TRUE(form->Label1->visible());
}

TEST_F(TonwickTest, StoredListPositionsOutsideTheCatalogueLeaveNoSelectionAndAreWrittenAsMinusOne)
{
    {
        IniFile s = settings();
        // list1 = 2 is the last valid index and is kept, list2 = 3 lies one past it, and list3 =
        // -1 already means no selection.
        harness::writeKey(s, "位置", "list", 50); // 联谱 lists three entries
        harness::writeKey(s, "位置", "list1", 2);
        harness::writeKey(s, "位置", "list2", 3);
        harness::writeKey(s, "位置", "list3", -1);
    }
    auto form = start();
    EXPECT_EQ(form->c1->itemIndex(), -1);
    // With no selection the combo's text is empty.
    EXPECT_EQ(form->c1->text(), "");
    EXPECT_EQ(form->c2->itemIndex(), 2);
    EXPECT_EQ(form->c3->itemIndex(), -1);
    EXPECT_EQ(form->c4->itemIndex(), -1);
    // Entry 2 is selected from the stored position, yet the Verse pane still shows its view-file
    // text, so the selection made at start loads nothing into the pane.
    EXPECT_EQ(TonwickTest::shown(form->RichEdit2), kViewTexts[1]);
    ASSERT_TRUE(form->close());
    const IniFile s = settings();
    // Out-of-range positions come back as -1, not as the stored 50 or 3; the in-range 2 is written
    // back unchanged.
    EXPECT_EQ(s.readInteger("位置", "list", 0), -1);
    EXPECT_EQ(s.readInteger("位置", "list1", 0), 2);
    EXPECT_EQ(s.readInteger("位置", "list2", 0), -1);
    EXPECT_EQ(s.readInteger("位置", "list3", 0), -1);
}

TEST_F(TonwickTest, RollsUpAndUnrollsByDoubleClicksOnTheTitleBar)
{
    auto form = start();
    // The pages' geometry is kept so the test can prove that unrolling puts them back exactly
    // where they were.
    const QRect pages = form->zong->widget()->geometry();
    EXPECT_TRUE(form->Image1->visible());
    EXPECT_TRUE(form->Image2->visible());

    // Image1 takes the double click while the window is unrolled and Image2 while it is rolled up;
    // each swap hides one image and shows the other.
    form->Image1->onDblClick();
    EXPECT_EQ(form->widget()->height(), 25);
    EXPECT_TRUE(form->rolledUp());
    EXPECT_FALSE(form->Image1->visible());
    EXPECT_TRUE(form->Image2->visible());

    form->Image2->onDblClick();
    // The unrolled height expected here is 434, while a fresh start and a restart are each
    // expected at 435.
    EXPECT_EQ(form->widget()->height(), 434);
    EXPECT_FALSE(form->rolledUp());
    EXPECT_TRUE(form->Image1->visible());
    EXPECT_FALSE(form->Image2->visible());
    EXPECT_EQ(form->zong->widget()->geometry(), pages);
    EXPECT_EQ(form->widget()->width(), 201);
}

TEST_F(TonwickTest, ClosedWhileRolledUpStartsUnrolledAtTheStoredPlace)
{
    {
        auto form = start();
        // The move comes before the roll-up, and the place the next start uses is the one stored
        // at this close.
        form->moveTo(120, 90);
        form->Image1->onDblClick();
        ASSERT_TRUE(form->close());
    }
    // The first form is destroyed at the end of the block above, before this second start.
    auto again = start();
    EXPECT_EQ(again->widget()->pos(), QPoint(120, 90));
    // The full height 435 shows that the rolled-up state isn't restored, only the place.
    EXPECT_EQ(again->widget()->height(), 435);
    EXPECT_TRUE(again->Image1->visible());
}

TEST_F(TonwickTest, OnlyTheTitleBarAndThePagesAreShown)
{
    auto form = start();
    // The mask is in window coordinates; rows 12, 29, 200 and 432 sample the title bar, the gap
    // below it, the pages and the strip under them.
    const QRegion mask = form->widget()->mask();
    EXPECT_TRUE(mask.contains(QPoint(100, 12)));   // title bar
    EXPECT_FALSE(mask.contains(QPoint(100, 29)));  // gap between title bar and pages
    EXPECT_TRUE(mask.contains(QPoint(100, 200)));  // pages
    EXPECT_FALSE(mask.contains(QPoint(100, 432))); // strip below the pages
    // The centre of the option box lies inside the mask, so the box is both shown and reachable.
    EXPECT_TRUE(mask.contains(form->CheckBox1->widget()->geometry().center()));
}

// The window's look is drawn by its controls: none carries a style sheet, so none goes through
// the style-sheet style, and each shows the colours of its part of the window.
TEST_F(TonwickTest, NoControlOfTheWindowHasAStyleSheetAndEachDrawsItsColours)
{
    auto form = start();
    // Showing the form and running the event loop lets the controls be laid out and drawn before
    // the style-sheet scan and the grab.
    form->show();
    QApplication::processEvents();
    const QStringList sheeted = harness::styleSheeted(form->widget());
    EXPECT_TRUE(sheeted.isEmpty()) << sheeted.join(", ").toStdString();

    // grab() renders the window into an image whose pixel coordinates match the window's own.
    const QImage look = form->widget()->grab().toImage();
    EXPECT_EQ(look.pixelColor(0, 10), QColor(Qt::black));         // the title bar's line
    EXPECT_EQ(look.pixelColor(120, 10), QColor(242, 242, 242));    // the title bar
    EXPECT_EQ(look.pixelColor(100, form->kTitleHeight + 8 + 2), QColor(231, 231, 231)); // the tab strip, above the tabs
    const QRect close = form->FlatSpeedButton1->widget()->geometry();
    EXPECT_EQ(look.pixelColor(close.topLeft()), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(close.topLeft() + QPoint(2, 2)), QColor(Qt::white));
    const QRect option = form->CheckBox1->widget()->geometry();
    EXPECT_EQ(look.pixelColor(option.topRight()), QColor(242, 242, 242));
    // geometry() is in the parent's coordinates; adding mapTo(window, origin) - pos() moves the
    // rect into window coordinates, for example pos (5,3) mapping to (15,143) shifts the rect by
    // (10,140).
    const QRect legend = form->legends[3]->widget()->geometry().translated(form->legends[3]->widget()->mapTo(form->widget(), QPoint()) - form->legends[3]->widget()->pos());
    EXPECT_EQ(look.pixelColor(legend.topLeft() + QPoint(1, 1)), QColor(231, 231, 231));
}

// A stored place is kept only where the whole window lies on the screen; any other comes
// back whole, its size included, at the nearest place. CTest runs this again at 200 % of
// 1920 x 1080 (960 x 540 logical), where a place stored at 100 % easily lies off the screen.
TEST_F(TonwickTest, ARestoredPlaceBringsTheWindowWholeOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize window(201, 435);
    // On a free area 1920 wide, rightmost = 1919 + 1 - 201 = 1719, the largest left at which the
    // whole window still fits.
    const int rightmost = screen.right() + 1 - window.width();
    // At the 960 x 540 logical size, lowest = 539 + 1 - 435 = 105.
    const int lowest = screen.bottom() + 1 - window.height();
    struct Case {
        const char* name;
        int left, top;
        bool kept;
    };
    // The cases near the int limits make left + width or top + height overflow; the window must
    // still end up wholly on the screen.
    const Case cases[] = {
        {"inside", 120, 90, true},
        {"at the right edge", rightmost, 50, true},
        {"at the bottom edge", 40, lowest, true},
        {"only the title bar on the screen", 40, screen.bottom() + 1 - 25, false},
        {"a place of a larger screen", 1500, 600, false},
        {"far above and left", -5000, -5000, false},
        {"beyond the right edge", screen.right() + 500, 50, false},
        {"below the screen", 10, screen.bottom() + 1, false},
        {"mostly left of the screen", -190, 40, false},
        {"close button off the right edge", rightmost + 20, 40, false},
        {"title bar cut by the top edge", 40, -10, false},
        {"top near the largest integer", 10, 2147483630, false},
        {"left near the largest integer", 2147483630, 10, false},
        {"both near the largest integer", 2147483647, 2147483647, false},
        {"both the smallest integer", -2147483647 - 1, -2147483647 - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            IniFile s = settings();
            harness::writeKey(s, "位置", "left", c.left);
            harness::writeKey(s, "位置", "top", c.top);
        }
        auto form = start();
        const QPoint at = form->widget()->pos();
        // Only the kept cases pin an exact place; for the others the test checks only that the
        // whole window lies on the screen.
        if (c.kept) {
            EXPECT_EQ(at, QPoint(c.left, c.top));
        }
        EXPECT_TRUE(screen.contains(QRect(at, window))) << at.x() << "," << at.y() << " on " << screen.width() << "x" << screen.height();
        // The place written back is the one the window has.
        ASSERT_TRUE(form->close());
        // What is written back must equal the place the window really took, even when the stored
        // place was replaced.
        EXPECT_EQ(settings().readInteger("位置", "left", -1), at.x());
        EXPECT_EQ(settings().readInteger("位置", "top", -1), at.y());
    }
}

TEST_F(TonwickTest, AnEditedPaneKeepsItsTextAcrossARestart)
{
    {
        auto form = start();
        form->RichEdit3->setPlainText("自己写下的一行");
        ASSERT_TRUE(form->close());
    }
    auto again = start();
    // The edited pane keeps its text across the restart, and the untouched first pane still shows
    // its view-file text.
    EXPECT_EQ(TonwickTest::shown(again->RichEdit3), "自己写下的一行");
    EXPECT_EQ(TonwickTest::shown(again->RichEdit1), kViewTexts[0]);
}

TEST_F(TonwickTest, TheCloseButtonClosesTheWindow)
{
    auto form = start();
    form->show();
    form->FlatSpeedButton1->click();
    EXPECT_FALSE(form->visible());
    // The settings file exists after the click, so the button goes through the same close that
    // writes the settings.
    EXPECT_TRUE(QFile::exists(settingsPath()));
    EXPECT_EQ(form->FlatSpeedButton1->hint(), "关闭");
}

TEST_F(TonwickTest, TheTwoOptionsShowTheirWholeCaptionsApartAndInsideTheWindow)
{
    auto form = start();
    form->show();
    const QRect hideTitle = form->CheckBox2->widget()->geometry();
    const QRect translucency = form->CheckBox1->widget()->geometry();
    for (ui::CheckBox* box : {form->CheckBox2, form->CheckBox1}) {
        SCOPED_TRACE(box->name().toStdString());
        // A width at least as large as sizeHint() means the caption is not cut.
        EXPECT_GE(box->widget()->width(), box->widget()->sizeHint().width()); // the caption is not cut
        EXPECT_TRUE(form->widget()->mask().contains(box->widget()->geometry()));
        // Both boxes sit on the same row, y = 118.
        EXPECT_EQ(box->widget()->y(), 118);
    }
    // QRect::right() is left + width - 1, so for a right of 80 and a left of 86 this gives 86 - 80
    // - 1 = 5 free pixels between the boxes.
    EXPECT_GE(translucency.left() - hideTitle.right() - 1, 4);        // apart
    // With a width of 201 and a box right of 196, this gives 201 - 196 - 1 = 4 free pixels before
    // the window's edge.
    EXPECT_GE(form->widget()->width() - translucency.right() - 1, 3); // off the edge
    // Clear of the panel's caption "内容" on the strip they lie on.
    int strips = 0;
    // Only visible strips captioned "内容" are counted, so the hidden tabs' strips don't add to the
    // count.
    for (const QLabel* strip : form->widget()->findChildren<QLabel*>("captionStrip")) {
        if (strip->text() != "内容" || !strip->isVisible()) continue;
        ++strips;
        const QRect text = strip->contentsRect();
        // The caption's end is its contents rect's left edge in window coordinates plus the text's
        // advance width in the strip's font.
        const int end = strip->mapTo(form->widget(), text.topLeft()).x() + strip->fontMetrics().horizontalAdvance("内容");
        EXPECT_GT(hideTitle.left(), end);
    }
    EXPECT_EQ(strips, 1); // the shown tab's
}

// The two options are reached by Tab from the pane and ticked by Space, as the mouse ticks them.
TEST_F(TonwickTest, TheOptionsAreTickedFromTheKeyboard)
{
    auto form = start();
    form->show();
    // The window must be active, otherwise the simulated keys would not reach its focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->widget()));
    // The focus goes to the fourth pane's editor, so the expected tab order is that editor, then
    // CheckBox2, then CheckBox1.
    form->RichEdit4->editor()->setFocus(Qt::TabFocusReason);
    // Keys are sent to the window handle, so they take the normal path to the focused widget.
    QTest::keyClick(form->widget()->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->CheckBox2->widget());
    QTest::keyClick(form->widget()->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(form->Label1->visible()) << "隐藏标题 ticked";
    QTest::keyClick(form->widget()->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->CheckBox1->widget());
    QTest::keyClick(form->widget()->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(form->opacity(), 180) << "半透效果 ticked";
}
