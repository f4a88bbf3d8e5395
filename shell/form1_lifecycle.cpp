// The life of the main window: FormCreate rebuilds the previous run's window from the store
// lists, drafts, UI state files, catalogues and the settings file; FormActivate maximises it
// and offers the news page; FormClose writes drafts, state files and settings back.
#include "shell/form1.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "common/inifile.h"
#include "common/paths.h"
#include "library/viewer_page.h"
#include "shell/form1_state.h"
#include "shell/newspage.h"
#include "shell/splash.h"
#include "shell/startpage.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <memory>

namespace {

// The fixed novel page of 小说时代, also the first link page of 动态链接.
const QString novelPage = QStringLiteral("https://velmora.example.org/novel/");

int colourNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor colourOf(int number) { return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF); }

QString draftPath(int i) { return QStringLiteral("save\\tc%1.rtf").arg(i); }
QString stateReadPath(int nn) { return QStringLiteral("Tem\\%1.dat").arg(nn, 2, 10, QChar('0')); }
QString stateWritePath(int nn) { return QStringLiteral("tem\\%1.dat").arg(nn, 2, 10, QChar('0')); }

// The viewer pages in the order of their font keys (font1 to font9).
QList<ViewerPage*> pagesByFontKey(const TForm1& f)
{
    QList<ViewerPage*> pages = f.viewerPages();
    std::sort(pages.begin(), pages.end(), [](const ViewerPage* a, const ViewerPage* b) { return a->fontKey() < b->fontKey(); });
    return pages;
}

// The viewer panels whose captions the settings keep, in the order of their keys (text1 to text3).
QList<ui::Panel*> captionPanels(const TForm1& f)
{
    QList<ViewerPage*> pages;
    for (ViewerPage* page : f.viewerPages())
        if (page->captionKey() > 0) pages << page;
    std::sort(pages.begin(), pages.end(), [](const ViewerPage* a, const ViewerPage* b) { return a->captionKey() < b->captionKey(); });
    QList<ui::Panel*> panels;
    for (ViewerPage* page : pages) panels << page->panel;
    return panels;
}

} // namespace

QString TForm1::settingsFilePath() const
{
    return options_.settingsPath.isEmpty() ? paths::programFile(QStringLiteral("Tcini.ini")) : options_.settingsPath;
}

void TForm1::FormCreate()
{
    createdUpTo_ = 0;
    restored_.clear();
    settings_.reset();

    if (options_.splash) { // 1
        auto splash = std::make_unique<TForm2>();
        splash->showModal();
    }
    createdUpTo_ = 1;

    suiTabSheet7->setTabVisible(false); // 2
    suiTabSheet9->setTabVisible(false);
    createdUpTo_ = 2;

    loadStoreLists(); // 3
    createdUpTo_ = 3;
    loadDrafts(); // 4
    createdUpTo_ = 4;
    loadStateFiles(); // 5
    createdUpTo_ = 5;
    loadCatalogues(); // 6
    createdUpTo_ = 6;

    settings_ = std::make_unique<IniFile>(settingsFilePath()); // 7
    createdUpTo_ = 7;

    restoreSettings(); // 8 to 26
}

void TForm1::loadStoreLists()
{
    suiListBox1->loadFromFile(QStringLiteral("data\\收藏\\shoucang.dat"));
    const QList<ui::ListBox*> works = workLists();
    for (int c = 1; c <= 8; ++c) works[c - 1]->loadFromFile(QStringLiteral("data\\作品\\zuopin%1.dat").arg(c));
}

void TForm1::loadDrafts()
{
    const QList<ui::RichEdit*> edits = drafts();
    for (int i = 1; i <= 8; ++i) {
        edits[i - 1]->loadFromFile(draftPath(i));
        restored_.insert(draftPath(i));
    }
}

void TForm1::loadStateFiles()
{
    const StateFiles files = stateFiles(*this);
    for (int nn : StateFiles::readingOrder) {
        files.at(nn).load(stateReadPath(nn));
        restored_.insert(stateWritePath(nn));
    }
}

void TForm1::loadCatalogues()
{
    const std::pair<ui::ListBox*, const char*> catalogues[] = {
        {ListBox1, "Data\\唐诗鉴赏\\list.txt"},     {ListBox2, "Data\\宋词鉴赏\\list.txt"},
        {ListBox3, "Data\\常用典故\\list.txt"},     {ListBox4, "Data\\楹联鉴赏\\list.txt"},
        {suiListBox10, "Data\\联律图谱\\list.txt"}, {suiListBox11, "Data\\律诗绝句\\list.txt"},
        {suiListBox12, "Data\\常用词谱\\list.txt"}, {suiListBox13, "Data\\常用曲谱\\list.txt"},
        {suiListBox14, "Data\\钦定词谱\\list.txt"}, {suiListBox15, "Data\\钦定词谱\\list2.txt"},
        {ListBox6, "Data\\常用信息\\list.txt"},     {ListBox7, "Data\\元曲鉴赏\\list.txt"},
        {ListBox9, "Data\\vev诗词鉴赏\\list.txt"},  {ListBox10, "Data\\红楼梦诗词鉴赏\\list.txt"},
    };
    for (const auto& [list, path] : catalogues) list->loadFromFile(QString::fromUtf8(path));
}

void TForm1::restoreSettings()
{
    IniFile& ini = *settings_;
    // A window whose composition view was never stored opens on the view of the first
    // category instead of the mixture the single keys' defaults would give.
    const bool viewStored = !ini.readString(QStringLiteral("Temp"), QStringLiteral("item20"), QString()).isEmpty();

    // 8: link page and novel page; a page that cannot be shown does not stop the start.
    FlatEdit6->setText(ini.readString(QStringLiteral("ziliao"), QStringLiteral("ziliao15"), novelPage));
    FlatEdit5->setText(FlatEdit6->text());
    for (auto [browser, url] : {std::pair{WebBrowser1, FlatEdit5->text()}, std::pair{WebBrowser2, novelPage}}) {
        try {
            browser->navigate(url);
        } catch (const FileError& e) {
            ui::showException(e.message());
        } catch (const std::exception& e) {
            ui::showException(QString::fromLocal8Bit(e.what()));
        }
    }
    createdUpTo_ = 8;

    // 9: viewer fonts, in the key order of the viewers
    QList<ui::Viewer*> byKey;
    for (ViewerPage* page : pagesByFontKey(*this)) byKey << page->viewer;
    for (int k = 1; k <= 9; ++k) {
        const QString name = ini.readString(QStringLiteral("Font"), QStringLiteral("font%1").arg(k), QString());
        if (!name.isEmpty()) byKey[k - 1]->setFontName(name);
    }
    // A size the font cannot take (0 or below) still reaches the size box, which clamps it.
    QHash<ui::Viewer*, int> storedSize;
    for (int k = 1; k <= 9; ++k) {
        const int size = ini.readInteger(QStringLiteral("Font"), QStringLiteral("size%1").arg(k), 11);
        storedSize.insert(byKey[k - 1], size);
        byKey[k - 1]->setFontSize(size);
    }
    for (int k = 1; k <= 9; ++k)
        byKey[k - 1]->setFontColor(colourOf(ini.readInteger(QStringLiteral("font"), QStringLiteral("color%1").arg(k), 0)));
    createdUpTo_ = 9;

    // 10: profile
    const QList<ui::Edit*> profile = profileFields();
    for (int i = 1; i <= 14; ++i)
        profile[i - 1]->setText(ini.readString(QStringLiteral("ziliao"), QStringLiteral("ziliao%1").arg(i), QString()));

    // 11: title lines
    FlatEdit1->setText(ini.readString(QStringLiteral("Temp"), QStringLiteral("temp1"), QString()));
    edit1->setText(ini.readString(QStringLiteral("Temp"), QStringLiteral("temp2"), QString()));

    // 12: check states; a change runs the box's own handler
    for (const CheckKey& c : checkKeys(*this))
        c.set(ini.readBool(QStringLiteral("Temp"), QStringLiteral("check%1").arg(c.number), c.byDefault));
    createdUpTo_ = 12;

    // 13: side-panel preferences
    for (ui::SideChannel* channel : managedSideChannels()) {
        channel->setOpenOnClick(d1->checked());
        channel->setAnimated(MenuItem4->checked());
    }

    // 14: the works lock
    edit2->setReadOnly(m5->checked());
    RichEdit10->setReadOnly(m5->checked());

    // 15
    h1->setEnabled(ini.readBool(QStringLiteral("Temp"), QStringLiteral("enabled1"), false));
    suiPanel9->setVisible(ini.readBool(QStringLiteral("Temp"), QStringLiteral("visible1"), false));

    // 16: visibility and water lines
    for (const FlagKey& f : visibilityKeys(*this))
        f.set(ini.readBool(QStringLiteral("temp"), QStringLiteral("visible%1").arg(f.number), f.byDefault));

    // 17: avatars
    const QList<ui::Image*> avatars = avatarImages();
    for (int i = 1; i <= 20; ++i)
        avatars[i - 1]->setVisible(ini.readBool(QStringLiteral("temp"), QStringLiteral("im%1").arg(i), i == 17));

    // 18: tabs; a change to another tab runs the tab control's handler
    const QList<ui::TabControl*> tabs = tabControlsByKey();
    for (int i = 1; i <= 4; ++i)
        tabs[i - 1]->setTabIndex(ini.readInteger(QStringLiteral("Temp"), QStringLiteral("tab%1").arg(i), 0));
    createdUpTo_ = 18;

    // 19: selections and the pattern frame height; no handler runs
    for (const ItemKey& k : itemKeys(*this))
        k.set(ini.readInteger(QStringLiteral("Temp"), QStringLiteral("item%1").arg(k.number), k.byDefault));
    if (!viewStored) {
        suiComboBox1->setItemIndex(0);
        suiComboBox1Change();
        // the line-broken metre and its spacer follow the switch, as its own click leaves them
        suiPanel9->setVisible(h1->checked());
        Panel4->setVisible(h1->checked());
        suiPanel3->setVisible(!h1->checked());
    }

    // 20: viewer panel captions
    const QList<ui::Panel*> captioned = captionPanels(*this);
    for (int i = 1; i <= 3; ++i)
        captioned[i - 1]->setCaption(ini.readString(QStringLiteral("temp"), QStringLiteral("text%1").arg(i), QString()));

    // 21: pinned side panels
    const QList<ui::SideChannel*> channels = managedSideChannels();
    for (int i = 1; i <= 12; ++i)
        channels[i - 1]->setPinned(ini.readBool(QStringLiteral("temp"), QStringLiteral("StayOn%1").arg(i), true));

    // 22: favourite read-only states
    edit1->setReadOnly(ini.readBool(QStringLiteral("temp"), QStringLiteral("read1"), true));
    Memo1->setReadOnly(ini.readBool(QStringLiteral("temp"), QStringLiteral("read2"), true));

    // 23: size boxes take their viewers' sizes (clamped, and handed back to the viewers)
    for (ViewerPage* page : viewerPages()) {
        ui::Viewer* viewer = page->viewer;
        page->size->setValue(storedSize.value(viewer) > 0 ? viewer->fontSize() : storedSize.value(viewer));
    }

    // 24: the other pages' toolbars follow the first
    for (ViewerPage* page : viewerPages().mid(1)) page->followToolbar(*viewerPages().first());
    createdUpTo_ = 24;

    // 25: start section
    suiRadioGroup1->setItemIndex(ini.readInteger(QStringLiteral("guide"), QStringLiteral("item"), 0));
    createdUpTo_ = 25;

    // 26: start page
    CheckBox2->setChecked(ini.readBool(QStringLiteral("guide"), QStringLiteral("visible"), true));
    createdUpTo_ = 26;
    if (CheckBox2->checked() && options_.startPage) {
        auto page = std::make_unique<TForm8>([this](int section) { showSection(section); }, settingsFilePath());
        page->showModal();
    }
}

void TForm1::suiRadioGroup1Click() { showSection(suiRadioGroup1->itemIndex()); }

void TForm1::FormActivate()
{
    maximise();
    if (!settings_) return; // a start that ended early has no settings to ask
    CheckBox3->setChecked(settings_->readBool(QStringLiteral("guide"), QStringLiteral("visible1"), true));
    if (CheckBox3->checked() && options_.newsPage) {
        auto news = std::make_unique<TForm13>(settingsFilePath());
        news->showModal();
    }
}

// A failed save refuses the close once and shows why; closing again saves again and, should
// that fail too, shows the error and lets the window close: every file written is whole.
void TForm1::FormClose(ui::CloseAction&)
{
    try {
        saveDrafts();
        saveStateFiles();
        if (settings_) saveSettings();
        closeFailedOnce_ = false;
    } catch (const FileError& e) {
        if (!closeFailedOnce_) {
            closeFailedOnce_ = true;
            throw;
        }
        ui::showException(e.message());
    } catch (const std::exception& e) {
        if (!closeFailedOnce_) {
            closeFailedOnce_ = true;
            throw;
        }
        ui::showException(QString::fromLocal8Bit(e.what()));
    }
}

void TForm1::saveDrafts()
{
    const QList<ui::RichEdit*> edits = drafts();
    for (int i = 1; i <= 8; ++i)
        if (restored_.contains(draftPath(i))) edits[i - 1]->saveToFile(draftPath(i));
}

void TForm1::saveStateFiles()
{
    const StateFiles files = stateFiles(*this);
    for (int nn = 1; nn <= 28; ++nn)
        if (restored_.contains(stateWritePath(nn))) files.at(nn).save(stateWritePath(nn));
}

void TForm1::saveSettings()
{
    IniFile& ini = *settings_;
    QList<ui::Viewer*> byKey;
    for (ViewerPage* page : pagesByFontKey(*this)) byKey << page->viewer;
    for (int k = 1; k <= 9; ++k)
        ini.writeString(QStringLiteral("Font"), QStringLiteral("font%1").arg(k), byKey[k - 1]->fontName());
    for (int k = 1; k <= 9; ++k)
        ini.writeInteger(QStringLiteral("Font"), QStringLiteral("size%1").arg(k), byKey[k - 1]->fontSize());
    for (int k = 1; k <= 9; ++k)
        ini.writeInteger(QStringLiteral("font"), QStringLiteral("color%1").arg(k), colourNumber(byKey[k - 1]->fontColor()));
    const QList<ui::Edit*> profile = profileFields();
    for (int i = 1; i <= 14; ++i)
        ini.writeString(QStringLiteral("ziliao"), QStringLiteral("ziliao%1").arg(i), profile[i - 1]->text());
    ini.writeString(QStringLiteral("Temp"), QStringLiteral("temp1"), FlatEdit1->text());
    ini.writeString(QStringLiteral("Temp"), QStringLiteral("temp2"), edit1->text());
    for (const CheckKey& c : checkKeys(*this))
        ini.writeBool(QStringLiteral("Temp"), QStringLiteral("check%1").arg(c.number), c.get());
    ini.writeBool(QStringLiteral("Temp"), QStringLiteral("enabled1"), h1->enabled());
    ini.writeBool(QStringLiteral("Temp"), QStringLiteral("visible1"), suiPanel9->visible());
    for (const FlagKey& f : visibilityKeys(*this))
        ini.writeBool(QStringLiteral("temp"), QStringLiteral("visible%1").arg(f.number), f.get());
    const QList<ui::Image*> avatars = avatarImages();
    for (int i = 1; i <= 20; ++i)
        ini.writeBool(QStringLiteral("temp"), QStringLiteral("im%1").arg(i), avatars[i - 1]->visible());
    const QList<ui::SideChannel*> channels = managedSideChannels();
    for (int i = 1; i <= 12; ++i)
        ini.writeBool(QStringLiteral("temp"), QStringLiteral("StayOn%1").arg(i), channels[i - 1]->pinned());
    const QList<ui::TabControl*> tabs = tabControlsByKey();
    for (int i = 1; i <= 4; ++i)
        ini.writeInteger(QStringLiteral("Temp"), QStringLiteral("tab%1").arg(i), tabs[i - 1]->tabIndex());
    for (const ItemKey& k : itemKeys(*this))
        ini.writeInteger(QStringLiteral("Temp"), QStringLiteral("item%1").arg(k.number), k.get());
    const QList<ui::Panel*> captioned = captionPanels(*this);
    for (int i = 1; i <= 3; ++i)
        ini.writeString(QStringLiteral("temp"), QStringLiteral("text%1").arg(i), captioned[i - 1]->caption());
    ini.writeBool(QStringLiteral("temp"), QStringLiteral("read1"), edit1->readOnly());
    ini.writeBool(QStringLiteral("temp"), QStringLiteral("read2"), Memo1->readOnly());
    ini.writeString(QStringLiteral("ziliao"), QStringLiteral("ziliao15"), FlatEdit6->text());
}
