// The browser pane on the real web engine, offline, on pages written into the test's folder:
// local pages load and lead to each other, other schemes go nowhere, a new window goes to
// the desktop's browser, and a page's message boxes never hold the program.
#include "tests/harness/fakes.h"
#include "ui/web/webbrowser.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Before the application object exists (static initialisation runs before main).
const bool engineReady = [] {
    ui::prepareWebEngine();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox --disable-background-networking");
    return true;
}();

class RealEngine : public harness::UiTest {
protected:
    harness::WorkFolder wf;
    std::unique_ptr<ui::Form> form;
    ui::WebBrowser* browser = nullptr;

    void SetUp() override
    {
        harness::UiTest::SetUp();
        ui::setWebEngineFactory({}); // the real engine
        form = std::make_unique<ui::Form>(QStringLiteral("Form1"));
        form->setClientSize(640, 480);
        browser = new ui::WebBrowser(form.get(), QStringLiteral("WebBrowser1"));
        browser->setBounds(0, 0, 640, 480);
    }
    void TearDown() override
    {
        form.reset();
        harness::UiTest::TearDown();
    }
    QString page(const QString& name, const QString& body) const
    {
        wf.write(name, ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + name + "</title></head><body>" + body +
                        "</body></html>").toUtf8());
        return QUrl::fromLocalFile(wf.file(name)).toString();
    }
    QWebEngineView* view() const { return qobject_cast<QWebEngineView*>(browser->engine().view()); }
    bool waitFor(const std::function<bool()>& done, int ms = 30000) const
    {
        return QTest::qWaitFor(done, ms);
    }
    bool load(const QString& url)
    {
        bool finished = false;
        QObject::connect(view(), &QWebEngineView::loadFinished, view(), [&] { finished = true; }, Qt::SingleShotConnection);
        browser->navigate(url);
        return waitFor([&] { return finished; });
    }
    void runScript(const QString& js) { view()->page()->runJavaScript(js); }
    void click(QPoint at)
    {
        QWidget* input = view()->focusProxy() ? view()->focusProxy() : view();
        QTest::mouseClick(input, Qt::LeftButton, {}, at);
    }
};

TEST_F(RealEngine, LocalPagesLoadAndBackAndForwardMoveBetweenThem)
{
    const QString second = page("second.htm", "<p>二</p>");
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
    runScript("document.getElementById('share').click()");
    QTest::qWait(1500);
    EXPECT_EQ(view()->url().toString(), first);
    EXPECT_TRUE(harness::fakes().shell->opened.isEmpty()) << harness::fakes().shell->opened.join(' ').toStdString();
}

TEST_F(RealEngine, ANewWindowLinkGoesToTheDesktopsBrowserOnAClickOnly)
{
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
    EXPECT_EQ(view()->url().toString(), first);
}

TEST_F(RealEngine, APageCallingAlertInALoopShowsAFewAndTheWindowStillCloses)
{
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
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w)) w->close();
}

} // namespace
