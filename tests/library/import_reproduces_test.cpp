// Re-running the import over the pinned package writes content/ and the imported rows again,
// byte for byte. Needs the unpacked package (tools/import/unpack.sh); skipped without it.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <utility>

namespace {

// The unpacked package's simplified texts: VELMORA_IMPORT, or the default cache of unpack.sh.
QString unpackedPackage()
{
    const QString set = QProcessEnvironment::systemEnvironment().value(QStringLiteral("VELMORA_IMPORT"));
    return set.isEmpty() ? QStringLiteral(VELMORA_SOURCE "/build/import/simplified") : set;
}

// Runs one script of tools/import; its exit code and all it printed.
std::pair<int, QString> runImportScript(const QString& script, const QStringList& arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("python3"), QStringList{QStringLiteral(VELMORA_SOURCE "/tools/import/") + script} + arguments);
    if (!run.waitForFinished(300000)) return {-1, QStringLiteral("the script did not finish in five minutes")};
    return {run.exitCode(), QString::fromUtf8(run.readAll())};
}

#define SKIP_WITHOUT_THE_PACKAGE()                                                                              \
    if (!QFileInfo::exists(unpackedPackage() + QStringLiteral("/.done")))                                      \
    GTEST_SKIP() << "the unpacked package is not there: run tools/import/unpack.sh, or set VELMORA_IMPORT"

} // namespace

class ImportReRun : public testing::TestWithParam<const char*> {};

TEST_P(ImportReRun, ReproducesTheCommittedFiles)
{
    SKIP_WITHOUT_THE_PACKAGE();
    const auto [code, out] = runImportScript(QString::fromLatin1(GetParam()), {QStringLiteral("--check"), unpackedPackage()});
    EXPECT_EQ(code, 0) << out.toStdString();
}

// Each script that takes --check: the library texts and rows; the tune explanations; the
// couplet examples.
INSTANTIATE_TEST_SUITE_P(LibraryImport, ImportReRun,
                         testing::Values("library_appreciation.py", "tune_notes.py", "couplet_examples.py"));

// The shipped poems against the anthologies of the package: every difference is settled by a
// reviewed row (an erratum, a kept reading or form), none is left unresolved.
TEST(AnthologyCrossCheck, LeavesNoDifferenceUnresolved)
{
    SKIP_WITHOUT_THE_PACKAGE();
    const auto [code, out] =
        runImportScript(QStringLiteral("anthology_check.py"), {unpackedPackage(), QStringLiteral(VELMORA_SOURCE "/content")});
    EXPECT_EQ(code, 0) << out.toStdString();
    // Nothing listed before the count: no difference left without its row.
    EXPECT_TRUE(out.startsWith(QStringLiteral("0 differences unresolved\n"))) << out.toStdString();
}
