/*
 * Asks for the X platform on a Wayland desktop that also offers an X display, and builds the
 * argument list the application object takes.
 */
#include "ui/platform.h"

namespace ui {

QByteArray chosenPlatform(const QProcessEnvironment& environment, const QList<QByteArray>& arguments)
{
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM")) || arguments.contains("-platform")) return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool x = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // Both a Wayland session and a non-empty DISPLAY are needed; either one alone leaves the
    // choice to Qt.
    return wayland && x ? QByteArray("xcb") : QByteArray();
}

PlatformArguments::PlatformArguments(int argc, char** argv)
{
    QList<QByteArray> given;
    for (int i = 0; i < argc; ++i) given << QByteArray(argv[i]);
    arguments_.assign(given.cbegin(), given.cend());
    if (const QByteArray platform = chosenPlatform(QProcessEnvironment::systemEnvironment(), given); !platform.isEmpty()) {
        arguments_.push_back("-platform");
        arguments_.push_back(platform);
    }
    // The pointers are taken after the last push_back, so no later growth moves them. A null ends
    // the list and is not counted in argc, as in a C argv.
    for (QByteArray& a : arguments_) pointers_.push_back(a.data());
    argc_ = int(arguments_.size());
    pointers_.push_back(nullptr);
}

} // namespace ui
