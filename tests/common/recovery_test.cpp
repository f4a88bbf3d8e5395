#include "common/files.h"
#include "common/recovery.h"
#include "tests/harness/fakes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QDateTime when(QDate(2026, 12, 12), QTime(15, 30));

TEST(RecoveredCopy, IsANewFileBesideItsOwnNamedWithTheTime)
{
    harness::WorkFolder wf;
    wf.write("save/tc1.rtf", "the file that could not be written");
    EXPECT_EQ(recovery::saveCopy("save\\tc1.rtf", "first", when), "save\\tc1 (recovered 2026-12-12 1530).rtf");
    EXPECT_EQ(recovery::saveCopy("save\\tc1.rtf", "second", when), "save\\tc1 (recovered 2026-12-12 1530 2).rtf");
    EXPECT_EQ(recovery::saveCopy("Tcini", "third", when), "Tcini (recovered 2026-12-12 1530)");
    EXPECT_EQ(wf.read("save/tc1 (recovered 2026-12-12 1530).rtf"), QByteArray("first"));
    EXPECT_EQ(wf.read("save/tc1 (recovered 2026-12-12 1530 2).rtf"), QByteArray("second"));
    EXPECT_EQ(wf.read("save/tc1.rtf"), QByteArray("the file that could not be written"));
}

TEST(RecoveredCopy, GoesToTheRecoveryFolderWhenItsFolderTakesNoFile)
{
    harness::WorkFolder wf;
    wf.write("save/tc1.rtf", "old");
    QFile::setPermissions(wf.file("save"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString where = recovery::saveCopy("save\\tc1.rtf", "typed", when);
    QFile::setPermissions(wf.file("save"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(where.startsWith(recovery::folder() + "/tc1 (recovered 2026-12-12 1530")) << where.toStdString();
    QFile copy(where);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("typed"));
    copy.remove();
}

} // namespace
