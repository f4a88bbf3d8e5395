// The real engine in the program's windows: the first web page shown (动态链接, 小说时代 or the
// news page) leaves the main window the one native window it was, in the state it was in.
#include "tests/shell/form1_support.h"

#include "shell/newspage.h"
#include "ui/web/webbrowser.h"

#include <QTest>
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

void PrintTo(const NativeWindow& w, std::ostream* os) { *os << "window 0x" << std::hex << w.id << std::dec << " state " << int(w.state); }

class FirstWebPage : public MainWindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ui::setWebEngineFactory({}); // the real engine, from its plugin
        ui::setWebEnginePluginFolder(QStringLiteral(VELMORA_DIST));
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
        news.close();
    } else {
        const int section = first == "动态链接" ? 11 : 7;
        f->showSection(section);
        ASSERT_TRUE(webViewShown(section == 11 ? f->WebBrowser1 : f->WebBrowser2));
    }
    EXPECT_EQ(nativeWindow(*f), before);
    EXPECT_TRUE(f->widget()->windowHandle()->surfaceType() == QSurface::RasterSurface) << "the main window draws as before";
}

INSTANTIATE_TEST_SUITE_P(, FirstWebPage, testing::Values("动态链接", "小说时代", "news page"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const QString name = info.param;
                             return std::string(name == "动态链接" ? "LinkPage" : name == "小说时代" ? "NovelPage" : "NewsPage");
                         });

} // namespace
