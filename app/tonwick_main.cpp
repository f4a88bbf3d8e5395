#include "assistant/tonwick_form.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/running_copy.h"

#include <QApplication>
#include <QDir>
#include <QEvent>

namespace {

// The program ends when its window has closed (the window is hidden, never destroyed,
// when its close completes).
class QuitWhenHidden : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous()) QApplication::quit(); // not on minimise
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    ui::useProgramFontConfiguration();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tonwick"));
    app.setQuitOnLastWindowClosed(false);
    ui::setupLook(app);
    ui::loadQtTranslations(app);
    ui::setApplicationTitle(QStringLiteral("Tonwick"));
    // One copy per working folder, held until its files are written; a second start only
    // brings the running window to the front.
    ui::RunningCopy runningCopy(QStringLiteral("Tonwick"), QDir::currentPath());
    if (!ui::startAsOnlyCopy(runningCopy)) return 0;

    tonwick::TForm1 form;
    runningCopy.setWindow(form.widget());
    QuitWhenHidden quit;
    form.show();
    form.widget()->installEventFilter(&quit);
    return app.exec();
}
