#include "ui/web/webbrowser.h"

#include "ui/dialogs.h"
#include "ui/services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace ui {
namespace {

bool isWeb(const QUrl& u) { return u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"); }
bool isMail(const QUrl& u) { return u.scheme() == QLatin1String("mailto"); }

// The program's own browser profile, under the user's data folder and used by no other
// program. Pages get no bridge into the program, cannot open windows by themselves, read
// the clipboard or reach files from remote content; downloads are refused with a message.
QWebEngineProfile* programProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (profile) return profile;
    profile = new QWebEngineProfile(QStringLiteral("Velmora"), qApp);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velmora/web");
    profile->setPersistentStoragePath(base + QStringLiteral("/storage"));
    profile->setCachePath(base + QStringLiteral("/cache"));
    QWebEngineSettings* s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true); // the shipped pages link each other
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, [](QWebEngineDownloadRequest* d) {
        const QString name = d->downloadFileName();
        d->cancel();
        showMessage(QStringLiteral("本程序不下载文件，已取消下载：%1").arg(name), MessageIcon::Warning);
    });
    return profile;
}

// A link that asks for a new window: its address goes to the desktop's browser (web pages
// and mail links only), never into a window of ours.
class HandOverPage : public QWebEnginePage {
public:
    explicit HandOverPage(QObject* parent) : QWebEnginePage(programProfile(), parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (isWeb(url) || isMail(url)) services().shell().open(url.toString());
        deleteLater();
        return false;
    }
};

class Page : public QWebEnginePage {
public:
    explicit Page(QObject* parent) : QWebEnginePage(programProfile(), parent)
    {
        connect(this, &QWebEnginePage::loadStarted, this, [this] { dialogsShown_ = 0; });
    }

protected:
    // Web pages load anywhere; a local page (the program's own) may lead to another local
    // page; mail links go to the desktop on a click; every other scheme goes nowhere.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (isWeb(url)) return true;
        if (isMail(url)) {
            if (type == NavigationTypeLinkClicked && isMainFrame) services().shell().open(url.toString());
            return false;
        }
        if (url.isLocalFile()) return type == NavigationTypeTyped || this->url().isLocalFile() || this->url().isEmpty();
        return url.toString() == QLatin1String("about:blank");
    }
    QWebEnginePage* createWindow(WebWindowType) override { return new HandOverPage(this); }

    // A page's own message boxes never block the program: they show beside it, a few per load.
    void javaScriptAlert(const QUrl&, const QString& text) override { notice(text); }
    bool javaScriptConfirm(const QUrl&, const QString& text) override
    {
        notice(text);
        return false;
    }
    bool javaScriptPrompt(const QUrl&, const QString& text, const QString&, QString*) override
    {
        notice(text);
        return false;
    }

private:
    void notice(const QString& text)
    {
        if (dialogsShown_ >= pageDialogsPerLoad) return;
        ++dialogsShown_;
        QWidget* v = QWebEngineView::forPage(this);
        QWidget* owner = v ? v->window() : nullptr;
        auto* box = new QMessageBox(QMessageBox::Information, applicationTitle(), text, QMessageBox::Ok, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
    int dialogsShown_ = 0;
};

class QtWebEngine : public WebEngine {
public:
    QtWebEngine() : view_(new QWebEngineView) { view_->setPage(new Page(view_)); }
    ~QtWebEngine() override { delete view_.data(); }
    QWidget* view() override { return view_; }
    void navigate(const QString& url) override
    {
        const QUrl u = QUrl::fromUserInput(url, QDir::currentPath());
        if (!u.isValid()) throw std::runtime_error("Invalid address");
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
    void refresh() override { view_->reload(); }
    void stop() override { view_->stop(); }
    QString location() const override { return view_->url().toString(); }

private:
    QPointer<QWebEngineView> view_;
};

std::unique_ptr<WebEngine> realEngine() { return std::make_unique<QtWebEngine>(); }

WebEngineFactory& factory()
{
    static WebEngineFactory f = realEngine;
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

void setWebEngineFactory(WebEngineFactory f) { factory() = f ? std::move(f) : WebEngineFactory(realEngine); }

WebBrowser::WebBrowser(Control* parent, const QString& name) : Control(parent, name, new QWidget)
{
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    widget()->installEventFilter(this);
}

WebBrowser::~WebBrowser() = default;

WebEngine& WebBrowser::engine()
{
    if (!engine_) {
        engine_ = factory()();
        widget()->layout()->addWidget(engine_->view());
        if (!pending_.isEmpty()) engine_->navigate(std::exchange(pending_, QString()));
    }
    return *engine_;
}

bool WebBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Show && !engine_) dispatch([this] { engine(); });
    return Control::eventFilter(watched, event);
}

void WebBrowser::navigate(const QString& url)
{
    if (engine_) engine_->navigate(url);
    else pending_ = url;
}

// Before the engine exists there is no history: back and forward fail as on a first page.
void WebBrowser::goBack()
{
    if (!engine_) throw std::runtime_error("Unspecified error");
    engine_->goBack();
}

void WebBrowser::goForward()
{
    if (!engine_) throw std::runtime_error("Unspecified error");
    engine_->goForward();
}

void WebBrowser::goHome() { navigate(homePage_); }

void WebBrowser::refresh()
{
    if (engine_) engine_->refresh();
}

void WebBrowser::stop()
{
    if (engine_) engine_->stop();
}

QString WebBrowser::location() const { return engine_ ? engine_->location() : pending_; }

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

void RecordingWebEngine::refresh() { calls << QStringLiteral("refresh"); }
void RecordingWebEngine::stop() { calls << QStringLiteral("stop"); }
QString RecordingWebEngine::location() const { return position >= 0 ? history[position] : QString(); }

} // namespace ui
