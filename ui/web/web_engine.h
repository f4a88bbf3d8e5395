#pragma once
// What a browser pane needs of a web engine, and what the engine needs of the program. The
// real engine (Qt WebEngine) lives in a plugin of its own that the program loads when the
// first browser is made, so a start that shows no web page never loads the web engine's
// libraries nor the graphics stack they bring up. This header is all the two share.
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

// Why a page could not load.
enum class LoadFailure {
    Unreachable, // no connection, no such host, a refused or timed-out connection
    Certificate, // the site's certificate is not good
    LocalFile,   // a local page that is missing
    OutsidePages, // a local page outside the folder of the program's own pages: never opened
    Script,      // a javascript: address: never run from the address box
    Other,
};

// Commands the engine cannot carry out (no page to go back to, say) raise an error, as the
// embedded browser does.
class WebEngine {
public:
    virtual ~WebEngine() = default;
    // What the engine tells its browser (set by the browser): a load began; a page loaded; a
    // page could not load (the page shown before it stays in the engine, and a load the user
    // stopped is no failure).
    std::function<void()> loadStarted;
    std::function<void()> loaded;
    std::function<void(const QString& url, LoadFailure why)> loadFailed;

    virtual QWidget* view() = 0;
    // Whether the view draws through the graphics stack, and so needs a native window of its
    // own in the program's window (see the browser pane); a view drawn in software lies in its
    // pane like any widget.
    virtual bool viewNeedsOwnWindow() const { return false; }
    virtual void navigate(const QString& url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void refresh() = 0;
    virtual void stop() = 0;
    virtual QString location() const = 0;
};

// How many of a page's own message boxes (alert, confirm, prompt) the browser shows after
// each load; the rest are dropped, so a page cannot flood the program with them.
inline constexpr int pageDialogsPerLoad = 3;

// What the program gives the engine.
struct WebHost {
    // The folder of the shipped pages: the only local pages that open inside the program,
    // and the only local files such a page can read. Empty: no local page opens.
    QString pagesFolder;
    // The caption of the message boxes the engine shows (a page's alert, a refused download).
    QString messageTitle;
    // Opens a web address or mail link outside the program (the desktop's browser).
    std::function<void(const QString& url)> openOutside;
    // Shows a warning of the program's own (a refused download).
    std::function<void(const QString& text)> warn;
};

// What the plugin offers: engines, each with a view of its own (the caller owns both).
class WebEnginePlugin {
public:
    virtual ~WebEnginePlugin() = default;
    virtual WebEngine* makeEngine(const WebHost& host) = 0;
    // Sets the engine up (its way of drawing, the program's profile and with it the engine's
    // own start) without making a page or a window: no focus moves, nothing shows.
    virtual void prepare() = 0;
    // At the program's end: every engine's page goes, then the profile, at once; true once the
    // profile's stores have written what they held and closed.
    virtual bool endEngines() = 0;
};

// The plugin's file name beside the program, without its suffix.
inline constexpr char webEnginePluginName[] = "velmora_web";

} // namespace ui

// The number after the slash is the interface's version: raise it whenever anything in this
// header changes, so a plugin of an older build is refused instead of called.
#define VelmoraWebEnginePlugin_iid "org.velmora.WebEnginePlugin/4"
Q_DECLARE_INTERFACE(ui::WebEnginePlugin, VelmoraWebEnginePlugin_iid)
