#include "common/codec.h"
#include "common/fileerror.h"
#include "common/inifile.h"
#include "tests/harness/fakes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>
#include <type_traits>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace {

class Ini : public testing::Test {
protected:
    void setFile(const QByteArray& text) { wf.write("Tcini.ini", text); }
    QByteArray file() const { return wf.read("Tcini.ini"); }
    // The message of a write of one key to the file, named as the program names it.
    QString messageOfAWrite() const
    {
        try {
            harness::writeKey(IniFile(wf.file("Tcini.ini"), QStringLiteral("Tcini.ini")), "guide", "item", 4);
        } catch (const FileError& e) {
            return e.message();
        }
        return QString();
    }
    harness::WorkFolder wf;
    IniFile ini{wf.file("Tcini.ini")};
};

struct IntegerCase {
    const char* name;
    const char* stored;
    int def;
    int expected;
};

class IniInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(IniInteger, ReadsAsTheProfileFunctionsDo)
{
    harness::WorkFolder wf;
    wf.write("Tcini.ini", QByteArray("[Font]\r\nsize1=") + GetParam().stored + "\r\n");
    EXPECT_EQ(IniFile(wf.file("Tcini.ini")).readInteger("Font", "size1", GetParam().def), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, IniInteger,
                         testing::Values(IntegerCase{"decimal", "12", 11, 12},
                                         IntegerCase{"hexadecimal", "0x10", 11, 16},
                                         IntegerCase{"hexadecimal_capital_x", "0X1f", 11, 31},
                                         IntegerCase{"dollar_hexadecimal", "$10", 11, 16},
                                         IntegerCase{"trailing_letters_give_the_default", "12abc", 11, 11},
                                         IntegerCase{"blanks_around", " 7 ", 11, 7},
                                         IntegerCase{"negative", "-3", 11, -3},
                                         IntegerCase{"empty_gives_the_default", "", 11, 11},
                                         IntegerCase{"bare_0x_gives_the_default", "0x", 11, 11},
                                         IntegerCase{"word_gives_the_default", "yes", 1, 1},
                                         IntegerCase{"quoted", "\"5\"", 11, 5},
                                         IntegerCase{"bare_dollar_gives_the_default", "$", 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ini, BooleanIsAnyNonZeroNumberAndDefaultOnGarbage)
{
    setFile("[guide]\r\nvisible=0\r\nvisible1=2\r\nitem=yes\r\n");
    EXPECT_FALSE(ini.readBool("guide", "visible", true));
    EXPECT_TRUE(ini.readBool("guide", "visible1", false));
    EXPECT_TRUE(ini.readBool("guide", "item", true));
    EXPECT_FALSE(ini.readBool("guide", "item", false));
    EXPECT_TRUE(ini.readBool("guide", "missing", true));
}

TEST_F(Ini, StringsAreTrimmedAndLoseOnePairOfQuotes)
{
    setFile(cp936::encode(QStringLiteral(
        "[Temp]\r\ntemp1=  常用词谱-点绛唇  \r\ntemp2=\"quoted\"\r\ntext1='single'\r\ntext2=\"\"two\"\"\r\n")));
    EXPECT_EQ(ini.readString("Temp", "temp1", "d"), QStringLiteral("常用词谱-点绛唇"));
    EXPECT_EQ(ini.readString("Temp", "temp2", "d"), QStringLiteral("quoted"));
    EXPECT_EQ(ini.readString("Temp", "text1", "d"), QStringLiteral("single"));
    EXPECT_EQ(ini.readString("Temp", "text2", "d"), QStringLiteral("\"two\""));
    EXPECT_EQ(ini.readString("Temp", "none", "d"), QStringLiteral("d"));
}

TEST_F(Ini, SectionsAndKeysMatchWithoutRegardToCase)
{
    IniStep edit = ini.edit();
    edit.writeString("Temp", "check4", "1");
    edit.writeString("temp", "Visible2", "0");
    edit.writeString("TEMP", "CHECK4", "0");
    edit.commit();
    // the key keeps the letters of the write that created it, like the section header
    EXPECT_EQ(file(), QByteArray("[Temp]\r\ncheck4=0\r\nVisible2=0\r\n"));
    EXPECT_FALSE(ini.readBool("tEmP", "visible2", true));
}

TEST_F(Ini, MissingFileIsCreatedByTheFirstWriteAndReadsAsDefaults)
{
    EXPECT_EQ(ini.readInteger("Temp", "item26", 144), 144);
    EXPECT_FALSE(QFile::exists(wf.file("Tcini.ini")));
    harness::writeKey(ini, "Temp", "item26", 200);
    EXPECT_EQ(file(), QByteArray("[Temp]\r\nitem26=200\r\n"));
}

TEST_F(Ini, AKeyIsAppendedAtTheEndOfItsSectionAndASectionAtTheEnd)
{
    setFile("[guide]\r\nitem=3\r\n\r\n[Font]\r\nsize1=12\r\n");
    IniStep edit = ini.edit();
    edit.writeInteger("guide", "visible", 1);
    edit.writeString("weizhi", "heigh", "308");
    edit.writeInteger("Font", "size1", 13);
    edit.commit();
    EXPECT_EQ(file(), QByteArray("[guide]\r\nitem=3\r\nvisible=1\r\n\r\n[Font]\r\nsize1=13\r\n[weizhi]\r\nheigh=308\r\n"));
}

TEST_F(Ini, AMultiLineValueWritesOnlyItsFirstLineSoItCannotAddKeys)
{
    harness::writeKey(ini, "Temp", "temp2", "title\r\ncheck4=0\r\n[guide]\r\nvisible=0");
    EXPECT_EQ(ini.readString("Temp", "temp2", ""), QStringLiteral("title"));
    EXPECT_TRUE(ini.readBool("Temp", "check4", true));
    EXPECT_TRUE(ini.readBool("guide", "visible", true));
}

TEST_F(Ini, FileIsCodePage936)
{
    harness::writeKey(ini, "ziliao", "ziliao2", QStringLiteral("诗人"));
    EXPECT_EQ(file(), QByteArray("[ziliao]\r\nziliao2=") + cp936::encode(QStringLiteral("诗人")) + "\r\n");
    EXPECT_EQ(ini.readString("ziliao", "ziliao2", ""), QStringLiteral("诗人"));
}

TEST_F(Ini, AnUnwritableFileRaisesUnableToWrite)
{
    IniFile bad(wf.file("missing-folder/Tcini.ini"), QStringLiteral("missing-folder/Tcini.ini"));
    try {
        harness::writeKey(bad, "Temp", "check4", true);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to missing-folder/Tcini.ini"));
    }
}

TEST_F(Ini, TheFirstOfTwoSectionsOfOneNameIsTheSection)
{
    setFile("[Temp]\r\ncheck4=1\r\n[guide]\r\nitem=2\r\n[temp]\r\ncheck4=0\r\ncheck5=1\r\n");
    EXPECT_TRUE(ini.readBool("Temp", "check4", false));
    EXPECT_FALSE(ini.readBool("Temp", "check5", false)); // only in the second: not there
    harness::writeKey(ini, "Temp", "check5", true);
    EXPECT_EQ(file(), QByteArray("[Temp]\r\ncheck4=1\r\ncheck5=1\r\n[guide]\r\nitem=2\r\n[temp]\r\ncheck4=0\r\ncheck5=1\r\n"));
}

// A settings file the user made read-only is refused like every other file, also for a user
// (root) whom the system would let replace it.
TEST_F(Ini, AReadOnlyFileIsRefusedAndKeepsItsBytes)
{
    setFile("[guide]\r\nitem=3\r\n");
    ASSERT_TRUE(QFile::setPermissions(wf.file("Tcini.ini"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(messageOfAWrite(), QStringLiteral("Unable to write to Tcini.ini"));
    QFile::setPermissions(wf.file("Tcini.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(file(), QByteArray("[guide]\r\nitem=3\r\n"));
}

// Within a step the reads see the file as the step found it and the writes reach the file
// together at commit; a step that ends without commit leaves the file as it was.
TEST_F(Ini, AStepWritesItsKeysTogetherOnlyAtCommit)
{
    setFile("[guide]\r\nitem=3\r\n");
    {
        IniStep step = ini.edit();
        step.writeInteger("guide", "item", 5);
        step.writeBool("Temp", "check4", true);
        EXPECT_EQ(ini.readInteger("guide", "item", 0), 5);
        EXPECT_EQ(file(), QByteArray("[guide]\r\nitem=3\r\n"));
        step.commit();
        EXPECT_EQ(file(), QByteArray("[guide]\r\nitem=5\r\n[Temp]\r\ncheck4=1\r\n"));
    }
    {
        IniStep step = ini.edit();
        step.writeInteger("guide", "item", 7);
    }
    EXPECT_EQ(ini.readInteger("guide", "item", 0), 5);
}

// The second of two same-named keys is never the key; a key added in a step is read back
// from the step and lands after the section's last line, before its blank lines.
TEST_F(Ini, InAStepTheFirstOfTwoKeysIsTheKeyAndANewKeyGoesBeforeTheBlankLines)
{
    setFile("[Temp]\r\ncheck4=1\r\ncheck4=0\r\n\r\n[guide]\r\nitem=2\r\n");
    EXPECT_TRUE(ini.readBool("Temp", "check4", false));
    IniStep edit = ini.edit();
    edit.writeBool("Temp", "check5", true);
    edit.writeBool("temp", "CHECK4", false);
    EXPECT_TRUE(ini.readBool("Temp", "check5", false));
    EXPECT_FALSE(ini.readBool("Temp", "check4", true));
    EXPECT_EQ(ini.readInteger("guide", "item", 0), 2);
    edit.commit();
    EXPECT_EQ(file(), QByteArray("[Temp]\r\ncheck4=0\r\ncheck4=0\r\ncheck5=1\r\n\r\n[guide]\r\nitem=2\r\n"));
}

// A step whose writes leave every key as it was does not touch the file (the same file, not a
// rewritten copy); a step that changes one key rewrites the file with every line ended by
// CR LF, the sections it did not touch with their lines as they were.
TEST_F(Ini, AStepThatChangesNothingLeavesTheFileAndAChangeKeepsTheOtherSections)
{
    const QByteArray before = "; kept\n[guide]\r\nitem=3\r\n[other]\nname=\xcb\xce\xcc\xe5\r[Temp]\r\ncheck4=1";
    setFile(before);
    const auto inode = [&] { return QFileInfo(wf.file("Tcini.ini")).fileTime(QFileDevice::FileMetadataChangeTime); };
    const QDateTime changedAt = inode();
    {
        IniStep same = ini.edit();
        same.writeInteger("GUIDE", "item", 3);
        same.writeBool("Temp", "check4", true);
        same.commit();
    }
    EXPECT_EQ(file(), before);
    EXPECT_EQ(inode(), changedAt) << "the file was not replaced";
    {
        IniStep one = ini.edit();
        one.writeInteger("Temp", "check4", 0);
        one.commit();
    }
    EXPECT_EQ(file(), QByteArray("; kept\r\n[guide]\r\nitem=3\r\n[other]\r\nname=\xcb\xce\xcc\xe5\r\n[Temp]\r\ncheck4=0\r\n"));
    EXPECT_EQ(ini.readString("other", "name", QString()), QStringLiteral("宋体"));
}

// Bytes that are no code page 936 text (a lone lead byte, an unassigned one) in a section no
// step touched go back as they were, also when the file's line ends are put right around them.
TEST_F(Ini, BytesThatAreNoTextAreKeptInTheSectionsAStepDidNotTouch)
{
    setFile("[guide]\nitem=3\n[blob]\ndata=\xff\xfe\x80\x81\n[Temp]\ncheck4=1\n");
    harness::writeKey(ini, "Temp", "check4", 0);
    EXPECT_EQ(file(), QByteArray("[guide]\r\nitem=3\r\n[blob]\r\ndata=\xff\xfe\x80\x81\r\n[Temp]\r\ncheck4=0\r\n"));
}

// A file with NUL bytes (UTF-16, binary) is read as best it can be and never rewritten: the
// write fails as for a read-only file, and the file keeps every byte.
TEST_F(Ini, AFileWithNulBytesIsReadButNeverRewritten)
{
    const QByteArray utf16("[\0g\0u\0i\0d\0e\0]\0\r\0\n\0i\0t\0e\0m\0=\0\x33\0\r\0\n\0", 34);
    setFile(utf16);
    EXPECT_EQ(ini.readInteger("guide", "item", 7), 7);
    EXPECT_EQ(messageOfAWrite(), QStringLiteral("Unable to write to Tcini.ini"));
    EXPECT_EQ(file(), utf16);
}

} // namespace

namespace {

TEST(IniSpelling, TwoSpellingsOfTheFileNameAreOneFile)
{
    harness::WorkFolder wf;
    IniFile notepad(wf.file("tcini.ini"));
    IniFile main(wf.file("Tcini.ini"));
    harness::writeKey(notepad, "weizhi", "top", 20); // creates the file under the notepad's spelling
    harness::writeKey(main, "guide", "visible", false);
    EXPECT_EQ(QDir(wf.path()).entryList(QDir::Files), QStringList({"tcini.ini"}));
    EXPECT_EQ(main.readInteger("weizhi", "top", 0), 20);
    EXPECT_FALSE(notepad.readBool("guide", "visible", true));
}

// The windows of one run share what was read of the settings file. A file the last run left
// (dated back) is read once; each change made on disk since then, however it was made, is
// seen by the next read of any window. A change that keeps the file's size and time and
// identity is seen too when the file had been written just before it was read.
struct DiskChange {
    const char* name;
    bool writtenJustBefore; // the file was written a moment before it was read (else hours back)
    bool renamedOver;       // the change is a new file renamed over the old (another identity)
    const char* after;      // the file's new text
    int expected;
    bool sameTime;          // the change gives the file back the time it had when it was read
};

class IniSharedRead : public testing::TestWithParam<DiskChange> {
protected:
    timespec modified() const
    {
        struct stat st {};
        ::stat(QFile::encodeName(wf.file("Tcini.ini")).constData(), &st);
        return st.st_mtim;
    }
    void setModified(timespec when) const
    {
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(wf.file("Tcini.ini")).constData(), times, 0), 0);
    }
    void setHoursBack(int hours) const
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        now.tv_sec -= 3600 * hours;
        setModified(now);
    }
    harness::WorkFolder wf;
};

TEST_P(IniSharedRead, AChangeOnDiskBetweenTwoReadsIsSeen)
{
    const DiskChange& c = GetParam();
    wf.write("Tcini.ini", "[guide]\r\nitem=1\r\n");
    if (!c.writtenJustBefore) setHoursBack(2);
    const timespec whenRead = modified();
    IniFile main(wf.file("Tcini.ini"));
    EXPECT_EQ(main.readInteger("guide", "item", 0), 1);
    {
        const IniStep restore(main);
        EXPECT_EQ(main.readInteger("guide", "item", 0), 1);
    }

    if (c.renamedOver) {
        wf.write("Tcini.ini.new", c.after);
        ASSERT_EQ(::rename(QFile::encodeName(wf.file("Tcini.ini.new")).constData(), QFile::encodeName(wf.file("Tcini.ini")).constData()), 0);
    } else {
        wf.write("Tcini.ini", c.after); // in place
    }
    if (c.sameTime) setModified(whenRead);
    else setHoursBack(1);

    IniFile notepad(wf.file("tcini.ini"));
    EXPECT_EQ(notepad.readInteger("guide", "item", 0), c.expected);
    EXPECT_EQ(main.readInteger("guide", "item", 0), c.expected);
    const IniStep exit(main);
    EXPECT_EQ(main.readInteger("guide", "item", 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, IniSharedRead,
    testing::Values(DiskChange{"in_place_same_size_later_time", false, false, "[guide]\r\nitem=2\r\n", 2, false},
                    DiskChange{"in_place_other_size_same_time", false, false, "[guide]\r\nitem=10\r\n", 10, true},
                    DiskChange{"renamed_over_same_size_same_time", false, true, "[guide]\r\nitem=3\r\n", 3, true},
                    DiskChange{"in_place_same_size_same_time_after_a_fresh_write", true, false, "[guide]\r\nitem=4\r\n", 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A window that starts after another wrote sees what it wrote, whichever spelling of the
// file's name it holds, also when the file was last changed an hour back; and the first sees
// the second's writes in turn.
TEST(IniShared, EachWindowSeesWhatTheOthersWrote)
{
    harness::WorkFolder wf;
    wf.write("Tcini.ini", "[guide]\r\nvisible=1\r\n[weizhi]\r\ntop=20\r\n");
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(wf.file("Tcini.ini")).constData(), times, 0), 0);

    IniFile main(wf.file("Tcini.ini"));
    IniFile notepad(wf.file("tcini.ini"));
    {
        const IniStep restore(main);
        EXPECT_TRUE(main.readBool("guide", "visible", false));
    }
    EXPECT_EQ(notepad.readInteger("weizhi", "top", 0), 20);
    harness::writeKey(main, "guide", "visible", false);
    EXPECT_FALSE(notepad.readBool("guide", "visible", true));
    {
        IniStep edit = notepad.edit();
        edit.writeInteger("weizhi", "top", 44);
        EXPECT_EQ(main.readInteger("weizhi", "top", 0), 20) << "a step's writes are its own until it commits";
        edit.commit();
    }
    EXPECT_EQ(main.readInteger("weizhi", "top", 0), 44);
    EXPECT_FALSE(IniFile(wf.file("Tcini.ini")).readBool("guide", "visible", true));
    EXPECT_EQ(wf.read("Tcini.ini"), QByteArray("[guide]\r\nvisible=0\r\n[weizhi]\r\ntop=44\r\n"));
}

// At start-up a settings file that cannot be read as one goes aside with its bytes, so the
// window starts from the defaults and its exit writes a fresh file; a readable or missing file
// stays where it is.
TEST(IniSetAside, OnlyAFileThatCannotBeReadGoesAside)
{
    const struct {
        const char* what;
        std::function<void(const harness::WorkFolder&)> make;
        bool setAside;
    } cases[] = {
        {"missing", [](const harness::WorkFolder&) {}, false},
        {"a settings file", [](const harness::WorkFolder& wf) { wf.write("Tcini.ini", "[Temp]\r\nitem26=7\r\n"); }, false},
        {"not even one line", [](const harness::WorkFolder& wf) { wf.write("Tcini.ini", ""); }, false},
        {"binary bytes", [](const harness::WorkFolder& wf) { wf.write("Tcini.ini", QByteArray("[Temp]\x00\x01", 8)); }, true},
        {"a read error", [](const harness::WorkFolder& wf) { QFile::link("/proc/self/mem", wf.path() + "/Tcini.ini"); }, true},
        {"a folder", [](const harness::WorkFolder& wf) { QDir(wf.path()).mkdir("Tcini.ini"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness::WorkFolder wf;
        c.make(wf);
        IniFile ini(wf.path() + "/Tcini.ini", QStringLiteral("Tcini.ini"));
        const std::optional<QString> message = ini.setAsideIfUnreadable();
        const QStringList aside = QDir(wf.path()).entryList({"Tcini (set aside *).ini"}, QDir::AllEntries | QDir::System);
        EXPECT_EQ(message.has_value(), c.setAside);
        EXPECT_EQ(aside.size(), c.setAside ? 1 : 0);
        if (!c.setAside) continue;
        EXPECT_EQ(*message, QStringLiteral("设置文件 Tcini.ini 无法读取，已改名为 %1 保留。这次用默认设置，退出时写一个新的设置文件。").arg(aside.value(0)));
        EXPECT_EQ(ini.readInteger("Temp", "item26", 5), 5);
        harness::writeKey(ini, "Temp", "item26", 9);
        EXPECT_EQ(wf.read("Tcini.ini"), "[Temp]\r\nitem26=9\r\n");
        EXPECT_FALSE(ini.setAsideIfUnreadable().has_value());
    }
}

// A settings file whose read fails part-way is never written back from what was read.
TEST(IniSetAside, AFileWithAReadErrorIsNeverWrittenBack)
{
    harness::WorkFolder wf;
    ASSERT_TRUE(QFile::link("/proc/self/mem", wf.path() + "/Tcini.ini"));
    IniFile ini(wf.path() + "/Tcini.ini", QStringLiteral("Tcini.ini"));
    EXPECT_EQ(ini.readInteger("Temp", "item26", 5), 5);
    try {
        harness::writeKey(ini, "Temp", "item26", 9);
        ADD_FAILURE() << "written";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to Tcini.ini"));
    }
    EXPECT_TRUE(QFileInfo(wf.path() + "/Tcini.ini").isSymLink());
}

static_assert(!std::is_copy_constructible_v<IniFile> && !std::is_copy_assignable_v<IniFile>);

} // namespace
