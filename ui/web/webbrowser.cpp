#include "ui/web/webbrowser.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace ui {
namespace {

class QtWebEngine : public WebEngine {
public:
    QtWebEngine() : view_(new QWebEngineView) {}
    ~QtWebEngine() override { delete view_.data(); }
    QWidget* view() override { return view_; }
    void navigate(const QString& url) override
    {
        const QUrl u = QUrl::fromUserInput(url);
        if (!u.isValid()) throw std::runtime_error("Invalid address");
        if (home_.isEmpty()) home_ = url;
        view_->load(u);
    }
    void goBack() override
    {
        if (!view_->history()->canGoBack()) throw std::runtime_error("Unspecified error");
        view_->back();
    }
    void goForward() override
    {
        if (!view_->history()->canGoForward()) throw std::runtime_error("Unspecified error");
        view_->forward();
    }
    void goHome() override
    {
        if (!home_.isEmpty()) view_->load(QUrl::fromUserInput(home_));
    }
    void refresh() override { view_->reload(); }
    void stop() override { view_->stop(); }
    QString location() const override { return view_->url().toString(); }

private:
    QPointer<QWebEngineView> view_;
    QString home_;
};

WebEngineFactory& factory()
{
    static WebEngineFactory f = [] { return std::unique_ptr<WebEngine>(new QtWebEngine); };
    return f;
}

} // namespace

void prepareWebEngine()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "Running as root: the web engine's sandbox is switched off.\n");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void setWebEngineFactory(WebEngineFactory f) { factory() = std::move(f); }

WebBrowser::WebBrowser(Control* parent, const QString& name) : Control(parent, name, new QWidget)
{
    engine_ = factory()();
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(engine_->view());
}

WebBrowser::~WebBrowser() = default;

RecordingWebEngine::RecordingWebEngine() : view_(new QLabel) {}
RecordingWebEngine::~RecordingWebEngine() = default; // the view belongs to the browser's widget
QWidget* RecordingWebEngine::view() { return view_; }

void RecordingWebEngine::navigate(const QString& url)
{
    calls << "navigate " + url;
    if (refuseNavigation) throw std::runtime_error("Navigation refused");
    history = history.mid(0, position + 1);
    history << url;
    position = int(history.size()) - 1;
    static_cast<QLabel*>(view_)->setText(url);
}

void RecordingWebEngine::goBack()
{
    calls << QStringLiteral("back");
    if (position <= 0) throw std::runtime_error("Unspecified error");
    --position;
}

void RecordingWebEngine::goForward()
{
    calls << QStringLiteral("forward");
    if (position + 1 >= history.size()) throw std::runtime_error("Unspecified error");
    ++position;
}

void RecordingWebEngine::goHome() { calls << QStringLiteral("home"); }
void RecordingWebEngine::refresh() { calls << QStringLiteral("refresh"); }
void RecordingWebEngine::stop() { calls << QStringLiteral("stop"); }
QString RecordingWebEngine::location() const { return position >= 0 ? history[position] : QString(); }

} // namespace ui
