// The browser pane on the real web engine (its plugin), offline, on pages written into the
// test's folder: shipped pages load and lead to each other, no page reads or shows a file
// outside their folder and a page outside it is refused with our message, a script address
// typed is not run, other schemes go nowhere, a new window goes to the desktop's browser,
// a page's message boxes never hold the program, a page that cannot load shows our message,
// and the right-click menu is Chinese.
#include "tests/harness/fakes.h"
#include "ui/web/webbrowser.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QWebEngineFindTextResult>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Before the application object exists (static initialisation runs before main).
const bool engineReady = [] {
    // This runs during static initialisation because the engine's preparation and flags must be in
    // place before QApplication is constructed.
    ui::prepareWebEngine();
    // These Chromium flags turn off GPU use and the sandbox, and stop background network requests,
    // so the tests run without a GPU and offline.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox --disable-background-networking");
    return true;
}();

// Each test gets a fresh 640x480 form with one WebBrowser filling it. The work folder's pages
// subfolder is set as the folder of shipped pages.
class RealEngine : public harness::UiTest {
protected:
    harness::WorkFolder wf;
    std::unique_ptr<ui::Form> form;
    // The browser is created with the form as its owner and is never deleted on its own; only form
    // is reset.
    ui::WebBrowser* browser = nullptr;

    void SetUp() override
    {
        harness::UiTest::SetUp();
        ui::setWebEngineFactory({}); // the real engine
        ui::setWebEnginePluginFolder(QStringLiteral(VELMORA_DIST));
        ui::setLocalPagesFolder(wf.file(QStringLiteral("pages")));
        form = std::make_unique<ui::Form>(QStringLiteral("Form1"));
        form->setClientSize(640, 480);
        browser = new ui::WebBrowser(form.get(), QStringLiteral("WebBrowser1"));
        browser->setBounds(0, 0, 640, 480);
    }
    void TearDown() override
    {
        // The form, and the browser with it, goes before the harness is torn down.
        form.reset();
        harness::UiTest::TearDown();
    }
    // A page among the shipped ones (the pages folder), or anywhere else with `outside`.
    QString page(const QString& name, const QString& body, bool outside = false) const
    {
        // With outside, the file is written at the work folder's root, beside pages rather than in
        // it. A frame page's ../secret.htm therefore resolves to pages/../secret.htm, which is
        // that file.
        const QString path = outside ? name : "pages/" + name;
        // The title is the file name, which is why tests expect titles such as first.htm.
        wf.write(path, ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + name + "</title></head><body>" + body +
                        "</body></html>").toUtf8());
        // The result is a file URL string, the same form that view()->url().toString() is compared
        // against.
        return QUrl::fromLocalFile(wf.file(path)).toString();
    }
    // Returns the QWebEngineView nested inside the engine's view widget.
    QWebEngineView* view() const { return browser->engine().view()->findChild<QWebEngineView*>(); }
    QLabel* failure() const { return browser->widget()->findChild<QLabel*>(QStringLiteral("loadFailure")); }
    int matches(const QString& text)
    {
        // -1 means no answer yet. findText reports through an asynchronous callback, so waitFor
        // spins events until found is set, and -1 comes back on timeout. Empty flags search
        // case-insensitively.
        int found = -1;
        view()->page()->findText(text, {}, [&](const QWebEngineFindTextResult& r) { found = r.numberOfMatches(); });
        waitFor([&] { return found >= 0; });
        return found;
    }
    QString titleAfterScript(const QString& js)
    {
        runScript(js);
        // The script signals completion by setting a title that begins with done:. After 10 s the
        // current title is returned anyway, and callers check its prefix.
        waitFor([&] { return view()->title().startsWith(QLatin1String("done:")); }, 10000);
        return view()->title();
    }
    bool waitFor(const std::function<bool()>& done, int ms = 30000) const
    {
        // Returns false on timeout. The condition is polled while events are processed.
        return QTest::qWaitFor(done, ms);
    }
    bool load(const QString& url)
    {
        bool finished = false;
        // Connected before navigate so that a quick finish is not missed. Any finish counts,
        // whether the load succeeded or not, and the single-shot connection drops itself after the
        // first signal.
        QObject::connect(view(), &QWebEngineView::loadFinished, view(), [&] { finished = true; }, Qt::SingleShotConnection);
        browser->navigate(url);
        return waitFor([&] { return finished; });
    }
    void runScript(const QString& js) { view()->page()->runJavaScript(js); }
    void click(QPoint at)
    {
        // Mouse events go to the focus proxy when there is one, since the widget that renders the
        // page is the proxy rather than the view.
        QWidget* input = view()->focusProxy() ? view()->focusProxy() : view();
        QTest::mouseClick(input, Qt::LeftButton, {}, at);
    }
};

TEST_F(RealEngine, LocalPagesLoadAndBackAndForwardMoveBetweenThem)
{
    const QString second = page("second.htm", "<p>二</p>");
    // The link is a 60px block at the top of the page, so the click at (30, 40) lands on it.
    const QString first = page("first.htm", "<a id='next' href='second.htm' style='display:block;font-size:60px'>下一页</a>");
    form->show();
    ASSERT_TRUE(load(first));
    EXPECT_EQ(view()->title(), "first.htm");
    click({30, 40}); // a person's click: the engine skips pages reached without one when going back
    ASSERT_TRUE(waitFor([&] { return view()->url().toString() == second; }));
    browser->goBack();
    ASSERT_TRUE(waitFor([&] { return view()->url().toString() == first; }));
    browser->goForward();
    ASSERT_TRUE(waitFor([&] { return view()->url().toString() == second; }));
}

TEST_F(RealEngine, LinksToOtherSchemesGoNowhere)
{
    const QString first = page("smb.htm", "<a id='share' href='smb://host/share'>共享</a>"
                                          "<a id='mail' href='mailto:someone@example.org'>信</a>");
    form->show();
    ASSERT_TRUE(load(first));
    // A scripted click on the smb link, followed by a pause: the page must not move, and nothing
    // may be handed to the desktop shell.
    runScript("document.getElementById('share').click()");
    QTest::qWait(1500);
    EXPECT_EQ(view()->url().toString(), first);
    EXPECT_TRUE(harness::fakes().shell->opened.isEmpty()) << harness::fakes().shell->opened.join(' ').toStdString();
}

TEST_F(RealEngine, ANewWindowLinkGoesToTheDesktopsBrowserOnAClickOnly)
{
    // window.open runs on load without any click and must open nothing. Only the mouse click on
    // the _blank link sends an address out.
    const QString first = page("blank.htm", "<a id='out' target='_blank' href='https://example.org/shi' "
                                            "style='display:block;font-size:60px'>外链</a>"
                                            "<script>window.open('https://example.org/popup')</script>");
    form->show();
    ASSERT_TRUE(load(first));
    QTest::qWait(500);
    EXPECT_TRUE(harness::fakes().shell->opened.isEmpty()) << "a script opens no window by itself";
    click({30, 40});
    ASSERT_TRUE(waitFor([&] { return !harness::fakes().shell->opened.isEmpty(); }));
    EXPECT_EQ(harness::fakes().shell->opened, QStringList{"https://example.org/shi"});
    // The page itself stays put after the new-window link goes to the desktop.
    EXPECT_EQ(view()->url().toString(), first);
}

TEST_F(RealEngine, APageCallingAlertInALoopShowsAFewAndTheWindowStillCloses)
{
    // A thousand alert calls in a row. The number visible at once must stay within
    // ui::pageDialogsPerLoad.
    const QString flood = page("flood.htm", "<script>for (let i = 0; i < 1000; ++i) alert('第' + i + '次');</script><p>完</p>");
    auto shownBoxes = [] {
        int boxes = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++boxes;
        return boxes;
    };
    form->show();
    browser->navigate(flood);
    ASSERT_TRUE(waitFor([&] { return shownBoxes() >= 1; }, 30000));
    QTest::qWait(1500); // the page goes on calling alert()
    EXPECT_LE(shownBoxes(), ui::pageDialogsPerLoad);
    EXPECT_TRUE(form->close()) << "the window answers while the page is still busy";
    // Closes any boxes left open so they do not carry into later tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w)) w->close();
}

TEST_F(RealEngine, NoPageReadsOrShowsAFileOutsideTheShippedPages)
{
    const QString secret = page("secret.htm", "<p>SECRET-OUTSIDE</p>", true);
    const QString inside = page("inside.htm", "<p>SHOWN-INSIDE</p>");
    struct Case {
        const char* how;
        QString body;
        const char* marker; // shown when the frame loaded
        bool shows;
    };
    // Each case loads a frame page and searches it for the frame's marker text. The marker is
    // found only when the frame's content was shown.
    const Case cases[] = {
        {"a frame of a shipped page", "<iframe src='inside.htm'></iframe>", "SHOWN-INSIDE", true},
        {"a frame of a file outside", "<iframe src='" + secret + "'></iframe>", "SECRET-OUTSIDE", false},
        {"a frame reaching out with ..", "<iframe src='../secret.htm'></iframe>", "SECRET-OUTSIDE", false},
    };
    form->show();
    for (const Case& c : cases) {
        ASSERT_TRUE(load(page("frame.htm", c.body))) << c.how;
        // A pause so the frame has time to load or be refused before the search.
        QTest::qWait(700);
        EXPECT_EQ(matches(c.marker) > 0, c.shows) << c.how;
    }
    // A script of a shipped page reads the pages beside it and nothing else.
    ASSERT_TRUE(load(page("reader.htm", "<p>读</p>")));
    // A shipped page, the outside file and a system file. Only the first may be read.
    const std::pair<QString, bool> reads[] = {{inside, true}, {secret, false}, {QStringLiteral("file:///etc/passwd"), false}};
    for (const auto& [url, allowed] : reads) {
        // The fetch sets a title beginning done:read on success, or done:refused on rejection.
        const QString title = titleAfterScript("fetch('" + url + "').then(r => r.text()).then(t => document.title = 'done:read ' + t)"
                                               ".catch(() => document.title = 'done:refused')");
        EXPECT_EQ(title.startsWith(QLatin1String("done:read")), allowed) << url.toStdString() << " " << title.toStdString();
        // Whatever the outcome, the title must never carry content from outside the shipped pages.
        EXPECT_FALSE(title.contains(QLatin1String("SECRET")) || title.contains(QLatin1String("root:")));
        // Resetting the title makes sure the next wait sees a fresh done: title rather than the
        // last one.
        runScript("document.title = 'reset'");
        waitFor([&] { return view()->title() == "reset"; }, 5000);
    }
}

// A local page outside the shipped pages, typed or linked, is not opened: our page says so
// in its place, the engine stays on the page before, which back shows again.
TEST_F(RealEngine, AddressesAndLinksToFilesOutsideTheShippedPagesShowWhyTheyAreNotOpened)
{
    const QString secret = page("secret.htm", "<p>SECRET-OUTSIDE</p>", true);
    const QString first = page("first.htm", "<a href='" + secret + "' style='display:block;font-size:60px'>外</a>");
    form->show();
    // An ASSERT inside the lambda ends only the lambda, not the test, so the remaining cases still
    // run. Each refusal must keep the engine on first and not offer refresh, and back shows the
    // view again.
    const auto expectRefused = [&](const QString& how) {
        ASSERT_TRUE(waitFor([&] { return failure() && failure()->isVisible(); }, 5000)) << how.toStdString();
        EXPECT_TRUE(failure()->text().contains(QStringLiteral("本程序只打开它自己网页文件夹中的本地网页")))
            << failure()->text().toStdString();
        EXPECT_FALSE(failure()->text().contains(QStringLiteral("刷新"))) << "trying again changes nothing";
        EXPECT_EQ(view()->url().toString(), first) << how.toStdString();
        EXPECT_EQ(matches("root:"), 0) << how.toStdString();
        browser->goBack();
        EXPECT_TRUE(view()->isVisible()) << how.toStdString();
    };
    ASSERT_TRUE(load(first));
    click({30, 40});
    expectRefused(QStringLiteral("a link"));
    // The outside page as a file URL, a system file as a file URL, and a bare path.
    for (const QString& typed : {secret, QStringLiteral("file:///etc/passwd"), QStringLiteral("/etc/passwd")}) {
        browser->navigate(typed);
        expectRefused(typed);
    }
}

// A script address typed into the address box never runs in the page shown.
TEST_F(RealEngine, AScriptAddressTypedIsNotRun)
{
    const QString first = page("first.htm", "<p>一</p>");
    form->show();
    ASSERT_TRUE(load(first));
    // Lower case, leading spaces with mixed case, and a void-wrapped form. Each one must be
    // refused with a message naming javascript:, and the title must still be unchanged half a
    // second later.
    for (const QString& typed : {QStringLiteral("javascript:document.title='RAN'"),
                                 QStringLiteral("  JavaScript:document.title='RAN'"),
                                 QStringLiteral("javascript:void(document.title='RAN')")}) {
        browser->navigate(typed);
        ASSERT_TRUE(waitFor([&] { return failure() && failure()->isVisible(); }, 5000)) << typed.toStdString();
        EXPECT_TRUE(failure()->text().contains(QStringLiteral("javascript:"))) << failure()->text().toStdString();
        QTest::qWait(500);
        EXPECT_EQ(view()->title(), "first.htm") << typed.toStdString();
        browser->goBack();
        EXPECT_TRUE(view()->isVisible());
    }
}

TEST_F(RealEngine, APageThatCannotLoadShowsOurChineseMessageAndBackReturnsToTheLastPage)
{
    const QString first = page("first.htm", "<p>一</p>");
    form->show();
    ASSERT_TRUE(load(first));
    // A missing file inside the pages folder and a closed port on loopback: one fails locally, the
    // other over the network.
    for (const QString& bad : {QUrl::fromLocalFile(wf.file("pages/missing.htm")).toString(), QStringLiteral("http://127.0.0.1:9/")}) {
        browser->navigate(bad);
        ASSERT_TRUE(waitFor([&] { return failure() && failure()->isVisible(); })) << bad.toStdString();
        EXPECT_TRUE(failure()->text().contains(QStringLiteral("网页无法打开"))) << failure()->text().toStdString();
        // The label compares against the escaped form of the address, so it holds the address
        // escaped for rich text.
        EXPECT_TRUE(failure()->text().contains(bad.toHtmlEscaped())) << "it names the address";
        EXPECT_FALSE(view()->isVisible()) << "the engine's own error page is not shown";
        EXPECT_EQ(browser->location(), bad) << "refresh tries it again";
        browser->goBack();
        EXPECT_TRUE(view()->isVisible());
        EXPECT_EQ(view()->url().toString(), first);
    }
}

TEST_F(RealEngine, TheRightClickMenuOffersTheBrowsersCommandsInChinese)
{
    form->show();
    ASSERT_TRUE(load(page("first.htm", "<p style='font-size:60px'>一二三</p>")));
    // Finds the first visible top-level menu, or null if there is none.
    auto shownMenu = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
        return static_cast<QMenu*>(nullptr);
    };
    auto texts = [](QMenu* m) {
        QStringList out;
        // Separators are skipped, so only the command texts are compared.
        for (QAction* a : m->actions())
            if (!a->isSeparator()) out << a->text();
        return out;
    };
    QWidget* input = view()->focusProxy() ? view()->focusProxy() : view();
    // The point (200, 200) lies below the 60px line of text, so nothing is under the pointer and
    // nothing is selected.
    QTest::mouseClick(input, Qt::RightButton, {}, {200, 200});
    ASSERT_TRUE(waitFor([&] { return shownMenu() != nullptr; }, 10000));
    EXPECT_EQ(texts(shownMenu()), QStringList({"后退", "前进", "刷新"}));
    shownMenu()->close();

    // Selects the whole body, so the next right-click, on the text at (30, 40), has a selection
    // and the menu gains 复制.
    runScript("getSelection().selectAllChildren(document.body)");
    QTest::qWait(300);
    QTest::mouseClick(input, Qt::RightButton, {}, {30, 40});
    ASSERT_TRUE(waitFor([&] { return shownMenu() != nullptr; }, 10000));
    EXPECT_EQ(texts(shownMenu()), QStringList({"后退", "前进", "刷新", "复制"})) << "with text selected";
    shownMenu()->close();
}

} // namespace
