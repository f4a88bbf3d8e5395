// Splash, start page and news page: what the user sees and what lands in the settings file.
#include "common/inifile.h"
#include "tests/harness/fakes.h"
#include "shell/form1_state.h"
#include "shell/addresses.h"
#include "shell/newspage.h"
#include "shell/splash.h"
#include "shell/startpage.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "ui/web/webbrowser.h"

#include <QApplication>
#include <QElapsedTimer>
#include "shell/form1.h"
#include <QImage>
#include <QKeyEvent>
#include <optional>

using harness::fakes;

namespace {

// Each test gets its own work folder. The settings file lives there, so cases do not see each
// other's writes unless a test reuses the folder on purpose.
class StartWindows : public harness::UiTest {
protected:
    harness::WorkFolder wf;
    QString settingsPath() const { return wf.file("Tcini.ini"); }
    QString guide(const QString& key) const { return IniFile(settingsPath()).readString("guide", key, "<none>"); }
    // Replaces the whole settings file, so each case starts from exactly these bytes.
    void writeSettings(const QByteArray& bytes) const { wf.write("Tcini.ini", bytes); }
};

// ---- splash

TEST_F(StartWindows, SplashClosesOnItsTimerOrOnAClickOfThePicture)
{
    // A captureless lambda converts to this plain function pointer, so the table needs no
    // std::function.
    struct Case {
        const char* how;
        void (*close)(TForm2&);
    };
    const Case cases[] = {
        {"timer", [](TForm2& s) { s.Timer1->fire(); }},
        {"click", [](TForm2& s) { s.Image1->onClick(); }},
    };
    for (const Case& c : cases) {
        // A fresh splash for each case, so the timer case and the click case start from the same
        // state.
        TForm2 splash;
        // 2500 ms is the same span the later start-up test measures against.
        EXPECT_EQ(splash.Timer1->interval(), 2500);
        EXPECT_TRUE(splash.Timer1->enabled()) << "the timer runs from creation";
        splash.show();
        c.close(splash);
        EXPECT_FALSE(splash.visible()) << c.how;
    }
}

// The badge draws its own colours: nothing in the splash goes through the style-sheet style,
// which would cost the start its setting-up.
TEST_F(StartWindows, SplashShowsTheVersionOverItsPicture)
{
    TForm2 splash;
    EXPECT_EQ(splash.Label1->caption(), " Ver.6.2 ");
    EXPECT_FALSE(QPixmap(splash.Image1->picture()).isNull()) << "the picture is compiled in";
    EXPECT_EQ(splash.widget()->size(), QSize(437, 249));

    // Any widget drawn through the style-sheet style would be named here, so the list must stay
    // empty.
    const QStringList sheeted = harness::styleSheeted(splash.widget());
    EXPECT_TRUE(sheeted.isEmpty()) << sheeted.join(", ").toStdString();
    const QImage badge = splash.Label1->widget()->grab().toImage();
    // Pixel (1, 1) sits in the badge's ground, clear of the version text.
    EXPECT_EQ(badge.pixelColor(1, 1), QColor(0, 64, 128)) << "the badge's ground";
    bool whiteText = false;
    // The scan stops at the first white pixel found.
    for (int y = 0; y < badge.height() && !whiteText; ++y)
        for (int x = 0; x < badge.width() && !whiteText; ++x) whiteText = badge.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(whiteText) << "the version in white";
}

TEST_F(StartWindows, ASplashClosingNeverEndsTheProgram)
{
    int lastClosed = 0;
    // Counts lastWindowClosed signals. A splash close that would end the program shows up as a
    // count above zero.
    const auto watch = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ++lastClosed; });
    TForm2 shown;
    // Its timer fires without it ever being shown, and that must not count as the last window
    // closing either.
    TForm2 neverShown; // the second instance of the start-up
    shown.show();
    shown.Timer1->fire();
    neverShown.Timer1->fire();
    // Disconnected before the check, so windows closed later in the test are not counted.
    QObject::disconnect(watch);
    EXPECT_EQ(lastClosed, 0);
    // Without WA_QuitOnClose set, hiding the splash does not count towards quitting.
    EXPECT_FALSE(shown.widget()->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(StartWindows, TheMainWindowIsBuiltWhileTheSplashShowsAndAClickMeanwhileEndsItAtOnce)
{
    const harness::WorkFolder shipped(QStringLiteral("shell")); // a folder start-up reads without a failure
    Form1Options o = Form1Options::unattended(shipped.file(QStringLiteral("Tcini.ini")));
    // With splash set, constructing TForm1 shows the splash and then builds itself while the
    // splash is up.
    o.splash = true;
    QElapsedTimer clock;
    clock.start();
    TForm1 f(o);
    TForm2* splash = nullptr;
    // The splash is found among the visible top-level widgets through the form each one carries in
    // its "ui_form" property.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            if (auto* s = qobject_cast<TForm2*>(w->property("ui_form").value<ui::Form*>())) splash = s;
    ASSERT_NE(splash, nullptr) << "the splash is still on screen";
    // StartPage as the step reached means construction went on while the splash was still showing.
    EXPECT_EQ(f.createdUpToStep(), StartStep::StartPage) << "and the window was built under it";
    EXPECT_FALSE(f.visible());
    splash->Image1->onClick(); // a click made while the window was being built
    f.waitForSplash();
    // Under 2500 ms means the click ended the splash, not its timer.
    EXPECT_LT(clock.elapsed(), 2500) << "the click closed it before its time";

    // With no fake responder, the splash's modal run is left alone and lasts its full interval.
    ui::services().setModalResponder(nullptr); // the splash's own modal run, untouched
    clock.restart();
    TForm1 second(o);
    second.waitForSplash();
    // 2400 rather than 2500 leaves 100 ms of slack for timer precision.
    EXPECT_GE(clock.elapsed(), 2400) << "untouched, it stays its 2.5 s";
}

// ---- start page

TEST_F(StartWindows, StoredStartSectionAndWhatClosingWithoutAChoiceWrites)
{
    struct Case {
        // shown stays empty when the page never calls back with a section.
        const char* stored; // guide/item in the settings file; null: no settings file
        int selected;       // selection of the page when it opens
        std::optional<int> shown;
        const char* written;
    };
    // The stored item is read as a section. 12 and -2 fall back to 0 in every column, while -1
    // leaves nothing selected, calls back with nothing and is written back unchanged.
    const Case cases[] = {
        {nullptr, 0, 0, "0"}, {"7", 7, 7, "7"},  {"12", 0, 0, "0"}, {"-2", 0, 0, "0"},
        {"-1", -1, {}, "-1"},  {"4", 4, 4, "4"}, {"6", 6, 6, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no settings file");
        wf.remove("Tcini.ini");
        if (c.stored) writeSettings(QByteArray("[guide]\r\nitem=") + c.stored + "\r\n");
        std::optional<int> shown;
        TForm8 page([&](int section) { shown = section; }, settingsPath());
        // The box is ticked on every open, so closing without a choice writes visible=1.
        EXPECT_TRUE(page.suiCheckBox1->checked());
        EXPECT_EQ(page.suiRadioGroup1->itemIndex(), c.selected);
        page.show();
        // A close without a choice still applies the stored section, when there is one.
        EXPECT_TRUE(page.close());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(guide("item"), c.written);
        EXPECT_EQ(guide("visible"), "1");
    }
}

TEST_F(StartWindows, EachChoiceAppliesItsSectionAndOnlyTheTextLinksOpenTheBookPage)
{
    struct Case {
        const char* text;
        int section;
        // Pointers to members let one table reach each icon and its link on any page instance.
        ui::Button* TForm8::*icon;
        ui::LinkLabel* TForm8::*link;
    };
    // Sections 4 and 6 have no icon or link pair here. They appear only in the stored-section
    // table.
    const Case cases[] = {
        {"诗词原创", 0, &TForm8::FlatSpeedButton1, &TForm8::suiURLLabel1},
        {"我的作品", 1, &TForm8::FlatSpeedButton2, &TForm8::suiURLLabel2},
        {"学术理论", 2, &TForm8::FlatSpeedButton3, &TForm8::suiURLLabel3},
        {"诗文鉴赏", 3, &TForm8::FlatSpeedButton4, &TForm8::suiURLLabel4},
        {"中华文库", 5, &TForm8::FlatSpeedButton11, &TForm8::suiURLLabel11},
        {"小说时代", 7, &TForm8::FlatSpeedButton16, &TForm8::suiURLLabel16},
        {"常用典故", 8, &TForm8::FlatSpeedButton13, &TForm8::suiURLLabel13},
        {"名家文集", 9, &TForm8::FlatSpeedButton15, &TForm8::suiURLLabel15},
        {"常用信息", 10, &TForm8::FlatSpeedButton14, &TForm8::suiURLLabel14},
        {"动态链接", 11, &TForm8::FlatSpeedButton17, &TForm8::suiURLLabel17},
    };
    for (const Case& c : cases) {
        for (const bool viaLink : {true, false}) {
            SCOPED_TRACE(QString("%1 %2").arg(QString::fromUtf8(c.text), viaLink ? "link" : "icon").toStdString());
            // item=-1 makes the page call back nothing on its own, so shown comes from the choice
            // alone.
            writeSettings("[guide]\r\nitem=-1\r\n");
            fakes().shell->opened.clear();
            std::optional<int> shown;
            TForm8 page([&](int section) { shown = section; }, settingsPath());
            page.show();
            // Unticked before the choice, so visible=0 is expected below.
            page.suiCheckBox1->setChecked(false);
            if (viaLink) {
                EXPECT_EQ((page.*c.link)->caption(), QString::fromUtf8(c.text));
                (page.*c.link)->click();
            } else {
                (page.*c.icon)->click();
            }
            EXPECT_FALSE(page.visible()) << "a choice closes the page";
            EXPECT_EQ(shown, c.section);
            EXPECT_EQ(guide("item"), QString::number(c.section));
            EXPECT_EQ(guide("visible"), "0");
            // The book page is opened through the fake shell only for a text link, never for an
            // icon.
            EXPECT_EQ(fakes().shell->opened, viaLink ? QStringList{addresses::bookPage} : QStringList{});
        }
    }
}

TEST_F(StartWindows, EscClosesTheStartPageWithoutAChoice)
{
    // The stored 9 is applied on Esc, and the unticked box overrides the stored visible=1.
    writeSettings("[guide]\r\nitem=9\r\nvisible=1\r\n");
    std::optional<int> shown;
    TForm8 page([&](int section) { shown = section; }, settingsPath());
    page.show();
    page.suiCheckBox1->setChecked(false);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc goes straight to the page widget, as a key press with nothing focused would.
    QApplication::sendEvent(page.widget(), &esc);
    EXPECT_FALSE(page.visible());
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(guide("item"), "9");
    EXPECT_EQ(guide("visible"), "0");
}

// ---- news page

TEST_F(StartWindows, NewsPageNavigatesAndKeepsItsShowAtStartBox)
{
    struct Case {
        const char* stored; // guide/visible1; null: not in the file
        bool ticked;
        bool untickBeforeClosing;
        const char* written;
    };
    // "yes" counts as ticked, like a missing key. Only "0" starts the box unticked.
    const Case cases[] = {
        {nullptr, true, false, "1"},
        {nullptr, true, true, "0"},
        {"0", false, false, "0"},
        {"yes", true, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        wf.remove("Tcini.ini");
        if (c.stored) writeSettings(QByteArray("[guide]\r\nvisible1=") + c.stored + "\r\n");
        TForm13 news(settingsPath());
        EXPECT_EQ(news.suiCheckBox1->checked(), c.ticked);
        EXPECT_EQ(news.WebBrowser1->location(), addresses::newsPage());
        news.show();
        if (c.untickBeforeClosing) news.suiCheckBox1->setChecked(false);
        // suiButton3 is the close button that writes visible1.
        news.suiButton3->click();
        EXPECT_FALSE(news.visible());
        EXPECT_EQ(guide("visible1"), c.written);
        // The start page's own key must stay absent.
        EXPECT_EQ(guide("visible"), "<none>") << "the news page writes only its own key";
    }
}

} // namespace

#include <QDir>

namespace {

// Neither page has another way out than its close: a settings file that cannot be written is
// reported, and the page closes all the same.
TEST_F(StartWindows, AnUnwritableSettingsFileIsReportedAndThePagesStillClose)
{
    // A folder under the settings file's name makes every write to it fail.
    QDir(wf.path()).mkdir("Tcini.ini"); // a folder where the file should be
    // The report names the full path of the settings file.
    const QString failure = QString("Unable to write to %1.").arg(settingsPath());
    struct Case {
        const char* how;
        void (*close)(TForm8&);
        std::optional<int> shown;
    };
    // The icon gives section 7, link 3 gives 2, and Esc gives 0, the same as the no-settings case
    // in the earlier table.
    const Case cases[] = {
        {"icon", [](TForm8& p) { p.FlatSpeedButton16->click(); }, 7},
        {"link", [](TForm8& p) { p.suiURLLabel3->click(); }, 2},
        {"Esc",
         [](TForm8& p) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(p.widget(), &esc);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Cleared for each case, so each one must produce exactly the one report.
        fakes().messages->requests.clear();
        std::optional<int> shown;
        TForm8 page([&](int section) { shown = section; }, settingsPath());
        page.show();
        c.close(page);
        EXPECT_FALSE(page.visible());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(fakes().messages->texts(), QStringList{failure});
    }

    // The news page is checked the same way after the start-page cases.
    fakes().messages->requests.clear();
    TForm13 news(settingsPath());
    news.show();
    news.suiCheckBox1->setChecked(false);
    news.suiButton3->click();
    EXPECT_FALSE(news.visible());
    EXPECT_EQ(fakes().messages->texts(), QStringList{failure});
}

} // namespace
