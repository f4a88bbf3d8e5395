// The seven composition view modes, the pattern frame's two tab controls, the line-broken
// metre switch and the double-click rule of the imperial lists.
#include "shell/form1.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kModes = 7;
constexpr int kSearchHitFrameHeight = 288; // the layout buttons' frame height in modes 3 and 4

enum class Vis : std::uint8_t {
    Hide,
    Show,
    Keep,     // the mode leaves the control as it was
    UnlessH1, // shown while the line-broken metre switch is off
};
constexpr Vis H = Vis::Hide, S = Vis::Show, K = Vis::Keep, U = Vis::UnlessH1;

// The controls a mode switches, in the order of the table below.
enum Slot {
    ListBox10, ListBox11, ListBox12, ListBox14, ListBox15, ListBox13, ListBox1, Image1, Image2,
    Panel4Search, Panel41Search, TitleLine, FavouriteTitle, PatternTabs, ImperialTabs, FavouriteExample,
    PatternMetre, FavouriteMetre, MetrePanel, LineBrokenPanel, Spacer, SlotCount
};

struct ModeRow {
    Slot slot;
    std::array<Vis, kModes> state; // modes 0 to 6
};

constexpr ModeRow kModeTable[] = {
    //                      0  1  2  3  4  5  6
    {ListBox10,            {S, H, H, H, H, H, H}},
    {ListBox11,            {H, S, H, H, H, H, H}},
    {ListBox12,            {H, H, S, H, H, H, H}},
    {ListBox14,            {H, H, H, S, H, H, H}},
    {ListBox15,            {H, H, H, H, S, H, H}},
    {ListBox13,            {H, H, H, H, H, S, H}},
    {ListBox1,             {H, H, H, H, H, H, S}},
    {Image1,               {H, H, H, H, H, H, S}},
    {Image2,               {H, H, H, H, H, H, K}},
    {Panel4Search,         {H, H, S, H, H, H, H}},
    {Panel41Search,        {H, H, H, S, S, H, H}},
    {TitleLine,            {S, S, S, S, S, S, H}},
    {FavouriteTitle,       {H, H, H, H, H, H, S}},
    {PatternTabs,          {S, S, S, S, S, S, H}},
    {ImperialTabs,         {H, H, H, S, S, H, H}},
    {FavouriteExample,     {H, H, H, H, H, H, S}},
    {PatternMetre,         {S, S, S, S, S, S, H}},
    {FavouriteMetre,       {H, H, H, H, H, H, S}},
    {MetrePanel,           {U, U, U, H, H, U, U}},
    {LineBrokenPanel,      {K, K, K, H, H, K, H}},
    {Spacer,               {K, K, K, H, H, K, H}},
};
static_assert(std::size(kModeTable) == SlotCount);

// What a mode does with the line-broken metre switch h1.
enum class Switch : std::uint8_t {
    Enable,           // enabled, ticked state kept
    DisableUntickFirst, // disabled and unticked before the other controls are set
    DisableUntickLast,  // disabled and unticked after them
};

struct ModeSettings {
    Switch h1;
    int frameHeight;
};

constexpr std::array<ModeSettings, kModes> kModeSettings = {{
    {Switch::Enable, 144},
    {Switch::Enable, 144},
    {Switch::Enable, 144},
    {Switch::DisableUntickFirst, 268},
    {Switch::DisableUntickFirst, 268},
    {Switch::Enable, 144},
    {Switch::DisableUntickLast, 144},
}};

} // namespace

void TForm1::showMode(int mode, int frameHeight)
{
    if (mode < 0 || mode >= kModes) return;
    const ModeSettings& settings = kModeSettings[mode];
    const std::array<ui::Control*, SlotCount> controls = {
        suiListBox10, suiListBox11, suiListBox12, suiListBox14, suiListBox15, suiListBox13, suiListBox1,
        Image1, Image2, suiPanel4, suiPanel41, FlatEdit1, edit1, suiTabControl3, suiTabControl4, Memo1,
        RichEdit7, RichEdit8, suiPanel3, suiPanel9, Panel4};

    // Unticking h1 runs H1Click, which shows the metre panel: the order decides which wins.
    if (settings.h1 == Switch::DisableUntickFirst) h1->setChecked(false);
    for (const ModeRow& row : kModeTable) {
        const Vis v = row.state[mode];
        if (v != Vis::Keep) controls[row.slot]->setVisible(v == Vis::Show || (v == Vis::UnlessH1 && !h1->checked()));
    }
    h1->setEnabled(settings.h1 == Switch::Enable);
    if (settings.h1 == Switch::DisableUntickLast) h1->setChecked(false);
    setPatternFrameHeight(frameHeight >= 0 ? frameHeight : settings.frameHeight);
}

void TForm1::suiComboBox1Change() { showMode(suiComboBox1->itemIndex()); }

void TForm1::Button7Click()
{
    suiComboBox1->setItemIndex(3);
    showMode(3, kSearchHitFrameHeight);
}

void TForm1::Button8Click()
{
    suiComboBox1->setItemIndex(4);
    showMode(4, kSearchHitFrameHeight);
}

void TForm1::H1Click()
{
    const bool lineBroken = h1->checked();
    Panel4->setVisible(lineBroken);
    suiPanel3->setVisible(!lineBroken);
    suiPanel9->setVisible(lineBroken);
}

void TForm1::suiTabControl3Change()
{
    const int tab = suiTabControl3->tabIndex();
    if (tab < 0 || tab > 5) return;
    ui::RichEdit* const pages[] = {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6};
    for (int i = 0; i < 6; ++i) pages[i]->setVisible(i == tab);
}

void TForm1::suiTabControl4Change()
{
    const int tab = suiTabControl4->tabIndex();
    if (tab < 0 || tab > 1) return;
    RichEdit12->setVisible(tab == 0);
    RichEdit13->setVisible(tab == 1);
}

// With "双击显示出处" ticked a double-click brings the entry's source to the front; the
// click that came first has already loaded the entry.
static void showSourceOnDoubleClick(TForm1& form)
{
    if (!form.suiCheckBox1->checked()) return;
    form.suiTabControl4->setTabIndex(1);
    form.RichEdit13->setVisible(true);
    form.RichEdit12->setVisible(false);
}

void TForm1::suiListBox14DblClick() { showSourceOnDoubleClick(*this); }
void TForm1::suiListBox15DblClick() { showSourceOnDoubleClick(*this); }
