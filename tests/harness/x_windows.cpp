#include "tests/harness/x_windows.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <chrono>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

namespace harness::x {
namespace {

int ignoreErrors(::Display*, XErrorEvent*) { return 0; }

// The server's test extension (libXtst), loaded when first needed.
void* testExtension(const char* function)
{
    static void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    return xtst ? dlsym(xtst, function) : nullptr;
}

} // namespace

Display* openDisplay()
{
    for (int tries = 0; tries < 50; ++tries) {
        if (::Display* dpy = XOpenDisplay(nullptr)) {
            XSetErrorHandler(ignoreErrors);
            return dpy;
        }
        ::usleep(100'000);
    }
    return nullptr;
}

void closeDisplay(Display* dpy)
{
    if (dpy) XCloseDisplay(dpy);
}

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

void watchMaps(Display* dpy)
{
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
}

Window nextMappedWindow(Display* dpy, int ms, const std::function<bool()>& ended)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(dpy)) {
            if (ended && ended()) return 0;
            pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
            ::poll(&pfd, 1, 20);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) return e.xmap.window;
    }
    return 0;
}

bool isDialog(Display* dpy, Window w)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool dialog = false;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), 0, 16, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success && data) {
        const Atom wanted = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        const auto* types = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) dialog = dialog || types[i] == wanted;
    }
    if (data) XFree(data);
    return dialog;
}

bool pointAt(Display* dpy, int x, int y)
{
    using Motion = int (*)(::Display*, int, int, int, unsigned long);
    static auto motion = reinterpret_cast<Motion>(testExtension("XTestFakeMotionEvent"));
    if (!motion) return false;
    motion(dpy, -1, x, y, 0);
    XFlush(dpy);
    return true;
}

bool clickAt(Display* dpy, int x, int y, int button)
{
    using Motion = int (*)(::Display*, int, int, int, unsigned long);
    using ButtonEvent = int (*)(::Display*, unsigned, int, unsigned long);
    static auto motion = reinterpret_cast<Motion>(testExtension("XTestFakeMotionEvent"));
    static auto press = reinterpret_cast<ButtonEvent>(testExtension("XTestFakeButtonEvent"));
    if (!motion || !press) return false;
    motion(dpy, -1, x, y, 0);
    press(dpy, unsigned(button), True, 0);
    press(dpy, unsigned(button), False, 0);
    XFlush(dpy);
    return true;
}

bool pressKey(Display* dpy, unsigned long keysym)
{
    using KeyEvent = int (*)(::Display*, unsigned, int, unsigned long);
    static auto key = reinterpret_cast<KeyEvent>(testExtension("XTestFakeKeyEvent"));
    const KeyCode code = XKeysymToKeycode(dpy, KeySym(keysym));
    if (!key || !code) return false;
    key(dpy, code, True, 0);
    key(dpy, code, False, 0);
    XFlush(dpy);
    return true;
}

QPoint placeOf(Display* dpy, Window w)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    return {x, y};
}

namespace {

// The window ids of an array property of the window `of`.
QList<Window> windowsOf(Display* dpy, Window of, const char* property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<Window> out;
    if (XGetWindowProperty(dpy, of, XInternAtom(dpy, property, False), 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success && data && format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) out << Window(ids[i]);
    }
    if (data) XFree(data);
    return out;
}

} // namespace

QList<Window> stackingOrder(Display* dpy)
{
    return windowsOf(dpy, DefaultRootWindow(dpy), "_NET_CLIENT_LIST_STACKING");
}

bool windowManagerRuns(Display* dpy)
{
    const QList<Window> check = windowsOf(dpy, DefaultRootWindow(dpy), "_NET_SUPPORTING_WM_CHECK");
    return !check.isEmpty() && windowsOf(dpy, check.first(), "_NET_SUPPORTING_WM_CHECK") == check;
}

void askToClose(Display* dpy, Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
}

} // namespace harness::x
