#include "ui/web/webbrowser.h"

#include "ui/dialogs.h"
#include "ui/services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLibrary>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace ui {
namespace {

QString& pluginFolder()
{
    static QString folder;
    return folder;
}

QString& pagesFolder()
{
    static QString folder;
    return folder;
}

MakeWebEngine& loadedPlugin()
{
    static MakeWebEngine make = nullptr;
    return make;
}

// Qt WebEngine set up after the application object exists says, twice, that the program should
// have shared its graphics contexts from the start (Qt::AA_ShareOpenGLContexts). Shared from
// the start, they would bring up the graphics stack at every start; shared from now on, they
// are all the engine needs. Those two notes are dropped; every other message goes through.
QtMessageHandler& passOn()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void quietAboutLateSharing(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("AA_ShareOpenGLContexts"))) return;
    if (passOn()) passOn()(type, context, message);
}

struct LateSharingNotes {
    LateSharingNotes() { passOn() = qInstallMessageHandler(quietAboutLateSharing); }
    ~LateSharingNotes() { qInstallMessageHandler(passOn()); }
};

// Loads the web engine's plugin once, on the first browser made, and makes an engine of it.
std::unique_ptr<WebEngine> makeFromPlugin(const WebHost& host)
{
    MakeWebEngine& make = loadedPlugin();
    if (make) return std::unique_ptr<WebEngine>(make(host));
    const QString folder = pluginFolder().isEmpty() ? QCoreApplication::applicationDirPath() : pluginFolder();
    QLibrary plugin(folder + QLatin1Char('/') + QLatin1String(webEnginePluginName));
    const LateSharingNotes quiet;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!plugin.load()) throw std::runtime_error(("网页组件无法载入：" + plugin.errorString()).toStdString());
    make = reinterpret_cast<MakeWebEngine>(plugin.resolve(makeWebEngineSymbol));
    if (!make) throw std::runtime_error(("网页组件无法载入：" + plugin.errorString()).toStdString());
    return std::unique_ptr<WebEngine>(make(host)); // the first one sets up the engine
}

std::unique_ptr<WebEngine> realEngine()
{
    WebHost host;
    host.pagesFolder = pagesFolder();
    host.messageTitle = applicationTitle();
    host.openOutside = [](const QString& url) { services().shell().open(url); };
    host.warn = [](const QString& text) { showMessage(text, MessageIcon::Warning); };
    return makeFromPlugin(host);
}

WebEngineFactory& factory()
{
    static WebEngineFactory f = realEngine;
    return f;
}

// The web engine draws its pages through the graphics stack. A window that comes to hold such
// a view is made anew by Qt as a window of that other kind: a new native window, which the
// window manager sees as a new window, out of its maximised state. So the engine's view lies in
// a native window of its own, made from the start of the kind the view needs and placed inside
// the pane: the window the pane lies in stays the native window it was, in its state, and a
// start that shows no web page brings up no graphics stack at all.
class ViewWindowHolder : public QWidget {
public:
    ViewWindowHolder(QWidget* view, QWidget* parent) : QWidget(parent), window_(new QWidget)
    {
        setObjectName(QStringLiteral("webViewHolder"));
        window_->setObjectName(QStringLiteral("webViewWindow"));
        auto* inner = new QVBoxLayout(window_);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(view);
        window_->winId(); // made now, with the view in it, so of the kind the view needs
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(QWidget::createWindowContainer(window_->windowHandle(), this));
    }
    // The view's window goes first, with its native window, before the container that shows it.
    ~ViewWindowHolder() override { delete window_.data(); }

private:
    QPointer<QWidget> window_;
};

} // namespace

void prepareWebEngine()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "Running as root: the web engine's sandbox is switched off.\n");
    }
}

void setWebEnginePluginFolder(const QString& folder) { pluginFolder() = folder; }
void setLocalPagesFolder(const QString& folder) { pagesFolder() = folder; }
bool webEngineLoaded() { return loadedPlugin() != nullptr; }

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
        widget()->layout()->addWidget(new ViewWindowHolder(engine_->view(), widget()));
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
