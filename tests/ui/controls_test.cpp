/*
 * Checks when the ui controls run their handlers: changes made from code against user clicks,
 * wheel turns and keys, equal or out-of-range values, hidden and disabled controls. Each test
 * builds controls on the fixture's form, has each handler append a word to log, and compares log
 * with the expected runs in order. Tests that send mouse or key input call showForm first, because
 * that input needs a shown window whose controls have their geometry. Other tests measure
 * drop-down rows, read the faked message service after a failing handler, watch when a picture is
 * decoded, and read what a link label handed to the faked shell.
 */
#include "common/fileerror.h"
#include "tests/harness/fakes.h"
#include "ui/comctrls.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A window with a handler log, as the forms of the programs are.
class ControlRules : public harness::UiTest {
protected:
    // The parent of every control a test builds; it is not shown until showForm is called.
    ui::Form form{"TestForm"};
    QStringList log;
    // Returns a handler that appends the given word to log, so a test can check both how often and
    // in what order handlers ran.
    ui::Handler logs(const QString& what)
    {
        return [this, what] { log << what; };
    }
    // Processing events after show lets the window and its controls get their real geometry before
    // a test computes click points from them.
    void showForm()
    {
        form.setClientSize(400, 300);
        form.show();
        QApplication::processEvents();
    }
};

// Starting unchecked, setChecked(false) runs nothing, the first setChecked(true) runs once, the
// repeat runs nothing, and unticking while disabled still runs: two entries.
TEST_F(ControlRules, CheckBoxRunsItsHandlerOnEveryChangeAndNeverForTheSameState)
{
    ui::CheckBox box(&form, "n44", QStringLiteral("显示水线"));
    box.onClick = logs("click");
    box.setChecked(false);
    EXPECT_TRUE(log.isEmpty());
    box.setChecked(true);
    box.setChecked(true);
    box.setEnabled(false);
    box.setChecked(false); // disabled boxes follow the same rule
    EXPECT_EQ(log, QStringList({"click", "click"}));
}

// The click at (8, 12) lies inside the box's 150 by 24 bounds; the handler reads checked() as
// already true, and the toggle and the click together give one run, not two.
TEST_F(ControlRules, CheckBoxUserClickRunsTheHandlerOnce)
{
    ui::CheckBox box(&form, "m3", QStringLiteral("锁定收藏内容"));
    box.widget()->setGeometry(0, 0, 150, 24);
    box.onClick = [&] { log << (box.checked() ? "on" : "off"); };
    showForm();
    QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(log, QStringList({"on"}));
}

// Radio buttons form one group per parent panel, so ticking single unticks half but leaves
// elsewhere on the other panel ticked.
TEST_F(ControlRules, RadioButtonUnticksItsGroupBeforeItsHandlerRuns)
{
    ui::Panel panel(&form, "toolbar");
    ui::Panel other(&form, "other");
    ui::RadioButton single(&panel, "n33", QStringLiteral("单倍行距"));
    ui::RadioButton half(&panel, "n38", QStringLiteral("1.5倍行距"), true);
    ui::RadioButton elsewhere(&other, "ra1", QStringLiteral("单倍行距"), true);
    // Reading half.checked() here shows whether the group was unticked before this handler ran; 0
    // means it was.
    single.onClick = [&] { log << QStringLiteral("single; half ticked: %1").arg(half.checked()); };
    half.onClick = logs("half");
    single.setChecked(true);
    EXPECT_EQ(log, QStringList({"single; half ticked: 0"}));
    EXPECT_TRUE(elsewhere.checked()); // another panel is another group
    log.clear();
    // After this untick, the first setChecked(true) runs once and the second, on an already ticked
    // button, runs nothing.
    single.setChecked(false); // unticking runs nothing
    single.setChecked(true);
    single.setChecked(true);
    EXPECT_EQ(log, QStringList({"single; half ticked: 0"}));
}

// A user click on a ticked radio button normally leaves it ticked and runs nothing; setting
// clickWhenChecked makes the same click run the handler while the button stays ticked.
TEST_F(ControlRules, UserClickOnTheTickedRadioButtonRunsNothingUnlessAsked)
{
    ui::RadioButton radio(&form, "suiRadioButton5", QStringLiteral("13"), true);
    radio.widget()->setGeometry(0, 0, 80, 24);
    radio.onClick = logs("click");
    showForm();
    QTest::mouseClick(radio.widget(), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(radio.checked());
    radio.clickWhenChecked = true;
    QTest::mouseClick(radio.widget(), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(log, QStringList({"click"}));
    EXPECT_TRUE(radio.checked());
}

// One case: start is the tab shown before the handler is attached, set the index then requested,
// runs whether onChange must run once, shown the tab index expected afterwards.
struct TabCase {
    const char* name;
    int start;
    int set;
    bool runs;
    int shown;
};

class TabControlRule : public ControlRules, public testing::WithParamInterface<TabCase> {};

// The handler is attached after the first setTabIndex, so only the requested change can be logged.
TEST_P(TabControlRule, RunsOnlyForAnotherValidTab)
{
    ui::TabControl tabs(&form, "suiTabControl3", {"释疑", "例一", "例二"});
    tabs.setTabIndex(GetParam().start);
    tabs.onChange = logs("change");
    tabs.setTabIndex(GetParam().set);
    EXPECT_EQ(log.size(), GetParam().runs ? 1 : 0);
    EXPECT_EQ(tabs.tabIndex(), GetParam().shown);
}

// With three tabs (0 to 2), an index of 3, 9, -1 or -2 keeps the current tab and runs nothing;
// only moving from 0 to 2 runs onChange. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Indexes, TabControlRule,
                         testing::Values(TabCase{"same_tab_runs_nothing", 0, 0, false, 0},
                                         TabCase{"another_tab_runs_change", 0, 2, true, 2},
                                         TabCase{"past_the_last_tab_runs_nothing", 0, 3, false, 0},
                                         TabCase{"below_no_tab_runs_nothing", 0, -2, false, 0},
                                         TabCase{"no_tab_from_a_tab_runs_nothing", 1, -1, false, 1},
                                         TabCase{"far_past_the_last_tab_runs_nothing", 2, 9, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Replacing the tab list from code never counts as a change of tab.
TEST_F(ControlRules, ReplacingTabsRunsNothing)
{
    ui::TabControl tabs(&form, "suiTabControl2", {"作品一", "作品二"});
    tabs.onChange = logs("change");
    tabs.setTabs({"甲", "乙", "丙"});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(tabs.tabs(), QStringList({"甲", "乙", "丙"}));
}

// A new list starts with no selection (-1); an index past the three entries, such as 7, also gives
// -1, and neither filling nor selecting from code runs onClick.
TEST_F(ControlRules, ListSelectionFromCodeRunsNothingAndReplacingLeavesNoSelection)
{
    ui::ListBox list(&form, "suiListBox12");
    list.onClick = logs("click");
    list.setItems({"十六字令", "忆江南", "点绛唇"});
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(2);
    EXPECT_EQ(list.itemIndex(), 2);
    list.setItemIndex(7); // beyond the entries: no selection
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(1);
    list.setItems({"a", "b"});
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_TRUE(log.isEmpty());
}

// The first press of the double-click selects row 1 and runs onClick, then the double-click runs
// onDblClick; both handlers see index 1.
TEST_F(ControlRules, DoubleClickOnAnUnselectedRowRunsClickThenDoubleClick)
{
    ui::ListBox list(&form, "suiListBox14");
    list.widget()->setGeometry(0, 0, 200, 200);
    list.setItems({"十六字令", "忆江南", "点绛唇"});
    list.onClick = [&] { log << QStringLiteral("click %1").arg(list.itemIndex()); };
    list.onDblClick = [&] { log << QStringLiteral("dblclick %1").arg(list.itemIndex()); };
    showForm();
    // The point comes from the view's own rectangle for the row, so the test does not depend on
    // row height or font.
    const QPoint row1 = list.list()->visualItemRect(list.list()->item(1)).center();
    QTest::mouseDClick(list.list()->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(log, QStringList({"click 1", "dblclick 1"}));
}

// Two quick clicks on different rows are not one double-click: each selects its row and runs
// onClick with that row's index.
TEST_F(ControlRules, AQuickClickOnAnotherRowIsAClickOfItsOwn)
{
    ui::ListBox list(&form, "suiListBox12");
    list.widget()->setGeometry(0, 0, 200, 200);
    list.setItems({"十六字令", "忆江南", "点绛唇"});
    list.onClick = [&] { log << QString::number(list.itemIndex()); };
    showForm();
    auto centre = [&](int row) { return list.list()->visualItemRect(list.list()->item(row)).center(); };
    QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, centre(0));
    QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(log, QStringList({"0", "2"}));
}

// Selection changed by the Up key runs onClick the same way a click does: row 2 by mouse, then row
// 1 by key.
TEST_F(ControlRules, UserClickAndKeyboardRunTheClickHandler)
{
    ui::ListBox list(&form, "ListBox1");
    list.widget()->setGeometry(0, 0, 200, 200);
    list.setItems({"a", "b", "c"});
    list.onClick = [&] { log << QString::number(list.itemIndex()); };
    showForm();
    QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, list.list()->visualItemRect(list.list()->item(2)).center());
    list.widget()->setFocus();
    QTest::keyClick(list.list(), Qt::Key_Up);
    EXPECT_EQ(log, QStringList({"2", "1"}));
}

// Filling the combo selects nothing (-1) and setItemIndex(2) runs nothing; only the activated
// signal, which the drop-down emits for a user's pick, runs onChange.
TEST_F(ControlRules, ComboIndexFromCodeRunsNothingAndAUserPickRunsChange)
{
    ui::ComboBox combo(&form, "suiComboBox1");
    combo.onChange = logs("change");
    combo.setItems({"对联格律", "绝句律诗", "常用词谱"});
    EXPECT_EQ(combo.itemIndex(), -1); // filling selects nothing
    combo.setItemIndex(2);
    EXPECT_TRUE(log.isEmpty());
    // Every ComboBox here is a fixed pick list that drops down at most 15 rows.
    EXPECT_EQ(combo.combo()->maxVisibleItems(), 15);
    EXPECT_FALSE(combo.combo()->isEditable());
    emit combo.combo()->activated(1); // what the drop-down reports for the user's pick
    EXPECT_EQ(log, QStringList({"change"}));
}

// A wheel turn over the box as the desktop delivers it; returns whether the box took it.
static bool turnWheel(QWidget* w, int delta)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    // The angle delta goes in y; -120 is one notch away from the user, which moves a focused combo
    // one row down, from index 1 to 2 in the test below.
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    // An event left unaccepted passes on to the parent widget, which is how the page under the box
    // still scrolls.
    return wheel.isAccepted();
}

TEST_F(ControlRules, WheelOverAComboWithoutTheFocusChangesNothing)
{
    ui::ComboBox combo(&form, "c3");
    ui::Edit search(&form, "Edit3");
    combo.setItems({QStringLiteral("十六字令"), QStringLiteral("忆江南"), QStringLiteral("如梦令")});
    combo.setItemIndex(1);
    combo.onChange = logs("change");
    combo.widget()->setGeometry(0, 0, 150, 24);
    search.widget()->setGeometry(0, 40, 150, 24);
    showForm();
    // Waiting for the window to be active is needed because setFocus and hasFocus only take effect
    // in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    search.setFocus();
    // Without focus the box neither takes the wheel nor takes focus from it, so the search box
    // keeps the user's input.
    EXPECT_FALSE(turnWheel(combo.widget(), -120)); // left to what lies under the box
    EXPECT_EQ(combo.itemIndex(), 1);
    EXPECT_FALSE(combo.combo()->hasFocus());
    EXPECT_TRUE(log.isEmpty());

    combo.setFocus(); // the user's own box: the wheel picks
    ASSERT_TRUE(combo.combo()->hasFocus());
    turnWheel(combo.widget(), -120);
    EXPECT_EQ(combo.itemIndex(), 2);
    EXPECT_EQ(log, QStringList({"change"}));
}

// Under Fusion alone a combo with 40 items drops down more than its 15-row limit; the ComboBox
// keeps to 15.
TEST_F(ControlRules, DropDownShowsAtMostItsRowCountUnderFusion)
{
    QStringList tunes;
    for (int i = 1; i <= 40; ++i) tunes << QStringLiteral("词牌%1").arg(i);
    ui::ComboBox combo(&form, "c3");
    combo.setItems(tunes);
    combo.widget()->setGeometry(0, 0, 150, 24);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QComboBox plain(form.widget()); // what Fusion alone does with the same row count
    plain.setStyle(fusion.get());
    plain.addItems(tunes);
    plain.setMaxVisibleItems(15);
    plain.setGeometry(0, 40, 150, 24);
    showForm();
    const auto shownRows = [](QComboBox* box) {
        box->showPopup();
        QApplication::processEvents();
        QAbstractItemView* view = box->view();
        // Integer division drops a partial row, so a 15-row popup that loses a few pixels to its
        // frame reads as 14; hence the range 14 to 15 below.
        const int rows = view->viewport()->height() / view->sizeHintForRow(0);
        box->hidePopup();
        return rows;
    };
    EXPECT_GT(shownRows(&plain), 15);
    EXPECT_EQ(combo.dropDownCount(), 15);
    const int rows = shownRows(combo.combo());
    EXPECT_LE(rows, 15);
    EXPECT_GE(rows, 14);
}

// In a plain window and in one with a style sheet (Tonwick's), a drop-down of forty rows
// that shows fifteen has a scroll bar; one of five has none.
TEST_F(ControlRules, ADropDownWithMoreRowsThanItShowsHasAScrollBar)
{
    // The same check runs in a plain window and in one with a style sheet, since a style sheet
    // changes how the popup is drawn.
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "window with a style sheet" : "plain window");
        ui::Form window(QStringLiteral("Form1"));
        if (styled) window.widget()->setStyleSheet(QStringLiteral("QWidget#Form1 { background: #800000; }"));
        window.setClientSize(220, 300);
        ui::ComboBox many(&window, QStringLiteral("c1"));
        ui::ComboBox few(&window, QStringLiteral("c2"));
        QStringList tunes;
        for (int i = 1; i <= 40; ++i) tunes << QStringLiteral("[黄钟]曲牌%1").arg(i);
        many.setItems(tunes);
        few.setItems(tunes.mid(0, 5));
        many.setBounds(1, 22, 192, 20);
        few.setBounds(1, 60, 192, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()));
        // Opens the popup, processes events so it is laid out, reads whether the vertical scroll
        // bar shows, then closes it again.
        const auto scrollBarShown = [](ui::ComboBox& box) {
            box.combo()->showPopup();
            QApplication::processEvents();
            const bool shown = box.combo()->view()->verticalScrollBar()->isVisible();
            box.combo()->hidePopup();
            return shown;
        };
        EXPECT_TRUE(scrollBarShown(many));
        EXPECT_FALSE(scrollBarShown(few));
    }
}

// Gaining focus, selecting from code and collapsing the node above the selection run nothing; the
// first click on the top node changes the selection and logs its text, the second click on the
// same node logs nothing.
TEST_F(ControlRules, TreeRunsChangeOnlyForTheUsersRealChangeOfSelection)
{
    ui::TreeView tree(&form, "suiTreeView3");
    tree.widget()->setGeometry(0, 0, 300, 300);
    QTreeWidgetItem* top = tree.addNode(nullptr, QStringLiteral("诗词常识"));
    QTreeWidgetItem* child = tree.addNode(top, QStringLiteral("平仄"));
    tree.addNode(nullptr, QStringLiteral("对联常识"));
    tree.onChange = [&] { log << tree.selectedText(); };
    showForm();
    tree.widget()->setFocus(); // gaining focus
    QApplication::processEvents();
    tree.tree()->expandItem(top);
    tree.setSelected(child); // from code
    tree.tree()->collapseItem(top);
    EXPECT_TRUE(log.isEmpty());
    tree.tree()->expandItem(top);
    QTest::mouseClick(tree.tree()->viewport(), Qt::LeftButton, {}, tree.tree()->visualItemRect(top).center());
    QTest::mouseClick(tree.tree()->viewport(), Qt::LeftButton, {}, tree.tree()->visualItemRect(top).center());
    EXPECT_EQ(log, QStringList({QStringLiteral("诗词常识")}));
}

// click() from code runs the handler whether or not the button can be seen or pressed.
TEST_F(ControlRules, HiddenButtonClickedFromCodeRunsItsHandler)
{
    ui::Button button(&form, "Button7", "Button7");
    button.setVisible(false);
    button.setEnabled(false);
    button.onClick = logs("click");
    button.click();
    EXPECT_EQ(log, QStringList({"click"}));
}

// Range 9 to 24, starting at 11. setValue(11) runs nothing; 30 clamps to 24 and runs; 40 clamps to
// 24 again and runs nothing; 3 clamps to 9 and runs; the arrow steps to 10 and runs: three
// entries.
TEST_F(ControlRules, SpinEditClampsAndRunsForEveryChangeOfTheShownNumber)
{
    ui::SpinEdit spin(&form, "SpinEdit1", 9, 24, 11);
    spin.onChange = [&] { log << QString::number(spin.value()); };
    spin.setValue(11);
    spin.setValue(30);
    spin.setValue(40);
    spin.setValue(3);
    static_cast<QSpinBox*>(spin.widget())->stepUp(); // the user's arrow
    EXPECT_EQ(log, QStringList({"24", "9", "10"}));
}

// Enter in a box with a search button is consumed: focus moves on to the next control, Edit4,
// before the button's handler runs once, and the text stays as it was.
TEST_F(ControlRules, EnterInASearchBoxIsConsumedMovesFocusAndClicksOnce)
{
    ui::Edit edit(&form, "Edit3");
    ui::Edit next(&form, "Edit4");
    ui::Button search(&form, "suiButton1", QStringLiteral("查找"));
    edit.widget()->setGeometry(0, 0, 100, 24);
    next.widget()->setGeometry(0, 30, 100, 24);
    search.widget()->setGeometry(0, 60, 100, 24);
    edit.setSearchButton(&search);
    search.onClick = [&] { log << QStringLiteral("search, focus on %1").arg(QApplication::focusWidget()->objectName()); };
    showForm();
    // Activating the window makes the following setFocus take effect, so focusWidget names a real
    // control.
    form.widget()->activateWindow();
    edit.widget()->setFocus();
    edit.setText(QStringLiteral("点绛唇"));
    QTest::keyClick(edit.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(log, QStringList({"search, focus on Edit4"}));
    EXPECT_EQ(edit.text(), QStringLiteral("点绛唇"));
}

// visible and enabled report the control's own setting: a list in a hidden, disabled panel still
// reads visible and enabled, and it reads visible even before the window is shown.
TEST_F(ControlRules, VisibleAndEnabledAreTheControlsOwnFlags)
{
    ui::Panel panel(&form, "suiPanel3");
    ui::ListBox list(&panel, "suiListBox1");
    EXPECT_TRUE(list.visible()); // before the window is shown
    panel.setVisible(false);
    panel.setEnabled(false);
    EXPECT_TRUE(list.visible());
    EXPECT_TRUE(list.enabled());
    list.setVisible(false);
    EXPECT_FALSE(list.visible());
}

// An exception thrown in a handler ends that handler and does not leave click(): the test goes on
// and finds one message request holding the error's text, the program's title as caption and the
// exception flag.
TEST_F(ControlRules, AFailingHandlerShowsTheExceptionBoxAndStops)
{
    ui::Button button(&form, "n2", "n2");
    button.onClick = [&] {
        log << "before";
        throw FileError::cannotOpen(QStringLiteral("Tem\\05.dat"));
        log << "after";
    };
    button.click();
    EXPECT_EQ(log, QStringList({"before"}));
    ASSERT_EQ(messages().requests.size(), 1u);
    EXPECT_EQ(messages().requests[0].text, QStringLiteral("Cannot open file Tem\\05.dat."));
    EXPECT_EQ(messages().requests[0].caption, ui::applicationTitle());
    EXPECT_TRUE(messages().requests[0].isException);
}

// A page whose tab is hidden can still be made active from code; activePageIndex counts hidden
// pages too, so it is 1, and the change from code runs nothing.
TEST_F(ControlRules, PageControlShowsAPageWhoseTabIsHidden)
{
    ui::PageControl pages(&form, "suiPageControl1");
    ui::TabSheet first(&pages, "suiTabSheet1", QStringLiteral("诗词创作"));
    ui::TabSheet hidden(&pages, "suiTabSheet7", QStringLiteral("中华散文"));
    ui::TabSheet last(&pages, "suiTabSheet8", QStringLiteral("中华文库"));
    pages.onChange = logs("change");
    hidden.setTabVisible(false);
    auto* bar = pages.widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const auto shownTabs = [bar] {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i)) tabs << bar->tabText(i) + (i == bar->currentIndex() ? "*" : "");
        return tabs;
    };
    EXPECT_EQ(shownTabs(), QStringList({"诗词创作*", "中华文库"}));
    pages.setActivePage(&hidden);
    EXPECT_EQ(pages.activePage(), &hidden);
    EXPECT_EQ(pages.activePageIndex(), 1);
    EXPECT_TRUE(log.isEmpty());
    // no shown tab stands out as current while the page without a tab is shown
    EXPECT_EQ(shownTabs(), QStringList({"诗词创作", "中华文库"}));
    // and a click on the first tab goes back to its page
    pages.widget()->resize(400, 300);
    // Showing the form lays out the tab bar, so tabRect gives a point the mouse click can hit.
    form.show();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(pages.activePage(), &first);
    EXPECT_EQ(shownTabs(), QStringList({"诗词创作*", "中华文库"}));
    // Only the user's click back to the first tab ran onChange.
    EXPECT_EQ(log, QStringList{"change"});
}

} // namespace

namespace {

// A picture of a control that is not shown is decoded when the control first shows; its size
// is known before, and a picture set on a shown control, or taken away, shows at once.
TEST_F(ControlRules, APictureShowsWhenItsControlFirstShows)
{
    // Two 30 by 20 pictures, red and blue, saved as PNG files in a temporary folder that is
    // removed when the test ends.
    QTemporaryDir dir;
    const QString red = dir.filePath("red.png"), blue = dir.filePath("blue.png");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(red));
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(blue));
    showForm();
    // The form is shown first and the page hidden before the image is made, so the image's only
    // reason not to show is its hidden page.
    ui::Panel page(&form, "Page1");
    page.setVisible(false);
    ui::Image image(&page, "Im2", red);
    auto* label = static_cast<QLabel*>(image.widget());
    EXPECT_EQ(image.picture(), red);
    EXPECT_TRUE(label->pixmap().isNull()); // not decoded while nobody can see it
    // The size hint comes from the file before decoding, so layouts can place the control
    // correctly while it is hidden.
    EXPECT_EQ(label->sizeHint(), QSize(30, 20));

    page.setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(label->pixmap().toImage().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(label->sizeHint(), QSize(30, 20));
    // On a shown control a new picture, or an empty one, takes effect at once without waiting for
    // events.
    image.setPicture(blue);
    EXPECT_EQ(label->pixmap().toImage().pixelColor(3, 3), QColor(Qt::blue));
    image.setPicture(QString());
    EXPECT_TRUE(label->pixmap().isNull());
}

// The address is trimmed before it is opened; a blank or empty address opens nothing, and onClick
// runs after the open in each case.
TEST_F(ControlRules, LinkLabelOpensItsAddressUnlessBlankThenRunsItsHandler)
{
    struct Case {
        const char* url;
        QStringList opened;
    };
    for (const Case& c : {Case{"https://example.org/book", {"https://example.org/book"}},
                         Case{"  https://example.org/book ", {"https://example.org/book"}}, Case{"   ", {}},
                         Case{"", {}}}) {
        // The fake shell and log outlive each loop pass, so they are cleared so that each case is
        // checked alone.
        harness::fakes().shell->opened.clear();
        log.clear();
        ui::LinkLabel link(&form, "suiURLLabel1", QStringLiteral("诗词原创"), QString::fromLatin1(c.url));
        link.onClick = logs("click");
        link.click();
        EXPECT_EQ(harness::fakes().shell->opened, c.opened) << c.url;
        EXPECT_EQ(log, QStringList({"click"}));
    }
}

} // namespace
