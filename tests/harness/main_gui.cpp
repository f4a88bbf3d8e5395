// The main of the tests that need documents and fonts but no window: no desktop fakes, no
// widgets.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // as the other test programs: a private runtime folder, and the programs' own fonts
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
        const QByteArray runtime = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(::getuid());
        ::mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    if (qgetenv("FONTCONFIG_FILE").isEmpty()) qputenv("FONTCONFIG_FILE", VELMORA_DIST "/fonts.conf");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
