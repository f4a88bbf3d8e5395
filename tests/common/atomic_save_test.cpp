#include "common/fileerror.h"
#include "common/files.h"
#include "common/inifile.h"
#include "tests/common/file_size_limit.h"
#include "tests/harness/fakes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QStringList folderEntries(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A disk that takes only `room` bytes of the new file: the save must fail as a whole, say so,
// and leave the old file as it was, with no temporary file behind.
struct FullDiskCase {
    const char* name;
    qsizetype oldSize;
    qsizetype newSize;
    rlim_t room;
    bool fits;
};

class SaveOnAFullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(SaveOnAFullDisk, KeepsTheOldFileWholeAndSaysTheWriteFailed)
{
    harness::WorkFolder wf;
    const FullDiskCase& c = GetParam();
    const QByteArray old(c.oldSize, 'o');
    const QByteArray typed(c.newSize, 'n');
    wf.write("save/tc1.rtf", old);

    QString message;
    {
        harness::FileSizeLimit disk(c.room);
        try {
            files::saveBytes("save\\tc1.rtf", typed);
        } catch (const FileError& e) {
            message = e.message();
        }
    }
    if (c.fits) {
        EXPECT_EQ(message, QString());
        EXPECT_EQ(wf.read("save/tc1.rtf"), typed);
    } else {
        EXPECT_EQ(message, QStringLiteral("Unable to write to save\\tc1.rtf"));
        EXPECT_EQ(wf.read("save/tc1.rtf"), old);
    }
    EXPECT_EQ(folderEntries(wf.file("save")), QStringList{"tc1.rtf"});
}

INSTANTIATE_TEST_SUITE_P(
    Room, SaveOnAFullDisk,
    testing::Values(FullDiskCase{"no_room_at_all", 9000, 12000, 0, false},
                    FullDiskCase{"four_kB_free_for_a_ten_kB_draft", 9000, 10000, 4096, false},
                    FullDiskCase{"eight_kB_free_for_a_sixteen_kB_draft", 16000, 16000, 8192, false},
                    FullDiskCase{"one_byte_short", 10, 4097, 4096, false},
                    FullDiskCase{"enough_room", 9000, 10000, 64 * 1024, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveOnAFullDisk, SettingsWriteKeepsTheOldFileAndSaysUnableToWrite)
{
    harness::WorkFolder wf;
    const QByteArray old = "[Temp]\r\ntemp1=" + QByteArray(6000, 'a') + "\r\n";
    wf.write("Tcini.ini", old);
    IniFile ini(wf.file("Tcini.ini"), QStringLiteral("Tcini.ini"));
    QString message;
    {
        harness::FileSizeLimit disk(4096);
        try {
            harness::writeKey(ini, "Temp", "temp2", "x");
        } catch (const FileError& e) {
            message = e.message();
        }
    }
    EXPECT_EQ(message, QStringLiteral("Unable to write to Tcini.ini"));
    EXPECT_EQ(wf.read("Tcini.ini"), old);
    EXPECT_EQ(folderEntries(wf.path()), QStringList{"Tcini.ini"});
}

// A save of a settings file whose untouched sections are written from the bytes read, cut off
// by the disk in those sections: the old file stays whole and the next read still has it.
TEST(SaveOnAFullDisk, SettingsWriteCutOffInItsUntouchedSectionsKeepsTheOldFile)
{
    harness::WorkFolder wf;
    QByteArray old = "[Temp]\r\ntemp1=a\r\n";
    for (int s = 0; old.size() < 64 * 1024; ++s) old += "[extra" + QByteArray::number(s) + "]\r\nkey=" + QByteArray(200, 'x') + "\r\n";
    wf.write("Tcini.ini", old);
    IniFile ini(wf.file("Tcini.ini"), QStringLiteral("Tcini.ini"));
    EXPECT_EQ(ini.readString("Temp", "temp1", QString()), QStringLiteral("a"));
    QString message;
    {
        harness::FileSizeLimit disk(32 * 1024);
        try {
            harness::writeKey(ini, "Temp", "temp1", "b");
        } catch (const FileError& e) {
            message = e.message();
        }
    }
    EXPECT_EQ(message, QStringLiteral("Unable to write to Tcini.ini"));
    EXPECT_EQ(wf.read("Tcini.ini"), old);
    EXPECT_EQ(folderEntries(wf.path()), QStringList{"Tcini.ini"});
    EXPECT_EQ(ini.readString("Temp", "temp1", QString()), QStringLiteral("a"));
    harness::writeKey(ini, "Temp", "temp1", "b");
    EXPECT_EQ(wf.read("Tcini.ini"), old.replace("temp1=a", "temp1=b"));
}

TEST(AtomicSave, KeepsTheOldFilesPermissions)
{
    harness::WorkFolder wf;
    wf.write("tem/13.dat", "old");
    QFile::setPermissions(wf.file("tem/13.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QFileDevice::Permissions before = QFile::permissions(wf.file("tem/13.dat"));
    files::saveBytes("tem\\13.dat", "new");
    EXPECT_EQ(wf.read("tem/13.dat"), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(wf.file("tem/13.dat")), before);
}

// What a save cut off at the wrong instant leaves goes at the next start; a file whose name
// merely looks like one of ours plus a suffix is the user's, or another program's, and stays.
TEST(SaveLeftovers, OnlyOurOwnTemporaryNamesAreRemoved)
{
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {"tc1.rtf.backup", false},
        {"TC2.RTF.backup", false},
        {"13.dat.backup", false},
        {"13.dat.2026v1", false},
        {"13.dat.a1B2c3", false}, // the old six-letter form: a user's name as much as ours
        {"13.dat.bak", false},
        {"13.dat.velmora~abcdefgh", false},      // no end mark
        {"13.dat.velmora~abc.tmp", false},       // random part too short
        {"13.dat.velmora~abcd-fgh.tmp", false},  // not letters and digits
        {"notes.velmora.tmp", false},
        {"01.rtf.staged", false}, // a user may hold a stranded text in it: never ours to drop
        {"13.dat", false},
        {".velmora~Ab12Cd9z.tmp", false}, // no name before the marker
        {"13.dat.velmora~Ab12Cd9z.tmp.tmp", false},
        {"13.dat.velmora~Ab12Cd9z.tmp", true},
        {"zuopin1.dat.velmora~00000000.tmp", true},
        {"velmora.journal.velmora~q1w2e3r4.tmp", true},
    };
    harness::WorkFolder wf;
    QStringList kept;
    for (const auto& c : cases) {
        wf.write(QStringLiteral("tem/") + c.name, "x");
        if (!c.ours) kept << c.name;
        EXPECT_EQ(files::isTemporaryName(c.name), c.ours) << c.name;
    }
    EXPECT_EQ(files::removeSaveLeftovers("tem"), 3);
    QStringList left = folderEntries(wf.file("tem"));
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
}

TEST(SaveLeftovers, EveryTemporaryNameIsOneTheTidyRecognises)
{
    for (int i = 0; i < 200; ++i) {
        const QString name = files::temporaryName(QStringLiteral("tem/13.dat"));
        ASSERT_TRUE(name.startsWith("tem/13.dat.velmora~")) << name.toStdString();
        ASSERT_TRUE(files::isTemporaryName(name.section('/', -1))) << name.toStdString();
    }
}

TEST(SaveLeftovers, ASaveStillRunningKeepsItsFile)
{
    harness::WorkFolder wf;
    const QString name = QStringLiteral("tem/13.dat.velmora~Ab12Cd9z.tmp");
    wf.write(name, "being written");
    const int fd = ::open(QFile::encodeName(wf.file(name)).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(files::removeSaveLeftovers("tem"), 0);
    ::close(fd);
    EXPECT_EQ(files::removeSaveLeftovers("tem"), 1);
}

TEST(SaveLeftovers, BothSpellingsOfAFolderAreTidied)
{
    harness::WorkFolder wf;
    for (const char* name : {"Tem/13.dat.velmora~Ab12Cd9z.tmp", "tem/14.dat.velmora~Ab12Cd9z.tmp", "tem/14.dat"}) {
        QDir().mkpath(wf.path() + '/' + QString::fromLatin1(name).section('/', 0, 0));
        QFile f(wf.path() + '/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_EQ(files::removeSaveLeftovers("TEM"), 2);
    EXPECT_EQ(folderEntries(wf.path() + "/Tem"), QStringList());
    EXPECT_EQ(folderEntries(wf.path() + "/tem"), QStringList{"14.dat"});
}

// A read that fails is an error, never the end of the file: what came before it is no whole file.
TEST(ReadErrors, AFailingReadIsNoEndOfFile)
{
    // Reading this file from its start fails with EIO: nothing is mapped at address 0.
    const int fd = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    QByteArray bytes(16, Qt::Uninitialized);
    EXPECT_FALSE(files::readToEnd(fd, bytes));
    ::close(fd);
    EXPECT_THROW(files::readBytes("/proc/self/mem"), FileError);

    harness::WorkFolder wf;
    wf.write("tem/13.dat", "whole");
    const int good = ::open(QFile::encodeName(wf.file("tem/13.dat")).constData(), O_RDONLY | O_CLOEXEC);
    QByteArray read(2, Qt::Uninitialized);
    EXPECT_TRUE(files::readToEnd(good, read));
    ::close(good);
    EXPECT_EQ(read, "whole");
}

} // namespace
