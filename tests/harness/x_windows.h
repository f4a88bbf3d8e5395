#pragma once
// The windows of real programs on an X server (Xvfb in the tests and benchmarks), seen from
// outside as a window manager sees them: their titles, and a close asked for as one asks.
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

struct _XDisplay;

namespace harness::x {

using Display = _XDisplay;
using Window = unsigned long;

// A connection to the server of DISPLAY, or null. The server may turn a connection away for a
// moment while it tidies up after a killed client, so this tries for up to 5 s. A request
// about a window that is gone meanwhile (a program that ended) is no error of the caller's.
Display* openDisplay();
void closeDisplay(Display* dpy);

// A top-level window's title.
QString windowName(Display* dpy, Window w);

// From now on, the windows mapped on the server are watched (before the program starts).
void watchMaps(Display* dpy);
// Waits up to `ms` for the next top-level window to be mapped, and returns it; 0 when none
// was, or as soon as `ended` says the program is gone.
Window nextMappedWindow(Display* dpy, int ms, const std::function<bool()>& ended);
// Whether the window is a dialog (a message box, say) to its window manager.
bool isDialog(Display* dpy, Window w);

// A click at a point of the screen, and a key pressed and released (an X key symbol, XK_p
// say), as the server's test extension makes them: as a person's. False when the extension's
// library is missing.
// Moves the pointer to (x, y) of the screen, without a click (XTest).
bool pointAt(Display* dpy, int x, int y);
bool clickAt(Display* dpy, int x, int y, int button = 1);
bool pressKey(Display* dpy, unsigned long keysym);
// A window's place on the screen.
QPoint placeOf(Display* dpy, Window w);

// The top-level windows the window manager manages, in its stacking order, the bottom one
// first (_NET_CLIENT_LIST_STACKING): the windows themselves, not their frames. Empty without
// a window manager.
QList<Window> stackingOrder(Display* dpy);
// Whether a window manager that says so on the root window runs on the server.
bool windowManagerRuns(Display* dpy);

// Asks the window to close, as a window manager does for its close button or Alt+F4.
void askToClose(Display* dpy, Window w);

} // namespace harness::x
