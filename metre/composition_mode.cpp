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

// A row names the control it switches by its member, so the table can't drift from the window.
using ControlOf = ui::Control* (*)(TForm1&);
#define M(member) [](TForm1& f) -> ui::Control* { return f.member; }

struct ModeRow {
    ControlOf control;
    std::array<Vis, kModes> state; // modes 0 to 6
};

const ModeRow kModeTable[] = {
    //                          0  1  2  3  4  5  6
    {M(suiListBox10),          {S, H, H, H, H, H, H}},
    {M(suiListBox11),          {H, S, H, H, H, H, H}},
    {M(suiListBox12),          {H, H, S, H, H, H, H}},
    {M(suiListBox14),          {H, H, H, S, H, H, H}},
    {M(suiListBox15),          {H, H, H, H, S, H, H}},
    {M(suiListBox13),          {H, H, H, H, H, S, H}},
    {M(suiListBox1),           {H, H, H, H, H, H, S}},
    {M(Image1),                {H, H, H, H, H, H, S}},
    {M(Image2),                {H, H, H, H, H, H, K}},
    {M(suiPanel4),             {H, H, S, H, H, H, H}}, // the tune search
    {M(suiPanel41),            {H, H, H, S, S, H, H}}, // the imperial book's search
    {M(FlatEdit1),             {S, S, S, S, S, S, H}}, // the title line
    {M(edit1),                 {H, H, H, H, H, H, S}}, // the favourite's title
    {M(suiTabControl3),        {S, S, S, S, S, S, H}},
    {M(suiTabControl4),        {H, H, H, S, S, H, H}},
    {M(Memo1),                 {H, H, H, H, H, H, S}}, // the favourite's example
    {M(RichEdit7),             {S, S, S, S, S, S, H}}, // the entry's pattern
    {M(RichEdit8),             {H, H, H, H, H, H, S}}, // the favourite's pattern
    {M(suiPanel3),             {U, U, U, H, H, U, U}}, // the metre panel
    {M(suiPanel9),             {K, K, K, H, H, K, H}}, // the line-broken panel
    {M(Panel4),                {K, K, K, H, H, K, H}}, // the spacer above it
};
#undef M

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
    // Unticking h1 runs H1Click, which shows the metre panel: the order decides which wins.
    if (settings.h1 == Switch::DisableUntickFirst) h1->setChecked(false);
    for (const ModeRow& row : kModeTable) {
        const Vis v = row.state[mode];
        if (v != Vis::Keep) row.control(*this)->setVisible(v == Vis::Show || (v == Vis::UnlessH1 && !h1->checked()));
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
