// The user's stores on disk: slot numbers, list-file bytes, files from other programs, and
// list edits that carry every work's slot files along with its title.
#include "tests/harness/fakes.h"
#include "common/codec.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/user_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using userlists::UserList;

namespace {

// Slot numbers are one-based and two digits wide: position p gives p+1, zero-padded, so 0 gives
// "01", 8 gives "09" and 98 gives "99". Negative positions and positions of 99 or more have no
// slot. That caps the slot-backed entries of a list at 99.
TEST(SlotNumber, OnlyPositionsZeroTo98OwnATwoDigitSlot)
{
    const struct {
        int position;
        std::optional<QString> slot;
    } cases[] = {{-1, std::nullopt}, {0, "01"}, {8, "09"}, {9, "10"}, {98, "99"}, {99, std::nullopt}, {250, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(userlists::slotNumber(c.position), c.slot);
    }
}

TEST(SlotNumber, SlotFilesOfBothStoresAreNamedByStoreFieldAndNumber)
{
    // Works slots lie under data\作品\<category>\<field folder>\NN.rtf, where field 0 is the title
    // folder and field 1 the content folder. Favourites have no category and three fields, and
    // their files end in .txt.
    EXPECT_EQ(UserList::works(1).slotFile(0, 0), QStringLiteral("data\\作品\\1\\标题\\01.rtf"));
    EXPECT_EQ(UserList::works(8).slotFile(1, 98), QStringLiteral("data\\作品\\8\\内容\\99.rtf"));
    // slotFile follows slotNumber, so position 99 gives an empty optional rather than a path with
    // a three-digit number. Callers that dereference it, as putWork does, must stay within 0..98.
    EXPECT_EQ(UserList::works(3).slotFile(1, 99), std::nullopt);
    EXPECT_EQ(UserList::favourites().slotFile(0, 0), QStringLiteral("data\\收藏\\标题\\01.txt"));
    EXPECT_EQ(UserList::favourites().slotFile(1, 9), QStringLiteral("data\\收藏\\例句\\10.txt"));
    EXPECT_EQ(UserList::favourites().slotFile(2, 98), QStringLiteral("data\\收藏\\格律\\99.txt"));
    EXPECT_EQ(UserList::works(5).listFile(), QStringLiteral("data\\作品\\zuopin5.dat"));
    EXPECT_EQ(UserList::favourites().listFile(), QStringLiteral("data\\收藏\\shoucang.dat"));
}

// listBytes puts CR LF after every title instead of between titles. So n titles give n line ends,
// and an empty list gives no bytes at all.
TEST(ListFileBytes, EveryTitleIsFollowedByCrLfInCodePage936)
{
    const struct {
        const char* what;
        QStringList titles;
        QByteArray bytes;
    } cases[] = {
        {"an empty list is zero bytes", {}, ""},
        {"one title", {"ab"}, "ab\r\n"},
        {"the last title ends with CR LF too", {"a", "b"}, "a\r\nb\r\n"},
        {"a blank title is an empty line", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"Chinese titles are GBK", {QStringLiteral("春晓")}, "\xb4\xba\xcf\xfe\r\n"},
        {"a character outside GBK is kept", {QStringLiteral("𠀀")}, cp936::encode(QStringLiteral("𠀀")) + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(files::listBytes(c.titles), c.bytes);
        // The reverse direction must give back the same titles. A final CR LF therefore adds no
        // empty last title, while a blank title in the middle survives as its own entry.
        EXPECT_EQ(files::splitLines(cp936::decode(c.bytes)), c.titles);
    }
    // The character outside GBK must not turn into a single question mark. Without this check, the
    // last case would also pass for an encoder that loses the character on both sides of the
    // comparison.
    EXPECT_NE(cp936::encode(QStringLiteral("𠀀")), QByteArray("?"));
}

// Each test gets a fresh WorkFolder. Every path is relative to it and read back through wf, so the
// checks see what lies on disk, not any list held in memory.
class StoreFiles : public harness::UiTest {
protected:
    harness::WorkFolder wf{QStringLiteral("shell")};

    // Writes the title (field 0) and content (field 1) slot files directly and leaves the list
    // file alone. The dereference needs a position from 0 to 98.
    void putWork(int category, int position, const QByteArray& title, const QByteArray& content)
    {
        wf.write(*UserList::works(category).slotFile(0, position), title);
        wf.write(*UserList::works(category).slotFile(1, position), content);
    }
    // Title and content of a slot as they lie on disk ("-" where a file is missing).
    QString work(int category, int position) const
    {
        QStringList out;
        for (int f = 0; f < 2; ++f) {
            const QString p = *UserList::works(category).slotFile(f, position);
            // A missing file reads as "-", while an existing empty file reads as an empty string.
            // This tells "-|-" (no slot) apart from "D|" (a new entry with empty content). Bytes
            // are taken as Latin-1, so only ASCII values compare meaningfully.
            out << (QFile::exists(wf.file(p)) ? QString::fromLatin1(wf.read(p)) : QStringLiteral("-"));
        }
        return out.join('|');
    }
};

// loadTitles must accept CR LF, LF alone and CR alone, and a last line with no line end, giving
// the same titles for each.
TEST_F(StoreFiles, ListFilesWrittenByOtherProgramsLoadWithEveryTitle)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList titles;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"a blank line inside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty file", "", {}},
        {"GBK titles", "\xb4\xba\xcf\xfe\r\n\xc7\xef\r\n", {QStringLiteral("春晓"), QStringLiteral("秋")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same list file of category 2, so no case depends on one before
        // it.
        wf.write(QStringLiteral("data\\作品\\zuopin2.dat"), c.bytes);
        EXPECT_EQ(UserList::works(2).loadTitles(), c.titles);
    }
}

// readSlot gives an empty optional for a position with no slot. It throws FileError if any field
// file cannot be opened, and otherwise returns every field in field order.
TEST_F(StoreFiles, ReadingASlotReadsEveryFieldOrFailsBeforeGivingAny)
{
    putWork(1, 0, "t", "c");
    const auto fields = UserList::works(1).readSlot(0);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(*fields, (QList<QByteArray>{"t", "c"}));
    EXPECT_FALSE(UserList::works(1).readSlot(99).has_value());

    // Only the title file of slot 02 exists. The read must throw, naming the content path, instead
    // of returning a list with one field.
    wf.write(*UserList::works(1).slotFile(0, 1), "title only");
    try {
        UserList::works(1).readSlot(1);
        ADD_FAILURE() << "a missing content file must fail";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file data\\作品\\1\\内容\\02.rtf"));
    }
}

// Staging writes beside each target. With the content folder gone, the content file cannot be
// staged, and the throw must leave the title target as it was. The entryList check shows that the
// title file staged first is not left behind either.
TEST_F(StoreFiles, AFailedStageChangesNoFile)
{
    putWork(4, 0, "old title", "old content");
    wf.write(QStringLiteral("data\\作品\\zuopin4.dat"), "old title\r\n");
    QDir(wf.file(QStringLiteral("data\\作品\\4\\内容"))).removeRecursively(); // the content folder is gone
    wf.write(QStringLiteral("data\\作品\\4\\标题\\01.rtf"), "old title");
    {
        // No commit is made. The batch leaves scope after the throw, and the checks below see what
        // that leaves on disk.
        userlists::StagedWrites batch(UserList::works(4).journalFile());
        EXPECT_THROW(UserList::works(4).stageSlot(batch, 0, {"new title", "new content"}), FileError);
    }
    EXPECT_EQ(wf.read(QStringLiteral("data\\作品\\4\\标题\\01.rtf")), "old title");
    EXPECT_EQ(QDir(wf.file(QStringLiteral("data\\作品\\4\\标题"))).entryList(QDir::Files), QStringList{"01.rtf"});
}

// Edits of the list as text, and where each work's files are afterwards.
TEST_F(StoreFiles, EveryWorkThatStaysKeepsItsOwnTitleAndContent)
{
    // The old titles are always A, B, C. A line that continues an old entry takes that entry's
    // slot files, so a title typed over in place keeps its old title file ("B|b"). A new line gets
    // a title file and an empty content file ("D|"). Slots past the new end are removed ("-|-").
    const struct {
        const char* what;
        QString newText;
        QStringList stored; // what stored 01.. hold afterwards
    } cases[] = {
        {"unchanged", "A\nB\nC\n", {"A|a", "B|b", "C|c"}},
        {"middle title deleted", "A\nC\n", {"A|a", "C|c", "-|-"}},
        {"first title deleted", "B\nC\n", {"B|b", "C|c", "-|-"}},
        {"last moved to the top", "C\nA\nB\n", {"C|c", "A|a", "B|b"}},
        {"a title changed in place", "A\nB2\nC\n", {"A|a", "B|b", "C|c"}},
        {"a new line at the end", "A\nB\nC\nD\n", {"A|a", "B|b", "C|c", "D|"}},
        {"a new line at the top", "N\nA\nB\nC\n", {"N|", "A|a", "B|b", "C|c"}},
        {"all removed", "", {"-|-", "-|-", "-|-"}},
        {"no final line end", "A\nB\nC", {"A|a", "B|b", "C|c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The three slots are written again for each case, so each edit starts from A, B, C in
        // slots 01 to 03.
        putWork(2, 0, "A", "a");
        putWork(2, 1, "B", "b");
        putWork(2, 2, "C", "c");
        userlists::StagedWrites batch(UserList::works(2).journalFile());
        UserList::works(2).stageEdit(batch, {"A", "B", "C"}, c.newText);
        batch.commit();
        QStringList stored;
        for (int p = 0; p < c.stored.size(); ++p) stored << work(2, p);
        EXPECT_EQ(stored, c.stored);
        // The list file is rewritten from the edited text with CR LF line ends, whether or not
        // that text had a final line end.
        EXPECT_EQ(wf.read(QStringLiteral("data\\作品\\zuopin2.dat")), files::crlfText(c.newText));
    }
}

TEST_F(StoreFiles, AnEditThatCannotBeStoredLeavesListAndSlotsAsTheyWere)
{
    putWork(3, 0, "A", "a");
    putWork(3, 1, "B", "b");
    wf.write(QStringLiteral("data\\作品\\zuopin3.dat"), "A\r\nB\r\n");
    // Leaving only owner-read permission makes writing the list file fail. The same edit would
    // also move B into slot 01, and that move must not happen either.
    QFile(wf.file(QStringLiteral("data\\作品\\zuopin3.dat"))).setPermissions(QFileDevice::ReadOwner);
    {
        userlists::StagedWrites batch(UserList::works(3).journalFile());
        EXPECT_THROW(UserList::works(3).stageEdit(batch, {"A", "B"}, "B\n"), FileError);
    }
    EXPECT_EQ(work(3, 0), "A|a");
    EXPECT_EQ(work(3, 1), "B|b");
    EXPECT_EQ(wf.read(QStringLiteral("data\\作品\\zuopin3.dat")), "A\r\nB\r\n");
}

TEST_F(StoreFiles, ClearingRemovesTheClearedEntriesSlotFilesOnly)
{
    putWork(5, 0, "A", "a");
    putWork(5, 1, "B", "b");
    putWork(5, 5, "stale", "stale"); // beyond the end of the list, out of use
    userlists::StagedWrites batch(UserList::works(5).journalFile());
    // Clearing goes by count: with a count of 2, slots 01 and 02 are removed and the list file is
    // emptied. Slot 06, beyond the list, is not touched.
    UserList::works(5).stageClear(batch, 2);
    batch.commit();
    EXPECT_EQ(work(5, 0), "-|-");
    EXPECT_EQ(work(5, 1), "-|-");
    EXPECT_EQ(work(5, 5), "stale|stale");
    EXPECT_EQ(wf.read(QStringLiteral("data\\作品\\zuopin5.dat")), "");
}

// A journal cut off while it was written (no end line): nothing of the change has moved, so
// the change is dropped with its staged files; every target stays.
TEST_F(StoreFiles, ATornJournalIsDroppedWithItsStagedFilesOnly)
{
    putWork(1, 0, "old title", "old content");
    wf.write("data\\作品\\zuopin1.dat", "old title\r\n");
    // A staged name is the target name with a ".velmora~" part and ".tmp" appended. It is written
    // with forward slashes, as journal lines are.
    const QString staged = QStringLiteral("data/作品/1/标题/01.rtf.velmora~aaaaaaaa.tmp");
    wf.write(staged, "new title");
    wf.write("data\\作品\\velmora.journal", "velmora journal 1\n"
                                              "rename\t" + staged.toUtf8() + "\tdata/作品/1/标题/01.rtf\n"
                                              "remove\tdata/作品/zuopin1.dat\n");
    // Dropping a journal that has no end line brings no message for the user. Its remove line is
    // not carried out either, since the list file keeps its bytes.
    EXPECT_EQ(userlists::recoverStores(), QStringList());
    EXPECT_EQ(work(1, 0), "old title|old content");
    EXPECT_EQ(wf.read("data\\作品\\zuopin1.dat"), "old title\r\n");
    EXPECT_FALSE(QFile::exists(wf.file(staged)));
    EXPECT_FALSE(QFile::exists(wf.file("data\\作品\\velmora.journal")));
}

// A journal is data from disk like any other (damaged, planted, copied with a synced folder):
// one with any line that names something other than the store's own files in its own folder
// is not carried out at all; it is set aside with its bytes and the user is told where.
TEST_F(StoreFiles, AJournalNamingAnythingButTheStoresOwnFilesIsSetAsideUntouched)
{
    // The file lies beside the work folder and is named after it, so it is outside everything the
    // store may touch.
    const QString outside = QDir(wf.path()).absoluteFilePath("../outside-" + QFileInfo(wf.path()).fileName() + ".txt");
    const struct {
        const char* what;
        QByteArray line;
    } cases[] = {
        {"a path that climbs out", "remove\tdata/作品/../../save/tc3.rtf\n"},
        {"an absolute path", "remove\t" + QFile::encodeName(outside) + "\n"},
        {"a state file moved out", "rename\ttem/01.dat\t../stolen.dat\n"},
        {"a file of the folder that is no file of the store", "remove\tdata/作品/notes.txt\n"},
        {"a file of the other store", "remove\tdata/收藏/标题/01.txt\n"},
        {"the user's file renamed over a slot", "rename\tdata/作品/1/内容/mine.rtf\tdata/作品/1/内容/01.rtf\n"},
        {"a staged name of another target", "rename\tdata/作品/1/标题/02.rtf.velmora~aaaaaaaa.tmp\tdata/作品/1/标题/01.rtf\n"},
        {"a slot reached through a link that leads out", "remove\tdata/作品/2/内容/01.rtf\n"},
        {"a line of no kind", "truncate\tdata/作品/zuopin1.dat\n"},
        {"a line cut short", "remove\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own WorkFolder, so a line that was wrongly carried out cannot change
        // the files a later case checks.
        harness::WorkFolder here(QStringLiteral("shell"));
        QFile out(outside);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("outside");
        out.close();
        here.write("data\\作品\\notes.txt", "notes");
        here.write("data\\作品\\1\\内容\\mine.rtf", "the user's");
        here.write("data\\作品\\1\\内容\\01.rtf", "content 1");
        here.write("data/作品/1/标题/02.rtf.velmora~aaaaaaaa.tmp", "staged");
        // The second category's content folder is a link to a folder outside the store.
        const QString away = QDir(wf.path()).absoluteFilePath("../away-" + QFileInfo(here.path()).fileName());
        // The away folder and its 01.rtf exist so that following the link below would reach a real
        // file outside the store.
        QDir().mkpath(away);
        QFile awayFile(away + "/01.rtf");
        ASSERT_TRUE(awayFile.open(QIODevice::WriteOnly));
        awayFile.write("away");
        awayFile.close();
        here.write("data\\收藏\\标题\\01.txt", "favourite");
        QDir(here.file("data\\作品\\2\\内容")).removeRecursively();
        QDir().mkpath(here.file("data\\作品\\2"));
        // The journal line for category 2 names a path that looks like a store path but resolves
        // through this link to outside. The check must therefore look at where a path really
        // leads, not only at its text.
        ASSERT_TRUE(QFile::link(away, here.file("data\\作品\\2\\内容")));
        // The journal is whole, with an end line. Only whether its one line is allowed decides if
        // it is carried out or set aside.
        const QByteArray journal = "velmora journal 1\n" + c.line + "end\n";
        here.write("data\\作品\\velmora.journal", journal);
        // Read before recovery so that any change to these files shows up below.
        const QByteArray save3 = here.read("save\\tc3.rtf"), state1 = here.read("tem\\01.dat");

        const QStringList messages = userlists::recoverStores();

        EXPECT_EQ(here.read("save\\tc3.rtf"), save3);
        EXPECT_EQ(here.read("tem\\01.dat"), state1);
        EXPECT_FALSE(QFile::exists(here.path() + "/../stolen.dat"));
        EXPECT_TRUE(QFile::exists(outside));
        EXPECT_EQ(here.read("data\\作品\\notes.txt"), "notes");
        EXPECT_EQ(here.read("data\\作品\\1\\内容\\mine.rtf"), "the user's");
        EXPECT_EQ(here.read("data\\作品\\1\\内容\\01.rtf"), "content 1");
        EXPECT_EQ(here.read("data\\收藏\\标题\\01.txt"), "favourite");
        EXPECT_TRUE(QFile::exists(away + "/01.rtf"));
        EXPECT_FALSE(QFile::exists(here.file("data\\作品\\velmora.journal")));
        // Setting aside keeps the journal's exact bytes under a new name in the same folder,
        // matching "velmora (set aside *).journal". The one message names that file by its
        // backslash path.
        const QStringList aside = QDir(here.file("data\\作品")).entryList({"velmora (set aside *).journal"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(here.read("data/作品/" + aside[0]), journal);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("data\\作品\\") + aside[0])) << messages[0].toStdString();
        QFile::remove(outside);
        QDir(away).removeRecursively();
    }
}

// A change that could not be finished (a rename the disk refused) keeps its journal; the next
// change of the store finishes it first, and while it cannot, stops with a message and never
// writes its own journal over it.
TEST_F(StoreFiles, AnUnfinishedChangeIsFinishedBeforeTheNextOrStopsIt)
{
    putWork(3, 0, "A", "a");
    wf.write("data\\作品\\zuopin3.dat", "A\r\n");
    const QString refusedTarget = paths::resolve(QStringLiteral("data\\作品\\3\\内容\\01.rtf"));
    struct Restore {
        // Clears the shared hook even when an ASSERT returns early, so later tests are not
        // refused.
        ~Restore() { files::changeHooks().refuse = nullptr; }
    } restore;
    files::changeHooks().refuse = [&](const QString& path) { return path == refusedTarget; };
    {
        userlists::StagedWrites batch(UserList::works(3).journalFile());
        UserList::works(3).stageSlot(batch, 0, {"A2", "a2"});
        // The title rename runs before the refused content rename, so the title is new and the
        // content old ("A2|a"). The journal stays for the rest.
        EXPECT_THROW(batch.commit(), FileError);
    }
    EXPECT_EQ(work(3, 0), "A2|a"); // half of it: the journal holds the rest
    const QByteArray journal = wf.read("data\\作品\\velmora.journal");
    ASSERT_TRUE(journal.contains("01.rtf.velmora~"));

    // The disk still refuses: the next change does not begin.
    try {
        // Starting a batch first finishes any journal the store holds. While the rename is still
        // refused, the constructor throws with the target's name and leaves the old journal byte
        // for byte.
        userlists::StagedWrites batch(UserList::works(3).journalFile());
        ADD_FAILURE() << "a change began over an unfinished one";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file data\\作品\\3\\内容\\01.rtf"));
    }
    EXPECT_EQ(wf.read("data\\作品\\velmora.journal"), journal);

    // Once it can, the next change finishes the first, then makes its own.
    files::changeHooks().refuse = nullptr;
    {
        userlists::StagedWrites batch(UserList::works(3).journalFile());
        // The constructor alone has finished the earlier change: the content is new before this
        // batch stages anything.
        EXPECT_EQ(work(3, 0), "A2|a2");
        UserList::works(3).stageList(batch, {"A2"});
        batch.commit();
    }
    EXPECT_EQ(work(3, 0), "A2|a2");
    EXPECT_EQ(wf.read("data\\作品\\zuopin3.dat"), "A2\r\n");
    EXPECT_FALSE(QFile::exists(wf.file("data\\作品\\velmora.journal")));
    // Only 01.rtf is left, so finishing the change also took its staged content file away.
    EXPECT_EQ(QDir(wf.file("data\\作品\\3\\内容")).entryList(QDir::Files), QStringList{"01.rtf"});
}

// A list whose last title ends in half a character still shows that title (with a replacement
// mark), and a later write of the list keeps its bytes.
TEST_F(StoreFiles, ALastTitleCutInACharacterIsShownAndKeptWhole)
{
    // The last title ends in half a character. It loads as "Beta" with a replacement mark. Writing
    // the loaded titles back keeps the original bytes instead of encoding the mark, and the added
    // title gets CR LF like the others.
    wf.write("data\\作品\\zuopin6.dat", "\xb4\xba\xcf\xfe\r\nBeta\xb0");
    const QStringList titles = UserList::works(6).loadTitles();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("春晓"), QStringLiteral("Beta\uFFFD")}));
    {
        userlists::StagedWrites batch(UserList::works(6).journalFile());
        UserList::works(6).stageList(batch, titles + QStringList{"Gamma"});
        batch.commit();
    }
    EXPECT_EQ(wf.read("data\\作品\\zuopin6.dat"), "\xb4\xba\xcf\xfe\r\nBeta\xb0\r\nGamma\r\n");
    wf.write("data\\作品\\zuopin6.dat", "One\r\n\xb0");
    // A last line made only of the half character still gives an entry, which holds just the
    // replacement mark.
    EXPECT_EQ(UserList::works(6).loadTitles(), (QStringList{"One", QStringLiteral("\uFFFD")}));
}

// A whole journal found at start is carried out, also where the run that wrote it had done
// part of it already.
TEST_F(StoreFiles, AWholeJournalIsFinishedAtStart)
{
    // The journal is whole, but its first rename was done before the stop: the staged title file
    // is gone and its target already holds "B". Recovery must carry out the rest without failing
    // on that step. It ends with slot 02 removed, the new list in place and the journal gone.
    putWork(1, 0, "A", "a");
    putWork(1, 1, "B", "b");
    wf.write("data\\作品\\zuopin1.dat", "A\r\nB\r\n");
    wf.write("data/作品/1/标题/01.rtf.velmora~bbbbbbbb.tmp", "B");
    wf.write("data/作品/1/内容/01.rtf.velmora~cccccccc.tmp", "b");
    wf.write("data/作品/zuopin1.dat.velmora~dddddddd.tmp", "B\r\n");
    wf.write("data\\作品\\velmora.journal", "velmora journal 1\n"
                                              "rename\tdata/作品/1/标题/01.rtf.velmora~bbbbbbbb.tmp\tdata/作品/1/标题/01.rtf\n"
                                              "rename\tdata/作品/1/内容/01.rtf.velmora~cccccccc.tmp\tdata/作品/1/内容/01.rtf\n"
                                              "rename\tdata/作品/zuopin1.dat.velmora~dddddddd.tmp\tdata/作品/zuopin1.dat\n"
                                              "remove\tdata/作品/1/标题/02.rtf\n"
                                              "remove\tdata/作品/1/内容/02.rtf\n"
                                              "end\n");
    wf.remove("data/作品/1/标题/01.rtf.velmora~bbbbbbbb.tmp"); // renamed before the stop
    wf.write("data/作品/1/标题/01.rtf", "B");
    userlists::recoverStores();
    EXPECT_EQ(work(1, 0), "B|b");
    EXPECT_EQ(work(1, 1), "-|-");
    EXPECT_EQ(wf.read("data\\作品\\zuopin1.dat"), "B\r\n");
    EXPECT_FALSE(QFile::exists(wf.file("data\\作品\\velmora.journal")));
}

// For each new line, followEntries gives the index of the old entry it continues, or -1. Equal
// titles pair up in order. Changed lines between kept ones take the old entries of that gap by
// position, so "a x d" gives x index 1 and drops c. With duplicates, the later "a" goes unpaired.
TEST(FollowEntries, LinesKeepTheEntryTheyContinue)
{
    const struct {
        const char* what;
        QStringList before, after;
        QList<int> origin;
    } cases[] = {
        {"same", {"a", "b"}, {"a", "b"}, {0, 1}},
        {"swap", {"a", "b"}, {"b", "a"}, {1, 0}},
        {"two titles changed between kept ones", {"a", "b", "c", "d"}, {"a", "x", "y", "d"}, {0, 1, 2, 3}},
        {"changed and one removed", {"a", "b", "c", "d"}, {"a", "x", "d"}, {0, 1, 3}},
        {"duplicates keep their order", {"a", "a", "b"}, {"a", "b"}, {0, 2}},
        {"a new line where nothing stood", {"a"}, {"a", "n"}, {0, -1}},
        {"everything new", {}, {"x"}, {-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(userlists::followEntries(c.before, c.after), c.origin);
    }
}

TEST(OneLineTitle, EveryLineBreakBecomesABlank)
{
    // CR LF becomes a single blank, not two, and a lone LF or CR becomes one blank each. A
    // trailing break leaves a trailing blank.
    EXPECT_EQ(userlists::oneLineTitle("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(userlists::oneLineTitle("end\n"), "end ");
}

} // namespace
