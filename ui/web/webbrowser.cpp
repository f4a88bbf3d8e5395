#include "ui/web/webbrowser.h"

#include "ui/dialogs.h"
#include "ui/plugin_loader.h"
#include "ui/services.h"
#include "ui/comctrls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLayout>
#include <QStackedLayout>
#include <QTabBar>
#include <QTimer>
#include <QEnterEvent>
#include <QMouseEvent>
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

WebEnginePlugin*& loadedPlugin()
{
    static WebEnginePlugin* plugin = nullptr;
    return plugin;
}

// Qt WebEngine set up after the application object exists says, twice, that the program should
// have shared its graphics contexts from the start (Qt::AA_ShareOpenGLContexts). Shared from
// the start, they would bring up the graphics stack at every start; shared from now on, they
// are all the engine needs. Drawing in software, it says (from a thread of its own, while it
// starts) that it found no graphics backend: it needs none. From the plugin's loading on,
// those notes are dropped; every other message goes through.
QtMessageHandler& passOn()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void quietAboutLateSharing(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("AA_ShareOpenGLContexts")) ||
        message.contains(QLatin1String("No suitable graphics backend found")))
        return;
    if (passOn()) passOn()(type, context, message);
}

void dropEngineNotes()
{
    static const bool installed = [] {
        passOn() = qInstallMessageHandler(quietAboutLateSharing);
        return true;
    }();
    Q_UNUSED(installed);
}

// The web engine's plugin, loaded once: null, with the reason, when it cannot be.
WebEnginePlugin* enginePlugin(QString* whyNot)
{
    WebEnginePlugin*& plugin = loadedPlugin();
    if (plugin) return plugin;
    const QString folder = pluginFolder().isEmpty() ? QCoreApplication::applicationDirPath() : pluginFolder();
    dropEngineNotes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    plugin = loadPlugin<WebEnginePlugin>(folder, QLatin1String(webEnginePluginName), QStringLiteral("网页组件"), whyNot);
    return plugin;
}

// Makes an engine of the plugin (the first one sets up the engine, unless that was done ahead).
std::unique_ptr<WebEngine> makeFromPlugin(const WebHost& host)
{
    QString whyNot;
    WebEnginePlugin* plugin = enginePlugin(&whyNot);
    if (!plugin) throw std::runtime_error(whyNot.toStdString());
    return std::unique_ptr<WebEngine>(plugin->makeEngine(host));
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

bool& realFactory()
{
    static bool real = true;
    return real;
}

// Sets the real engine up ahead of its first page, where the programs use it. A plugin that
// cannot be loaded says so when the page is shown, not here.
void prepareRealEngine()
{
    static bool tried = false; // once: a plugin that would not load is not tried at every rest
    if (!realFactory() || loadedPlugin() || std::exchange(tried, true)) return;
    QString whyNot;
    if (WebEnginePlugin* plugin = enginePlugin(&whyNot)) plugin->prepare();
}

// How long the pointer rests on a web page's tab before the engine is set up: a pointer that
// only crosses the tab bar sets up nothing.
constexpr int restOnTabMs = 120;

// An engine that draws its pages through the graphics stack (the user chose that drawing):
// a window that comes to hold such a view is made anew by Qt as a window of that other kind:
// a new native window, which the window manager sees as a new window, out of its maximised
// state. So such a view lies in a native window of its own, made from the start of the kind
// the view needs and placed inside the pane: the window the pane lies in stays the native
// window it was, in its state. A view drawn in software needs none of this.
//
// A native window is not clipped nor covered by the widgets around it, only by native windows.
// Where the pane reaches beyond the widgets that hold it, or a widget lies over it (the news
// page shows only part of its browser, under white strips), the pane and the widgets around
// it get native windows of their own, so the window system clips and covers the view as those
// widgets do.
bool cutOrCovered(const QWidget* pane)
{
    for (const QWidget* w = pane; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry())) return true;
        bool above = false;
        for (const QObject* o : parent->children()) {
            if (o == w) above = true;
            const auto* sibling = qobject_cast<const QWidget*>(o);
            if (above && sibling && sibling != w && !sibling->isWindow() && !sibling->isHidden() &&
                sibling->geometry().intersects(w->geometry()))
                return true;
        }
    }
    return false;
}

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
        QWidget* container = QWidget::createWindowContainer(window_->windowHandle(), this);
        if (cutOrCovered(parent)) container->setAttribute(Qt::WA_NativeWindow); // before it shows
        layout->addWidget(container);
    }
    // The view's window goes first, with its native window, before the container that shows it.
    ~ViewWindowHolder() override { delete window_.data(); }

protected:
    // The container places the native window; the widget on it is sized with the pane, or it
    // keeps the size it was made with.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (window_) window_->resize(event->size());
    }

private:
    QPointer<QWidget> window_;
};

QString reasonFor(LoadFailure why)
{
    switch (why) {
    case LoadFailure::Unreachable: return QStringLiteral("无法连接到这个网站。请检查网络连接和地址是否正确。");
    case LoadFailure::Certificate: return QStringLiteral("这个网站的安全证书有问题，本程序不打开它。");
    case LoadFailure::LocalFile: return QStringLiteral("找不到这个网页文件。");
    case LoadFailure::OutsidePages:
        return QStringLiteral("本程序只打开它自己网页文件夹中的本地网页，这个网页在文件夹之外，没有打开。");
    case LoadFailure::Script: return QStringLiteral("地址栏中的脚本地址（javascript:）不运行。");
    case LoadFailure::Other: break;
    }
    return QStringLiteral("网页没有载入。请检查网络连接和地址是否正确。");
}

// Whether trying the same address again can give another answer.
bool worthRetrying(LoadFailure why)
{
    return why == LoadFailure::Unreachable || why == LoadFailure::LocalFile || why == LoadFailure::Other;
}

// What a page that could not load shows instead of the engine's own error page.
QString failureText(const QString& url, LoadFailure why)
{
    return QStringLiteral("<div style='margin:24px'><p style='font-size:16pt'><b>网页无法打开</b></p><p>%1</p>"
                          "<p style='color:#555'>地址：%2</p>%3</div>")
        .arg(reasonFor(why), url.toHtmlEscaped(),
             worthRetrying(why) ? QStringLiteral("<p>点“刷新”可以再试一次。</p>") : QString());
}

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
bool endWebEngine() { return !loadedPlugin() || loadedPlugin()->endEngines(); }

void setWebEngineFactory(WebEngineFactory f)
{
    realFactory() = !f;
    factory() = f ? std::move(f) : WebEngineFactory(realEngine);
}

WebBrowser::WebBrowser(Control* parent, const QString& name) : Control(parent, name, new QWidget)
{
    pages_ = new QStackedLayout(widget());
    pages_->setContentsMargins(0, 0, 0, 0);
    widget()->installEventFilter(this);
    watchOwnTab();
}

// The tab of the page the browser lies on, if it lies on one.
void WebBrowser::watchOwnTab()
{
    for (Control* c = parentControl(); c; c = c->parentControl()) {
        auto* sheet = qobject_cast<TabSheet*>(c);
        auto* pages = sheet ? qobject_cast<PageControl*>(sheet->parentControl()) : nullptr;
        if (!pages) continue;
        tabBar_ = pages->tabBar();
        ownPage_ = sheet->widget();
        rest_ = new QTimer(this);
        rest_->setSingleShot(true);
        rest_->setInterval(restOnTabMs);
        connect(rest_, &QTimer::timeout, this, [this] { loadAhead(); });
        tabBar_->setMouseTracking(true); // the pointer's moves over it, without a button held
        tabBar_->installEventFilter(this);
        return;
    }
}

bool WebBrowser::pointerOnOwnTab(QEvent* event) const
{
    const QPoint at = (event->type() == QEvent::Enter ? static_cast<QEnterEvent*>(event)->position()
                                                      : static_cast<QMouseEvent*>(event)->position())
                          .toPoint();
    const int tab = tabBar_->tabAt(at);
    if (tab < 0) return false;
    const auto* sheet = tabBar_->tabData(tab).value<TabSheet*>();
    return sheet && sheet->widget() == ownPage_;
}

WebBrowser::~WebBrowser() = default;

void WebBrowser::makeEngine()
{
    if (engine_) return;
    engine_ = factory()();
    engine_->loadStarted = [this] { showPage(); };
    engine_->loaded = [this] { pageShown_ = true; };
    engine_->loadFailed = [this](const QString& url, LoadFailure why) { showFailure(url, why); };
}

WebEngine& WebBrowser::engine()
{
    makeEngine();
    if (!viewPlaced_) {
        viewPlaced_ = true;
        QWidget* view = engine_->view();
        viewPane_ = engine_->viewNeedsOwnWindow() ? new ViewWindowHolder(view, widget()) : view;
        const int at = pages_->addWidget(viewPane_);
        // a page that could not load ahead of this keeps its message shown
        if (!failureShown()) pages_->setCurrentIndex(at);
    }
    if (!pending_.isEmpty()) engine_->navigate(std::exchange(pending_, QString()));
    return *engine_;
}

// The pointer rests on the tab: the engine is set up and the page made and loaded, hidden,
// ahead of the click, which then only shows it. An address the engine refuses is tried again,
// and its fault shown, when the page shows.
void WebBrowser::loadAhead()
{
    prepareRealEngine();
    if (!loadedPlugin()) return; // says why when the page shows
    makeEngine();
    if (pending_.isEmpty()) return;
    try {
        engine_->navigate(pending_);
        pending_.clear();
    } catch (const std::exception&) {
    }
}

bool WebBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Show && !viewPlaced_) dispatch([this] { engine(); });
    if (watched == tabBar_ && rest_) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (engine_ || !realFactory() || !pointerOnOwnTab(event)) rest_->stop();
            else if (!rest_->isActive()) rest_->start();
            break;
        case QEvent::Leave: rest_->stop(); break;
        default: break;
        }
    }
    return Control::eventFilter(watched, event);
}

void WebBrowser::navigate(const QString& url)
{
    if (engine_) engine_->navigate(url);
    else pending_ = url;
}

void WebBrowser::showPage()
{
    if (viewPane_) pages_->setCurrentWidget(viewPane_);
}

// The message replaces the page; the page shown before stays in the engine, under it.
void WebBrowser::showFailure(const QString& url, LoadFailure why)
{
    failed_ = url;
    if (!failure_) {
        failure_ = new QLabel;
        failure_->setObjectName(QStringLiteral("loadFailure"));
        failure_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        failure_->setWordWrap(true);
        failure_->setTextFormat(Qt::RichText);
        failure_->setAutoFillBackground(true);
        QPalette p = failure_->palette();
        p.setColor(QPalette::Window, Qt::white);
        failure_->setPalette(p);
        pages_->addWidget(failure_);
    }
    failure_->setText(failureText(url, why));
    pages_->setCurrentWidget(failure_);
}

bool WebBrowser::failureShown() const { return failure_ && pages_->currentWidget() == failure_; }

// Before the engine exists there is no history: back and forward fail as on a first page.
// Back from a page that could not load is the page shown before it, if one was.
void WebBrowser::goBack()
{
    if (!engine_) throw std::runtime_error("Unspecified error");
    if (failureShown()) {
        if (!pageShown_) throw std::runtime_error("Unspecified error");
        showPage();
        return;
    }
    engine_->goBack();
}

void WebBrowser::goForward()
{
    if (!engine_) throw std::runtime_error("Unspecified error");
    engine_->goForward();
}

void WebBrowser::goHome() { navigate(homePage_); }

// After a failure the address that failed is the page: refresh tries it again.
void WebBrowser::refresh()
{
    if (failureShown()) engine_->navigate(failed_);
    else if (engine_) engine_->refresh();
}

void WebBrowser::stop()
{
    if (engine_) engine_->stop();
}

QString WebBrowser::location() const
{
    if (failureShown()) return failed_;
    return engine_ ? engine_->location() : pending_;
}

RecordingWebEngine::RecordingWebEngine() : view_(new QLabel) {}
RecordingWebEngine::~RecordingWebEngine() = default; // the view belongs to the browser's widget
QWidget* RecordingWebEngine::view() { return view_; }

void RecordingWebEngine::navigate(const QString& url)
{
    calls << "navigate " + url;
    if (refuseNavigation) throw std::runtime_error("Navigation refused");
    if (loadStarted) loadStarted();
    if (unreachable.contains(url)) {
        if (loadFailed) loadFailed(url, LoadFailure::Unreachable);
        return;
    }
    history = history.mid(0, position + 1);
    history << url;
    position = int(history.size()) - 1;
    showCurrent();
}

void RecordingWebEngine::goBack()
{
    calls << QStringLiteral("back");
    if (position <= 0) throw std::runtime_error("Unspecified error");
    --position;
    showCurrent();
}

void RecordingWebEngine::goForward()
{
    calls << QStringLiteral("forward");
    if (position + 1 >= history.size()) throw std::runtime_error("Unspecified error");
    ++position;
    showCurrent();
}

void RecordingWebEngine::showCurrent()
{
    static_cast<QLabel*>(view_)->setText(history[position]);
    if (loaded) loaded();
}

void RecordingWebEngine::refresh() { calls << QStringLiteral("refresh"); }
void RecordingWebEngine::stop() { calls << QStringLiteral("stop"); }
QString RecordingWebEngine::location() const { return position >= 0 ? history[position] : QString(); }

} // namespace ui
