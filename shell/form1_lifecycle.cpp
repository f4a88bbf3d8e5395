// The life of the main window: FormCreate rebuilds the previous run's window from the store
// lists, drafts, UI state files, catalogues and the settings file; FormActivate maximises it
// and offers the news page; FormClose writes drafts, state files and settings back.
#include "shell/form1.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "common/inifile.h"
#include "common/paths.h"
#include "common/recovery.h"
#include "common/user_lists.h"
#include "shell/addresses.h"
#include "shell/form1_state.h"
#include "shell/newspage.h"
#include "shell/splash.h"
#include "shell/startpage.h"
#include "shell/tables/working_folder.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QHash>
#include <algorithm>
#include <functional>
#include <memory>

using workfolder::draftPath;
using workfolder::stateFileReadPath;
using workfolder::stateFileWritePath;
using ui::attempt;

QString TForm1::settingsFilePath() const
{
    return options_.settingsPath.isEmpty() ? paths::programFile(QStringLiteral("Tcini.ini")) : options_.settingsPath;
}

void TForm1::FormCreate()
{
    createdUpTo_ = StartStep::None;
    tracked_.clear();
    settings_.reset();
    // Every start begins from the first category's view, whatever later steps manage to
    // restore, so no path through start-up leaves a mixture of two views.
    showFirstStartView();
    // A file that cannot be read is reported with the others once start-up is done, and
    // start-up goes on: one missing file must not leave the rest of the window unrestored.
    QStringList failures;
    removeSaveLeftovers(failures);

    showSplash(); // 1: shown since the window's creation began (again at a later create)
    createdUpTo_ = StartStep::Splash;

    suiTabSheet7->setTabVisible(false);
    suiTabSheet9->setTabVisible(false);
    createdUpTo_ = StartStep::HiddenTabs;

    loadStoreLists(failures);
    createdUpTo_ = StartStep::StoreLists;
    loadDrafts(failures);
    createdUpTo_ = StartStep::Drafts;
    loadStateFiles(failures);
    createdUpTo_ = StartStep::StateFiles;
    loadCatalogues(failures);
    createdUpTo_ = StartStep::Catalogues;

    settings_ = std::make_unique<IniFile>(settingsFilePath());
    // A settings file that cannot be read goes aside with its bytes; the window starts from
    // the defaults and exit writes a fresh one.
    if (const std::optional<QString> setAside = settings_->setAsideIfUnreadable()) failures << *setAside;
    createdUpTo_ = StartStep::SettingsFile;

    restoreSettings(failures); // LinkPages to StartPage
    watchForChanges();
    readStateFilesOfOpeningPage(failures);
    if (!failures.isEmpty()) {
        waitForSplash();
        ui::showFailures(failures, true);
    }
    if (CheckBox2->checked() && options_.startPage) {
        waitForSplash();
        auto page = std::make_unique<TForm8>([this](int section) { showSection(section); }, settingsFilePath());
        page->showModal();
    }
}

void TForm1::showSplash()
{
    if (!options_.splash || splash_) return;
    splash_ = std::make_unique<TForm2>();
    splash_->showDuringStart();
}

void TForm1::waitForSplash()
{
    if (!splash_) return;
    splash_->waitUntilClosed();
    splash_.reset();
}

void TForm1::showFirstStartView()
{
    suiComboBox1->setItemIndex(0);
    suiComboBox1Change();
    // the line-broken metre and its spacer follow the switch, as its own click leaves them
    suiPanel9->setVisible(h1->checked());
    Panel4->setVisible(h1->checked());
    suiPanel3->setVisible(!h1->checked());
}

// What a save cut off at the wrong instant left behind goes (only names our saves make), and
// a change of a store cut off half-way is finished or dropped as a whole; a journal that is
// not one of the store's own is set aside, and the user told where.
void TForm1::removeSaveLeftovers(QStringList& failures)
{
    failures << userlists::recoverStores();
    for (const QString& folder :
         {QStringLiteral("save"), QStringLiteral("tem"), QFileInfo(settingsFilePath()).path(), recovery::folder()})
        files::removeSaveLeftovers(folder);
}

void TForm1::loadStoreLists(QStringList& failures)
{
    attempt(failures, [this] { suiListBox1->loadFromFile(userlists::UserList::favourites().listFile()); });
    const QList<ui::ListBox*> works = workLists();
    for (int c = 1; c <= 8; ++c)
        attempt(failures, [&] { works[c - 1]->loadFromFile(userlists::UserList::works(c).listFile()); });
}

void TForm1::loadDrafts(QStringList& failures)
{
    const QList<ui::RichEdit*> edits = drafts();
    for (int i = 1; i <= 8; ++i)
        tracked_.load(draftPath(i), draftPath(i), [&] { edits[i - 1]->loadFromFile(draftPath(i)); }, failures);
}

void TForm1::loadStateFiles(QStringList& failures)
{
    const StateFiles files = stateFiles(*this);
    for (int nn : workfolder::kStateReadingOrder) {
        ui::Viewer* v = files.at(nn).readWhenShown;
        // A file that is missing or cannot be read is reported now, and written at exit, as
        // any other; only a file there to read waits for its viewer.
        if (const QFileInfo there(paths::resolve(stateFileReadPath(nn))); v && there.isFile() && there.isReadable()) {
            // Exit keeps the file as it is until the viewer has shown it.
            tracked_.readLater(stateFileWritePath(nn));
            v->loadWhenShown([this, nn] {
                QStringList failed;
                readStateFile(nn, failed);
                if (!failed.isEmpty()) ui::showFailures(failed, false);
            });
            continue;
        }
        tracked_.load(stateFileReadPath(nn), stateFileWritePath(nn), [&] { files.at(nn).load(stateFileReadPath(nn)); }, failures);
    }
}

// A state file read after start-up: from then on, as one read at start-up.
void TForm1::readStateFile(int nn, QStringList& failures)
{
    const StateFile file = stateFiles(*this).at(nn);
    tracked_.load(stateFileReadPath(nn), stateFileWritePath(nn), [&] { file.load(stateFileReadPath(nn)); }, failures);
    tracked_.watch(stateFileWritePath(nn), file.document ? file.document() : nullptr, file.bytes);
}

// The viewers of the page the window opens on show their texts with it: those are read now,
// so a failure is reported with start-up's others.
void TForm1::readStateFilesOfOpeningPage(QStringList& failures)
{
    const QWidget* page = suiPageControl1->activePage() ? suiPageControl1->activePage()->widget() : nullptr;
    const StateFiles files = stateFiles(*this);
    for (int nn : workfolder::kStateReadingOrder) {
        ui::Viewer* v = files.at(nn).readWhenShown;
        if (!v || !v->loadWaiting() || !page || !page->isAncestorOf(v->widget())) continue;
        v->loadWhenShown(nullptr);
        readStateFile(nn, failures);
    }
}

void TForm1::loadCatalogues(QStringList& failures)
{
    using workfolder::ReadingList;
    using workfolder::readingCatalogue;
    QList<std::pair<ui::ListBox*, QString>> catalogues = {
        {ListBox1, readingCatalogue(ReadingList::Tang)},
        {ListBox2, readingCatalogue(ReadingList::Song)},
        {ListBox3, readingCatalogue(ReadingList::Allusions)},
        {ListBox4, readingCatalogue(ReadingList::Couplets)},
    };
    catalogues << patternCatalogues();
    catalogues << QList<std::pair<ui::ListBox*, QString>>{
        {ListBox6, readingCatalogue(ReadingList::Information)},
        {ListBox7, readingCatalogue(ReadingList::Yuan)},
        {ListBox9, readingCatalogue(ReadingList::FifthCollection)},
        {ListBox10, readingCatalogue(ReadingList::RedChamber)},
    };
    for (const auto& [list, path] : catalogues) attempt(failures, [&] { list->loadFromFile(path); });
}

// From here on, what the user or a handler does to a draft or a state file's control counts
// as a change: exit writes a file only then (or when it did not exist).
void TForm1::watchForChanges()
{
    const QList<ui::RichEdit*> edits = drafts();
    for (int i = 1; i <= 8; ++i) {
        ui::RichEdit* e = edits[i - 1];
        tracked_.watch(draftPath(i), e->editor()->document(), [e] { return e->toRtf(); });
    }
    const StateFiles files = stateFiles(*this);
    for (int nn = 1; nn <= 28; ++nn) {
        const StateFile& f = files.at(nn);
        tracked_.watch(stateFileWritePath(nn), f.document ? f.document() : nullptr, f.bytes);
    }
}

void TForm1::restoreSettings(QStringList& failures)
{
    IniFile& ini = *settings_;
    const IniStep reading(ini); // start-up reads the file once
    const std::vector<SettingKey> keys = settingsKeys(*this);
    // A handler a restore runs that fails (a rhyme document that cannot be read, say) is
    // reported; the other keys are restored all the same.
    // A key the file lacks (or holds empty) runs its `absent` step once the whole step is restored.
    auto restore = [&](StartStep step) {
        std::vector<const SettingKey*> absent;
        for (const SettingKey& k : keys) {
            if (k.step != step) continue;
            if (k.absent && !k.held(ini)) absent.push_back(&k);
            attempt(failures, [&] { k.restore(ini); });
        }
        for (const SettingKey* k : absent) k->absent();
    };

    // The link page and the novel page; a page that cannot be shown does not stop the start.
    restore(StartStep::LinkPages);
    attempt(failures, [this] { WebBrowser1->navigate(FlatEdit5->text()); });
    attempt(failures, [this] { WebBrowser2->navigate(novelPage()); });
    createdUpTo_ = StartStep::LinkPages;

    restore(StartStep::ViewerFonts);
    createdUpTo_ = StartStep::ViewerFonts;
    restore(StartStep::Profile);
    restore(StartStep::TitleLines);
    restore(StartStep::CheckStates); // a change runs the box's own handler
    // The rhyme views show the ticked size, also when the ticked radio is the form's own
    // (ticking it again runs nothing) and when the restored texts carry other sizes.
    showTickedRhymeSize();
    createdUpTo_ = StartStep::CheckStates;

    // SidePanelPreferences
    for (ui::SideChannel* channel : managedSideChannels()) {
        channel->setOpenOnClick(d1->checked());
        channel->setAnimated(MenuItem4->checked());
    }

    // WorksLock
    edit2->setReadOnly(m5->checked());
    RichEdit10->setReadOnly(m5->checked());

    restore(StartStep::LineBrokenMetre);
    restore(StartStep::Visibility);
    restore(StartStep::Avatars);
    restore(StartStep::Tabs); // a change to another tab runs the tab control's handler
    createdUpTo_ = StartStep::Tabs;

    restore(StartStep::Selections); // no handler runs; a first start shows its own view
    showRestoredRhymeGroup();
    attempt(failures, [this] { adoptRestoredWork(); });
    restore(StartStep::ViewerCaptions);
    captionRestoredViewers(); // captions without a key, or whose key was empty
    restore(StartStep::PinnedSidePanels);
    restore(StartStep::FavouriteLocks);
    RichEdit8->setReadOnly(m3->checked()); // the favourite metre follows its lock

    // SizeBoxes (clamped, and handed back to the viewers) and FollowingToolbars
    settleViewerPages();
    createdUpTo_ = StartStep::FollowingToolbars;

    restore(StartStep::StartSection);
    createdUpTo_ = StartStep::StartSection;
    restore(StartStep::StartPage);
    createdUpTo_ = StartStep::StartPage;
}

void TForm1::suiRadioGroup1Click() { showSection(suiRadioGroup1->itemIndex()); }

void TForm1::FormActivate()
{
    // A window the window manager keeps maximised is left as it is: asking again for the
    // whole screen would lay it out for a size the frame does not leave it.
    if (!maximised()) maximise();
    if (!settings_) return; // a start that ended early has no settings to ask
    for (const SettingKey& k : settingsKeys(*this))
        if (k.step == StartStep::Activation) k.restore(*settings_);
    if (CheckBox3->checked() && options_.newsPage) newsPageTimer->setEnabled(true);
}

void TForm1::newsPageTimerTimer()
{
    newsPageTimer->setEnabled(false);
    if (hasClosed()) return; // the window was closed meanwhile: the program is ending
    auto news = std::make_unique<TForm13>(settingsFilePath());
    news->showModal();
}

// Every close saves every file it can, each whole or not at all, and names what failed in
// one message, with the places where typed text went instead. The first close that meets a
// failure is refused so that the user can act; closing again with nothing new failing quits,
// the rest already saved.
void TForm1::FormClose(ui::CloseAction& action)
{
    if (!favouriteEditorLetsProgramEnd()) {
        action = ui::CloseAction::None;
        return;
    }
    ui::TrackedFiles::Report report;
    const QStringList tabs = suiTabControl2->tabs();
    for (int i = 1; i <= 8; ++i) {
        const QString tab = tabs.value(i - 1);
        const QString draft = tab.isEmpty() ? QStringLiteral("草稿%1").arg(i) : QStringLiteral("草稿“%1”").arg(tab);
        tracked_.save(draftPath(i), draft + QStringLiteral("的内容"), report);
    }
    for (int nn = 1; nn <= 28; ++nn)
        tracked_.save(stateFileWritePath(nn), QStringLiteral("“%1”的内容").arg(stateFileWritePath(nn)), report);
    if (settings_) {
        try {
            saveSettings();
        } catch (const std::exception& e) {
            report.lines << ui::exceptionMessage(e) + '.';
            report.failed << settingsFilePath();
        }
    }
    tracked_.endClose(report, action);
}

// Every key the window keeps, in the file's order, written to the file in one rewrite.
void TForm1::saveSettings()
{
    IniStep edit = settings_->edit();
    for (const SettingKey& k : settingsKeys(*this))
        if (k.save) k.save(edit);
    edit.commit();
}
