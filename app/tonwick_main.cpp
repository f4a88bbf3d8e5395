#include "assistant/tonwick_form.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/platform.h"
#include "ui/running_copy.h"
#include "ui/session_end.h"

#include <QApplication>
#include <QDir>
#include <QFont>

int main(int argc, char** argv)
{
    ui::useProgramFontConfiguration(QStringLiteral("tonwick-fonts.conf"));
    ui::PlatformArguments arguments(argc, argv); // an X display where the desktop also offers one
    QApplication app(arguments.argc(), arguments.argv());
    app.setApplicationName(QStringLiteral("Tonwick"));
    app.setQuitOnLastWindowClosed(false);
    ui::setupLook(app);
    QFont songti(QStringLiteral("宋体"));
    songti.setPixelSize(12);
    app.setFont(songti);
    ui::loadQtTranslations(app);
    ui::setApplicationTitle(QStringLiteral("Tonwick"));
    // One copy per working folder, held until its files are written; a second start only
    // brings the running window to the front.
    ui::RunningCopy runningCopy(QStringLiteral("Tonwick"), QDir::currentPath());
    // A logout or shutdown ends the program as a close of its window does. Before the window
    // is up nothing the user typed is open: the program ends at once (its lock given up first).
    ui::Form* window = nullptr;
    const ui::SessionEnd sessionEnd(ui::closeOrEnd(window, runningCopy));
    if (!ui::startAsOnlyCopy(runningCopy)) return 0;

    tonwick::TForm1 form;
    runningCopy.setWindow(form.widget());
    form.show();
    // The program ends when its window has closed (the window is hidden, never destroyed,
    // when its close completes).
    form.onHide = [] { QApplication::quit(); };
    window = &form;
    const int result = app.exec();
    // The window's close wrote every file; what is left to take down is memory, but for the
    // copies handed to the desktop's viewer.
    if (ui::windowsMayBeLeft()) {
        form.removeViewerCopies();
        runningCopy.release();
        ui::endProcess(result);
    }
    return result;
}
