// Whole-process starts and exits of the two programs under an X server (Xvfb, no window
// manager), beside their floors. A start is the time from exec until the program's window is
// mapped (Velmora with the start page and the news page switched off in the settings file);
// an exit is the time from the window's close request (as a window manager sends one) until
// the process has ended; peak memory is the process's largest resident size.
// - the floor of Velmora, a bare maximised Qt window of twelve pages and about 600 widgets;
// - Velmora with the splash clicked as soon as it shows (a person who does not wait for it),
//   and as shipped, the splash closing by itself after 2.5 s;
// - the floor of Tonwick, a bare small stay-on-top window with a few controls, and Tonwick,
//   each started and closed;
// - exits with nothing changed on large files: a 20 MB first draft and a 20 MB theory viewer
//   text in Velmora (closed as soon as the window shows, and 8 s later, the draft laid out), a
//   20 MB view file in Tonwick;
// - Velmora on a 20 MB settings file (start and exit);
// - the exit of a Velmora that opened on 动态链接 (its web engine started and its page shown),
//   closed 3 s after its window mapped;
// - the first showing of 动态链接: 1.5 s after the window mapped, its tab is clicked (at once,
//   and after the pointer rested on it for 0.3 s, as a person's pointer does before a click);
//   the time from the click until the shipped link page is painted (its blue links on the
//   screen).
// Each run starts the program in a copy of the shipped working folder. Run with DISPLAY set, e.g.
//   start_process_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// --also=DIR adds every program run of another build (the folder holding its Velmora, Tonwick
// and the files they load beside themselves), to compare two builds in one run.
#include "bench/large_files.h"
#include "bench/support.h"
#include "common/inifile.h"
#include "tests/harness/fakes.h"
#include "tests/harness/x_windows.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapped = 0;  // exec until the window is mapped, in seconds
    double exited = 0;  // close request until the process ended, in seconds (when closed)
    double painted = 0; // the web section's tab clicked until its page is painted, in seconds
    double peakMiB = 0; // the process's largest resident size
    bool ok = false;
    std::string error;
};

// What one run starts and does: `program` in `folder`, until a top-level window named
// `title` is mapped. Any other window mapped first (the splash) is clicked in its middle when
// `clickFirst` is set. With `close`, the window is then asked to close as a window manager
// asks, and the run waits for the process to end; otherwise the process is killed. The close
// comes `settleMs` after the window mapped (the long texts laid out meanwhile).
struct Start {
    QString program;
    QString folder;
    QString title;
    bool clickFirst = false;
    bool close = false;
    int settleMs = 0;
    bool showWebSection = false; // after settling, 动态链接 is clicked and its page awaited
    int restMs = 0;              // the pointer rests on its tab that long before the click
};

// The process's largest resident size so far (its own: the accounting a wait gives would
// count this program's memory, which the child shares until its exec), kept in `run`.
void notePeak(pid_t pid, Run& run)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) run.peakMiB = std::max(run.peakMiB, line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024);
}

// The window's pixels in a rectangle, as the X server shows them (no window manager: the
// window is its own frame), each 0xRRGGBB; empty when they cannot be read.
std::vector<unsigned long> pixels(Display* dpy, Window w, int x, int y, int width, int height)
{
    std::vector<unsigned long> out;
    XImage* image = XGetImage(dpy, w, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return out;
    out.reserve(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) out.push_back(XGetPixel(image, col, row) & 0xffffff);
    XDestroyImage(image);
    return out;
}

// The middle of the last tab of the main window's page control (动态链接): along the middle of
// the tab row, the first pixel from the right edge that is not the strip's own colour is the
// last tab's right edge.
std::optional<QPoint> lastTab(Display* dpy, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a)) return std::nullopt;
    constexpr int row = 15; // the tabs' middle, below the strip's gap
    const std::vector<unsigned long> line = pixels(dpy, w, 0, row, a.width, 1);
    if (line.size() != size_t(a.width)) return std::nullopt;
    const auto differs = [](unsigned long p, unsigned long q) {
        const auto channel = [](unsigned long v, int shift) { return int((v >> shift) & 0xff); };
        return std::abs(channel(p, 16) - channel(q, 16)) + std::abs(channel(p, 8) - channel(q, 8)) +
                   std::abs(channel(p, 0) - channel(q, 0)) > 30;
    };
    const unsigned long strip = line[size_t(a.width - 12)];
    for (int x = a.width - 12; x > 40; --x)
        if (differs(line[size_t(x)], strip)) return QPoint(x - 30, row);
    return std::nullopt;
}

// Whether the shipped link page is painted: its links' blue (#1c4f9c) shows where its list of
// links lies; no other part of the window has that blue.
bool linkPagePainted(Display* dpy, Window w)
{
    int blue = 0;
    for (unsigned long p : pixels(dpy, w, 20, 150, 300, 200)) {
        const int r = int(p >> 16) & 0xff, g = int(p >> 8) & 0xff, b = int(p) & 0xff;
        if (b > 110 && b - r > 60 && b - g > 30) ++blue;
    }
    return blue >= 50;
}

bool reaped(pid_t pid, bool wait) { return ::waitpid(pid, nullptr, wait ? 0 : WNOHANG) == pid; }

Run runProgram(const Start& start)
{
    Run run;
    Display* dpy = harness::x::openDisplay();
    if (!dpy) {
        run.error = "no X display (set DISPLAY, e.g. to an Xvfb server)";
        return run;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const std::string exe = start.program.toStdString();
    const std::string dir = start.folder.toStdString();
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    const std::string previous = QDir::currentPath().toStdString();
    if (::chdir(dir.c_str()) != 0) {
        run.error = "cannot enter " + dir;
        XCloseDisplay(dpy);
        return run;
    }
    pid_t pid = 0;
    const auto started = Clock::now();
    posix_spawn_file_actions_t quiet; // the program's own output is not part of the figure
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (::chdir(previous.c_str()) != 0) run.error = "cannot return to " + previous;
    if (spawned != 0) {
        run.error = "cannot start " + exe;
        XCloseDisplay(dpy);
        return run;
    }
    bool clicked = !start.clickFirst;
    Window shown = 0;
    const auto deadline = started + std::chrono::seconds(60);
    while (!shown && Clock::now() < deadline) {
        if (!XPending(dpy)) {
            pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
            ::poll(&pfd, 1, 20);
            notePeak(pid, run);
            if (reaped(pid, false)) {
                run.error = "the program ended before its window showed";
                pid = 0;
                break;
            }
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type != MapNotify || e.xmap.override_redirect) continue;
        if (harness::x::windowName(dpy, e.xmap.window) == start.title) {
            run.mapped = std::chrono::duration<double>(Clock::now() - started).count();
            shown = e.xmap.window;
        } else if (!clicked) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, e.xmap.window, &a)) {
                int x = 0, y = 0;
                Window child;
                XTranslateCoordinates(dpy, e.xmap.window, root, a.width / 2, a.height / 2, &x, &y, &child);
                clicked = harness::x::clickAt(dpy, x, y);
                if (!clicked) run.error = "cannot click (libXtst.so.6 missing)";
            }
        }
    }
    if (!shown && run.error.empty()) run.error = "no window named " + start.title.toStdString() + " within 60 s";
    if (shown && start.showWebSection && pid > 0) {
        for (const auto settled = Clock::now() + std::chrono::milliseconds(1500); Clock::now() < settled;) {
            notePeak(pid, run);
            ::usleep(20'000);
        }
        const std::optional<QPoint> tab = lastTab(dpy, shown);
        int x = 0, y = 0;
        Window child;
        if (!tab || !XTranslateCoordinates(dpy, shown, root, tab->x(), tab->y(), &x, &y, &child)) {
            run.error = "cannot find the tab of 动态链接";
        } else {
            if (start.restMs > 0) {
                harness::x::pointAt(dpy, x - 8, y);
                ::usleep(useconds_t(start.restMs) * 1000);
            }
            const auto clicked = Clock::now();
            harness::x::clickAt(dpy, x, y);
            while (!linkPagePainted(dpy, shown)) {
                notePeak(pid, run);
                if (Clock::now() > clicked + std::chrono::seconds(30)) {
                    run.error = "the link page was not painted within 30 s of the click";
                    break;
                }
                ::usleep(2'000);
            }
            run.painted = std::chrono::duration<double>(Clock::now() - clicked).count();
        }
    }
    if (shown && start.close && pid > 0 && run.error.empty()) {
        notePeak(pid, run);
        for (const auto settled = Clock::now() + std::chrono::milliseconds(start.settleMs); Clock::now() < settled;) {
            notePeak(pid, run);
            ::usleep(20'000);
        }
        const auto asked = Clock::now();
        harness::x::askToClose(dpy, shown);
        while (Clock::now() < asked + std::chrono::seconds(60)) {
            notePeak(pid, run);
            if (reaped(pid, false)) {
                run.exited = std::chrono::duration<double>(Clock::now() - asked).count();
                pid = 0;
                break;
            }
            ::usleep(500);
        }
        if (pid > 0) run.error = "the program did not end within 60 s of its close";
    }
    run.ok = shown && run.error.empty();
    if (pid > 0) {
        notePeak(pid, run);
        ::kill(pid, SIGKILL);
        reaped(pid, true);
    }
    XCloseDisplay(dpy);
    return run;
}

enum class Program { Velmora, Tonwick };
enum class Files { Shipped, LargeDraftAndViewerText, LargeViewFile, LargeSettings, WebSectionShown };
enum class Figure { Start, Exit, StartAndExit, WebShown }; // the benchmark's time

struct Case {
    const char* name;
    Program program;
    Files files;
    bool clickSplash;
    bool close;
    Figure figure;
    int iterations;
    int settleMs = 0; // the close comes that long after the window mapped
    bool showWebSection = false;
    int restMs = 0;
};

constexpr Case kCases[] = {
    {"VelmoraSplashClicked", Program::Velmora, Files::Shipped, true, true, Figure::Start, 5},
    {"VelmoraAsShipped", Program::Velmora, Files::Shipped, false, false, Figure::Start, 3},
    {"VelmoraExitUnchangedLargeFiles", Program::Velmora, Files::LargeDraftAndViewerText, true, true, Figure::Exit, 3},
    {"VelmoraExitUnchangedLargeFilesLaidOut", Program::Velmora, Files::LargeDraftAndViewerText, true, true, Figure::Exit, 3, 8000},
    {"VelmoraLargeSettingsFile", Program::Velmora, Files::LargeSettings, true, true, Figure::Start, 3},
    {"VelmoraExitAfterWebSection", Program::Velmora, Files::WebSectionShown, true, true, Figure::Exit, 3, 3000},
    {"VelmoraFirstWebSectionShown", Program::Velmora, Files::Shipped, true, true, Figure::WebShown, 5, 0, true},
    {"VelmoraFirstWebSectionShownAfterRest", Program::Velmora, Files::Shipped, true, true, Figure::WebShown, 5, 0, true, 300},
    {"TonwickStartAndClose", Program::Tonwick, Files::Shipped, false, true, Figure::StartAndExit, 5},
    {"TonwickExitUnchangedLargeViewFile", Program::Tonwick, Files::LargeViewFile, false, true, Figure::Exit, 3},
};

QString programName(Program p) { return p == Program::Velmora ? QStringLiteral("Velmora") : QStringLiteral("Tonwick"); }
QString windowTitle(Program p) { return p == Program::Velmora ? QStringLiteral("Velmora 6.2") : QStringLiteral("Tonwick"); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// A copy of the shipped working folder (with the programs of another build when `build` is
// given), the start page and the news page off.
std::unique_ptr<harness::WorkFolder> workingFolder(const QString& build)
{
    auto wf = std::make_unique<harness::WorkFolder>();
    wf->copyTree(QStringLiteral(VELMORA_DIST));
    if (!build.isEmpty()) {
        const QDir other(build);
        for (const QString& name : other.entryList(QDir::Files)) {
            QFile::remove(wf->file(name));
            QFile::copy(other.filePath(name), wf->file(name));
        }
    }
    const auto exec = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& program : {QStringLiteral("Velmora"), QStringLiteral("Tonwick")})
        QFile(wf->file(program)).setPermissions(exec);
    IniFile ini(wf->file(QStringLiteral("Tcini.ini")));
    auto edit = ini.edit();
    edit.writeBool(QStringLiteral("guide"), QStringLiteral("visible"), false);
    edit.writeBool(QStringLiteral("guide"), QStringLiteral("visible1"), false);
    edit.commit();
    return wf;
}

// The folder after one run of the program and its close, with the case's large files.
std::unique_ptr<harness::WorkFolder> caseFolder(const Case& c, const QString& build)
{
    auto wf = workingFolder(build);
    const Start once{wf->file(programName(c.program)), wf->path(), windowTitle(c.program), c.clickSplash, true};
    runProgram(once); // the files as a run leaves them
    switch (c.files) {
    case Files::Shipped: return wf;
    case Files::LargeDraftAndViewerText:
        writeFile(wf->file(QStringLiteral("tem/13.dat")), benchsupport::bigText());
        writeFile(wf->file(QStringLiteral("save/tc1.rtf")), benchsupport::bigDraft());
        break;
    case Files::LargeViewFile: writeFile(wf->file(QStringLiteral("tem/shiwen.dat")), benchsupport::bigDraft()); break;
    case Files::LargeSettings:
        writeFile(wf->file(QStringLiteral("Tcini.ini")), benchsupport::bigSettings(wf->read(QStringLiteral("Tcini.ini"))));
        break;
    case Files::WebSectionShown: {
        IniFile ini(wf->file(QStringLiteral("Tcini.ini")));
        auto edit = ini.edit();
        edit.writeInteger(QStringLiteral("guide"), QStringLiteral("item"), 11); // it opens on 动态链接
        edit.commit();
        break;
    }
    }
    runProgram(once); // a first run on the large files (read into the cache)
    return wf;
}

void measure(benchmark::State& state, const Start& start, Figure figure)
{
    double mapped = 0, exited = 0, painted = 0, peak = 0;
    for (auto _ : state) {
        const Run run = runProgram(start);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(figure == Figure::Start      ? run.mapped
                               : figure == Figure::Exit     ? run.exited
                               : figure == Figure::WebShown ? run.painted
                                                            : run.mapped + run.exited);
        mapped += run.mapped;
        painted += run.painted;
        exited += run.exited;
        peak = std::max(peak, run.peakMiB);
    }
    const double n = double(state.iterations());
    state.counters["start_ms"] = 1000 * mapped / n;
    if (start.close) state.counters["exit_ms"] = 1000 * exited / n;
    if (start.showWebSection) state.counters["painted_ms"] = 1000 * painted / n;
    state.counters["peak_MiB"] = peak;
}

void runCase(benchmark::State& state, const Case& c, const QString& build)
{
    const auto wf = caseFolder(c, build);
    measure(state,
            {wf->file(programName(c.program)), wf->path(), windowTitle(c.program), c.clickSplash, c.close, c.settleMs,
             c.showWebSection, c.restMs},
            c.figure);
}

void BM_FloorBareMainWindow(benchmark::State& state)
{
    measure(state, {QStringLiteral(FLOOR_MAIN_WINDOW), QDir::tempPath(), QStringLiteral("floor"), false, true}, Figure::Start);
}
BENCHMARK(BM_FloorBareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FloorStayOnTopStartAndClose(benchmark::State& state)
{
    measure(state, {QStringLiteral(FLOOR_STAY_ON_TOP_WINDOW), QDir::tempPath(), QStringLiteral("floor-top"), false, true},
            Figure::StartAndExit);
}
BENCHMARK(BM_FloorStayOnTopStartAndClose)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void registerCases(const QString& prefix, const QString& build)
{
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(("BM_" + prefix + c.name).toStdString().c_str(), runCase, c, build)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(c.iterations);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerCases(QString(), QString());
    const QByteArray also = "--also=";
    for (int i = 1; i < argc; ++i) {
        if (!QByteArray(argv[i]).startsWith(also)) continue;
        registerCases(QStringLiteral("Other"), QFileInfo(QString::fromLocal8Bit(argv[i] + also.size())).absoluteFilePath());
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    return benchsupport::runBenchmarks(argc, argv);
}
