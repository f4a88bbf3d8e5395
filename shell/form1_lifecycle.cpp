// The life of the main window: FormCreate rebuilds the previous run's window from the store
// lists, drafts, UI state files, catalogues and the settings file; FormActivate maximises it
// and offers the news page; FormClose writes drafts, state files and settings back.
#include "shell/form1.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "common/inifile.h"
#include "common/paths.h"
#include "common/user_lists.h"
#include "metre/tables/imperial_book.h"
#include "metre/tables/pattern_books.h"
#include "library/viewer_page.h"
#include "shell/form1_state.h"
#include "shell/newspage.h"
#include "shell/splash.h"
#include "shell/startpage.h"
#include "shell/tables/working_folder.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <memory>

using workfolder::draftPath;
using workfolder::stateFileReadPath;
using workfolder::stateFileWritePath;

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
    if (CheckBox2->checked() && options_.startPage) {
        auto page = std::make_unique<TForm8>([this](int section) { showSection(section); }, settingsFilePath());
        page->showModal();
    }
}

void TForm1::loadStoreLists()
{
    suiListBox1->loadFromFile(userlists::UserList::favourites().listFile());
    const QList<ui::ListBox*> works = workLists();
    for (int c = 1; c <= 8; ++c) works[c - 1]->loadFromFile(userlists::UserList::works(c).listFile());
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
    for (int nn : workfolder::kStateReadingOrder) {
        files.at(nn).load(stateFileReadPath(nn));
        restored_.insert(stateFileWritePath(nn));
    }
}

void TForm1::loadCatalogues()
{
    using metre::ImperialList;
    using metre::PatternBookId;
    using workfolder::ReadingList;
    using workfolder::readingCatalogue;
    auto pattern = [](PatternBookId id) { return tableText(metre::patternBook(id).catalogue); };
    const std::pair<ui::ListBox*, QString> catalogues[] = {
        {ListBox1, readingCatalogue(ReadingList::Tang)},
        {ListBox2, readingCatalogue(ReadingList::Song)},
        {ListBox3, readingCatalogue(ReadingList::Allusions)},
        {ListBox4, readingCatalogue(ReadingList::Couplets)},
        {suiListBox10, pattern(PatternBookId::Couplets)},
        {suiListBox11, pattern(PatternBookId::Verse)},
        {suiListBox12, pattern(PatternBookId::CommonCi)},
        {suiListBox13, pattern(PatternBookId::CommonQu)},
        {suiListBox14, metre::imperialCatalogue(ImperialList::First)},
        {suiListBox15, metre::imperialCatalogue(ImperialList::Second)},
        {ListBox6, readingCatalogue(ReadingList::Information)},
        {ListBox7, readingCatalogue(ReadingList::Yuan)},
        {ListBox9, readingCatalogue(ReadingList::FifthCollection)},
        {ListBox10, readingCatalogue(ReadingList::RedChamber)},
    };
    for (const auto& [list, path] : catalogues) list->loadFromFile(path);
}

void TForm1::restoreSettings()
{
    IniFile& ini = *settings_;
    const IniStep reading(ini); // start-up reads the file once
    const std::vector<SettingKey> keys = settingsKeys(*this);
    auto restore = [&](int step) {
        for (const SettingKey& k : keys)
            if (k.step == step) k.restore(readSetting(ini, k));
    };
    // A window whose composition view was never stored opens on the view of the first
    // category instead of the mixture the single keys' defaults would give.
    const bool viewStored = !ini.readString(QStringLiteral("Temp"), QStringLiteral("item20"), QString()).isEmpty();

    // 8: link page and novel page; a page that cannot be shown does not stop the start.
    restore(8);
    ui::dispatch([this] { WebBrowser1->navigate(FlatEdit5->text()); });
    ui::dispatch([this] { WebBrowser2->navigate(novelPage()); });
    createdUpTo_ = 8;

    restore(9); // viewer fonts, sizes and colours
    createdUpTo_ = 9;
    restore(10); // profile
    restore(11); // title lines
    restore(12); // check states; a change runs the box's own handler
    createdUpTo_ = 12;

    // 13: side-panel preferences
    for (ui::SideChannel* channel : managedSideChannels()) {
        channel->setOpenOnClick(d1->checked());
        channel->setAnimated(MenuItem4->checked());
    }

    // 14: the works lock
    edit2->setReadOnly(m5->checked());
    RichEdit10->setReadOnly(m5->checked());

    restore(15); // the line-broken metre switch
    restore(16); // visibility and water lines
    restore(17); // avatars
    restore(18); // tabs; a change to another tab runs the tab control's handler
    createdUpTo_ = 18;

    restore(19); // selections and the pattern frame height; no handler runs
    if (!viewStored) {
        suiComboBox1->setItemIndex(0);
        suiComboBox1Change();
        // the line-broken metre and its spacer follow the switch, as its own click leaves them
        suiPanel9->setVisible(h1->checked());
        Panel4->setVisible(h1->checked());
        suiPanel3->setVisible(!h1->checked());
    }
    restore(20); // viewer panel captions
    restore(21); // pinned side panels
    restore(22); // favourite read-only states
    RichEdit8->setReadOnly(m3->checked()); // the favourite metre follows its lock

    // 23: size boxes take their viewers' sizes (clamped, and handed back to the viewers)
    for (ViewerPage* page : viewerPages())
        page->size->setValue(page->settingsSize > 0 ? page->viewer->fontSize() : page->settingsSize);

    // 24: the other pages' toolbars follow the first
    for (ViewerPage* page : viewerPages().mid(1)) page->followToolbar(*viewerPages().first());
    createdUpTo_ = 24;

    restore(25); // start section
    createdUpTo_ = 25;
    restore(26); // start page
    createdUpTo_ = 26;
}

void TForm1::suiRadioGroup1Click() { showSection(suiRadioGroup1->itemIndex()); }

void TForm1::FormActivate()
{
    // A window the window manager keeps maximised is left as it is: asking again for the
    // whole screen would lay it out for a size the frame does not leave it.
    if (!maximised()) maximise();
    if (!settings_) return; // a start that ended early has no settings to ask
    for (const SettingKey& k : settingsKeys(*this))
        if (k.step == kActivationStep) k.restore(readSetting(*settings_, k));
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
    } catch (const std::exception& e) {
        if (!closeFailedOnce_) {
            closeFailedOnce_ = true;
            throw;
        }
        ui::showException(ui::exceptionMessage(e));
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
        if (restored_.contains(stateFileWritePath(nn))) files.at(nn).save(stateFileWritePath(nn));
}

// Every key the window keeps, in the file's order, written to the file in one rewrite.
void TForm1::saveSettings()
{
    IniStep writing(*settings_);
    for (const SettingKey& k : settingsKeys(*this))
        if (k.save) writeSetting(*settings_, k);
    writing.commit();
}
