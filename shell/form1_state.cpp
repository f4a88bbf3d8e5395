#include "shell/form1_state.h"

#include "common/files.h"
#include "shell/form1.h"

namespace {

StateFile rich(ui::RichEdit* e)
{
    return {[e](const QString& p) { e->loadFromFile(p); }, [e](const QString& p) { e->saveToFile(p); }};
}
StateFile plain(ui::Memo* m)
{
    return {[m](const QString& p) { m->loadFromFile(p); }, [m](const QString& p) { m->saveToFile(p); }};
}
StateFile viewer(ui::Viewer* v)
{
    return {[v](const QString& p) { v->loadFromFile(p); }, [v](const QString& p) { v->saveToFile(p); }};
}

CheckKey check(int n, bool def, ui::CheckBox* c)
{
    return {n, def, [c] { return c->checked(); }, [c](bool v) { c->setChecked(v); }};
}
CheckKey check(int n, bool def, ui::RadioButton* r)
{
    return {n, def, [r] { return r->checked(); }, [r](bool v) { r->setChecked(v); }};
}

FlagKey shown(int n, bool def, ui::Control* c)
{
    return {n, def, [c] { return c->visible(); }, [c](bool v) { c->setVisible(v); }};
}
FlagKey water(int n, ui::Viewer* v)
{
    return {n, true, [v] { return v->waterLines(); }, [v](bool on) { v->setWaterLines(on); }};
}

ItemKey selection(int n, ui::ListBox* l)
{
    return {n, 0, [l] { return l->itemIndex(); }, [l](int i) { l->setItemIndex(i); }};
}
ItemKey selection(int n, ui::ComboBox* c)
{
    return {n, 0, [c] { return c->itemIndex(); }, [c](int i) { c->setItemIndex(i); }};
}

} // namespace

StateFiles stateFiles(TForm1& f)
{
    StateFiles s;
    s.byNumber[1] = rich(f.RichEdit1);
    s.byNumber[2] = rich(f.RichEdit2);
    s.byNumber[3] = rich(f.RichEdit3);
    s.byNumber[4] = rich(f.RichEdit4);
    s.byNumber[5] = rich(f.RichEdit5);
    s.byNumber[6] = rich(f.RichEdit6);
    s.byNumber[7] = rich(f.RichEdit7);
    s.byNumber[8] = rich(f.pingsheng);
    s.byNumber[9] = rich(f.zesheng);
    s.byNumber[10] = rich(f.yunbu);
    s.byNumber[11] = rich(f.RichEdit8);
    s.byNumber[12] = plain(f.Memo1);
    s.byNumber[13] = viewer(f.memo2);
    s.byNumber[14] = viewer(f.memo3);
    s.byNumber[15] = viewer(f.memo4);
    s.byNumber[16] = rich(f.RichEdit10);
    s.byNumber[17] = rich(f.RichEdit11);
    s.byNumber[18] = viewer(f.memo5);
    s.byNumber[19] = viewer(f.memo6);
    s.byNumber[20] = viewer(f.memo7);
    s.byNumber[21] = rich(f.richedit9);
    // The category names and the draft tab names pass through their hidden memos.
    s.byNumber[22] = {[&f](const QString& p) {
                          f.sz1->loadFromFile(p);
                          f.sz->setItems(f.sz1->lines());
                      },
                      [&f](const QString& p) {
                          f.sz1->setLines(f.sz->items());
                          files::saveList(p, f.sz->items());
                      }};
    s.byNumber[23] = {[&f](const QString& p) {
                          f.zuopin->loadFromFile(p);
                          f.suiTabControl2->setTabs(f.zuopin->lines());
                      },
                      [&f](const QString& p) {
                          f.zuopin->setLines(f.suiTabControl2->tabs());
                          files::saveList(p, f.suiTabControl2->tabs());
                      }};
    s.byNumber[24] = viewer(f.memo8);
    s.byNumber[25] = viewer(f.memo9);
    s.byNumber[26] = rich(f.RichEdit12);
    s.byNumber[27] = rich(f.RichEdit13);
    s.byNumber[28] = viewer(f.memo10);
    return s;
}

std::vector<CheckKey> checkKeys(TForm1& f)
{
    return {check(4, true, f.suiRadioButton4),  check(5, false, f.suiRadioButton5), check(6, false, f.suiRadioButton6),
            check(7, false, f.suiRadioButton7), check(8, false, f.suiRadioButton8), check(9, false, f.suiRadioButton9),
            check(10, false, f.h1),             check(11, false, f.m3),             check(12, false, f.m5),
            check(13, true, f.n44),             check(14, false, f.n33),            check(15, true, f.n38),
            check(16, false, f.n39),            check(17, true, f.MenuItem4),       check(18, false, f.d1),
            check(19, false, f.suiCheckBox1)};
}

std::vector<FlagKey> visibilityKeys(TForm1& f)
{
    return {shown(2, true, f.suiPanel3),       shown(3, true, f.suiListBox2),     shown(4, false, f.suiListBox3),
            shown(5, false, f.suiListBox4),    shown(6, false, f.suiListBox5),    shown(7, false, f.suiListBox6),
            shown(8, false, f.suiListBox7),    shown(9, false, f.suiListBox8),    shown(10, false, f.suiListBox9),
            shown(11, false, f.suiListBox10),  shown(12, false, f.suiListBox11),  shown(13, false, f.suiListBox12),
            shown(14, false, f.suiListBox13),  shown(15, true, f.suiListBox1),    shown(16, false, f.suiPanel4),
            shown(17, true, f.Image1),         shown(18, false, f.Image2),        shown(19, false, f.edit1),
            shown(20, false, f.Memo1),         shown(21, false, f.RichEdit8),     shown(22, true, f.FlatEdit1),
            shown(23, true, f.suiTabControl3), shown(24, true, f.Panel4),         water(25, f.memo2),
            water(26, f.memo3),                water(27, f.memo4),                water(28, f.memo5),
            water(29, f.memo6),                water(30, f.memo7),                water(31, f.memo8),
            shown(32, false, f.suiTabControl4), shown(33, false, f.suiListBox14), shown(34, false, f.suiPanel41),
            water(35, f.memo10),               shown(37, false, f.suiListBox15),  shown(38, false, f.suiTreeView1),
            shown(39, true, f.suiTreeView3),   shown(40, true, f.ListBox1),       shown(41, true, f.ListBox2),
            shown(42, true, f.ListBox4),       shown(43, true, f.ListBox7),       shown(44, true, f.suiPanel35),
            shown(45, true, f.suiPanel36),     shown(46, true, f.ListBox9),       shown(47, true, f.ListBox10)};
}

std::vector<ItemKey> itemKeys(TForm1& f)
{
    return {selection(1, f.s1),
            selection(2, f.s2),
            selection(3, f.s3),
            selection(4, f.s4),
            selection(5, f.suiListBox1),
            selection(6, f.suiListBox2),
            selection(7, f.ListBox1),
            selection(8, f.ListBox2),
            selection(9, f.ListBox3),
            selection(10, f.ListBox4),
            selection(11, f.ListBox5),
            selection(12, f.suiListBox3),
            selection(13, f.suiListBox4),
            selection(14, f.suiListBox5),
            selection(15, f.suiListBox6),
            selection(16, f.suiListBox7),
            selection(17, f.suiListBox8),
            selection(18, f.suiListBox9),
            selection(19, f.sz),
            selection(20, f.suiComboBox1),
            selection(21, f.suiListBox10),
            selection(22, f.suiListBox11),
            selection(23, f.suiListBox12),
            selection(24, f.suiListBox13),
            selection(25, f.ListBox6),
            {26, 144, [&f] { return f.patternFrameHeight(); }, [&f](int h) { f.setPatternFrameHeight(h); }},
            selection(27, f.suiListBox14),
            selection(28, f.ListBox7),
            selection(29, f.suiListBox15),
            selection(30, f.suiComboBox2),
            selection(31, f.suiComboBox3),
            selection(32, f.ListBox9),
            selection(33, f.ListBox10)};
}
