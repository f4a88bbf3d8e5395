// The end of the real programs, each in a process of its own on an X server: the close a
// window manager asks for writes every file the program writes at exit whole, the working
// folder is given up (its lock file and socket gone), and the next start on the folder finds
// what the last one wrote. They run on an X server of their own (the x11_program_end test);
// without one they are skipped.
#include "tests/harness/fakes.h"
#include "tests/harness/x_windows.h"
#include "ui/rtf/rtf.h"
#include "ui/running_copy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTextDocument>
#include <csignal>
#include <map>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <signal.h>
#include <gtest/gtest.h>

namespace {

namespace x = harness::x;

// A file as it is on disk: its bytes and the time they were last written.
struct OnDisk {
    QByteArray bytes;
    QDateTime written;
    bool operator==(const OnDisk&) const = default;
};

class ProgramEndOnX : public testing::Test {
protected:
    void SetUp() override
    {
        if (qgetenv("QT_QPA_PLATFORM") != "xcb" || !(dpy_ = x::openDisplay()))
            GTEST_SKIP() << "needs an X server: run by the x11_program_end test";
        wf_.copyTree(QStringLiteral(VELMORA_DIST));
        // The web engine's profile lies in the user's data folder: here, the test's own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), wf_.file(QStringLiteral("home-data")));
        program_.setProcessEnvironment(env);
        for (const QString& program : {QStringLiteral("Velmora"), QStringLiteral("Tonwick")})
            QFile(wf_.file(program)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
        x::closeDisplay(dpy_);
    }

    // Starts the program in the folder and waits (up to a minute: the splash, a loaded
    // machine) for its window; 0 when it did not show. A message shown at start (a file that
    // could not be read, say) is answered as its OK answers it.
    x::Window start(const QString& program, const QString& title)
    {
        x::watchMaps(dpy_);
        program_.setWorkingDirectory(wf_.path());
        program_.setProgram(wf_.file(program));
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_.start();
        if (!program_.waitForStarted()) return 0;
        const auto ended = [this] { return program_.state() == QProcess::NotRunning; };
        while (const x::Window w = x::nextMappedWindow(dpy_, 60000, ended)) {
            if (isMessage(w)) {
                ++messages_;
                x::askToClose(dpy_, w);
            } else if (x::windowName(dpy_, w) == title) {
                answerMessages(ended);
                return w;
            }
        }
        return 0;
    }

    // A message box carries the program's name; the splash, a dialog too, none.
    bool isMessage(x::Window w) const { return x::isDialog(dpy_, w) && !x::windowName(dpy_, w).isEmpty(); }

    // Messages that show after the window (within a second) are answered too.
    void answerMessages(const std::function<bool()>& ended)
    {
        while (const x::Window w = x::nextMappedWindow(dpy_, 1000, ended)) {
            if (!isMessage(w)) continue;
            ++messages_;
            x::askToClose(dpy_, w);
        }
    }

    // Asks the window to close, as Alt+F4 does, and waits for the process to end: whether it
    // ended by itself with exit code 0.
    bool closeAndWait(x::Window window)
    {
        x::askToClose(dpy_, window);
        return program_.waitForFinished(60000) && program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
    }

    // Sends the program `signal`, as a logout does, and waits for it to end: whether it ended
    // by itself with exit code 0.
    bool signalAndWait(int signal)
    {
        ::kill(pid_t(program_.processId()), signal);
        return program_.waitForFinished(60000) && program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
    }

    // The folder is free: no lock file, no socket a later start would ask through.
    void expectFolderGivenUp(const QString& program)
    {
        EXPECT_FALSE(QFile::exists(wf_.file(program.toLower() + QStringLiteral(".lock"))));
        EXPECT_FALSE(QFile::exists(ui::RunningCopy(program, wf_.path()).socketPath()));
    }

    std::map<QString, OnDisk> onDisk(const QStringList& files) const
    {
        std::map<QString, OnDisk> out;
        for (const QString& f : files) {
            QFile file(wf_.file(f));
            out[f] = {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), QFileInfo(file).lastModified()};
        }
        return out;
    }

    // Each file is there again, and each rich text one whole, to its closing brace.
    void expectWritten(const QStringList& files, const QStringList& richTexts) const
    {
        for (const QString& f : files) EXPECT_TRUE(QFile::exists(wf_.file(f))) << f.toStdString();
        for (const QString& f : richTexts) {
            const QByteArray bytes = wf_.read(f).trimmed();
            EXPECT_TRUE(bytes.startsWith("{\\rtf") && bytes.endsWith('}')) << f.toStdString();
        }
    }

    // A second start finds the folder free and the files readable; closed with nothing
    // changed, it writes none of them again.
    void expectASecondRunLeavesThemAlone(const QString& program, const QString& title, const QStringList& files)
    {
        const auto before = onDisk(files);
        QThread::msleep(20); // a rewrite would show in the times
        messages_ = 0;
        const x::Window window = start(program, title);
        ASSERT_NE(window, 0u) << "the second start shows its window";
        EXPECT_EQ(messages_, 0) << "it read every file";
        ASSERT_TRUE(closeAndWait(window));
        EXPECT_TRUE(onDisk(files) == before);
        expectFolderGivenUp(program);
    }

    // The settings file with the start page and the news page switched off, and the rest of
    // its keys missing: the close writes them all.
    void writeVelmoraSettings(const QByteArray& more = QByteArray()) const
    {
        wf_.write(QStringLiteral("Tcini.ini"), "[guide]\r\nvisible=0\r\nvisible1=0\r\n" + more);
    }

    // The drafts and the state files, all missing: the close writes each of them.
    QStringList removeVelmoraFiles(QStringList* drafts) const
    {
        QStringList files;
        for (int i = 1; i <= 8; ++i) *drafts << QStringLiteral("save\\tc%1.rtf").arg(i);
        files << *drafts;
        for (int nn = 1; nn <= 28; ++nn) files << QStringLiteral("tem\\%1.dat").arg(nn, 2, 10, QLatin1Char('0'));
        for (const QString& f : files) wf_.remove(f);
        return files;
    }

    harness::WorkFolder wf_;
    x::Display* dpy_ = nullptr;
    QProcess program_;
    int messages_ = 0; // answered at start
};

TEST_F(ProgramEndOnX, VelmoraWritesEveryFileWholeGivesTheFolderUpAndTheNextStartFindsThem)
{
    writeVelmoraSettings();
    QStringList drafts;
    QStringList files = removeVelmoraFiles(&drafts);
    const x::Window window = start(QStringLiteral("Velmora"), QStringLiteral("Velmora 6.2"));
    ASSERT_NE(window, 0u);
    EXPECT_EQ(messages_, 1) << "the missing files are named at start";
    ASSERT_TRUE(closeAndWait(window));
    expectWritten(files, drafts);
    const QByteArray settings = wf_.read(QStringLiteral("Tcini.ini"));
    for (const char* section : {"[Font]", "[ziliao]", "[Temp]"}) EXPECT_TRUE(settings.contains(section)) << section;
    EXPECT_TRUE(settings.endsWith("\r\n")) << "the settings file is whole";
    expectFolderGivenUp(QStringLiteral("Velmora"));
    files << QStringLiteral("Tcini.ini");
    expectASecondRunLeavesThemAlone(QStringLiteral("Velmora"), QStringLiteral("Velmora 6.2"), files);
}

TEST_F(ProgramEndOnX, TonwickWritesEveryFileWholeGivesTheFolderUpAndTheNextStartFindsThem)
{
    const QStringList views = {QStringLiteral("tem\\shiwen.dat"), QStringLiteral("tem\\shiwen1.dat"),
                               QStringLiteral("tem\\shiwen2.dat"), QStringLiteral("tem\\shiwen3.dat")};
    QStringList files = views;
    files << QStringLiteral("shiwen.ini");
    for (const QString& f : files) wf_.remove(f);
    const x::Window window = start(QStringLiteral("Tonwick"), QStringLiteral("Tonwick"));
    ASSERT_NE(window, 0u);
    EXPECT_EQ(messages_, 1) << "the missing files are named at start";
    ASSERT_TRUE(closeAndWait(window));
    expectWritten(files, views);
    expectFolderGivenUp(QStringLiteral("Tonwick"));
    expectASecondRunLeavesThemAlone(QStringLiteral("Tonwick"), QStringLiteral("Tonwick"), files);
}

// A person who does not wait for the splash clicks it as soon as it is there, while the main
// window is still being built: the click ends the splash then, and the main window is the
// next window to show (the splash is not shown anew, its click lost, for its 2.5 s).
TEST_F(ProgramEndOnX, VelmoraTakesAClickOnItsSplashMadeAsSoonAsItShows)
{
    writeVelmoraSettings();
    x::watchMaps(dpy_);
    program_.setWorkingDirectory(wf_.path());
    program_.setProgram(wf_.file(QStringLiteral("Velmora")));
    program_.start();
    ASSERT_TRUE(program_.waitForStarted());
    const auto ended = [this] { return program_.state() == QProcess::NotRunning; };
    const x::Window splash = x::nextMappedWindow(dpy_, 60000, ended);
    ASSERT_NE(splash, 0u);
    QElapsedTimer sinceClick;
    sinceClick.start();
    const QPoint at = x::placeOf(dpy_, splash) + QPoint(437 / 2, 249 / 2);
    ASSERT_TRUE(x::clickAt(dpy_, at.x(), at.y())) << "libXtst.so.6 is needed";
    const x::Window next = x::nextMappedWindow(dpy_, 60000, ended);
    ASSERT_NE(next, 0u);
    EXPECT_EQ(x::windowName(dpy_, next), QStringLiteral("Velmora 6.2")) << "no other window showed between";
    EXPECT_LT(sinceClick.elapsed(), 2400) << "the click ended the splash before its time";
    ASSERT_TRUE(closeAndWait(next));
}

// A logout or a shutdown sends SIGTERM (and SIGHUP): the program saves as its close does and
// ends with exit code 0.
TEST_F(ProgramEndOnX, VelmoraEndsOnTheSignalsOfALogoutAsItsCloseDoes)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        writeVelmoraSettings();
        QStringList drafts;
        const QStringList files = removeVelmoraFiles(&drafts);
        const x::Window window = start(QStringLiteral("Velmora"), QStringLiteral("Velmora 6.2"));
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(signalAndWait(signal));
        expectWritten(files, drafts);
        EXPECT_TRUE(wf_.read(QStringLiteral("Tcini.ini")).contains("[Temp]"));
        expectFolderGivenUp(QStringLiteral("Velmora"));
    }
}

TEST_F(ProgramEndOnX, TonwickEndsOnTheSignalsOfALogoutKeepingWhatWasTyped)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        wf_.remove(QStringLiteral("shiwen.ini"));
        const x::Window window = start(QStringLiteral("Tonwick"), QStringLiteral("Tonwick"));
        ASSERT_NE(window, 0u);
        // typed into the pane of 曲谱, the tab every start shows
        const QPoint at = x::placeOf(dpy_, window) + QPoint(100, 300);
        ASSERT_TRUE(x::clickAt(dpy_, at.x(), at.y())) << "libXtst.so.6 is missing";
        QThread::msleep(300);
        for (const char key : {'q', 'u', 'i', 't'}) ASSERT_TRUE(x::pressKey(dpy_, key));
        QThread::msleep(500);
        ASSERT_TRUE(signalAndWait(signal));
        QTextDocument pane;
        rtf::read(wf_.read(QStringLiteral("tem\\shiwen3.dat")), pane);
        EXPECT_TRUE(pane.toPlainText().contains(QStringLiteral("quit"))) << pane.toPlainText().toStdString();
        EXPECT_TRUE(wf_.read(QStringLiteral("shiwen.ini")).endsWith("\r\n")) << "the settings were written whole";
        expectFolderGivenUp(QStringLiteral("Tonwick"));
    }
}

// Tonwick's two bold captions (the title, the shown tab) are emboldened from the regular
// face: its start maps no bold face file, several megabytes each.
TEST_F(ProgramEndOnX, TonwickOpensNoBoldFaceFileForItsBoldCaptions)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FONTCONFIG_FILE")); // the tests' own; the program takes its own
    program_.setProcessEnvironment(environment);
    const x::Window window = start(QStringLiteral("Tonwick"), QStringLiteral("Tonwick"));
    ASSERT_NE(window, 0u);
    QThread::msleep(500); // painted
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program_.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList faces;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (const QByteArray file = line.mid(line.indexOf('/')); file.endsWith(".ttc") || file.endsWith(".ttf") || file.endsWith(".otf"))
            faces << QString::fromLocal8Bit(file);
    faces.removeDuplicates();
    EXPECT_FALSE(faces.isEmpty()) << "the regular face is mapped";
    for (const QString& face : faces) EXPECT_FALSE(face.contains(QStringLiteral("Bold"))) << face.toStdString();
    ASSERT_TRUE(closeAndWait(window));
}

// The UTF-8 copy of a rhyme book handed to the desktop's viewer goes with the run.
TEST_F(ProgramEndOnX, TonwickTakesTheViewerCopiesItMadeAway)
{
    const QString temporary = wf_.path() + QStringLiteral("/temporary");
    ASSERT_TRUE(QDir().mkpath(temporary));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    program_.setProcessEnvironment(environment);
    const x::Window window = start(QStringLiteral("Tonwick"), QStringLiteral("Tonwick"));
    ASSERT_NE(window, 0u);
    // 查看平水韵(&P) from the text pane's menu
    const QPoint at = x::placeOf(dpy_, window) + QPoint(100, 300);
    ASSERT_TRUE(x::clickAt(dpy_, at.x(), at.y(), 3)) << "libXtst.so.6 is missing";
    QThread::msleep(700);
    ASSERT_TRUE(x::pressKey(dpy_, 'p'));
    const auto copies = [&] {
        return QDirIterator(temporary, QDir::Files, QDirIterator::Subdirectories).hasNext();
    };
    for (int waited = 0; waited < 10000 && !copies(); waited += 100) QThread::msleep(100);
    ASSERT_TRUE(copies()) << "the rhyme book was handed over as a copy";
    // where the desktop finds no program for a text file, Tonwick says so: answered as OK does
    answerMessages([this] { return program_.state() == QProcess::NotRunning; });
    ASSERT_TRUE(closeAndWait(window));
    EXPECT_TRUE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The processes whose parent is `pid`.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid) out << child;
    }
    return out;
}

bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    return !line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
}

// The web engine writes its profile as it shuts down and runs helper processes: the program
// that showed a web page ends with it, and leaves no helper behind.
TEST_F(ProgramEndOnX, VelmoraThatShowedAWebPageWritesEveryFileAndEndsItsWebHelpers)
{
    writeVelmoraSettings("item=11\r\n"); // it opens on 动态链接
    QStringList drafts;
    const QStringList files = removeVelmoraFiles(&drafts);
    const x::Window window = start(QStringLiteral("Velmora"), QStringLiteral("Velmora 6.2"));
    ASSERT_NE(window, 0u);
    QList<qint64> helpers;
    for (int waited = 0; waited < 30000 && helpers.isEmpty(); waited += 100) {
        QThread::msleep(100);
        helpers = childrenOf(program_.processId());
    }
    ASSERT_FALSE(helpers.isEmpty()) << "the web engine started its helpers";
    QThread::msleep(1000); // the page loads meanwhile
    ASSERT_TRUE(closeAndWait(window));
    expectWritten(files, drafts);
    expectFolderGivenUp(QStringLiteral("Velmora"));
    for (int waited = 0; waited < 10000 && std::any_of(helpers.cbegin(), helpers.cend(), running); waited += 100)
        QThread::msleep(100);
    for (qint64 helper : helpers) EXPECT_FALSE(running(helper)) << "helper " << helper << " ended";
}

// A small web site on this machine, in a thread of its own. Its page sets a cookie that lasts a
// day and stores a value in the page's local storage, each naming the run (1, 2, ...), and
// reports what the browser brought to it from the run before: the cookie with the page's
// request, the stored value with a request of its own.
class CookieSite {
public:
    struct Visit {
        QByteArray cookie; // sent with the page's request
        QByteArray stored; // the page's stored value, as it reported it
    };
    CookieSite()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~CookieSite()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    QString page() const { return QStringLiteral("http://127.0.0.1:%1/page").arg(port_); }
    // The visits that reported, in order.
    QList<Visit> visits() const
    {
        const std::lock_guard lock(mutex_);
        return reported_;
    }

private:
    void serve()
    {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            QByteArray request;
            char buffer[4096];
            while (!request.contains("\r\n\r\n")) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0) break;
                const ssize_t n = ::read(c, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, int(n));
            }
            answer(c, request);
            ::close(c);
        }
    }
    void answer(int c, const QByteArray& request)
    {
        const QList<QByteArray> lines = request.split('\n');
        const QByteArray target = lines.value(0).split(' ').value(1);
        QByteArray cookie;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("cookie:")) cookie = line.mid(7).trimmed();
        QByteArray headers = "Content-Type: text/html; charset=utf-8\r\n";
        QByteArray body = "ok";
        const std::lock_guard lock(mutex_);
        if (target == "/page") {
            const QByteArray run = QByteArray::number(pages_.size() + 1);
            pages_ << cookie;
            headers += "Set-Cookie: run=" + run + "; Max-Age=86400; Path=/\r\nCache-Control: no-store\r\n";
            body = "<!DOCTYPE html><html><body><p>cookie</p><script>"
                   "var before = localStorage.getItem('run');"
                   "localStorage.setItem('run', '" + run + "');"
                   "fetch('/report?stored=' + encodeURIComponent(before));"
                   "</script></body></html>";
        } else if (target.startsWith("/report?stored=")) {
            reported_ << Visit{pages_.value(reported_.size()), target.mid(15)};
        }
        const QByteArray reply = "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
        [[maybe_unused]] const ssize_t written = ::write(c, reply.constData(), size_t(reply.size()));
    }
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QList<QByteArray> pages_; // the cookie each page request brought
    QList<Visit> reported_;
};

// What a site keeps in the web engine's profile (a login's cookie, the data it stored) is on
// disk when the program has ended, by its close as by a logout's signal: the next start brings
// it back to the site.
TEST_F(ProgramEndOnX, VelmoraThatShowedAWebPageKeepsTheSitesCookiesAndStoredDataForTheNextStart)
{
    const CookieSite site;
    ASSERT_FALSE(site.page().endsWith(":0/page")) << "the site listens";
    writeVelmoraSettings("item=11\r\n[ziliao]\r\nziliao15=" + site.page().toLatin1() + "\r\n"); // it opens on the site
    const auto reported = [&](int visits) {
        for (int waited = 0; waited < 30000; waited += 50) {
            if (site.visits().size() >= visits) return true;
            QThread::msleep(50);
        }
        return false;
    };
    for (const bool bySignal : {false, true, false}) {
        const int run = int(site.visits().size()) + 1;
        SCOPED_TRACE(run);
        const x::Window window = start(QStringLiteral("Velmora"), QStringLiteral("Velmora 6.2"));
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(reported(run)) << "the page loaded and reported";
        const CookieSite::Visit visit = site.visits().at(run - 1);
        if (run == 1) {
            EXPECT_EQ(visit.cookie, "");
            EXPECT_EQ(visit.stored, "null");
        } else {
            EXPECT_EQ(visit.cookie, "run=" + QByteArray::number(run - 1));
            EXPECT_EQ(visit.stored, QByteArray::number(run - 1));
        }
        ASSERT_TRUE(bySignal ? signalAndWait(SIGTERM) : closeAndWait(window));
        expectFolderGivenUp(QStringLiteral("Velmora"));
    }
}

} // namespace
