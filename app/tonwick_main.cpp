#include "assistant/tonwick_form.h"
#include "ui/application.h"
#include "ui/control.h"

#include <QApplication>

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
    form.show();
    // The program ends when its window has closed (the window is hidden, never destroyed,
    // when its close completes).
    form.onHide = [] { QApplication::quit(); };
    return app.exec();
}
