// The web sections with the recording engine: the browser commands, the address box, the
// link-page dialog, and browsers made only when their section is shown.
#include "tests/shell/form1_support.h"

#include "common/inifile.h"
#include "library/link_page_dialog.h"
#include "shell/addresses.h"

#include <QApplication>
#include <QFile>

namespace {

class WebSections : public MainWindowTest {
protected:
    static ui::RecordingWebEngine& recorder(ui::WebBrowser* b) { return dynamic_cast<ui::RecordingWebEngine&>(b->engine()); }
    QString storedLinkPage() const
    {
        return IniFile(wf.file(QStringLiteral("Tcini.ini"))).readString(QStringLiteral("ziliao"), QStringLiteral("ziliao15"), QString());
    }
};

TEST_F(WebSections, BrowsersAreMadeWhenTheirSectionIsFirstShown)
{
    const QString linkPage = f->FlatEdit6->text();
    EXPECT_FALSE(f->WebBrowser1->hasEngine());
    EXPECT_FALSE(f->WebBrowser2->hasEngine());
    EXPECT_EQ(f->WebBrowser1->location(), linkPage) << "start-up records the address";
    f->show();
    f->showSection(11);
    EXPECT_TRUE(f->WebBrowser1->hasEngine());
    EXPECT_FALSE(f->WebBrowser2->hasEngine());
    EXPECT_EQ(recorder(f->WebBrowser1).calls, QStringList{"navigate " + linkPage});
}

TEST_F(WebSections, ForwardWithoutALaterPageSaysSoAndBackLetsTheBrowsersErrorShow)
{
    for (bool made : {false, true}) {
        messages().requests.clear();
        if (made) recorder(f->WebBrowser1);
        f->FlatSpeedButton73->click();
        f->FlatSpeedButton76->click();
        EXPECT_EQ(messages().texts(), QStringList({"已到最早纪录。", "已到最早纪录。"})) << made;
        messages().requests.clear();
        f->FlatSpeedButton72->click();
        ASSERT_EQ(messages().requests.size(), 1u);
        EXPECT_TRUE(messages().requests.front().isException);
    }
}

TEST_F(WebSections, EnterOpensTheTypedAddressAndTheLinkPageStays)
{
    const QString linkPage = f->FlatEdit6->text();
    recorder(f->WebBrowser1);
    f->FlatEdit5->setText(QStringLiteral("https://example.org/shi"));
    f->FlatEdit5->pressEnter();
    EXPECT_EQ(recorder(f->WebBrowser1).calls.last(), "navigate https://example.org/shi");
    ASSERT_TRUE(f->close());
    EXPECT_EQ(storedLinkPage(), linkPage);
}

TEST_F(WebSections, EachRefreshReloadsOnlyItsOwnSectionsBrowser)
{
    auto& links = recorder(f->WebBrowser1);
    auto& novel = recorder(f->WebBrowser2);
    f->FlatSpeedButton4->click();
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
    f->FlatSpeedButton29->click();
    EXPECT_EQ(f->FlatEdit5->text(), addresses::homePage());
    EXPECT_EQ(f->WebBrowser1->location(), addresses::homePage());
}

TEST_F(WebSections, TheDialogsLinkPageOpensAtOnceAndSurvivesARestart)
{
    f->FlatEdit5->setText(QStringLiteral("https://example.org/typed"));
    QString offered;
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
    ui::setWebEngineFactory({});
    ui::setWebEnginePluginFolder(QStringLiteral(VELMORA_DIST));
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    f->show();
    f->showSection(1);
    QApplication::processEvents();
    EXPECT_FALSE(ui::webEngineLoaded());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    for (const char* library : {"libQt6WebEngineCore", "libQt6Quick.so", "velmora_web"})
        EXPECT_FALSE(loaded.contains(library)) << library;
    EXPECT_FALSE(f->WebBrowser1->hasEngine());
    f->close();
    harness::installFakes();
}

} // namespace
