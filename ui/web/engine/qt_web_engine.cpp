// The real web engine, Qt WebEngine, as a plugin of its own: the program loads it when the first
// browser pane is made. It reaches the program only through the WebHost it is given.
#include "ui/web/web_engine.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWindow>
#include <stdexcept>
#include <vector>
#include <unistd.h>

// Qt WebEngine's own set-up of the graphics context it shares with the program (what
// QtWebEngineQuick::initialize runs); exported by the engine's core library. Called when the
// plugin is first used, after the application object exists, where pages are drawn through
// the graphics stack.
namespace QtWebEngineCore {
void initialize();
}

namespace {

// Pages are drawn in software, unless the user chose a Qt Quick backend himself: the engine
// then starts without bringing up the graphics stack at all (no driver is loaded, no graphics
// context made, about 40 MB and 0.15-0.25 s less at the first page), and its views are
// widgets like any other, with no native window of their own. The pages the program shows
// are text and links; the engine's own software drawing is what it falls back to on machines
// without a usable graphics driver anyway.
bool drawnInSoftware()
{
    static const bool software = [] {
        QByteArray chosen = qgetenv("QT_QUICK_BACKEND");
        if (chosen.isEmpty()) chosen = qgetenv("QMLSCENE_DEVICE");
        return chosen.isEmpty() || chosen == "software";
    }();
    return software;
}

// This Qt WebEngine reports, as the engine starts, the graphics context it shares with the
// program, and reads it even when there is none (pages drawn in software need none): that
// report is switched off. Every other category is filtered as before.
QLoggingCategory::CategoryFilter& previousFilter()
{
    static QLoggingCategory::CategoryFilter filter = nullptr;
    return filter;
}

void withoutContextReport(QLoggingCategory* category)
{
    if (previousFilter()) previousFilter()(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

// While the engine starts: it asks the window system's graphics integration whether graphics
// contexts work across threads, which loads and tries the graphics driver (0.1 s and more,
// for nothing when pages are drawn in software). With no integration asked for, for the
// engine's start only, the answer is no at once. A choice the user made himself stands, and
// the programs started later (a link opened in the desktop's browser) see the environment
// as it was.
class SoftwareStart {
public:
    SoftwareStart()
    {
        if (drawnInSoftware() && qEnvironmentVariableIsEmpty(integration)) {
            qputenv(integration, "none");
            set_ = true;
        }
    }
    ~SoftwareStart()
    {
        if (set_) qunsetenv(integration);
    }
    SoftwareStart(const SoftwareStart&) = delete;
    SoftwareStart& operator=(const SoftwareStart&) = delete;

private:
    static constexpr char integration[] = "QT_XCB_GL_INTEGRATION";
    bool set_ = false;
};

ui::WebHost& host()
{
    static ui::WebHost h;
    return h;
}

bool isWeb(const QUrl& u) { return u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"); }
bool isMail(const QUrl& u) { return u.scheme() == QLatin1String("mailto"); }

// The folder of the shipped pages with links followed, or empty when there is none.
QString pagesRoot()
{
    if (host().pagesFolder.isEmpty()) return {};
    return QFileInfo(host().pagesFolder).canonicalFilePath();
}

// A file address inside the shipped pages' folder, after `..` and links are followed; an
// address of a file that does not exist counts by its folder.
bool insidePages(const QUrl& url)
{
    if (!url.isLocalFile()) return false;
    const QString root = pagesRoot();
    if (root.isEmpty()) return false;
    const QFileInfo file(QDir::cleanPath(url.toLocalFile()));
    QString path = file.canonicalFilePath();
    if (path.isEmpty()) {
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        if (folder.isEmpty()) return false;
        path = folder + QLatin1Char('/') + file.fileName();
    }
    return path.startsWith(root + QLatin1Char('/'));
}

// Every request of every page passes here: a file outside the shipped pages' folder is never
// read, whoever asks for it (a script, a picture, a frame, a style sheet).
class FileFence : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() == QLatin1String("file") && !insidePages(url)) info.block(true);
    }
};

// The program's own browser profile, under the user's data folder and used by no other
// program. Pages get no bridge into the program, cannot open windows by themselves, read
// the clipboard, reach the web from a local page or read files; downloads are refused with a
// message.
QPointer<QWebEngineProfile>& madeProfile()
{
    static QPointer<QWebEngineProfile> profile;
    return profile;
}

QWebEngineProfile* programProfile()
{
    QPointer<QWebEngineProfile>& profile = madeProfile();
    if (profile) return profile;
    profile = new QWebEngineProfile(QStringLiteral("Velmora"), qApp);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velmora/web");
    profile->setPersistentStoragePath(base + QStringLiteral("/storage"));
    profile->setCachePath(base + QStringLiteral("/cache"));
    profile->setUrlRequestInterceptor(new FileFence(profile));
    QWebEngineSettings* s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // The shipped pages link and frame each other; what they may read the fence decides.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false); // the browser shows its own message
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, [](QWebEngineDownloadRequest* d) {
        const QString name = d->downloadFileName();
        d->cancel();
        if (host().warn) host().warn(QStringLiteral("本程序不下载文件，已取消下载：%1").arg(name));
    });
    return profile;
}

// The engine's own texts (its dialogs, its messages) in Chinese, once per run.
void loadEngineTranslation()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtwebengine_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// A link that asks for a new window: its address goes to the desktop's browser (web pages
// and mail links only), never into a window of ours.
class HandOverPage : public QWebEnginePage {
public:
    explicit HandOverPage(QObject* parent) : QWebEnginePage(programProfile(), parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if ((isWeb(url) || isMail(url)) && host().openOutside) host().openOutside(url.toString());
        deleteLater();
        return false;
    }
};

// The program's window the view lies in (through the native window of its own it may have
// inside it): a message box belongs to the window the user sees. A page loading before its
// pane first shows has none yet: the window the user is in owns its boxes.
QWidget* ownerWindow(QWidget* view)
{
    if (!view->isVisible()) return QApplication::activeWindow();
    QWindow* window = view->window()->windowHandle();
    while (window && window->parent()) window = window->parent();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() && w->windowHandle() == window) return w;
    return view->window();
}

class Page : public QWebEnginePage {
public:
    explicit Page(QObject* parent) : QWebEnginePage(programProfile(), parent)
    {
        connect(this, &QWebEnginePage::loadStarted, this, [this] { dialogsShown_ = 0; });
    }
    // A page this page may not open in its place (a link to a local file outside the pages).
    std::function<void(const QUrl& url, ui::LoadFailure why)> refused;

protected:
    // Web pages load anywhere; of the local pages only the shipped ones open, in any frame;
    // mail links go to the desktop on a click; every other scheme goes nowhere.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (isWeb(url)) return true;
        if (isMail(url)) {
            if (type == NavigationTypeLinkClicked && isMainFrame && host().openOutside) host().openOutside(url.toString());
            return false;
        }
        if (url.isLocalFile()) {
            if (insidePages(url)) return true;
            if (isMainFrame && refused) refused(url, ui::LoadFailure::OutsidePages);
            return false;
        }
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
        if (dialogsShown_ >= ui::pageDialogsPerLoad) return;
        ++dialogsShown_;
        QWidget* v = QWebEngineView::forPage(this);
        QWidget* owner = v ? ownerWindow(v) : nullptr;
        auto* box = new QMessageBox(QMessageBox::Information, host().messageTitle, text, QMessageBox::Ok, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
    int dialogsShown_ = 0;
};

// The view with the menu of the browser's own commands, in Chinese.
class View : public QWebEngineView {
public:
    View() : page_(new Page(this)) { setPage(page_); }
    Page* ownPage() const { return page_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* back = menu->addAction(QStringLiteral("后退"), this, &QWebEngineView::back);
        back->setEnabled(history()->canGoBack());
        QAction* forward = menu->addAction(QStringLiteral("前进"), this, &QWebEngineView::forward);
        forward->setEnabled(history()->canGoForward());
        menu->addAction(QStringLiteral("刷新"), this, &QWebEngineView::reload);
        const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
        if (request && !request->selectedText().isEmpty()) {
            menu->addSeparator();
            menu->addAction(QStringLiteral("复制"), this, [this] { page()->triggerAction(QWebEnginePage::Copy); });
        }
        menu->popup(event->globalPos());
    }

private:
    Page* page_;
};

// Why a load failed, in the browser's terms.
ui::LoadFailure failureOf(const QWebEngineLoadingInfo& info)
{
    switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::DnsErrorDomain:
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
        return ui::LoadFailure::Unreachable;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return ui::LoadFailure::Certificate;
    default:
        return info.url().isLocalFile() ? ui::LoadFailure::LocalFile : ui::LoadFailure::Other;
    }
}

class QtWebEngine;
// Every engine made, for the program's end.
std::vector<QtWebEngine*>& engines()
{
    static std::vector<QtWebEngine*> all;
    return all;
}

class QtWebEngine : public ui::WebEngine {
public:
    QtWebEngine() : frame_(new QWidget), view_(new View)
    {
        engines().push_back(this);
        auto* layout = new QVBoxLayout(frame_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        // Asking for the history sets the page up, and with it the surface the page is drawn
        // on: the window the view goes into is then made of the kind that surface needs.
        view_->history()->count();
        view_->ownPage()->refused = [this](const QUrl& url, ui::LoadFailure why) {
            refused_ = url;
            refuse(url.toString(), why);
        };
        // The engine's own error page is off: the browser shows its message instead.
        QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_, [this](const QWebEngineLoadingInfo& info) {
            switch (info.status()) {
            case QWebEngineLoadingInfo::LoadStartedStatus:
                // the start the engine reports for a link it was told not to follow: our
                // page saying why stays
                if (info.url() == refused_) break;
                refused_.clear();
                if (loadStarted) loadStarted();
                break;
            case QWebEngineLoadingInfo::LoadSucceededStatus:
                if (loaded) loaded();
                break;
            case QWebEngineLoadingInfo::LoadFailedStatus:
                // A load the user stopped or the browser refused (-3, aborted) is no failure; a
                // site's answer with an error status shows the site's own page.
                if (info.errorCode() == -3) break;
                if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
                    if (loaded) loaded();
                } else if (loadFailed) {
                    loadFailed(info.url().toString(), failureOf(info));
                }
                break;
            case QWebEngineLoadingInfo::LoadStoppedStatus:
                break;
            }
        });
    }
    ~QtWebEngine() override
    {
        std::erase(engines(), this);
        delete frame_.data();
    }
    // The view and its page go; the engine is left without one, as the program ends.
    void end() { delete frame_.data(); }
    QWidget* view() override { return frame_; }
    bool viewNeedsOwnWindow() const override { return !drawnInSoftware(); }
    void navigate(const QString& url) override
    {
        const QUrl u = QUrl::fromUserInput(url, QDir::currentPath());
        if (!u.isValid()) throw std::runtime_error("Invalid address");
        // Loaded, a script address would run in the page shown; a local file outside the
        // pages the fence would refuse, leaving the page as it was without a word.
        if (u.scheme() == QLatin1String("javascript")) return refuse(url, ui::LoadFailure::Script);
        if (u.isLocalFile() && !insidePages(u)) return refuse(u.toString(), ui::LoadFailure::OutsidePages);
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
    void refuse(const QString& url, ui::LoadFailure why)
    {
        if (loadFailed) loadFailed(url, why);
    }
    QPointer<QWidget> frame_;
    View* view_;
    QUrl refused_; // the link last refused, while the engine still reports on it
};

// How long the program's end waits for the profile's stores to close; past that, the engine's
// own shutdown finishes them.
constexpr int storesCloseWithinMs = 3000;

// Whether this process still holds a file of the profile's stores open (each closes after its
// last write). The shader cache the graphics driver keeps there stays open until the engine's
// graphics end; it is a cache, not waited for.
bool storesOpen(const QString& folder)
{
    if (folder.isEmpty()) return false;
    const QByteArray inside = QFile::encodeName(folder) + '/';
    const QByteArray shaderCache = inside + "GPUCache/";
    QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        if (n <= 0) continue;
        const QByteArray path(target, int(n));
        if (path.startsWith(inside) && !path.startsWith(shaderCache)) return true;
    }
    return false;
}

class QtWebEnginePlugin : public QObject, public ui::WebEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelmoraWebEnginePlugin_iid)
    Q_INTERFACES(ui::WebEnginePlugin)

public:
    ui::WebEngine* makeEngine(const ui::WebHost& h) override
    {
        host() = h;
        prepare();
        return new QtWebEngine;
    }
    void prepare() override
    {
        static const bool ready = [] {
            if (drawnInSoftware()) {
                QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
                previousFilter() = QLoggingCategory::installFilter(withoutContextReport);
            } else {
                QtWebEngineCore::initialize();
            }
            loadEngineTranslation();
            return true;
        }();
        Q_UNUSED(ready);
        if (madeProfile()) return;
        const SoftwareStart start; // the engine starts with the program's profile
        programProfile();
    }
    // Pages and their profile are made to go together: the profile then writes what it holds
    // (cookies, the data sites stored) once, as it closes, and the pages' own stores close
    // with it instead of being tidied one page at a time.
    bool endEngines() override
    {
        for (QtWebEngine* e : engines()) e->end();
        QWebEngineProfile* profile = madeProfile();
        if (!profile) return true;
        const QString folder = QDir(profile->persistentStoragePath()).canonicalPath();
        delete profile;
        QElapsedTimer waited;
        waited.start();
        while (storesOpen(folder)) {
            if (waited.elapsed() > storesCloseWithinMs) return false;
            ::usleep(1000);
        }
        return true;
    }
};

} // namespace

#include "qt_web_engine.moc"
