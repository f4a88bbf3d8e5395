#include "common/paths.h"
#include "shell/form1.h"
#include "shell/notepad.h"
#include "shell/pictures.h"
#include "shell/splash.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/platform.h"
#include "ui/running_copy.h"
#include "ui/session_end.h"
#include "ui/web/webbrowser.h"
#include "writing/avatar_chooser.h"
#include "writing/long_lived_windows.h"

#include <QApplication>
#include <QDir>
#include <memory>

namespace {

// The whole run, up to the end of the application object.
int runVelmora(int argc, char** argv)
{
    ui::useProgramFontConfiguration();
    ui::prepareWebEngine();
    ui::FontConfigurationReading fontConfiguration;
    ui::PlatformArguments arguments(argc, argv); // an X display where the desktop also offers one
    QApplication app(arguments.argc(), arguments.argv());
    fontConfiguration.wait();
    ui::setupLook(app);
    ui::loadQtTranslations(app);
    ui::setApplicationTitle(QStringLiteral("Velmora"));
    // One copy per working folder, held until the last file is written; a second start only
    // brings the running window to the front.
    ui::RunningCopy runningCopy(QStringLiteral("Velmora"), QDir::currentPath());
    // A logout or shutdown ends the program as a close of its window does. Before the window
    // is up nothing the user typed is open: the program ends at once (its lock given up first).
    ui::Form* window = nullptr;
    const ui::SessionEnd sessionEnd(ui::closeOrEnd(window, runningCopy));
    if (!ui::startAsOnlyCopy(runningCopy)) return 0;
    shellPictures::load();
    // The shipped pages are the only local pages the browsers open, and all they may read.
    ui::setLocalPagesFolder(paths::resolve(QStringLiteral("data\\网页")));

    auto form1 = std::make_unique<TForm1>(); // its FormCreate runs here
    runningCopy.setWindow(form1->widget());
    auto secondSplash = std::make_unique<TForm2>();
    auto notepad = std::make_unique<TForm18>();
    form1->notepad = notepad.get();
    auto avatarChooser = std::make_unique<TForm20>();
    auto favouriteEditor = std::make_unique<TForm21>(form1->widget());
    form1->favouriteEditor = favouriteEditor.get();

    // The window opens maximised, as its activation leaves it: its first frame is the final one.
    form1->widget()->setWindowState(Qt::WindowMaximized);
    form1->prepareShow();
    form1->waitForSplash(); // the window was built while the splash showed; it shows as the splash ends
    form1->show();
    window = form1.get();
    const int result = app.exec();
    notepad->saveOnExit();
    // Every file of ours is written and closed now (the window's close saved the rest). Where
    // the web engine ran, the windows leave the screen at once; then every page and the
    // engine's profile go in one step, and the profile's stores write what they hold (a site's
    // cookies and stored data) and close. After that no window takes down anything but memory:
    // the process ends, and the engine's helpers with it. The long way is left for a clipboard
    // to hand over and for stores that did not close in time.
    if (ui::webEngineLoaded()) ui::hideEveryWindow();
    if (ui::endWebEngine() && ui::windowsMayBeLeft()) {
        runningCopy.release();
        ui::endProcess(result);
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // After the application object nothing is left to write: the libraries' own teardown is
    // skipped.
    ui::endProcess(runVelmora(argc, argv));
}
