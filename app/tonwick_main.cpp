#include "ui/application.h"
#include "ui/control.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::setupLook(app);
    ui::setApplicationTitle(QStringLiteral("Tonwick"));
    return 0;
}
