// Re-running the import over the pinned package writes content/ and the imported rows again,
// byte for byte. Needs the unpacked package (tools/import/unpack.sh); skipped without it.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

class ImportReRun : public testing::TestWithParam<const char*> {};

TEST_P(ImportReRun, ReproducesTheCommittedFiles)
{
    const QString source = QStringLiteral(VELMORA_SOURCE);
    QString package = QProcessEnvironment::systemEnvironment().value(QStringLiteral("VELMORA_IMPORT"));
    if (package.isEmpty()) package = source + QStringLiteral("/build/import/simplified");
    if (!QFileInfo::exists(package + QStringLiteral("/.done")))
        GTEST_SKIP() << "the unpacked package is not there: run tools/import/unpack.sh, or set VELMORA_IMPORT";
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("python3"),
                 {source + QStringLiteral("/tools/import/") + GetParam(), QStringLiteral("--check"), package});
    ASSERT_TRUE(script.waitForFinished(300000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
}

// Each script that takes --check: the library texts and rows; the tune explanations; the
// couplet examples.
INSTANTIATE_TEST_SUITE_P(LibraryImport, ImportReRun,
                         testing::Values("library_appreciation.py", "tune_notes.py", "couplet_examples.py"));

// The shipped poems against the anthologies of the package: every difference is settled by a
// reviewed row (an erratum, a kept reading or form), none is left unresolved.
TEST(AnthologyCrossCheck, LeavesNoDifferenceUnresolved)
{
    const QString source = QStringLiteral(VELMORA_SOURCE);
    QString package = QProcessEnvironment::systemEnvironment().value(QStringLiteral("VELMORA_IMPORT"));
    if (package.isEmpty()) package = source + QStringLiteral("/build/import/simplified");
    if (!QFileInfo::exists(package + QStringLiteral("/.done")))
        GTEST_SKIP() << "the unpacked package is not there: run tools/import/unpack.sh, or set VELMORA_IMPORT";
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("python3"), {source + QStringLiteral("/tools/import/anthology_check.py"), package,
                                             source + QStringLiteral("/content")});
    ASSERT_TRUE(script.waitForFinished(300000));
    const QString out = QString::fromUtf8(script.readAll());
    EXPECT_EQ(script.exitCode(), 0) << out.toStdString();
    // Nothing listed before the count: no difference left without its row.
    EXPECT_TRUE(out.startsWith(QStringLiteral("0 differences unresolved\n"))) << out.toStdString();
}
