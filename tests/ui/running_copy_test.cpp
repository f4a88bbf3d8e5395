// One running copy per working folder: a second start on a folder in use goes no further and
// brings the running window to the front; a lock file no running copy holds never stops a start.
#include "tests/harness/fakes.h"
#include "ui/running_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
        EXPECT_EQ(copy->take(), ui::RunningCopy::Start::Taken);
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

// The socket a later start asks through: only the user may open it, one a killed run left
// behind is replaced, and it goes when the folder is given up.
TEST_F(RunningCopies, TheRequestSocketIsTheUsersOwnReplacesAKilledRunsAndGoesWithTheFolder)
{
    QString socket;
    {
        ui::RunningCopy probe(QStringLiteral("Velmora"), folder.path());
        socket = probe.socketPath();
    }
    QFile left(socket); // as a killed run leaves it: a file no one listens on
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    const auto first = runningCopy(QStringLiteral("Velmora"));
    const QFileInfo made(socket);
    ASSERT_TRUE(made.exists());
    EXPECT_FALSE(made.isFile()) << "a socket, not the file left behind";
    EXPECT_EQ(made.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);

    for (int start = 1; start <= 2; ++start) {
        ui::RunningCopy later(QStringLiteral("Velmora"), folder.path());
        EXPECT_EQ(later.take(), ui::RunningCopy::Start::InUse);
        EXPECT_TRUE(waitFor([&] { return first->raised() == start; }));
    }
    first->release();
    EXPECT_FALSE(QFileInfo::exists(socket));
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/velmora.lock")));
}

TEST_F(RunningCopies, TheFolderIsFreeOnceTheRunningCopyHasEnded)
{
    {
        ui::RunningCopy first(QStringLiteral("Tonwick"), folder.path());
        ASSERT_EQ(first.take(), ui::RunningCopy::Start::Taken);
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
    EXPECT_EQ(velmora.take(), ui::RunningCopy::Start::Taken);
    EXPECT_EQ(tonwick.take(), ui::RunningCopy::Start::Taken);
    EXPECT_EQ(elsewhere.take(), ui::RunningCopy::Start::Taken);
    EXPECT_EQ(velmora.raised() + tonwick.raised() + elsewhere.raised(), 0);
}

// Whatever a lock file holds, only a running copy's hold on it keeps a start out: a crash
// between making the file and writing it, a killed run, a file of someone else's.
TEST_F(RunningCopies, ALockFileNoRunningCopyHoldsNeverStopsAStart)
{
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    gone.kill();
    ASSERT_TRUE(gone.waitForFinished());

    struct Case {
        const char* name;
        QByteArray bytes;
        QFile::Permissions permissions;
    };
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner;
    const Case cases[] = {
        {"empty, as a crash right after making it leaves it", QByteArray(), usual},
        {"naming a killed run", QByteArray::number(pid) + "\nVelmora\nhost\n", usual},
        {"naming this very process, which holds no lock on it", QByteArray::number(QCoreApplication::applicationPid()) + '\n',
         usual},
        {"not text at all", QByteArray("\xff\xfe\x00\x01garbage", 11), usual},
        {"unreadable, and not writable either", QByteArray("123\n"), QFile::Permissions()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().requests.clear();
        const QString lock = folder.path() + QStringLiteral("/velmora.lock");
        QFile left(lock);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
        left.write(c.bytes);
        left.close();
        left.setPermissions(c.permissions);

        ui::RunningCopy next(QStringLiteral("Velmora"), folder.path());
        EXPECT_TRUE(ui::startAsOnlyCopy(next));
        EXPECT_TRUE(next.held());
        EXPECT_TRUE(messages().requests.empty());
        // and it keeps the folder from the next start
        ui::RunningCopy second(QStringLiteral("Velmora"), folder.path());
        EXPECT_EQ(second.take(), ui::RunningCopy::Start::InUse);
        next.release();
        QFile::setPermissions(lock, usual);
        QFile::remove(lock);
    }
}

// A folder and a runtime folder that take no file: the program runs, and says that a second
// copy cannot be detected.
TEST_F(RunningCopies, WithNoPlaceForALockTheProgramRunsAndSaysASecondCopyCannotBeDetected)
{
    const QString noFile = QStringLiteral("/proc/self/no-such-folder");
    ui::RunningCopy copy(QStringLiteral("Tonwick"), QStringLiteral("/proc/self"), noFile);
    EXPECT_TRUE(ui::startAsOnlyCopy(copy));
    EXPECT_FALSE(copy.held());
    ASSERT_EQ(messages().requests.size(), 1u);
    EXPECT_TRUE(messages().texts().first().contains(QStringLiteral("发现不了在同一文件夹里运行的另一个 Tonwick")));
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
    // an empty lock file, as a crash between making and writing it leaves: the start takes it
    QFile empty(folder.path() + QStringLiteral("/tonwick.lock"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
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

// The program loads no print support at start (printing loads its plugin when it is asked
// for), and no network library: the request to come to the front needs none.
TEST_F(RunningCopies, TheRunningProgramHasLoadedNoPrintSupportNorNetworkLibrary)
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
    EXPECT_FALSE(loaded.contains("libQt6PrintSupport"));
    EXPECT_FALSE(loaded.contains("libQt6Network"));
}

} // namespace
