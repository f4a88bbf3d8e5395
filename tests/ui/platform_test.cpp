// The window system the programs ask for: an X display where a Wayland desktop also offers
// one, unless the user chose the platform himself.
#include "ui/platform.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QStringList environment; // NAME=value
    QList<QByteArray> arguments;
    QByteArray platform;
};

QProcessEnvironment environmentOf(const QStringList& entries)
{
    QProcessEnvironment e;
    for (const QString& entry : entries) e.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return e;
}

TEST(Platform, AWaylandDesktopWithAnXDisplayRunsTheProgramsOnXUnlessTheUserChose)
{
    const Case cases[] = {
        {"Wayland with XWayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {"Tonwick"}, "xcb"},
        {"a Wayland session named only by its type", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}, {"Velmora"}, "xcb"},
        {"Wayland without an X display", {"WAYLAND_DISPLAY=wayland-0"}, {"Tonwick"}, ""},
        {"an X session", {"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}, {"Tonwick"}, ""},
        {"the user's QT_QPA_PLATFORM", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, {"Tonwick"}, ""},
        {"an empty QT_QPA_PLATFORM is a choice too", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM="}, {"Tonwick"}, ""},
        {"the user's -platform", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {"Tonwick", "-platform", "wayland"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::chosenPlatform(environmentOf(c.environment), c.arguments), c.platform);
    }
}

} // namespace
