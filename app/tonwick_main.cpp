#include "assistant/tonwick_form.h"
#include "ui/application.h"
#include "ui/control.h"

#include <QApplication>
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

    tonwick::TForm1 form;
    QuitWhenHidden quit;
    form.show();
    form.widget()->installEventFilter(&quit);
    return app.exec();
}
