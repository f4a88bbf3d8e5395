#pragma once
#include "ui/control.h"

#include <functional>
#include <memory>

// The web browser control, in a library of its own so that only the program that shows web
// pages (Velmora) links the web engine.
namespace ui {

// Before the application object exists: Qt WebEngine cannot use its sandbox when the
// program runs as root, so it is switched off in that case only, with a note on stderr.
void prepareWebEngine();

// What the browser control needs of a web engine. Commands the engine cannot carry out
// (no page to go back to, say) raise an error, as the embedded browser does.
class WebEngine {
public:
    virtual ~WebEngine() = default;
    virtual QWidget* view() = 0;
    virtual void navigate(const QString& url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void refresh() = 0;
    virtual void stop() = 0;
    virtual QString location() const = 0;
};

using WebEngineFactory = std::function<std::unique_ptr<WebEngine>()>;
// Programs use the real engine; tests install a recording one (an empty factory: the real one).
void setWebEngineFactory(WebEngineFactory factory);

// A browser pane. Its engine is made when the pane is first shown (or first asked for its
// engine): an address given before that is remembered and loaded then, so a browser on a
// section the user never opens costs nothing.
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
    std::unique_ptr<WebEngine> engine_;
    QString pending_;
    QString homePage_;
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

private:
    QWidget* view_;
};

// How many of a page's own message boxes (alert, confirm, prompt) the browser shows after
// each load; the rest are dropped, so a page cannot flood the program with them.
inline constexpr int pageDialogsPerLoad = 3;

} // namespace ui
