/*
 * Turns SIGTERM, SIGHUP and the session manager's commit-data request into calls of one end
 * function on the window thread. The signal handler only writes a byte into a non-blocking pipe. A
 * socket notifier on the pipe's read end drains it and runs the single Listener, whose guard keeps
 * a nested request from running end inside itself.
 */
#include "ui/session_end.h"
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/running_copy.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <pthread.h>
#include <unistd.h>

namespace ui {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

int wakeUp[2] = {-1, -1}; // the pipe from the signal handler to the window thread
bool ending = false;

extern "C" void onSignal(int)
{
    // The write may change errno; restoring it keeps the interrupted code's value.
    const int saved = errno;
    const char byte = 1;
    // A full pipe makes this write fail without blocking, and the bytes already waiting still wake
    // the reader.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

struct Listener {
    std::function<void()> end;
    std::unique_ptr<QSocketNotifier> notifier{};
    std::unique_ptr<QObject> sessionManager{};
    bool running = false;
    bool again = false; // asked again while `end` ran (a message it shows waits for someone)

    void run()
    {
        // A message shown by end spins an event loop that can deliver another request. It is
        // recorded here and run once end returns.
        if (running) {
            again = true;
            return;
        }
        running = true;
        do {
            again = false;
            ending = true;
            end();
            ending = false;
        } while (again);
        running = false;
    }
};
Listener* listener = nullptr;

} // namespace

bool sessionEnding() { return ending; }

SessionEnd::SessionEnd(std::function<void()> end)
{
    // A second SessionEnd leaves installed_ false, so its destructor restores nothing.
    if (listener) return; // one per program
    // A failed pipe leaves everything uninstalled.
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    installed_ = true;
    listener = new Listener{std::move(end)};
    listener->notifier = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    QObject::connect(listener->notifier.get(), &QSocketNotifier::activated, listener->notifier.get(), [] {
        char bytes[64];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) continue; // any number of signals: one end
        listener->run();
    });
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        listener->sessionManager = std::make_unique<QObject>();
        QObject::connect(app, &QGuiApplication::commitDataRequest, listener->sessionManager.get(),
                         [](QSessionManager&) { listener->run(); });
    }
#endif
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t ours;
    sigemptyset(&ours);
    for (int s : kSignals) {
        ::sigaction(s, &action, nullptr);
        sigaddset(&ours, s);
    }
    ::pthread_sigmask(SIG_UNBLOCK, &ours, nullptr); // a mask inherited from whoever started us holds them back
}

SessionEnd::~SessionEnd()
{
    if (!installed_) return;
    for (int s : kSignals) ::signal(s, SIG_DFL);
    delete listener;
    listener = nullptr;
}

std::function<void()> closeOrEnd(Form* const& window, RunningCopy& copy)
{
    // The window is read by reference at call time, so one set later is the one closed; both
    // referents must outlive the function.
    return [&window, &copy] {
        if (window) {
            window->close();
            return;
        }
        copy.release();
        endProcess(0);
    };
}

} // namespace ui
