// The seven composition view modes, the layout buttons, the pattern tabs and the
// line-broken metre switch.
#include "composition_fixture.h"

namespace {

// What a mode decides, as a person would see it: the controls among those a mode switches
// whose own flag says shown, the switch h1 and the pattern frame's height.
struct ModeView {
    QStringList shown;
    bool h1Enabled;
    bool h1Checked;
    int frameHeight;
    // The defaulted equality compares the four fields in turn, and QStringList equality depends on
    // order, so an expected list must name controls in the order view() collects them.
    bool operator==(const ModeView&) const = default;
};

// GoogleTest finds this PrintTo by argument-dependent lookup, since it sits in ModeView's
// namespace, and uses it to print both sides of a failed EXPECT_EQ on a ModeView.
void PrintTo(const ModeView& v, std::ostream* os)
{
    *os << "shown {" << v.shown.join(' ').toStdString() << "} h1 " << (v.h1Enabled ? "enabled" : "disabled") << ' '
        << (v.h1Checked ? "checked" : "unchecked") << ", frame " << v.frameHeight;
}

class CompositionMode : public CompositionTest {
protected:
    // Reads each control's own visible flag, so it works without the window being shown; the h1
    // state and the frame height come straight from the form.
    ModeView view() const
    {
        // The order of this array sets the order of shown. For example, suiListBox14 comes before
        // suiPanel41 and FlatEdit1, which is why the 钦定词谱 cases list them in that order.
        const ui::Control* controls[] = {
            form->suiListBox10, form->suiListBox11, form->suiListBox12, form->suiListBox14, form->suiListBox15,
            form->suiListBox13, form->suiListBox1, form->Image1, form->Image2, form->suiPanel4, form->suiPanel41,
            form->FlatEdit1, form->edit1, form->suiTabControl3, form->suiTabControl4, form->Memo1,
            form->RichEdit7, form->RichEdit8, form->suiPanel3, form->suiPanel9, form->Panel4};
        QStringList shown;
        for (const ui::Control* c : controls)
            if (c->visible()) shown << c->name();
        return {shown, form->h1->enabled(), form->h1->checked(), form->patternFrameHeight()};
    }
    // SkipEmptyParts means a doubled space in an expected list adds no empty name.
    static QStringList names(const char* spaced) { return QString::fromLatin1(spaced).split(' ', Qt::SkipEmptyParts); }
};

TEST_F(CompositionMode, EachModeFromSeveralStartingStates)
{
    struct Case {
        const char* what;
        int from;
        int h1Clicks;    // how often the user clicks 格律分行显示 in the starting mode
        bool hoverImage; // the add-favourite hover picture is showing
        int to;
        ModeView expected;
    };
    // In the first case, two toggles leave h1 unticked, so mode 1 shows suiPanel3. In the second
    // case, one toggle leaves it ticked, and mode 0 keeps it, so suiPanel9 and Panel4 show
    // instead.
    const Case cases[] = {
        {"对联格律 with h1 ticked and unticked, then 绝句律诗", 0, 2, false, 1,
         {names("suiListBox11 FlatEdit1 suiTabControl3 RichEdit7 suiPanel3"), true, false, 144}},
        {"常用词谱 with h1, then 对联格律: the line-broken metre stays", 2, 1, false, 0,
         {names("suiListBox10 FlatEdit1 suiTabControl3 RichEdit7 suiPanel9 Panel4"), true, true, 144}},
        {"常用曲谱 with h1, then 钦定词谱（卷1-20）", 5, 1, false, 3,
         {names("suiListBox14 suiPanel41 FlatEdit1 suiTabControl3 suiTabControl4 RichEdit7"), false, false, 268}},
        {"常用词谱 with h1, then 钦定词谱（卷21-30）", 2, 1, false, 4,
         {names("suiListBox15 suiPanel41 FlatEdit1 suiTabControl3 suiTabControl4 RichEdit7"), false, false, 268}},
        {"对联格律 with h1, then 我的收藏: the metre panel shows", 0, 1, false, 6,
         {names("suiListBox1 Image1 edit1 Memo1 RichEdit8 suiPanel3"), false, false, 144}},
        {"绝句律诗, then 我的收藏", 1, 0, false, 6,
         {names("suiListBox1 Image1 edit1 Memo1 RichEdit8 suiPanel3"), false, false, 144}},
        {"我的收藏 with the hover picture, then 我的收藏 again keeps it", 6, 0, true, 6,
         {names("suiListBox1 Image1 Image2 edit1 Memo1 RichEdit8 suiPanel3"), false, false, 144}},
        {"我的收藏 with the hover picture, then 常用曲谱 hides it", 6, 0, true, 5,
         {names("suiListBox13 FlatEdit1 suiTabControl3 RichEdit7 suiPanel3"), true, false, 144}},
        {"钦定词谱（卷21-30）, then 常用词谱", 4, 0, false, 2,
         {names("suiListBox12 suiPanel4 FlatEdit1 suiTabControl3 RichEdit7 suiPanel3"), true, false, 144}},
        {"钦定词谱（卷1-20）, then 钦定词谱（卷21-30）", 3, 0, false, 4,
         {names("suiListBox15 suiPanel41 FlatEdit1 suiTabControl3 suiTabControl4 RichEdit7"), false, false, 268}},
        {"我的收藏, then 对联格律", 6, 0, false, 0,
         {names("suiListBox10 FlatEdit1 suiTabControl3 RichEdit7 suiPanel3"), true, false, 144}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new window, so no mode, h1 state or picture carries over from
        // the case before.
        newWindow();
        chooseMode(c.from);
        // An even count of toggles ends where it began, and an odd count leaves h1 flipped.
        for (int i = 0; i < c.h1Clicks; ++i) form->h1->setChecked(!form->h1->checked());
        // The hover picture is set visible directly rather than by moving a pointer over Image1.
        if (c.hoverImage) form->Image2->setVisible(true);
        chooseMode(c.to);
        EXPECT_EQ(view(), c.expected);
        // The combo must also end on the target mode, not just the controls.
        EXPECT_EQ(form->suiComboBox1->itemIndex(), c.to);
    }
}

// With h1 ticked in mode 2, Button8 moves to mode 4 and Button7 to mode 3. Both clear h1 and open
// the frame at 288, against the 268 a combo choice of the same modes gives.
TEST_F(CompositionMode, LayoutButtonsSetTheComboAndOpenTheFrameHigher)
{
    chooseMode(2);
    form->h1->setChecked(true);
    form->Button8->click();
    EXPECT_EQ(form->suiComboBox1->itemIndex(), 4);
    EXPECT_EQ(view(), (ModeView{names("suiListBox15 suiPanel41 FlatEdit1 suiTabControl3 suiTabControl4 RichEdit7"),
                                false, false, 288}));
    form->Button7->click();
    EXPECT_EQ(form->suiComboBox1->itemIndex(), 3);
    EXPECT_EQ(view(), (ModeView{names("suiListBox14 suiPanel41 FlatEdit1 suiTabControl3 suiTabControl4 RichEdit7"),
                                false, false, 288}));
    // The combo already reads 3, yet choosing it again still resets the frame to 268.
    chooseMode(3); // the same category chosen by the user: the combo's height
    EXPECT_EQ(form->patternFrameHeight(), 268);
}

TEST_F(CompositionMode, NoChosenItemChangesNothing)
{
    chooseMode(2);
    const ModeView before = view();
    // No user action sets the index to -1, so the change handler is called directly.
    form->suiComboBox1->setItemIndex(-1);
    form->suiComboBox1Change();
    EXPECT_EQ(view(), before);
}

TEST_F(CompositionMode, LineBrokenSwitchSwapsTheMetrePanels)
{
    chooseMode(1);
    form->h1->setChecked(true);
    EXPECT_EQ(view().shown, names("suiListBox11 FlatEdit1 suiTabControl3 RichEdit7 suiPanel9 Panel4"));
    form->h1->setChecked(false);
    EXPECT_EQ(view().shown, names("suiListBox11 FlatEdit1 suiTabControl3 RichEdit7 suiPanel3"));
}

TEST_F(CompositionMode, PatternTabShowsOnlyItsOwnView)
{
    const ui::RichEdit* pages[] = {form->RichEdit1, form->RichEdit2, form->RichEdit3,
                                   form->RichEdit4, form->RichEdit5, form->RichEdit6};
    // The order 3, 0, 5 moves both down and up, and jumps over more than one tab, so exactly one
    // of the six views must be visible after each switch.
    for (int tab : {3, 0, 5}) {
        form->suiTabControl3->bar()->setCurrentIndex(tab); // as the user's choice of the tab
        for (int i = 0; i < 6; ++i) EXPECT_EQ(pages[i]->visible(), i == tab) << "tab " << tab << ", RichEdit" << i + 1;
    }
}

TEST_F(CompositionMode, ImperialTabsSwapTheTwoPanes)
{
    chooseMode(3);
    // Tab 1 shows RichEdit13 and hides RichEdit12; tab 0 reverses this.
    form->suiTabControl4->bar()->setCurrentIndex(1);
    EXPECT_FALSE(form->RichEdit12->visible());
    EXPECT_TRUE(form->RichEdit13->visible());
    form->suiTabControl4->bar()->setCurrentIndex(0);
    EXPECT_TRUE(form->RichEdit12->visible());
    EXPECT_FALSE(form->RichEdit13->visible());
}

} // namespace

namespace {

// Which of the overlapping views a person sees in the middle of the pattern frame.
TEST_F(CompositionMode, TheImperialTabsAreInFrontOfThePatternTabs)
{
    // childAt works on real geometry, so the window is shown and given a fixed size first.
    form->show();
    form->widget()->resize(1366, 768);
    struct Case {
        int mode;
        const char* front;
    };
    for (const Case c : {Case{3, "suiTabControl4"}, Case{2, "suiTabControl3"}, Case{4, "suiTabControl4"},
                         Case{0, "suiTabControl3"}, Case{6, "Memo1"}}) {
        chooseMode(c.mode);
        QApplication::processEvents();
        QWidget* frame = form->suiPanel7->container();
        const QPoint middle = frame->rect().center();
        // childAt returns the deepest widget at the point, which may be a viewport or an inner
        // part of the control in front.
        QWidget* seen = frame->childAt(middle);
        bool found = false;
        // Walking up from that widget to the frame lets an inner part count for its control. The
        // object-name prefix match accepts any name that starts with the control's name.
        for (QWidget* w = seen; w && w != frame && !found; w = w->parentWidget())
            found = w->objectName().startsWith(QString::fromLatin1(c.front));
        EXPECT_TRUE(found) << "mode " << c.mode << ": " << (seen ? seen->objectName().toStdString() : "nothing");
    }
}

} // namespace

namespace {

// The add-favourite picture and its hover picture share one place at the top right of the
// category list area, so the hover picture replaces the other rather than standing beside it.
TEST_F(CompositionMode, TheHoverPictureLiesOverTheAddPicture)
{
    // The section, the mode and Image2's flag are set before the events are processed, so the
    // mapped rectangles reflect the final layout.
    form->show();
    form->widget()->resize(1366, 768);
    form->showSection(0);
    chooseMode(6);
    form->Image2->setVisible(true);
    QApplication::processEvents();
    QWidget* area = form->suiPanel6->container();
    // Both rectangles are mapped into the area's coordinates, so their positions and sizes compare
    // directly.
    const QRect add(form->Image1->widget()->mapTo(area, QPoint(0, 0)), form->Image1->widget()->size());
    const QRect hover(form->Image2->widget()->mapTo(area, QPoint(0, 0)), form->Image2->widget()->size());
    EXPECT_EQ(add.size(), QSize(13, 12));
    EXPECT_EQ(hover, add);
    EXPECT_GT(add.left(), area->width() / 2); // on the right
    // childAt gives the topmost child at a point, so getting Image2 there shows it is stacked over
    // Image1.
    EXPECT_EQ(area->childAt(add.center()), form->Image2->widget()); // the hover picture on top

    // Where neither picture shows, the list begins right under the panel's title.
    const int listTop = form->suiListBox1->widget()->mapTo(area, QPoint(0, 0)).y();
    chooseMode(2);
    QApplication::processEvents();
    // In mode 2 the list starts higher than listTop, so the row kept for the pictures is gone.
    EXPECT_LT(form->suiListBox12->widget()->mapTo(area, QPoint(0, 0)).y(), listTop);
    // At the pictures' old centre neither picture is found, so both are hidden or moved away.
    EXPECT_FALSE(area->childAt(add.center()) == form->Image1->widget() || area->childAt(add.center()) == form->Image2->widget());
}

} // namespace
