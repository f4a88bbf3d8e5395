#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <vector>

// The window system the programs run on. On a Wayland desktop a window can neither stay on
// top nor be placed by its program, so Tonwick would lose its reason to be and every stored
// window place would be ignored; where the desktop also offers an X display (XWayland), both
// programs run on it. A platform the user chose (QT_QPA_PLATFORM, or -platform on the command
// line) always holds.
namespace ui {

// The platform to ask for, "xcb", or empty to leave the choice to Qt.
QByteArray chosenPlatform(const QProcessEnvironment& environment, const QList<QByteArray>& arguments);

// The program's arguments for the application object, with "-platform xcb" added where
// chosenPlatform() asks for it. Passed as arguments, the choice does not reach the programs
// this one starts (the desktop's text viewer, Tonwick), which choose for themselves.
class PlatformArguments {
public:
    PlatformArguments(int argc, char** argv);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> arguments_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

} // namespace ui
