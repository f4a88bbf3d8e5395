#pragma once
#include "shell/addresses.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class IniFile;
class IniStep;
class QTextDocument;
class TForm1;
namespace ui {
class Viewer;
}

// What survives a restart, as tables: which control each UI state file and each settings
// key mirrors, with its default. FormCreate reads through them, FormClose writes through them.

struct StateFile {
    std::function<void(const QString& path)> load;
    std::function<QByteArray()> bytes;              // what the file holds when saved
    std::function<QTextDocument*()> document;       // empty: the control keeps no document
    ui::Viewer* readWhenShown = nullptr;            // a viewer whose file is read when it first shows
};

// UI state files 01 to 28 of the main window.
struct StateFiles {
    std::array<StateFile, 29> byNumber; // [0] unused: file 00 is the notepad's
    const StateFile& at(int nn) const { return byNumber[nn]; }
};
StateFiles stateFiles(TForm1& f);

// FormCreate's steps, in the order they run; a window whose start ended early knows the last
// one it finished. The settings keys are restored in the steps from LinkPages on; the news
// page's key when the window is first activated.
enum class StartStep : int {
    None,                 // nothing yet
    Splash,               // the splash window
    HiddenTabs,           // 中华散文 and 成语词典 lose their tabs
    StoreLists,           // the works' and favourites' store lists
    Drafts,               // the eight drafts
    StateFiles,           // UI state files 01 to 28
    Catalogues,           // the reading and pattern lists
    SettingsFile,         // the settings file is opened
    LinkPages,            // the link page and the novel page are shown
    ViewerFonts,          // the viewers' fonts, sizes and colours
    Profile,              // 我的资料
    TitleLines,           // the pattern title and the favourite title
    CheckStates,          // check boxes, radios and ticked menu items; each runs its handler
    SidePanelPreferences, // the side panels open on a click, animated or not
    WorksLock,            // the works editors follow their lock
    LineBrokenMetre,      // the line-broken metre switch
    Visibility,           // visibilities and water lines
    Avatars,              // which avatar shows
    Tabs,                 // tab controls; a change runs the tab control's handler
    Selections,           // list and box selections and the pattern frame height; no handler runs
    ViewerCaptions,       // the captions of the viewer panels that keep theirs
    PinnedSidePanels,     // which side panels stay open
    FavouriteLocks,       // the favourite editors' read-only states
    SizeBoxes,            // the size boxes take their viewers' sizes
    FollowingToolbars,    // the other viewer pages' toolbars follow the first
    StartSection,         // the section the window opens on
    StartPage,            // the start page, when asked for: FormCreate's last step
    Activation,           // the news page, read when the window is first activated
};

// A key of the main window's settings: its IniKey (where it stands and its default) bound to
// the start-up step that restores it and to the control it is read into and written from.
struct SettingKey {
    StartStep step;
    std::function<void(const IniFile&)> restore; // reads the key into the window
    std::function<void(IniStep&)> save;          // empty: the main window never writes it
    std::function<bool(const IniFile&)> held;    // whether the file holds the key, not empty
    std::function<void()> absent;                // run after its step when the file lacks the key
};

// Every key of the main window, in the order the file holds them (the order a first exit
// writes them in). Start-up restores them step by step: within a step, in this order.
std::vector<SettingKey> settingsKeys(TForm1& f);

// The fixed novel page of 小说时代, also the first link page of 动态链接: the shipped page of
// links to public collections of classical texts, so a first start offline shows a page.
inline QString novelPage() { return addresses::linkPage(); }

// The heights a stored pattern frame height (item26) is kept within: below, the frame would
// show no line of its documents; above, it would push the drafts out of view.
constexpr int kLeastPatternFrameHeight = 60;
constexpr int kMostPatternFrameHeight = 360;
