#include "shell/form1_state.h"
#include "shell/guide_keys.h"

#include "common/files.h"
#include "common/inifile.h"
#include "shell/addresses.h"
#include "shell/form1.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

StateFile rich(ui::RichEdit* e)
{
    return {[e](const QString& p) { e->loadFromFile(p); }, [e] { return e->toRtf(); },
            [e] { return e->editor()->document(); }};
}
StateFile plain(ui::Memo* m)
{
    return {[m](const QString& p) { m->loadFromFile(p); }, [m] { return files::crlfText(m->text()); },
            [m] { return m->editor()->document(); }};
}
StateFile viewer(ui::Viewer* v)
{
    return {[v](const QString& p) { v->loadFromFile(p); }, [v] { return files::crlfText(v->text()); },
            [v] { return v->editor()->document(); }};
}

// A viewer whose text nothing at start-up reads (no caption is taken from it): its file, which
// may be many megabytes, is read when the viewer first shows, or not at all.
StateFile viewerReadWhenShown(ui::Viewer* v)
{
    StateFile s = viewer(v);
    s.readWhenShown = v;
    return s;
}

// A list of names, one a line, that passes through a hidden memo on its way to and from the
// control that shows it.
StateFile namesThrough(ui::Memo* memo, std::function<QStringList()> names, std::function<void(const QStringList&)> show)
{
    return {[memo, show](const QString& p) {
                memo->loadFromFile(p);
                show(memo->lines());
            },
            [memo, names] {
                const QStringList n = names();
                memo->setLines(n);
                return files::listBytes(n);
            },
            {}};
}

int colourNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor colourOf(int number) { return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF); }

// A key bound to the window: `set` takes the value read at start, `get` gives the value an
// exit writes (without `get` the main window never writes the key).
template <class T>
SettingKey bound(const IniKey<T>& key, StartStep step, std::function<T()> get, std::function<void(const T&)> set)
{
    SettingKey k{step, [key, set](const IniFile& ini) { set(ini.read(key)); }, {},
                 [key](const IniFile& ini) { return ini.holds(key); }, {}};
    if (get) k.save = [key, get](IniStep& edit) { edit.write(key, get()); };
    return k;
}

// Temp/checkN: a check box or radio button whose change runs its handler.
template <class Box>
SettingKey check(int n, bool byDefault, Box* c)
{
    return bound<bool>({"Temp", "check", byDefault, n}, StartStep::CheckStates, [c] { return c->checked(); },
                       [c](bool v) { c->setChecked(v); });
}

// temp/visibleN: a visibility, or the water lines of a viewer.
SettingKey shown(int n, bool byDefault, ui::Control* c)
{
    return bound<bool>({"temp", "visible", byDefault, n}, StartStep::Visibility, [c] { return c->visible(); },
                       [c](bool v) { c->setVisible(v); });
}
SettingKey water(int n, ui::Viewer* v)
{
    return bound<bool>({"temp", "visible", true, n}, StartStep::Visibility, [v] { return v->waterLines(); },
                       [v](bool on) { v->setWaterLines(on); });
}

// Temp/itemN: a selection; setting it runs no handler.
template <class List>
SettingKey selection(int n, List* l)
{
    return bound<int>({"Temp", "item", 0, n}, StartStep::Selections, [l] { return l->itemIndex(); },
                      [l](int i) { l->setItemIndex(i); });
}

// Temp/item20, the composition category, stands for the whole composition view: without it
// the window opens on the first category's view.
SettingKey compositionView(TForm1& f)
{
    SettingKey k = selection(20, f.suiComboBox1);
    k.absent = [&f] {
        f.showFirstStartView();
        f.nameFirstStartPatternRow();
    };
    return k;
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
    s.byNumber[13] = viewerReadWhenShown(f.memo2);
    s.byNumber[14] = viewer(f.memo3);
    s.byNumber[15] = viewerReadWhenShown(f.memo4);
    s.byNumber[16] = rich(f.RichEdit10);
    s.byNumber[17] = rich(f.RichEdit11);
    s.byNumber[18] = viewer(f.memo5);
    s.byNumber[19] = viewerReadWhenShown(f.memo6);
    s.byNumber[20] = viewer(f.memo7);
    s.byNumber[21] = rich(f.richedit9);
    // The category names and the draft tab names pass through their hidden memos.
    s.byNumber[22] = namesThrough(f.sz1, [&f] { return f.sz->items(); }, [&f](const QStringList& n) { f.sz->setItems(n); });
    s.byNumber[23] = namesThrough(f.zuopin, [&f] { return f.suiTabControl2->tabs(); },
                                  [&f](const QStringList& n) { f.suiTabControl2->setTabs(n); });
    s.byNumber[24] = viewerReadWhenShown(f.memo8);
    s.byNumber[25] = viewer(f.memo9);
    s.byNumber[26] = rich(f.RichEdit12);
    s.byNumber[27] = rich(f.RichEdit13);
    s.byNumber[28] = viewerReadWhenShown(f.memo10);
    return s;
}

std::vector<SettingKey> settingsKeys(TForm1& f)
{
    std::vector<SettingKey> keys;
    auto add = [&keys](std::initializer_list<SettingKey> rows) { keys.insert(keys.end(), rows); };

    // Font: the nine viewers' fonts, sizes and colours, in the order of their keys.
    using Page = TForm1::ViewerPageState;
    QList<Page> pages = f.viewerPageStates();
    std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.fontKey < b.fontKey; });
    for (const Page& p : pages)
        add({bound<QString>({"Font", "font", QString(), p.fontKey}, StartStep::ViewerFonts, [p] { return p.viewer->fontName(); },
                            [p](const QString& name) { if (!name.isEmpty()) p.viewer->setFontName(name); })});
    // A size the font cannot take (0 or below) is kept for the size box, which clamps it.
    for (const Page& p : pages)
        add({bound<int>({"Font", "size", 11, p.fontKey}, StartStep::ViewerFonts, [p] { return p.viewer->fontSize(); },
                        [p](int size) {
                        *p.settingsSize = size;
                        p.viewer->setFontSize(size);
                    })});
    for (const Page& p : pages)
        add({bound<int>({"font", "color", 0, p.fontKey}, StartStep::ViewerFonts, [p] { return colourNumber(p.viewer->fontColor()); },
                        [p](int colour) { p.viewer->setFontColor(colourOf(std::max(colour, 0))); })});

    // ziliao: the profile and the link page
    const QList<ui::Edit*> profile = f.profileFields();
    for (int i = 1; i <= 14; ++i) {
        ui::Edit* e = profile[i - 1];
        add({bound<QString>({"ziliao", "ziliao", QString(), i}, StartStep::Profile, [e] { return e->text(); },
                            [e](const QString& t) { e->setText(t); })});
    }
    add({bound<QString>({"ziliao", "ziliao", novelPage(), 15}, StartStep::LinkPages, [&f] { return f.FlatEdit6->text(); },
                        [&f](const QString& stored) {
                  const QString url = addresses::movedShippedPage(stored);
                  f.FlatEdit6->setText(url);
                  f.FlatEdit5->setText(url);
              })});

    // Temp: title lines, check states, the line-broken metre switch
    add({bound<QString>({"Temp", "temp", QString(), 1}, StartStep::TitleLines, [&f] { return f.FlatEdit1->text(); },
                        [&f](const QString& t) { f.FlatEdit1->setText(t); }),
         bound<QString>({"Temp", "temp", QString(), 2}, StartStep::TitleLines, [&f] { return f.edit1->text(); },
                        [&f](const QString& t) { f.edit1->setText(t); })});
    add({check(4, true, f.suiRadioButton4),  check(5, false, f.suiRadioButton5), check(6, false, f.suiRadioButton6),
         check(7, false, f.suiRadioButton7), check(8, false, f.suiRadioButton8), check(9, false, f.suiRadioButton9),
         check(10, false, f.h1),             check(11, false, f.m3),             check(12, false, f.m5),
         check(13, true, f.n44),             check(14, false, f.n33),            check(15, true, f.n38),
         check(16, false, f.n39),            check(17, true, f.MenuItem4),       check(18, false, f.d1),
         check(19, false, f.suiCheckBox1)});
    add({bound<bool>({"Temp", "enabled", false, 1}, StartStep::LineBrokenMetre, [&f] { return f.h1->enabled(); },
                     [&f](bool on) { f.h1->setEnabled(on); }),
         bound<bool>({"Temp", "visible", false, 1}, StartStep::LineBrokenMetre, [&f] { return f.suiPanel9->visible(); },
                     [&f](bool on) { f.suiPanel9->setVisible(on); })});

    // temp: visibilities and water lines, avatars, pinned side panels
    add({shown(2, true, f.suiPanel3),       shown(3, true, f.suiListBox2),     shown(4, false, f.suiListBox3),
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
         shown(45, true, f.suiPanel36),     shown(46, true, f.ListBox9),       shown(47, true, f.ListBox10)});
    const QList<ui::Image*> avatars = f.avatarImages();
    for (int i = 1; i <= 20; ++i) {
        ui::Image* a = avatars[i - 1];
        add({bound<bool>({"temp", "im", i == 17, i}, StartStep::Avatars, [a] { return a->visible(); },
                         [a](bool on) { a->setVisible(on); })});
    }
    const QList<ui::SideChannel*> channels = f.managedSideChannels();
    for (int i = 1; i <= 12; ++i) {
        ui::SideChannel* c = channels[i - 1];
        add({bound<bool>({"temp", "StayOn", true, i}, StartStep::PinnedSidePanels, [c] { return c->pinned(); },
                         [c](bool on) { c->setPinned(on); })});
    }

    // Temp: tabs, whose change to another tab runs the tab control's handler
    const QList<ui::TabControl*> tabs = f.tabControlsByKey();
    for (int i = 1; i <= 4; ++i) {
        ui::TabControl* t = tabs[i - 1];
        // No tab (-1) cannot be shown: the first tab stays selected, as the control says.
        add({bound<int>({"Temp", "tab", 0, i}, StartStep::Tabs, [t] { return t->tabIndex(); },
                        [t](int k) { if (k >= 0) t->setTabIndex(k); })});
    }

    // Temp: selections and the pattern frame height
    add({selection(1, f.s1),            selection(2, f.s2),            selection(3, f.s3),
         selection(4, f.s4),            selection(5, f.suiListBox1),   selection(6, f.suiListBox2),
         selection(7, f.ListBox1),      selection(8, f.ListBox2),      selection(9, f.ListBox3),
         selection(10, f.ListBox4),     selection(11, f.ListBox5),     selection(12, f.suiListBox3),
         selection(13, f.suiListBox4),  selection(14, f.suiListBox5),  selection(15, f.suiListBox6),
         selection(16, f.suiListBox7),  selection(17, f.suiListBox8),  selection(18, f.suiListBox9),
         selection(19, f.sz),           compositionView(f),           selection(21, f.suiListBox10),
         selection(22, f.suiListBox11), selection(23, f.suiListBox12), selection(24, f.suiListBox13),
         selection(25, f.ListBox6),
         bound<int>({"Temp", "item", 144, 26}, StartStep::Selections, [&f] { return f.patternFrameHeight(); },
                    [&f](int h) { f.setPatternFrameHeight(std::clamp(h, kLeastPatternFrameHeight, kMostPatternFrameHeight)); }),
         selection(27, f.suiListBox14), selection(28, f.ListBox7),     selection(29, f.suiListBox15),
         selection(30, f.suiComboBox2), selection(31, f.suiComboBox3), selection(32, f.ListBox9),
         selection(33, f.ListBox10)});

    // temp: the captions of the viewer panels that keep theirs, favourite read-only states
    QList<Page> captioned;
    for (const Page& p : f.viewerPageStates())
        if (p.captionKey > 0) captioned << p;
    std::sort(captioned.begin(), captioned.end(), [](const Page& a, const Page& b) { return a.captionKey < b.captionKey; });
    for (const Page& p : captioned)
        add({bound<QString>({"temp", "text", QString(), p.captionKey}, StartStep::ViewerCaptions,
                            [p] { return p.panel->caption(); }, [p](const QString& caption) { p.panel->setCaption(caption); })});
    add({bound<bool>({"temp", "read", true, 1}, StartStep::FavouriteLocks, [&f] { return f.edit1->readOnly(); },
                     [&f](bool on) { f.edit1->setReadOnly(on); }),
         bound<bool>({"temp", "read", true, 2}, StartStep::FavouriteLocks, [&f] { return f.Memo1->readOnly(); },
                     [&f](bool on) { f.Memo1->setReadOnly(on); })});

    // guide: the start section, the start page, the news page (at activation); the
    // windows that offer them write them
    using namespace guide;
    add({bound<int>(kStartSection, StartStep::StartSection, {}, [&f](int k) { f.suiRadioGroup1->setItemIndex(k); }),
         bound<bool>(kShowStartPage, StartStep::StartPage, {}, [&f](bool on) { f.CheckBox2->setChecked(on); }),
         bound<bool>(kShowNewsPage, StartStep::Activation, {}, [&f](bool on) { f.CheckBox3->setChecked(on); })});
    return keys;
}
