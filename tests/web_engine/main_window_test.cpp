// The real engine in the program's windows: the first web page shown (动态链接, 小说时代 or the
// news page) leaves the main window the one native window it was, in the state it was in.
#include "tests/shell/form1_support.h"

#include "shell/newspage.h"
#include "ui/web/webbrowser.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <QWindow>

namespace {

// What the window system knows of a window: its native window and its state.
struct NativeWindow {
    WId id;
    Qt::WindowStates state;
    bool operator==(const NativeWindow&) const = default;
};

NativeWindow nativeWindow(ui::Form& form) { return {form.widget()->winId(), form.widget()->windowState()}; }

// Whether the engine's view, or a widget between it and its window, has a native window of its
// own: a page drawn in software needs none, and so none is made.
bool drawnInANativeWindowOfItsOwn(const QWidget* view, const QWidget* window)
{
    for (const QWidget* w = view; w && w != window; w = w->parentWidget())
        if (w->internalWinId()) return true;
    for (const QWidget* w : view->findChildren<QWidget*>())
        if (w->internalWinId()) return true;
    return false;
}

void PrintTo(const NativeWindow& w, std::ostream* os) { *os << "window 0x" << std::hex << w.id << std::dec << " state " << int(w.state); }

class RealEngineMainWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ui::setWebEngineFactory({}); // the real engine, from its plugin
        ui::setWebEnginePluginFolder(QStringLiteral(VELMORA_DIST));
        // the shipped pages the windows open at start, in the program's page folder
        for (const auto& [name, title] : {std::pair{"links.htm", "链接"}, std::pair{"news.htm", "新闻"}})
            wf.write(QStringLiteral("data/网页/") + name,
                     QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'><title>%1</title></head>"
                                    "<body><p>页</p></body></html>").arg(QString::fromUtf8(title)).toUtf8());
        ui::setLocalPagesFolder(wf.file(QStringLiteral("data/网页")));
    }
    void TearDown() override
    {
        f.reset();
        harness::installFakes();
        MainWindowTest::TearDown();
    }
    // Waits until the browser shows its engine's view, and a little longer for the page.
    static bool webViewShown(ui::WebBrowser* browser)
    {
        const bool shown = QTest::qWaitFor([&] {
            return browser->hasEngine() && browser->engine().view()->isVisible() &&
                   browser->engine().view()->findChild<QWebEngineView*>() != nullptr;
        }, 30000);
        QTest::qWait(700);
        return shown;
    }
};

class FirstWebPage : public RealEngineMainWindow, public testing::WithParamInterface<const char*> {};

TEST_P(FirstWebPage, LeavesTheMainWindowTheSameNativeWindowInTheSameState)
{
    f->maximise();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->widget()));
    const NativeWindow before = nativeWindow(*f);
    ASSERT_TRUE(before.state & Qt::WindowMaximized);
    const QString first = GetParam();
    if (first == "news page") {
        TForm13 news(wf.file(QStringLiteral("Tcini.ini")));
        news.show();
        const NativeWindow newsBefore = nativeWindow(news); // before its browser is made
        ASSERT_TRUE(QTest::qWaitForWindowExposed(news.widget()));
        ASSERT_TRUE(webViewShown(news.WebBrowser1));
        EXPECT_EQ(nativeWindow(news), newsBefore) << "the news page keeps its own window too";
        // Its panel shows only part of the browser, under white strips: the view lies inside
        // the panel and draws into the window like any widget, so the panel cuts it.
        QWidget* view = news.WebBrowser1->engine().view();
        EXPECT_TRUE(news.Panel1->widget()->isAncestorOf(view));
        EXPECT_FALSE(drawnInANativeWindowOfItsOwn(view, news.widget()));
        news.close();
    } else {
        const int section = first == "动态链接" ? 11 : 7;
        ui::WebBrowser* browser = section == 11 ? f->WebBrowser1 : f->WebBrowser2;
        f->showSection(section);
        ASSERT_TRUE(webViewShown(browser));
        EXPECT_EQ(browser->engine().view()->size(), browser->widget()->size()) << "the page fills its pane";
        EXPECT_FALSE(drawnInANativeWindowOfItsOwn(browser->engine().view(), f->widget()));
        // Clicks still reach the controls around the page: the tab bar takes one.
        QTabBar* bar = f->suiPageControl1->tabBar();
        QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(bar->window(), bar->tabRect(0).center()));
        EXPECT_EQ(f->suiPageControl1->activePageIndex(), 0);
    }
    EXPECT_EQ(nativeWindow(*f), before);
    EXPECT_TRUE(f->widget()->windowHandle()->surfaceType() == QSurface::RasterSurface) << "the main window draws as before";
}

INSTANTIATE_TEST_SUITE_P(, FirstWebPage, testing::Values("动态链接", "小说时代", "news page"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const QString name = info.param;
                             return std::string(name == "动态链接" ? "LinkPage" : name == "小说时代" ? "NovelPage" : "NewsPage");
                         });

// The pointer resting on the tab of 动态链接 sets the engine up and loads the page ahead of the
// click: nothing shows, the focus stays in the draft being written and keys still go there;
// the click that follows shows the page loaded. A pointer that only crosses the tab sets
// nothing up.
TEST_F(RealEngineMainWindow, ThePointerRestingOnAWebTabSetsTheEngineUpWithoutTakingTheFocus)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->widget()));
    QTabBar* bar = f->suiPageControl1->tabBar();
    QWindow* window = bar->window()->windowHandle();
    const auto onTab = [&](int tab) { return bar->mapTo(bar->window(), bar->tabRect(tab).center()); };
    f->r1->widget()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(f->r1->widget(), QStringLiteral("ab"));
    const bool loadedBefore = ui::webEngineLoaded();

    QTest::mouseMove(window, onTab(11));
    QTest::mouseMove(window, onTab(9)); // crossed on to 名家文集
    QTest::qWait(400);
    if (!loadedBefore) {
        EXPECT_FALSE(ui::webEngineLoaded()) << "crossing the tab sets nothing up";
    }

    QTest::mouseMove(window, onTab(11));
    QTest::mouseMove(window, onTab(11) + QPoint(2, 0));
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::webEngineLoaded(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->WebBrowser1->hasEngine(); }, 30000)) << "the page is made ahead";
    auto* view = f->WebBrowser1->engine().view()->findChild<QWebEngineView*>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("链接"); }, 30000)) << "and loaded";
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->r1->widget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("cd"));
    EXPECT_TRUE(f->r1->plainText().startsWith(QLatin1String("abcd"))) << f->r1->plainText().toStdString();
    EXPECT_EQ(f->suiPageControl1->activePageIndex(), 0);

    QTest::mouseClick(window, Qt::LeftButton, {}, onTab(11));
    EXPECT_EQ(f->suiPageControl1->activePageIndex(), 11);
    ASSERT_TRUE(webViewShown(f->WebBrowser1));
    EXPECT_EQ(f->WebBrowser1->engine().view()->findChild<QWebEngineView*>(), view) << "the page loaded ahead shows";
    EXPECT_EQ(view->title(), QStringLiteral("链接"));
}

} // namespace

// 小说时代 on the real engine, offline: a link to a page that cannot load shows our message,
// 后退 shows the novel page again, and 后退 once more says there is no earlier page.
TEST_F(RealEngineMainWindow, BackAfterALinkThatCouldNotLoadShowsTheNovelPageAgain)
{
    harness::WorkFolder pages; // the only pages that open: start-up's address is refused
    ui::setLocalPagesFolder(pages.path());
    pages.write(QStringLiteral("novel.htm"), "<!DOCTYPE html><html><head><meta charset='utf-8'><title>小说</title></head><body>"
                                             "<a href='http://127.0.0.1:1/' style='display:block;font-size:60px'>章回</a></body></html>");
    const QString novel = QUrl::fromLocalFile(pages.file(QStringLiteral("novel.htm"))).toString();
    f->show();
    f->showSection(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->WebBrowser2->hasEngine(); }, 30000));
    auto* view = f->WebBrowser2->engine().view()->findChild<QWebEngineView*>();
    f->WebBrowser2->navigate(novel);
    ASSERT_TRUE(webViewShown(f->WebBrowser2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == "小说"; }, 30000));
    QTest::qWait(300);
    QWidget* input = view->focusProxy() ? view->focusProxy() : view;
    QTest::mouseClick(input, Qt::LeftButton, {}, {30, 40});
    auto message = [&] { return f->WebBrowser2->widget()->findChild<QLabel*>(QStringLiteral("loadFailure")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return message() && message()->isVisible(); }, 30000));
    EXPECT_TRUE(message()->text().contains(QStringLiteral("网页无法打开")));
    messages().requests.clear();
    f->FlatSpeedButton75->click(); // 后退
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(' ').toStdString();
    EXPECT_FALSE(message()->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(f->WebBrowser2->location(), novel);
    f->FlatSpeedButton75->click(); // the novel page was the first
    EXPECT_EQ(messages().texts(), QStringList{"已到最早纪录。"});
    for (const auto& r : messages().requests) EXPECT_FALSE(r.isException);
}
