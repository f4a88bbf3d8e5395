#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"
#include "tests/harness/fakes.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>
#include <functional>

namespace {

struct ResolveCase {
    const char* name;
    const char* programPath;
    const char* onDisk;
};

class Resolver : public testing::TestWithParam<ResolveCase> {};

TEST_P(Resolver, FindsTheFileWhateverTheAsciiCase)
{
    harness::WorkFolder wf;
    const ResolveCase& c = GetParam();
    wf.write(QString::fromUtf8(c.onDisk), "x");
    EXPECT_EQ(paths::resolve(QString::fromUtf8(c.programPath)), QString::fromUtf8(c.onDisk));
    EXPECT_EQ(files::readBytes(QString::fromUtf8(c.programPath)), QByteArray("x"));
}

INSTANTIATE_TEST_SUITE_P(Spellings, Resolver,
                         testing::Values(ResolveCase{"capital_folder_name", "Data\\常用词谱\\list.txt", "data/常用词谱/list.txt"},
                                         ResolveCase{"capital_state_folder", "Tem\\05.dat", "tem/05.dat"},
                                         ResolveCase{"same_letters", "tem\\05.dat", "tem/05.dat"},
                                         ResolveCase{"all_capitals", "DATA\\钦定词谱\\LIST2.TXT", "data/钦定词谱/list2.txt"},
                                         ResolveCase{"draft", "save\\tc1.rtf", "save/tc1.rtf"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Resolver, KeepsTheSpellingOfWhatDoesNotExistYet)
{
    harness::WorkFolder wf;
    wf.write("tem/01.dat", "x");
    EXPECT_EQ(paths::resolve("Tem\\新.dat"), QStringLiteral("tem/新.dat"));
    EXPECT_EQ(paths::resolve("Nowhere\\a.txt"), QStringLiteral("Nowhere/a.txt"));
}

// Dates a folder back by an hour, as the folders of an installed data tree are.
void settle(const QString& folder)
{
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

// A folder is listed once while it is unchanged; what is renamed, created or removed in it
// afterwards, by us or by another program, is found at the next look.
TEST(Resolver, SeesWhatChangesInAFolderItListedBefore)
{
    harness::WorkFolder wf;
    wf.write("data/List.TXT", "x");
    settle(wf.file("data"));
    settle(wf.path());
    EXPECT_EQ(paths::resolve("Data\\list.txt"), "data/List.TXT");
    EXPECT_EQ(paths::resolve("Data\\list.txt"), "data/List.TXT") << "the kept listing answers the same";

    const QString folder = wf.path() + QStringLiteral("/data/");
    ASSERT_TRUE(QFile::rename(folder + "List.TXT", folder + "LIST.txt"));
    EXPECT_EQ(paths::resolve("Data\\list.txt"), "data/LIST.txt");
    ASSERT_TRUE(QFile::remove(folder + "LIST.txt"));
    EXPECT_EQ(paths::resolve("Data\\list.txt"), "data/list.txt") << "gone: the spelling asked for";
    ASSERT_TRUE(QDir(wf.path()).mkdir("DATA")); // another spelling of the folder, beside the first
    QFile other(wf.path() + "/DATA/list.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("y");
    other.close();
    EXPECT_EQ(paths::resolve("Data\\list.txt"), "DATA/list.txt");
    EXPECT_EQ(files::readBytes("Data\\list.txt"), QByteArray("y"));
}

// The folder part of a path is resolved once and kept while the folders above it are the same:
// a folder there renamed, removed or given a second spelling is seen at the next look, though
// every time in the tree is dated back as a copy that keeps times would leave it.
TEST(Resolver, SeesAFolderChangedAboveAFolderItKept)
{
    struct Case {
        const char* what;
        std::function<void(QDir root)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"the top folder renamed to another case", [](QDir root) { ASSERT_TRUE(root.rename("data", "Data")); },
         "Data/常用词谱/例一/Doc.rtf"},
        {"a second spelling of the top folder beside it",
         [](QDir root) {
             ASSERT_TRUE(root.mkpath("DATA/常用词谱/例一"));
             QFile f(root.filePath("DATA/常用词谱/例一/doc.rtf"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "DATA/常用词谱/例一/doc.rtf"},
        {"the middle folder renamed away", [](QDir root) { ASSERT_TRUE(root.rename("data/常用词谱", "data/常用词谱.old")); },
         "data/常用词谱/例一/doc.rtf"},
        {"the folder itself removed",
         [](QDir root) { ASSERT_TRUE(QDir(root.filePath("data/常用词谱/例一")).removeRecursively()); },
         "data/常用词谱/例一/doc.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::WorkFolder wf;
        wf.write("data/常用词谱/例一/Doc.rtf", "x");
        const QDir root(wf.path());
        const QStringList folders{".", "data", "data/常用词谱", "data/常用词谱/例一", "DATA", "DATA/常用词谱", "Data"};
        const auto settleAll = [&] {
            for (const QString& f : folders)
                if (root.exists(f)) settle(root.filePath(f));
        };
        settleAll();
        EXPECT_EQ(paths::resolve("Data\\常用词谱\\例一\\doc.rtf"), "data/常用词谱/例一/Doc.rtf");
        EXPECT_EQ(paths::resolve("Data\\常用词谱\\例一\\doc.rtf"), "data/常用词谱/例一/Doc.rtf") << "the kept folder answers the same";
        c.change(root);
        settleAll();
        EXPECT_EQ(paths::resolve("Data\\常用词谱\\例一\\doc.rtf"), QString::fromUtf8(c.expected));
    }
    // Another working folder with the same names: nothing of the first is taken for it.
    harness::WorkFolder other;
    other.write("data/常用词谱/例一/DOC.RTF", "y");
    for (const char* f : {".", "data", "data/常用词谱", "data/常用词谱/例一"}) settle(QDir(other.path()).filePath(QString::fromUtf8(f)));
    EXPECT_EQ(paths::resolve("Data\\常用词谱\\例一\\doc.rtf"), "data/常用词谱/例一/DOC.RTF");
}

// Dates a file or folder to `when`, as a copy that keeps its times would leave it.
void dateTo(const QString& path, const timespec& when)
{
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Small files read often are kept while they are the same on disk. Each change here leaves
// the file's size and time as they were, and the folder's time too, as a copy that keeps
// times does: the next read still finds what is on disk now.
TEST(Files, AKeptFileIsReadAgainWhenTheFileOnDiskChanges)
{
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> change;
        QByteArray expected; // empty: the file cannot be opened
    };
    auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const Case cases[] = {
        {"replaced by a new file renamed over it",
         [&](const QString& folder) {
             writeFile(folder + "new.tmp", "new text");
             ASSERT_EQ(::rename(QFile::encodeName(folder + "new.tmp").constData(), QFile::encodeName(folder + "Doc.rtf").constData()), 0);
         },
         "new text"},
        {"written over in place", [&](const QString& folder) { writeFile(folder + "Doc.rtf", "new text"); }, "new text"},
        {"removed", [&](const QString& folder) { ASSERT_TRUE(QFile::remove(folder + "Doc.rtf")); }, QByteArray()},
        {"its name's case changed",
         [&](const QString& folder) {
             ASSERT_TRUE(QFile::rename(folder + "Doc.rtf", folder + "doc.RTF"));
             writeFile(folder + "doc.RTF", "new text");
         },
         "new text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::WorkFolder wf;
        wf.write("data/例一/Doc.rtf", "old text");
        timespec anHourAgo {};
        ::clock_gettime(CLOCK_REALTIME, &anHourAgo);
        anHourAgo.tv_sec -= 3600;
        const QString folder = wf.path() + QStringLiteral("/data/例一/");
        for (const QString& p : {folder + "Doc.rtf", folder, wf.path() + "/data", wf.path()}) dateTo(p, anHourAgo);
        EXPECT_EQ(files::readEach({"Data\\例一\\doc.rtf"}), QByteArrayList{"old text"});
        EXPECT_EQ(files::readBytes("Data\\例一\\doc.rtf"), "old text") << "the kept bytes answer the same";

        c.change(folder);
        for (const QString& p : {folder + "Doc.rtf", folder + "doc.RTF", folder})
            if (QFileInfo::exists(p)) dateTo(p, anHourAgo);
        if (c.expected.isEmpty()) {
            EXPECT_THROW(files::readEach({"Data\\例一\\doc.rtf"}), FileError);
        } else {
            EXPECT_EQ(files::readEach({"Data\\例一\\doc.rtf"}), QByteArrayList{c.expected});
        }
    }
}

TEST(Files, MissingFileRaisesCannotOpenWithTheProgramsPath)
{
    harness::WorkFolder wf;
    try {
        files::readBytes("Tem\\05.dat");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file Tem\\05.dat"));
    }
}

struct ListCase {
    const char* what;
    QByteArray bytes;
    QStringList entries;
};

class ListFileRead : public testing::TestWithParam<ListCase> {};

TEST_P(ListFileRead, SplitsAtEveryKindOfLineEnd)
{
    harness::WorkFolder wf;
    wf.write("data/list.dat", GetParam().bytes);
    EXPECT_EQ(files::readList("data\\list.dat"), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, ListFileRead,
    testing::Values(ListCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                    ListCase{"cr", "a\rb", {"a", "b"}},
                    ListCase{"lf", "a\nb\n", {"a", "b"}},
                    ListCase{"empty_line_between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                    ListCase{"no_final_line_end", "a\r\nb", {"a", "b"}},
                    ListCase{"empty_file", "", {}},
                    ListCase{"only_a_line_end", "\r\n", {""}},
                    ListCase{"gbk", QByteArray::fromHex("c6bdd8c60d0a"), {QStringLiteral("平仄")}},
                    // a last line cut in the middle of a character is still an entry
                    ListCase{"last_line_only_a_lead_byte", QByteArray::fromHex("c6bd0d0ab0"), {QStringLiteral("平"), QStringLiteral("\uFFFD")}},
                    ListCase{"last_line_ends_in_a_lead_byte", QByteArray::fromHex("610d0ac6bdb0"), {"a", QStringLiteral("平\uFFFD")}},
                    ListCase{"a_lead_byte_before_a_line_end", QByteArray::fromHex("c6bdb00d0a61"), {QStringLiteral("平\uFFFD"), "a"}},
                    ListCase{"last_line_ends_in_half_a_four_byte_character", QByteArray::fromHex("0d0a8130"), {"", QStringLiteral("\uFFFD0")}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ListFileWrite, FollowsEachEntryWithCrLf)
{
    harness::WorkFolder wf;
    wf.write("data/other", "");
    files::saveList("data\\a.dat", {QStringLiteral("平"), QString(), "b"});
    EXPECT_EQ(wf.read("data/a.dat"), QByteArray::fromHex("c6bd") + "\r\n\r\nb\r\n");
    files::saveList("data\\a.dat", {});
    EXPECT_EQ(wf.read("data/a.dat"), QByteArray());
    EXPECT_TRUE(QFile::exists(wf.file("data/a.dat")));
}

TEST(AtomicSave, AFailedSaveLeavesTheOldFileWhole)
{
    harness::WorkFolder wf;
    wf.write("tem/01.dat", "old content");
    QFile(wf.file("tem/01.dat")).setPermissions(QFileDevice::ReadOwner);
    try {
        files::saveBytes("tem\\01.dat", "new");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file tem\\01.dat"));
    }
    QFile(wf.file("tem/01.dat")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(wf.read("tem/01.dat"), QByteArray("old content"));
}

TEST(AtomicSave, AMissingFolderIsNotCreated)
{
    harness::WorkFolder wf;
    EXPECT_THROW(files::saveBytes("save\\tc1.rtf", "x"), FileError);
    EXPECT_FALSE(QFile::exists(wf.file("save")));
}

} // namespace

namespace {

// Two spellings of one folder or file side by side: whichever spelling reads and whichever
// writes, both reach the same file, so an edit made in one run is what the next run reads.
struct TwoSpellingsCase {
    const char* name;
    const char* readAs;
    const char* writtenAs;
    QStringList onDisk; // created in this order, each holding its own name
};

class TwoSpellings : public testing::TestWithParam<TwoSpellingsCase> {};

TEST_P(TwoSpellings, ReadAndWriteReachOneFile)
{
    harness::WorkFolder wf;
    const TwoSpellingsCase& c = GetParam();
    for (const QString& real : c.onDisk) {
        QDir().mkpath(wf.path() + '/' + QFileInfo(real).path());
        QFile f(wf.path() + '/' + real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(real.toUtf8());
    }
    const QString readAs = QString::fromUtf8(c.readAs), writtenAs = QString::fromUtf8(c.writtenAs);
    EXPECT_EQ(paths::resolve(readAs), paths::resolve(writtenAs));
    const QByteArray before = files::readBytes(readAs);
    files::saveBytes(writtenAs, "edited");
    EXPECT_EQ(files::readBytes(readAs), QByteArray("edited"));
    // the file read is the one replaced, never a second copy beside it
    EXPECT_EQ(QFile(wf.path() + '/' + QString::fromUtf8(before)).size(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, TwoSpellings,
    testing::Values(
        TwoSpellingsCase{"state_file_in_both", "Tem\\13.dat", "tem\\13.dat", {"tem/13.dat", "Tem/13.dat"}},
        TwoSpellingsCase{"state_file_in_both_made_the_other_way", "Tem\\13.dat", "tem\\13.dat", {"Tem/13.dat", "tem/13.dat"}},
        TwoSpellingsCase{"state_file_only_in_the_lower_case_folder", "Tem\\13.dat", "tem\\13.dat", {"Tem/12.dat", "tem/13.dat"}},
        TwoSpellingsCase{"state_file_only_in_the_upper_case_folder", "Tem\\13.dat", "tem\\13.dat", {"Tem/13.dat", "tem/12.dat"}},
        TwoSpellingsCase{"data_and_Data", "Data\\作品\\zuopin1.dat", "data\\作品\\zuopin1.dat",
                         {"data/作品/zuopin1.dat", "Data/作品/zuopin1.dat"}},
        TwoSpellingsCase{"settings_file", "Tcini.ini", "tcini.ini", {"tcini.ini", "Tcini.ini"}},
        TwoSpellingsCase{"file_name_only", "tem\\SHIWEN.dat", "tem\\shiwen.dat", {"tem/shiwen.dat", "tem/SHIWEN.dat"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TwoSpellings, ANewFileGoesWhereItIsReadFrom)
{
    harness::WorkFolder wf;
    QDir().mkpath(wf.path() + "/tem");
    QDir().mkpath(wf.path() + "/Tem");
    files::saveBytes("tem\\05.dat", "new");
    EXPECT_EQ(files::readBytes("Tem\\05.dat"), QByteArray("new"));
}

} // namespace
