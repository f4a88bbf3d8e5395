// Closing the main window ends the program after its saves, whatever other window is open
// (the notepad) or would open on the activation that the click on the close button brings.
#include "form1_support.h"

#include "common/inifile.h"
#include "shell/notepad.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class ProgramEnd : public harness::UiTest {
protected:
    harness::WorkFolder wf{QStringLiteral("shell")};
    QStringList shown; // the modal windows that opened

    void SetUp() override
    {
        harness::UiTest::SetUp();
        ui::services().setModalResponder([this](ui::Form& form) {
            shown << form.name();
            form.close();
        });
    }

    // Runs the program's event loop with `inLoop` as its first step; true when the loop
    // ended by itself within ten seconds.
    static bool loopEnds(const std::function<void()>& inLoop)
    {
        bool stuck = false;
        QTimer::singleShot(0, qApp, inLoop);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        const int result = QApplication::exec();
        return !stuck && result == 0;
    }
};

TEST_F(ProgramEnd, ClosingTheShownMainWindowEndsTheLoopWhileTheNotepadIsOpen)
{
    struct Case {
        const char* name;
        bool backFromTheNotepad; // the click on the close button first brought the window back
    };
    const Case cases[] = {
        {"closed while the notepad is open", false},
        {"closed right after an activation from the notepad that offers the news page", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        wf.remove(QStringLiteral("Tcini.ini"));
        Form1Options o = Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini")));
        o.newsPage = true; // guide/visible1 is missing: the news page is on
        TForm1 f(o);
        TForm18 notepad(wf.file(QStringLiteral("Tcini.ini")));
        f.notepad = &notepad;
        f.show();
        notepad.show();
        QApplication::processEvents();
        shown.clear(); // whatever the first showing offered

        EXPECT_TRUE(loopEnds([&] {
            // The press on the close button brings the window back, its release closes it.
            if (c.backFromTheNotepad) f.activatedFrom(notepad.widget());
            QTimer::singleShot(100, qApp, [&f] { f.widget()->close(); });
        }));
        EXPECT_FALSE(f.visible());
        QTest::qWait(f.newsPageTimer->interval() + 200);
        EXPECT_TRUE(shown.isEmpty()) << shown.join(',').toStdString();
        // the close's saves happened: every key of the main window is in the file
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        EXPECT_EQ(ini.readString(QStringLiteral("Temp"), QStringLiteral("check17"), QStringLiteral("none")), "1");
        EXPECT_NE(ini.readString(QStringLiteral("ziliao"), QStringLiteral("ziliao15"), QStringLiteral("none")), "none");
    }
}

// A close that a failed save refuses keeps the window and the program.
TEST_F(ProgramEnd, ARefusedCloseKeepsTheProgramRunning)
{
    QDir(wf.file(QStringLiteral("save"))).removeRecursively(); // the drafts cannot be saved
    TForm1 f(Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini"))));
    f.show();
    bool stillRunning = false;
    EXPECT_TRUE(loopEnds([&] {
        f.widget()->close();
        QTimer::singleShot(200, qApp, [&] {
            stillRunning = f.visible();
            QCoreApplication::exit(0);
        });
    }));
    EXPECT_TRUE(stillRunning);
}

} // namespace
