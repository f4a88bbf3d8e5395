// Whole-process start of Velmora under an X server (Xvfb, no window manager), beside its floor:
// the time from exec until the program's main window is mapped, with the start page and the
// news page switched off in the settings file. Three starts are measured side by side:
// - the floor, a bare maximised Qt window of twelve pages and about 600 widgets;
// - Velmora with the splash clicked as soon as it shows (a person who does not wait for it);
// - Velmora as shipped, the splash closing by itself after 2.5 s.
// Each run starts the program in a copy of the shipped working folder and ends it once its
// window is mapped. Run with DISPLAY set, e.g.
//   start_process_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// --velmora-also=PATH adds the two Velmora starts of another build (its program file; the
// files it loads beside itself are taken from the same folder), to compare two builds in one run.
#include "bench/support.h"
#include "common/inifile.h"
#include "tests/harness/fakes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <dlfcn.h>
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

// A click as the X server's test extension makes one (libXtst, loaded when first needed).
bool clickAt(Display* dpy, int x, int y)
{
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    using ButtonEv = int (*)(Display*, unsigned, int, unsigned long);
    static void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!xtst) return false;
    static auto motion = reinterpret_cast<Motion>(dlsym(xtst, "XTestFakeMotionEvent"));
    static auto button = reinterpret_cast<ButtonEv>(dlsym(xtst, "XTestFakeButtonEvent"));
    if (!motion || !button) return false;
    motion(dpy, -1, x, y, 0);
    button(dpy, 1, True, 0);
    button(dpy, 1, False, 0);
    XFlush(dpy);
    return true;
}

// A window that is gone before it is asked about (a program that ended) is no error of ours.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

QString windowName(Display* dpy, Window w)
{
    char* name = nullptr;
    QString out;
    if (XFetchName(dpy, w, &name) && name) out = QString::fromLocal8Bit(name);
    if (name) XFree(name);
    if (out.isEmpty()) {
        XTextProperty p;
        if (XGetWMName(dpy, w, &p) && p.value) {
            out = QString::fromUtf8(reinterpret_cast<const char*>(p.value), int(p.nitems));
            XFree(p.value);
        }
    }
    return out;
}

struct Run {
    double seconds = 0;
    bool ok = false;
    std::string error;
};

// Starts `program` and waits until a top-level window named `mainTitle` is mapped. Any other
// window mapped first (the splash) is clicked in its middle when `clickFirst` is set.
Run startUntilMapped(const QString& program, const QString& folder, const QString& mainTitle, bool clickFirst)
{
    Run run;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        run.error = "no X display (set DISPLAY, e.g. to an Xvfb server)";
        return run;
    }
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const std::string exe = program.toStdString();
    const std::string dir = folder.toStdString();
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
    bool clicked = !clickFirst;
    const auto deadline = started + std::chrono::seconds(30);
    while (!run.ok && Clock::now() < deadline) {
        if (!XPending(dpy)) {
            pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
            ::poll(&pfd, 1, 20);
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                run.error = "the program ended before its window showed";
                pid = 0;
                break;
            }
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type != MapNotify || e.xmap.override_redirect) continue;
        if (windowName(dpy, e.xmap.window) == mainTitle) {
            run.seconds = std::chrono::duration<double>(Clock::now() - started).count();
            run.ok = true;
        } else if (!clicked) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, e.xmap.window, &a)) {
                int x = 0, y = 0;
                Window child;
                XTranslateCoordinates(dpy, e.xmap.window, root, a.width / 2, a.height / 2, &x, &y, &child);
                clicked = clickAt(dpy, x, y);
                if (!clicked) run.error = "cannot click (libXtst.so.6 missing)";
            }
        }
    }
    if (!run.ok && run.error.empty()) run.error = "no window named " + mainTitle.toStdString() + " within 30 s";
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(dpy);
    return run;
}

// A copy of the shipped working folder with its program, the start page and the news page off.
std::unique_ptr<harness::WorkFolder> velmoraFolder(const QString& program = QString())
{
    auto wf = std::make_unique<harness::WorkFolder>();
    wf->copyTree(QStringLiteral(VELMORA_DIST));
    if (!program.isEmpty()) {
        const QDir other = QFileInfo(program).dir();
        for (const QString& name : other.entryList(QDir::Files)) {
            QFile::remove(wf->file(name));
            QFile::copy(other.filePath(name), wf->file(name));
        }
    }
    const auto exec = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile(wf->file(QStringLiteral("Velmora"))).setPermissions(exec);
    IniFile ini(wf->file(QStringLiteral("Tcini.ini")));
    auto edit = ini.edit();
    edit.writeBool(QStringLiteral("guide"), QStringLiteral("visible"), false);
    edit.writeBool(QStringLiteral("guide"), QStringLiteral("visible1"), false);
    edit.commit();
    return wf;
}

void measure(benchmark::State& state, const QString& program, const QString& folder, const QString& title, bool click)
{
    for (auto _ : state) {
        const Run run = startUntilMapped(program, folder, title, click);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}

void BM_FloorBareMainWindow(benchmark::State& state)
{
    measure(state, QStringLiteral(FLOOR_MAIN_WINDOW), QDir::tempPath(), QStringLiteral("floor"), false);
}
BENCHMARK(BM_FloorBareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VelmoraSplashClicked(benchmark::State& state)
{
    const auto wf = velmoraFolder();
    measure(state, wf->file(QStringLiteral("Velmora")), wf->path(), QStringLiteral("Velmora 6.2"), true);
}
BENCHMARK(BM_VelmoraSplashClicked)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_VelmoraAsShipped(benchmark::State& state)
{
    const auto wf = velmoraFolder();
    measure(state, wf->file(QStringLiteral("Velmora")), wf->path(), QStringLiteral("Velmora 6.2"), false);
}
BENCHMARK(BM_VelmoraAsShipped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OtherVelmora(benchmark::State& state, const QString& program, bool click)
{
    const auto wf = velmoraFolder(program);
    measure(state, wf->file(QStringLiteral("Velmora")), wf->path(), QStringLiteral("Velmora 6.2"), click);
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray also = "--velmora-also=";
    for (int i = 1; i < argc; ++i) {
        if (!QByteArray(argv[i]).startsWith(also)) continue;
        const QString program = QFileInfo(QString::fromLocal8Bit(argv[i] + also.size())).absoluteFilePath();
        benchmark::RegisterBenchmark("BM_OtherVelmoraSplashClicked", BM_OtherVelmora, program, true)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark("BM_OtherVelmoraAsShipped", BM_OtherVelmora, program, false)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    QCoreApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv);
}
