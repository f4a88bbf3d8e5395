// The main window's side-panel preferences and the companion start.
#include "common/paths.h"
#include "tests/harness/fakes.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

using harness::fakes;

namespace {

// Each test copies the built data tree into a fresh working folder and then builds the main window
// unattended on that folder's Tcini.ini. Tests can reset `window` to end a run before starting
// another on the same files.
class MainWindowAux : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        wf.copyTree(VELMORA_DIST);
        const Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
        window = std::make_unique<TForm1>(options);
    }
    harness::WorkFolder wf;
    std::unique_ptr<TForm1> window;
};

TEST_F(MainWindowAux, SidePanelPreferencesActOnPanelsOneToTwelveOnly)
{
    // The thirteenth panel's own settings are saved first, so the test can show that neither
    // preference touches it.
    ui::SideChannel* thirteenth = window->suiSideChannel13;
    const bool ownOnClick = thirteenth->openOnClick();
    const bool ownAnimated = thirteenth->animated();
    struct Case {
        bool d1;
        bool menuItem4;
    };
    // The four cases cover every combination, and each one starts from the state the previous case
    // left.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "d1 " << c.d1 << ", MenuItem4 " << c.menuItem4);
        // from the opposite state, so that each box's handler runs
        window->d1->setChecked(!c.d1);
        window->d1->setChecked(c.d1);
        window->MenuItem4->setChecked(!c.menuItem4);
        window->MenuItem4->setChecked(c.menuItem4);
        // The panels come back in order, and the name check ties index i to suiSideChannel(i + 1).
        const QList<ui::SideChannel*> panels = window->managedSideChannels();
        ASSERT_EQ(panels.size(), 12);
        for (int i = 0; i < 12; ++i) {
            ASSERT_NE(panels[i], nullptr);
            EXPECT_EQ(panels[i]->name(), QString("suiSideChannel%1").arg(i + 1));
            EXPECT_EQ(panels[i]->openOnClick(), c.d1) << i + 1;
            EXPECT_EQ(panels[i]->animated(), c.menuItem4) << i + 1;
        }
        EXPECT_EQ(thirteenth->openOnClick(), ownOnClick);
        EXPECT_EQ(thirteenth->animated(), ownAnimated);
    }
}

TEST_F(MainWindowAux, CompanionStartsFromTheProgramFolderNeverTheWorkingFolder)
{
    wf.write("Tonwick", "#!/bin/sh\n"); // a file of that name in the working folder is not run
    fakes().messages->requests.clear();
    window->FlatSpeedButton27->click();
    // A single-element list shows there was exactly one start, and that it was resolved from the
    // program folder.
    EXPECT_EQ(fakes().process->started, QStringList{QDir(paths::programFolder()).filePath("Tonwick")});
    EXPECT_TRUE(fakes().process->lastArguments.isEmpty());
    EXPECT_TRUE(fakes().messages->texts().isEmpty());
}

// The button with the desktop's own process service: the companion beside the program starts,
// in the working folder (where it takes its lock), and ends as a logout ends it.
TEST_F(MainWindowAux, TheCompanionButtonStartsTheRealTonwickInTheWorkingFolder)
{
    ASSERT_TRUE(QFile::exists(QDir(paths::programFolder()).filePath("Tonwick"))) << "the build puts Tonwick beside the tests";
    ui::services().setProcess(nullptr); // the desktop's own
    const QString lock = wf.file("tonwick.lock");
    window->FlatSpeedButton27->click();
    // The first line of the lock file is read as the process id. The value is 0 while the file is
    // missing or unreadable, or while that line is not a number, so the wait goes on for up to
    // 30000 ms.
    qint64 pid = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile f(lock);
            pid = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
            return pid > 0;
        },
        30000))
        << "Tonwick took the working folder";
    // The Linux /proc links of the running process show which binary it runs and what its current
    // directory is, compared here as canonical paths.
    EXPECT_EQ(QFileInfo(QString("/proc/%1/exe").arg(pid)).canonicalFilePath(),
              QFileInfo(QDir(paths::programFolder()).filePath("Tonwick")).canonicalFilePath());
    EXPECT_EQ(QFileInfo(QString("/proc/%1/cwd").arg(pid)).canonicalFilePath(), QFileInfo(wf.path()).canonicalFilePath());
    ::kill(pid_t(pid), SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(lock); }, 30000)) << "it ended and gave the folder up";
    EXPECT_TRUE(fakes().messages->texts().isEmpty());
}

} // namespace

namespace {

TEST_F(MainWindowAux, ToolbarOpensTheStartPageAndTheNewsPageModally)
{
    QStringList shown;
    ui::services().setModalResponder([&](ui::Form& form) {
        shown << form.name();
        form.close();
    });
    window->n10->click();
    window->FlatSpeedButton6->click();
    // The names come in click order: the start page is Form8 and the news page is Form13.
    EXPECT_EQ(shown, QStringList({"Form8", "Form13"}));
    EXPECT_EQ(window->n10->caption(), QStringLiteral("启动类型"));
    EXPECT_EQ(window->FlatSpeedButton6->caption(), QStringLiteral("最新消息"));
}

} // namespace

#include "common/inifile.h"
#include "shell/addresses.h"
#include "shell/newspage.h"
#include "shell/startpage.h"
#include "ui/comctrls.h"

namespace {

QString guideKey(const harness::WorkFolder& wf, const QString& key)
{
    return IniFile(wf.file("Tcini.ini")).readString("guide", key, "<none>");
}

// The start page chosen from the toolbar acts at once and again at every later start.
TEST_F(MainWindowAux, AStartPageChoiceShowsItsSectionNowAndAtTheNextStart)
{
    ui::services().setModalResponder([](ui::Form& form) {
        auto* page = dynamic_cast<TForm8*>(&form);
        ASSERT_NE(page, nullptr);
        page->suiCheckBox1->setChecked(false);
        page->suiURLLabel16->click(); // 小说时代
    });
    fakes().shell->opened.clear();
    window->n10->click();
    // The choice acts at once: the section is selected, the page is opened, and visible=0 and
    // item=7 are stored.
    EXPECT_EQ(window->suiPageControl1->activePage(), window->suiTabSheet10);
    EXPECT_EQ(fakes().shell->opened, QStringList{addresses::bookPage});
    EXPECT_EQ(guideKey(wf, "visible"), "0");
    EXPECT_EQ(guideKey(wf, "item"), "7");
    // This ends the first run before a second window starts on the same Tcini.ini.
    window.reset();

    QStringList shown;
    ui::services().setModalResponder([&](ui::Form& form) {
        shown << form.name();
        form.close();
    });
    Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
    // The second start is asked for the start page. With visible stored as 0 nothing is shown, yet
    // the stored item still selects tab sheet 10.
    options.startPage = true;
    TForm1 next(options);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(",").toStdString();
    EXPECT_EQ(next.suiPageControl1->activePage(), next.suiTabSheet10);
}

// Once the news page's box is cleared, activation no longer opens it, while 最新消息 still does,
// with the box clear.
TEST_F(MainWindowAux, AClearedNewsPageBoxStopsOnlyTheOpeningAtActivation)
{
    QStringList shown;
    QList<bool> ticked;
    ui::services().setModalResponder([&](ui::Form& form) {
        shown << form.name();
        // The box's state is recorded before it is cleared, so the second opening shows whether
        // the cleared state persisted.
        if (auto* news = dynamic_cast<TForm13*>(&form)) {
            ticked << news->suiCheckBox1->checked();
            news->suiCheckBox1->setChecked(false);
        }
        form.close();
    });
    window->FlatSpeedButton6->click();
    EXPECT_EQ(guideKey(wf, "visible1"), "0");
    window.reset();

    Form1Options options = Form1Options::unattended(wf.file("Tcini.ini"));
    options.newsPage = true;
    TForm1 next(options);
    QWidget notepadWindow;
    next.activatedFrom(&notepadWindow);
    // The wait runs 200 ms past the news-page timer's interval, so any opening driven by
    // activation would have happened by now.
    QTest::qWait(next.newsPageTimer->interval() + 200);
    EXPECT_EQ(shown, QStringList{"Form13"}) << "activation opens nothing";
    next.FlatSpeedButton6->click();
    EXPECT_EQ(shown, QStringList({"Form13", "Form13"}));
    // The box is ticked at the first opening and clear at the second.
    EXPECT_EQ(ticked, QList<bool>({true, false}));
}

} // namespace
