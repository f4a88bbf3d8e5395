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
#include <gtest/gtest.h>

namespace {

class RunningCopies : public harness::UiTest {
protected:
    QTemporaryDir folder;

    // Lets the running copy answer a request that is on its way.
    static void settle(const ui::RunningCopy& copy, int raised)
    {
        QElapsedTimer t;
        t.start();
        while (copy.raised() < raised && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

TEST_F(RunningCopies, ASecondStartOnTheFolderIsRefusedAndBringsTheRunningWindowToTheFront)
{
    QWidget window;
    window.showMinimized();
    ui::RunningCopy first(QStringLiteral("Velmora"), folder.path());
    ASSERT_TRUE(first.take());
    first.setWindow(&window);
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/velmora.lock")));

    ui::RunningCopy second(QStringLiteral("Velmora"), folder.path() + QStringLiteral("/."));
    EXPECT_FALSE(ui::startAsOnlyCopy(second));
    EXPECT_FALSE(second.held());
    settle(first, 1);
    EXPECT_EQ(first.raised(), 1);
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(messages().requests.size(), 1u);
    EXPECT_TRUE(messages().texts().first().contains(QDir::toNativeSeparators(first.folder())));
    EXPECT_TRUE(messages().texts().first().contains(QStringLiteral("另一个 Velmora")));
    EXPECT_TRUE(first.held()); // the running copy keeps the folder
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

} // namespace
