#pragma once
#include <functional>

// The end of the desktop session: a logout or a shutdown sends SIGTERM (and SIGHUP), and a
// session manager first asks the program to commit its data. Each ends the program the way
// its close does, so that what the user typed reaches disk. The signals are taken by an
// async-signal-safe handler that only writes to a pipe; the window thread reads the pipe and
// does the work there, between two events.
namespace ui {

class SessionEnd {
public:
    // From now on, SIGTERM, SIGHUP and the session manager's commit-data request run `end` on
    // the window thread (closing the program's window, which saves and ends the program). A
    // request that comes while `end` runs waits until it has returned.
    explicit SessionEnd(std::function<void()> end);
    ~SessionEnd(); // the signals' default actions come back
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    bool installed_ = false; // the first of a program's session ends is the one that acts
};

class Form;
class RunningCopy;

// The end both programs take at a logout: the close of `window` once it is set; before that
// nothing the user typed is open, so the program gives up its folder and ends at once.
std::function<void()> closeOrEnd(Form* const& window, RunningCopy& copy);

// True while a session end runs its close: nobody is there to answer a message then.
bool sessionEnding();

} // namespace ui
