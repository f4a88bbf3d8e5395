// The web sections with the recording engine: the browser commands, the address box, the
// link-page dialog, and browsers made only when their section is shown.
#include "tests/shell/form1_support.h"

#include "common/inifile.h"
#include "library/link_page_dialog.h"
#include "shell/addresses.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QFile>

namespace {

// Tests drive the main window's buttons and edits by their form names, then check what each
// browser's engine was asked to do and which messages were shown.
class WebSections : public MainWindowTest {
protected:
    // The reference dynamic_cast throws std::bad_cast if the engine is of another type. Some tests
    // call this and drop the result, only so that the browser's engine exists before a click.
    static ui::RecordingWebEngine& recorder(ui::WebBrowser* b) { return dynamic_cast<ui::RecordingWebEngine&>(b->engine()); }
    QString storedLinkPage() const
    {
        // Reads the link page saved in Tcini.ini, section ziliao, key ziliao15, with an empty
        // default. Tests read it only after a close, to see what was stored.
        return IniFile(wf.file(QStringLiteral("Tcini.ini"))).readString(QStringLiteral("ziliao"), QStringLiteral("ziliao15"), QString());
    }
};

TEST_F(WebSections, BrowsersAreMadeWhenTheirSectionIsFirstShown)
{
    const QString linkPage = f->FlatEdit6->text();
    // Neither browser has an engine before the window is shown, yet WebBrowser1 already holds the
    // address from FlatEdit6.
    EXPECT_FALSE(f->WebBrowser1->hasEngine());
    EXPECT_FALSE(f->WebBrowser2->hasEngine());
    EXPECT_EQ(f->WebBrowser1->location(), linkPage) << "start-up records the address";
    f->show();
    f->showSection(11);
    // qWaitFor keeps processing events until the engine exists or the default timeout passes. The
    // engine appears after the section paints, not inside showSection.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->WebBrowser1->hasEngine(); })) << "made once its section has painted";
    // One more round of events, so that a late creation of WebBrowser2's engine would be caught by
    // the next check.
    QApplication::processEvents();
    EXPECT_FALSE(f->WebBrowser2->hasEngine());
    // Exactly one call: the address recorded at start-up is navigated once, and nothing else is
    // sent.
    EXPECT_EQ(recorder(f->WebBrowser1).calls, QStringList{"navigate " + linkPage});
}

TEST_F(WebSections, BackOrForwardWithoutSuchAPageSaysSo)
{
    // The first round runs with no engines made and the second with both made, so the message must
    // not depend on whether an engine exists.
    for (bool made : {false, true}) {
        // Cleared each round, so the texts hold only this round's clicks: four buttons give four
        // identical messages.
        messages().requests.clear();
        if (made) recorder(f->WebBrowser1), recorder(f->WebBrowser2);
        for (ui::Button* b : {f->FlatSpeedButton72, f->FlatSpeedButton73, f->FlatSpeedButton75, f->FlatSpeedButton76}) b->click();
        EXPECT_EQ(messages().texts(), QStringList(4, "已到最早纪录。")) << made;
        for (const auto& r : messages().requests) EXPECT_FALSE(r.isException) << "never the engine's own error text";
    }
}

// 后退 after a page that could not load shows the page before it again, in both sections.
TEST_F(WebSections, BackAfterAPageThatCouldNotLoadShowsThePageBeforeIt)
{
    // Pairs each web section's browser with its own back and refresh buttons, so that one loop
    // checks both sections.
    struct Section {
        const char* name;
        ui::WebBrowser* browser;
        ui::Button* back;
        ui::Button* refresh;
    };
    const QString unreachable = QStringLiteral("http://127.0.0.1:1/");
    for (const Section& s : {Section{"动态链接", f->WebBrowser1, f->FlatSpeedButton72, f->FlatSpeedButton4},
                             Section{"小说时代", f->WebBrowser2, f->FlatSpeedButton75, f->FlatSpeedButton28}}) {
        auto& engine = recorder(s.browser);
        // Port 1 on the loopback address is put on the recording engine's list of unreachable
        // addresses.
        engine.unreachable << unreachable;
        const QString before = s.browser->location();
        // The label is looked up on each use because it need not exist until a load fails. The
        // ASSERT stops the test if it was never made.
        auto message = [&] { return s.browser->widget()->findChild<QLabel*>(QStringLiteral("loadFailure")); };
        s.browser->navigate(unreachable); // a link clicked, or an address typed, while offline
        ASSERT_TRUE(message()) << s.name;
        EXPECT_FALSE(message()->isHidden()) << s.name;
        EXPECT_TRUE(message()->text().contains(QStringLiteral("网页无法打开"))) << s.name;
        EXPECT_EQ(s.browser->location(), unreachable) << s.name;
        // Refresh repeats the failed address rather than the page before it, because location
        // stays on the address that failed.
        s.refresh->click();
        EXPECT_EQ(engine.calls.last(), "navigate " + unreachable) << s.name << ": 刷新 tries the address again";
        messages().requests.clear();
        s.back->click();
        EXPECT_TRUE(messages().texts().isEmpty()) << s.name << ": " << messages().texts().join(' ').toStdString();
        EXPECT_TRUE(message()->isHidden()) << s.name;
        EXPECT_EQ(s.browser->location(), before) << s.name;
        // The second back has nowhere to go, since the page before was the section's first.
        s.back->click();
        EXPECT_EQ(messages().texts(), QStringList{"已到最早纪录。"}) << s.name << ": the page before was the first";
    }
}

TEST_F(WebSections, BackWhenTheFirstPageCouldNotLoadSaysThereIsNoPageBefore)
{
    // Every engine made from now on treats the link page as unreachable, so start-up's own first
    // navigation fails.
    ui::setWebEngineFactory([] {
        auto engine = std::make_unique<ui::RecordingWebEngine>();
        engine->unreachable << addresses::linkPage();
        return engine;
    });
    // The existing window was opened under the previous factory, so it is closed and a new one is
    // opened.
    ASSERT_TRUE(f->close());
    f = openMainWindow(wf); // start-up opens the link page, which cannot load
    recorder(f->WebBrowser2);
    messages().requests.clear();
    f->FlatSpeedButton75->click();
    EXPECT_EQ(messages().texts(), QStringList{"已到最早纪录。"});
    EXPECT_EQ(f->WebBrowser2->location(), addresses::linkPage()) << "the message stays";
    // Restores the usual setup, so that the changed factory does not carry into later tests.
    harness::installFakes();
}

TEST_F(WebSections, EnterOpensTheTypedAddressAndTheLinkPageStays)
{
    const QString linkPage = f->FlatEdit6->text();
    // The engine is made before typing, so its call list holds the navigation.
    recorder(f->WebBrowser1);
    f->FlatEdit5->setText(QStringLiteral("https://example.org/shi"));
    f->FlatEdit5->pressEnter();
    EXPECT_EQ(recorder(f->WebBrowser1).calls.last(), "navigate https://example.org/shi");
    ASSERT_TRUE(f->close());
    // Closing saves settings. The typed address must not replace the stored link page, which is
    // still the one from FlatEdit6.
    EXPECT_EQ(storedLinkPage(), linkPage);
}

TEST_F(WebSections, EachRefreshReloadsOnlyItsOwnSectionsBrowser)
{
    auto& links = recorder(f->WebBrowser1);
    auto& novel = recorder(f->WebBrowser2);
    f->FlatSpeedButton4->click();
    // count matches whole entries equal to "refresh". After both clicks each engine has exactly
    // one, so neither refresh reached the other browser.
    EXPECT_EQ(links.calls.count("refresh"), 1);
    EXPECT_EQ(novel.calls.count("refresh"), 0);
    f->FlatSpeedButton28->click();
    EXPECT_EQ(links.calls.count("refresh"), 1);
    EXPECT_EQ(novel.calls.count("refresh"), 1);
    f->FlatSpeedButton3->click();
    EXPECT_EQ(links.calls.last(), "stop");
}

TEST_F(WebSections, HomeButtonsOpenTheProgramsOwnPage)
{
    f->FlatSpeedButton5->click();
    EXPECT_EQ(f->WebBrowser1->location(), addresses::homePage());
    f->FlatEdit5->setText(QStringLiteral("https://example.org/"));
    // FlatSpeedButton29 also overwrites what was typed in FlatEdit5 with the home page.
    f->FlatSpeedButton29->click();
    EXPECT_EQ(f->FlatEdit5->text(), addresses::homePage());
    EXPECT_EQ(f->WebBrowser1->location(), addresses::homePage());
}

TEST_F(WebSections, TheDialogsLinkPageOpensAtOnceAndSurvivesARestart)
{
    f->FlatEdit5->setText(QStringLiteral("https://example.org/typed"));
    QString offered;
    // The responder runs when the dialog is shown modally. It records the address offered, types a
    // new one and presses suiButton1.
    ui::services().setModalResponder([&](ui::Form& form) {
        auto& d = dynamic_cast<TForm22&>(form);
        offered = d.FlatEdit5->text();
        d.FlatEdit5->setText(QStringLiteral("https://example.org/ci"));
        d.suiButton1->click();
    });
    f->FlatSpeedButton1->click();
    EXPECT_EQ(offered, "https://example.org/typed") << "the dialog starts from the address box";
    EXPECT_EQ(f->FlatEdit5->text(), "https://example.org/ci");
    EXPECT_EQ(f->WebBrowser1->location(), "https://example.org/ci");
    ASSERT_TRUE(f->close());
    // Reopening over the same work folder reads the saved settings back, so the dialog's address
    // must have been stored.
    f = openMainWindow(wf);
    EXPECT_EQ(f->FlatEdit5->text(), "https://example.org/ci");
    EXPECT_EQ(f->WebBrowser1->location(), "https://example.org/ci");
}

TEST_F(WebSections, CancellingTheDialogChangesNothing)
{
    const QString before = f->FlatEdit6->text();
    ui::services().setModalResponder([](ui::Form& form) {
        auto& d = dynamic_cast<TForm22&>(form);
        d.FlatEdit5->setText(QStringLiteral("https://example.org/other"));
        // suiButton2 dismisses the dialog, so the address typed into it must reach neither edit
        // nor the browser.
        d.suiButton2->click();
    });
    f->FlatSpeedButton1->click();
    EXPECT_EQ(f->FlatEdit6->text(), before);
    EXPECT_EQ(f->FlatEdit5->text(), before);
    EXPECT_EQ(f->WebBrowser1->location(), before);
}

// The real engine: a start that shows no web section loads none of the web engine's libraries
// (nor the graphics stack they bring up).
TEST(WebEngineAtStart, AStartThatShowsNoWebSectionLoadsNoWebEngine)
{
    harness::installFakes();
    // An empty factory selects the real engine, loaded from the plugin folder set on the next
    // line.
    ui::setWebEngineFactory({});
    ui::setWebEnginePluginFolder(QStringLiteral(VELMORA_DIST));
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    f->show();
    f->showSection(1);
    QApplication::processEvents();
    EXPECT_FALSE(ui::webEngineLoaded());
    // /proc/self/maps lists every file mapped into this process, so a library loaded at any point
    // shows up in it. This check works only on Linux.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    for (const char* library : {"libQt6WebEngineCore", "libQt6Quick.so", "velmora_web"})
        EXPECT_FALSE(loaded.contains(library)) << library;
    EXPECT_FALSE(f->WebBrowser1->hasEngine());
    f->close();
    // Restores the usual setup after this test replaced the engine factory.
    harness::installFakes();
}

} // namespace
