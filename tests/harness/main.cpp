#include "tests/harness/fakes.h"
#include "ui/services.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Without a session (CI, ctest's discovery) Qt would pick a runtime folder and say so on
    // every run; a private one of the test user's keeps the listings clean.
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
        const QByteArray runtime = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(::getuid());
        ::mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // the programs' own font configuration, so the tests see the faces the programs show
    if (qgetenv("FONTCONFIG_FILE").isEmpty()) qputenv("FONTCONFIG_FILE", VELMORA_DIST "/fonts.conf");
    QApplication app(argc, argv);
    ui::setPrintPluginFolder(QStringLiteral(VELMORA_DIST)); // the built print plugin
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new harness::FakeDesktopEnvironment);
    return RUN_ALL_TESTS();
}
