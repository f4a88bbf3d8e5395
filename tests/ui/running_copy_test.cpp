// One running copy per working folder: a second start on a folder in use goes no further and
// brings the running window to the front; a lock left by a killed run is taken over.
#include "tests/harness/fakes.h"
#include "ui/running_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

class RunningCopies : public harness::UiTest {
protected:
    QTemporaryDir folder;
    QWidget window;

    // Waits up to 20 s (a loaded machine starts a program slowly) for `done`, answering
    // events meanwhile (a request to come to the front on its way, say).
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    // The copy of `program` running on the folder, its window minimised.
    std::unique_ptr<ui::RunningCopy> runningCopy(const QString& program)
    {
        window.showMinimized();
        auto copy = std::make_unique<ui::RunningCopy>(program, folder.path());
        EXPECT_TRUE(copy->take());
        copy->setWindow(&window);
        return copy;
    }
};

TEST_F(RunningCopies, ASecondStartOnTheFolderIsRefusedAndBringsTheRunningWindowToTheFront)
{
    const auto first = runningCopy(QStringLiteral("Velmora"));
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/velmora.lock")));

    ui::RunningCopy second(QStringLiteral("Velmora"), folder.path() + QStringLiteral("/."));
    EXPECT_FALSE(ui::startAsOnlyCopy(second));
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(waitFor([&] { return first->raised() == 1; }));
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(messages().requests.size(), 1u);
    EXPECT_TRUE(messages().texts().first().contains(QDir::toNativeSeparators(first->folder())));
    EXPECT_TRUE(messages().texts().first().contains(QStringLiteral("另一个 Velmora")));
    EXPECT_TRUE(first->held()); // the running copy keeps the folder
}

TEST_F(RunningCopies, TheFolderIsFreeOnceTheRunningCopyHasEnded)
{
    {
        ui::RunningCopy first(QStringLiteral("Tonwick"), folder.path());
        ASSERT_TRUE(first.take());
    }
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/tonwick.lock")));
    ui::RunningCopy next(QStringLiteral("Tonwick"), folder.path());
    EXPECT_TRUE(ui::startAsOnlyCopy(next));
    EXPECT_TRUE(messages().requests.empty());
}

TEST_F(RunningCopies, EachProgramAndEachFolderHasItsOwnLock)
{
    QTemporaryDir other;
    ui::RunningCopy velmora(QStringLiteral("Velmora"), folder.path());
    ui::RunningCopy tonwick(QStringLiteral("Tonwick"), folder.path());
    ui::RunningCopy elsewhere(QStringLiteral("Velmora"), other.path());
    EXPECT_TRUE(velmora.take());
    EXPECT_TRUE(tonwick.take());
    EXPECT_TRUE(elsewhere.take());
    EXPECT_EQ(velmora.raised() + tonwick.raised() + elsewhere.raised(), 0);
}

// The lock a killed run leaves names a process that no longer exists.
TEST_F(RunningCopies, ALockLeftByAKilledRunIsTakenOver)
{
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    gone.kill();
    ASSERT_TRUE(gone.waitForFinished());

    QFile left(folder.path() + QStringLiteral("/velmora.lock"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    left.close(); // fresh: only the process that is gone makes it stale

    ui::RunningCopy next(QStringLiteral("Velmora"), folder.path());
    EXPECT_TRUE(ui::startAsOnlyCopy(next));
    EXPECT_TRUE(next.held());
    EXPECT_TRUE(messages().requests.empty());
}

// The real program in a process of its own. Tonwick takes the folder it starts in; a copy of
// the program lies there, so that whatever it reads or writes beside itself stays there too.
class RealTonwick {
public:
    explicit RealTonwick(const QString& folder)
    {
        const QString program = folder + QStringLiteral("/Tonwick");
        if (!QFile::exists(program)) QFile::copy(QStringLiteral(VELMORA_DIST "/Tonwick"), program);
        process_.setWorkingDirectory(folder);
        process_.setProgram(program);
        process_.start();
    }
    ~RealTonwick()
    {
        process_.kill();
        process_.waitForFinished();
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

TEST_F(RunningCopies, ASecondStartOfTheProgramBringsTheRunningWindowForwardAndTouchesNoFile)
{
    const auto first = runningCopy(QStringLiteral("Tonwick"));
    RealTonwick second(folder.path());
    ASSERT_TRUE(second.process().waitForStarted());
    EXPECT_TRUE(waitFor([&] { return first->raised() == 1; }));
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    // It tells the person in a message and waits there: no window of its own, no file read or written.
    EXPECT_EQ(second.process().state(), QProcess::Running);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Tonwick"), QStringLiteral("tonwick.lock")}));
    EXPECT_TRUE(first->held());
}

TEST_F(RunningCopies, TheRunningProgramHoldsItsFolderAndAKilledOneLetsTheNextStartTakeIt)
{
    RealTonwick running(folder.path());
    ASSERT_TRUE(running.process().waitForStarted());
    ASSERT_TRUE(waitFor([&] { // the lock names the running process
        QFile lock(folder.path() + QStringLiteral("/tonwick.lock"));
        return lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == QByteArray::number(running.process().processId());
    }));

    ui::RunningCopy second(QStringLiteral("Tonwick"), folder.path());
    EXPECT_FALSE(ui::startAsOnlyCopy(second));
    ASSERT_EQ(messages().requests.size(), 1u);
    EXPECT_TRUE(messages().texts().first().contains(QStringLiteral("另一个 Tonwick")));

    running.process().kill();
    ASSERT_TRUE(running.process().waitForFinished());
    ui::RunningCopy next(QStringLiteral("Tonwick"), folder.path());
    EXPECT_TRUE(ui::startAsOnlyCopy(next));
    EXPECT_EQ(messages().requests.size(), 1u);
}

// The program loads neither network nor print support at start: the running-copy check
// needs no network library, and printing loads its plugin when it is asked for.
TEST_F(RunningCopies, TheRunningProgramHasLoadedNoNetworkNorPrintSupport)
{
    RealTonwick running(folder.path());
    ASSERT_TRUE(running.process().waitForStarted());
    const QString maps = QStringLiteral("/proc/%1/maps").arg(running.process().processId());
    QByteArray loaded;
    // once the window is up: the lock is taken, and the form reads its (missing) files
    ASSERT_TRUE(waitFor([&] {
        QFile f(maps);
        loaded = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return loaded.contains("libQt6Widgets") && QFile::exists(folder.path() + QStringLiteral("/tonwick.lock"));
    }));
    EXPECT_FALSE(loaded.contains("libQt6Network"));
    EXPECT_FALSE(loaded.contains("libQt6PrintSupport"));
}

} // namespace
