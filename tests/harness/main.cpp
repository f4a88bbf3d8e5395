#include "tests/harness/fakes.h"
#include "ui/services.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closing a window that ends the program asks the application to quit. The tests have no
// application loop to end, so the request would stay pending and every later dialog's loop in
// the same process would return at once. Each test ends by taking back such a request.
class PendingQuitCleared : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
        if (probe.exec() != -1) return; // no quit pending
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec(); // starts and ends with the pending request cleared
    }
};

} // namespace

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
    testing::UnitTest::GetInstance()->listeners().Append(new PendingQuitCleared);
    testing::AddGlobalTestEnvironment(new harness::FakeDesktopEnvironment);
    return RUN_ALL_TESTS();
}
