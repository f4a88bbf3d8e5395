// The composition view mode, the pattern frame's tabs and the line-broken metre switch.
#include "shell/form1.h"

namespace {

// The states a composition view mode gives the controls it switches.
struct ViewMode {
    int list;          // 0 suiListBox10 .. 5 suiListBox13 order below, 6 favourites
    bool commonSearch; // suiPanel4
    bool imperialSearch; // suiPanel41
    bool favourites;   // mode 6
    bool imperial;     // modes 3 and 4
    int frameHeight;
};

constexpr ViewMode modes[7] = {
    {0, false, false, false, false, 144}, {1, false, false, false, false, 144}, {2, true, false, false, false, 144},
    {3, false, true, false, true, 268},   {4, false, true, false, true, 268},   {5, false, false, false, false, 144},
    {6, false, false, true, false, 144},
};

} // namespace

void TForm1::bindMetreHandlers()
{
    suiComboBox1->onChange = [this] { suiComboBox1Change(); };
    Button7->onClick = [this] { Button7Click(); };
    Button8->onClick = [this] { Button8Click(); };
    h1->onClick = [this] { H1Click(); };
    suiTabControl3->onChange = [this] { suiTabControl3Change(); };
    suiTabControl4->onChange = [this] { suiTabControl4Change(); };
    suiListBox14->onDblClick = [this] { suiListBox14DblClick(); };
    suiListBox15->onDblClick = [this] { suiListBox15DblClick(); };
}

static void applyMode(TForm1& f, int index, int frameHeight)
{
    const ViewMode& m = modes[index];
    if (m.imperial) f.h1->setChecked(false);
    // list order of the mode table: 对联 律诗 常用词谱 钦定1 钦定2 曲谱 收藏
    ui::ListBox* lists[7] = {f.suiListBox10, f.suiListBox11, f.suiListBox12, f.suiListBox14,
                             f.suiListBox15, f.suiListBox13, f.suiListBox1};
    for (int i = 0; i < 7; ++i) lists[i]->setVisible(i == m.list);
    f.Image1->setVisible(m.favourites);
    if (!m.favourites) f.Image2->setVisible(false);
    f.suiPanel4->setVisible(m.commonSearch);
    f.suiPanel41->setVisible(m.imperialSearch);
    f.FlatEdit1->setVisible(!m.favourites);
    f.edit1->setVisible(m.favourites);
    f.suiTabControl3->setVisible(!m.favourites);
    f.suiTabControl4->setVisible(m.imperial);
    f.Memo1->setVisible(m.favourites);
    f.RichEdit7->setVisible(!m.favourites);
    f.RichEdit8->setVisible(m.favourites);
    f.suiPanel3->setVisible(m.imperial ? false : !f.h1->checked());
    if (m.imperial || m.favourites) {
        f.suiPanel9->setVisible(false);
        f.Panel4->setVisible(false);
    }
    f.h1->setEnabled(!m.imperial && !m.favourites);
    f.setPatternFrameHeight(frameHeight);
    if (m.favourites) {
        f.h1->setChecked(false); // its handler shows the metre panel again
        f.suiPanel3->setVisible(true);
    }
}

void TForm1::suiComboBox1Change()
{
    const int index = suiComboBox1->itemIndex();
    if (index < 0 || index > 6) return;
    applyMode(*this, index, modes[index].frameHeight);
}

void TForm1::Button7Click()
{
    suiComboBox1->setItemIndex(3);
    applyMode(*this, 3, 288);
}

void TForm1::Button8Click()
{
    suiComboBox1->setItemIndex(4);
    applyMode(*this, 4, 288);
}

void TForm1::H1Click()
{
    const bool broken = h1->checked();
    if (broken) {
        Panel4->setVisible(true);
        suiPanel3->setVisible(false);
        suiPanel9->setVisible(true);
    } else {
        suiPanel9->setVisible(false);
        suiPanel3->setVisible(true);
        Panel4->setVisible(false);
    }
}

void TForm1::suiTabControl3Change()
{
    const int k = suiTabControl3->tabIndex();
    if (k < 0 || k > 5) return;
    ui::RichEdit* pages[6] = {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6};
    for (int i = 0; i < 6; ++i) pages[i]->setVisible(i == k);
}

void TForm1::suiTabControl4Change()
{
    const int k = suiTabControl4->tabIndex();
    if (k < 0 || k > 1) return;
    RichEdit12->setVisible(k == 0);
    RichEdit13->setVisible(k == 1);
}

void TForm1::suiListBox14DblClick()
{
    if (!suiCheckBox1->checked()) return;
    suiTabControl4->setTabIndex(1);
    RichEdit13->setVisible(true);
    RichEdit12->setVisible(false);
}

void TForm1::suiListBox15DblClick() { suiListBox14DblClick(); }
