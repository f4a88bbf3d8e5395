#include "ui/application.h"
#include "ui/control.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::prepareWebEngine();
    QApplication app(argc, argv);
    ui::setupLook(app);
    ui::setApplicationTitle(QStringLiteral("Velmora"));
    return 0;
}
