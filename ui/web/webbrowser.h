#pragma once
#include "ui/control.h"
#include "ui/web/web_engine.h"

#include <QPointer>
#include <functional>

class QLabel;
class QTabBar;
class QTimer;
class QStackedLayout;
#include <memory>

// The web browser control, in a library of its own that only the program that shows web pages
// (Velmora) links; the web engine itself is a plugin this library loads on demand.
namespace ui {

// Before the application object exists: Qt WebEngine cannot use its sandbox when the
// program runs as root, so it is switched off in that case only, with a note on stderr.
// Nothing else of the web engine happens at start: it is loaded when the first browser is made.
void prepareWebEngine();

// The folder of the real engine's plugin (default: the program's folder).
void setWebEnginePluginFolder(const QString& folder);
// The folder of the shipped pages (see WebHost::pagesFolder); empty: no local page opens.
void setLocalPagesFolder(const QString& folder);
// Whether the real engine's plugin is loaded (only ever once a browser was made).
bool webEngineLoaded();
// At the program's end, once every file of ours is written: every browser's page and the web
// engine's profile go at once, leaving the browsers without a page. True once the profile has
// written what it held (cookies, the data sites stored) and closed its files; false when that
// took too long: the end of the application object then finishes those writes.
bool endWebEngine();

using WebEngineFactory = std::function<std::unique_ptr<WebEngine>()>;
// Programs use the real engine; tests install a recording one (an empty factory: the real one).
void setWebEngineFactory(WebEngineFactory factory);

// A browser pane. Its engine is made when the pane is first shown (or first asked for its
// engine): an address given before that is remembered and loaded then, so a browser on a
// section the user never opens costs nothing. When the pointer rests on the tab of the page
// the browser lies on, the web engine is set up and the page made and loaded ahead, hidden
// (nothing shows, the focus stays where it was), so the click that follows only shows it.
class WebBrowser : public Control {
    Q_OBJECT
public:
    WebBrowser(Control* parent, const QString& name);
    ~WebBrowser() override;
    bool hasEngine() const { return engine_ != nullptr; }
    WebEngine& engine();
    void navigate(const QString& url);
    void goBack();
    void goForward();
    void goHome(); // the home page set below
    void refresh();
    void stop();
    QString location() const;
    void setHomePage(const QString& url) { homePage_ = url; }
    QString homePage() const { return homePage_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeEngine();
    void loadAhead();
    void watchOwnTab();
    bool pointerOnOwnTab(QEvent* event) const;
    void showPage();
    void showFailure(const QString& url, LoadFailure why);
    bool failureShown() const;
    std::unique_ptr<WebEngine> engine_;
    QPointer<QWidget> viewPane_; // the engine's view in the pane (in a native window of its own, if it needs one)
    bool viewPlaced_ = false;
    QStackedLayout* pages_ = nullptr; // the engine's view, and the message of a page that could not load
    QLabel* failure_ = nullptr;
    QString failed_;         // the address that could not load, while its message shows
    bool pageShown_ = false; // whether the engine has shown a page
    QString pending_;
    QString homePage_;
    QTabBar* tabBar_ = nullptr; // the bar holding the tab of the page the browser lies on
    QWidget* ownPage_ = nullptr; // that page
    QTimer* rest_ = nullptr;     // the pointer resting on that tab
};

// A web engine that only records what it was asked to do.
class RecordingWebEngine : public WebEngine {
public:
    RecordingWebEngine();
    ~RecordingWebEngine() override;
    QWidget* view() override;
    void navigate(const QString& url) override;
    void goBack() override;
    void goForward() override;
    void refresh() override;
    void stop() override;
    QString location() const override;
    QStringList calls;
    QStringList history;
    int position = -1;
    bool refuseNavigation = false;
    QStringList unreachable; // addresses that cannot load

private:
    void showCurrent();
    QWidget* view_;
};

} // namespace ui
