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
    virtual void goHome() = 0;
    virtual void refresh() = 0;
    virtual void stop() = 0;
    virtual QString location() const = 0;
};

using WebEngineFactory = std::function<std::unique_ptr<WebEngine>()>;
// Programs use the real engine; tests install a recording one.
void setWebEngineFactory(WebEngineFactory factory);

class WebBrowser : public Control {
    Q_OBJECT
public:
    WebBrowser(Control* parent, const QString& name);
    ~WebBrowser() override;
    WebEngine& engine() const { return *engine_; }
    void navigate(const QString& url) { engine_->navigate(url); }
    void goBack() { engine_->goBack(); }
    void goForward() { engine_->goForward(); }
    void goHome() { engine_->goHome(); }
    void refresh() { engine_->refresh(); }
    void stop() { engine_->stop(); }
    QString location() const { return engine_->location(); }

private:
    std::unique_ptr<WebEngine> engine_;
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
    void goHome() override;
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

} // namespace ui
