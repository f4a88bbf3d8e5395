// The files start-up reads and exit writes when some of them are missing, unreadable or
// read-only: start-up goes on, nothing is written over what could not be read, and text
// the user typed always lands somewhere the message names.
#include "assistant/recovered_copy.h"
#include "tests/assistant/support.h"
#include "tests/common/file_size_limit.h"

#include "ui/rtf/rtf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

using namespace tonwick;
using assistant_test::TonwickTest;

namespace {

// The four books in the order every index in this file follows: pane i, list i and kViewTexts[i]
// all belong to kBooks[i], so index 1 is the verse book and index 2 the Ci book.
constexpr Book kBooks[] = {Book::Couplets, Book::Verse, Book::Ci, Book::Qu};
// What each fixture view file holds, in kBooks order; a restored pane must show exactly this text
// once trimmed.
const QString kViewTexts[] = {"联谱视图：上回留下的文字", "诗谱视图：上回留下的文字", "词谱视图：上回留下的文字",
                              "曲谱视图：上回留下的文字"};

// Compares saved view files by the text a user would read rather than by their RTF bytes, so two
// writes of the same text match even if their markup differs.
QString rtfText(const QByteArray& bytes)
{
    QTextDocument doc;
    rtf::read(bytes, doc);
    // Trimmed in the same way TonwickTest::shown trims a pane, so both sides of each comparison
    // are cut alike.
    return doc.toPlainText().trimmed();
}

// Files in the folder `realFolder` whose names start with `prefix`.
QStringList filesStartingWith(const QString& realFolder, const QString& prefix)
{
    // Only regular files are listed, so a folder put in place of a view file is never counted as a
    // recovered copy; the wildcard takes anything after the prefix.
    return QDir(realFolder).entryList({prefix + QStringLiteral("*")}, QDir::Files);
}

} // namespace

TEST_F(TonwickTest, StartUpReportsWhatItCouldNotReadAndRestoresEverythingElse)
{
    // emptyPane is -2 when every pane stays empty and otherwise the kBooks index of the one empty
    // pane; emptyList is the kBooks index of the list left with no items.
    struct Case {
        const char* name;
        std::function<void(const harness::WorkFolder&)> spoil;
        QString message;
        int emptyPane;  // -1: every pane restored
        int emptyList;  // -1: every list filled
    };
    // Several failures in one start come as a single message with one line per file, joined by a
    // newline, in the order shiwen, shiwen1, shiwen2, shiwen3.
    const Case cases[] = {
        {"one view file missing", [](const harness::WorkFolder& w) { w.remove("tem\\shiwen1.dat"); },
         "Cannot open file tem\\shiwen1.dat.", 1, -1},
        {"a view file that cannot be read",
         [](const harness::WorkFolder& w) {
             // A folder under the view file's name: the path exists but cannot be opened as a
             // file, so a read failure is tested apart from a missing file.
             w.remove("tem\\shiwen2.dat");
             QDir().mkpath(w.file("tem\\shiwen2.dat"));
         },
         "Cannot open file tem\\shiwen2.dat.", 2, -1},
        {"the folder tem missing", [](const harness::WorkFolder& w) { QDir(w.file("tem")).removeRecursively(); },
         "Cannot open file tem\\shiwen.dat.\nCannot open file tem\\shiwen1.dat.\n"
         "Cannot open file tem\\shiwen2.dat.\nCannot open file tem\\shiwen3.dat.",
         -2, -1},
        {"a catalogue missing", [](const harness::WorkFolder& w) { w.remove("data\\常用词谱\\list.txt"); },
         "Cannot open file data\\常用词谱\\list.txt.", -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own fresh copy of the fixture, and the fakes are installed again so
        // that messages() holds only this case's message.
        harness::WorkFolder folder(QStringLiteral("assistant"));
        harness::installFakes();
        {
            // The block ends the IniFile's life before TForm1 reads the same path.
            IniFile s(folder.path() + "/shiwen.ini");
            harness::writeKey(s, "位置", "left", 300);
            harness::writeKey(s, "位置", "top", 40);
            harness::writeKey(s, "位置", "list1", 2);
            harness::writeKey(s, "效果", "check1", "1");
        }
        c.spoil(folder);
        auto form = std::make_unique<TForm1>(folder.path() + "/shiwen.ini");
        // The list must have exactly one entry, even when four files failed.
        EXPECT_EQ(messages().texts(), QStringList{c.message}); // one message for all of it
        for (int i = 0; i < 4; ++i) {
            // -2 matches every i, since i never goes below zero.
            const bool empty = c.emptyPane == -2 || c.emptyPane == i;
            EXPECT_EQ(TonwickTest::shown(form->pane(kBooks[i])), empty ? QString() : kViewTexts[i]) << i;
            // Each fixture catalogue has three lines; a missing catalogue leaves only its own list
            // empty.
            EXPECT_EQ(form->combo(kBooks[i])->count(), c.emptyList == i ? 0 : 3) << i;
        }
        // The settings were read and the window is on top where it was left.
        EXPECT_TRUE(form->widget()->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(form->widget()->pos(), QPoint(300, 40));
        EXPECT_EQ(form->opacity(), 180);
        // list1, stored as 2, comes back as c2's index however many files failed.
        EXPECT_EQ(form->c2->itemIndex(), 2);
    }
}

TEST_F(TonwickTest, ExitMakesAMissingViewFileAndLeavesAnUnreadableOneAlone)
{
    struct Case {
        const char* name;
        // The four cases cross missing or unreadable with typed into or not.
        bool unreadable; // otherwise missing
        bool typed;
    };
    const Case cases[] = {
        {"missing, untouched", false, false},
        {"missing, typed into", false, true},
        {"unreadable, untouched", true, false},
        {"unreadable, typed into", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::WorkFolder folder(QStringLiteral("assistant"));
        harness::installFakes();
        const QString ini = folder.path() + "/shiwen.ini";
        // The fixture's shiwen1.dat is always removed first; the unreadable cases then make a
        // folder in its place.
        folder.remove("tem\\shiwen1.dat");
        if (c.unreadable) QDir().mkpath(folder.file("tem\\shiwen1.dat"));
        // Read before start-up so the end can check that the pane nobody typed into keeps its file
        // byte for byte.
        const QByteArray untouched = folder.read("tem\\shiwen.dat");
        {
            auto form = std::make_unique<TForm1>(ini);
            // The start's one message about shiwen1.dat; messages from closing follow it and are
            // taken with mid(1).
            ASSERT_EQ(messages().texts().size(), 1);
            // RichEdit2 is the pane whose file is shiwen1.dat, as the name of the recovered copy
            // below shows.
            if (c.typed) form->RichEdit2->setPlainText("诗谱里新打的字");
            // A new position, so the ini written at exit can be told apart from the one read.
            form->moveTo(70, 80);
            EXPECT_TRUE(form->close());
        }
        const QStringList atExit = messages().texts().mid(1);
        const QStringList copies = filesStartingWith(folder.file("tem"), "shiwen1 (recovered ");
        if (c.unreadable) {
            // The folder standing in for the file is still a folder: exit did not replace it.
            EXPECT_TRUE(QFileInfo(folder.file("tem\\shiwen1.dat")).isDir()); // not written over
            if (c.typed) {
                ASSERT_EQ(copies.size(), 1);
                EXPECT_EQ(rtfText(folder.read("tem\\" + copies[0])), "诗谱里新打的字");
                EXPECT_EQ(atExit, QStringList{"诗谱里的文字已另存为 tem\\" + copies[0]});
            } else {
                // With nothing typed there is nothing to keep, so no copy and no message.
                EXPECT_TRUE(copies.isEmpty());
                EXPECT_TRUE(atExit.isEmpty());
            }
        } else {
            // Nothing is lost by making it: it holds what the pane shows, and the next
            // start finds it.
            EXPECT_TRUE(atExit.isEmpty());
            EXPECT_TRUE(copies.isEmpty());
            // A missing file is simply made: an untouched pane writes empty text there.
            EXPECT_EQ(rtfText(folder.read("tem\\shiwen1.dat")), c.typed ? "诗谱里新打的字" : "");
            auto again = std::make_unique<TForm1>(ini);
            // Still one message: the second start, run without new fakes, added none, so it found
            // the file.
            EXPECT_EQ(messages().texts().size(), 1);
            EXPECT_EQ(TonwickTest::shown(again->RichEdit2), c.typed ? "诗谱里新打的字" : "");
        }
        EXPECT_EQ(folder.read("tem\\shiwen.dat"), untouched); // an untouched pane keeps its bytes
        const IniFile s(ini);
        EXPECT_EQ(s.readInteger("位置", "left", 0), 70);
        EXPECT_EQ(s.readInteger("位置", "top", 0), 80);
    }
}

TEST_F(TonwickTest, WithoutTheFolderTemExitMakesItAndTheFourViewFiles)
{
    // With no tem folder, start-up reports all four view files, which is the one message checked
    // below.
    QDir(wf.file("tem")).removeRecursively();
    auto form = start();
    form->RichEdit1->setPlainText("联谱里打的字");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(messages().texts().size(), 1); // the start's
    EXPECT_EQ(rtfText(wf.read("tem\\shiwen.dat")), "联谱里打的字");
    // The panes nobody typed into still get view files, each a valid RTF document.
    for (Book book : {Book::Verse, Book::Ci, Book::Qu}) EXPECT_TRUE(wf.read(TForm1::viewFile(book)).startsWith("{\\rtf"));
}

TEST_F(TonwickTest, AListWhoseCatalogueWasMissingKeepsItsStoredEntry)
{
    // list2 holds 5 although the Ci catalogue behind c3 is about to go missing.
    harness::writeKey(settings(), "位置", "list2", 5);
    wf.remove("data\\常用词谱\\list.txt");
    auto form = start();
    // No items to select, so no index.
    EXPECT_EQ(form->c3->itemIndex(), -1);
    EXPECT_TRUE(form->close());
    // Closing does not write c3's -1 over the stored 5.
    EXPECT_EQ(settings().readInteger("位置", "list2", 0), 5);
    // The key list is written at close as 0; the default -9 would show if it were absent.
    EXPECT_EQ(settings().readInteger("位置", "list", -9), 0);
}

TEST_F(TonwickTest, AReadOnlyViewFileKeepsItsBytesAndTheTypedTextIsSavedBesideIt)
{
    auto form = start();
    form->show();
    form->RichEdit4->setPlainText("曲谱里新打的字");
    form->RichEdit3->setPlainText("词谱里新打的字");
    form->moveTo(60, 70);
    // Owner may read but not write, so the copy read just after still works while saving over it
    // fails.
    QFile(wf.file("tem\\shiwen3.dat")).setPermissions(QFileDevice::ReadOwner);
    const QByteArray before = wf.read("tem\\shiwen3.dat");

    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(wf.read("tem\\shiwen3.dat"), before);
    const QStringList copies = filesStartingWith(wf.file("tem"), "shiwen3 (recovered ");
    ASSERT_EQ(copies.size(), 1);
    // The name holds the date and four digits of hour and minute, then keeps the view file's
    // extension.
    EXPECT_TRUE(QRegularExpression("^shiwen3 \\(recovered \\d{4}-\\d\\d-\\d\\d \\d{4}\\)\\.dat$").match(copies[0]).hasMatch())
        << copies[0].toStdString();
    EXPECT_EQ(rtfText(wf.read("tem\\" + copies[0])), "曲谱里新打的字");
    // One message: the failed file, then where its typed text went.
    EXPECT_EQ(messages().texts(),
              QStringList{"Cannot create file tem\\shiwen3.dat.\n曲谱里的文字已另存为 tem\\" + copies[0]});
    // Everything else is saved as usual.
    EXPECT_EQ(rtfText(wf.read("tem\\shiwen2.dat")), "词谱里新打的字");
    EXPECT_EQ(settings().readInteger("位置", "left", 0), 60);
    EXPECT_EQ(settings().readInteger("位置", "top", 0), 70);
}

// XDG_DATA_HOME is pointed at a temporary folder, so the recovery folder is created inside it, as
// the check at the end requires.
TEST_F(TonwickTest, WhenTheFolderTakesNoNewFileTheTextGoesToTheRecoveryFolder)
{
    QTemporaryDir dataHome;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    auto form = start();
    form->RichEdit4->setPlainText("曲谱里新打的字");
    QFile(wf.file("tem\\shiwen3.dat")).setPermissions(QFileDevice::ReadOwner);
    const QFile::Permissions folderPermissions = QFile(wf.file("tem")).permissions();
    // Listing and reading still work, but no file can be created in tem, so no copy can go beside
    // the view file.
    QFile(wf.file("tem")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(form->close());
    // Read before XDG_DATA_HOME is restored, since the location follows that variable.
    const QString recovery = recoveryFolder();
    // Restored before any ASSERT can return early, so the fixture is not left read-only.
    QFile(wf.file("tem")).setPermissions(folderPermissions);
    if (oldDataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", oldDataHome);

    EXPECT_TRUE(recovery.startsWith(dataHome.path() + '/')) << recovery.toStdString();
    EXPECT_TRUE(filesStartingWith(wf.file("tem"), "shiwen3 (recovered ").isEmpty());
    QStringList found = filesStartingWith(recovery, "shiwen3 (recovered ");
    ASSERT_EQ(found.size(), 1) << messages().texts().join('\n').toStdString();
    // The message names the full path of the copy, not a path relative to the program.
    found[0] = recovery + '/' + found[0];
    QFile copy(found[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(rtfText(copy.readAll()), "曲谱里新打的字");
    EXPECT_EQ(messages().texts(), QStringList{"Cannot create file tem\\shiwen3.dat.\n曲谱里的文字已另存为 " + found[0]});
}

TEST(RecoveredCopy, IsNamedAfterTheFileAndTheTimeAndNeverTakesAnExistingName)
{
    harness::WorkFolder folder;
    // The seconds are dropped from every name: 15:30:12 gives 1530.
    const QDateTime when(QDate(2026, 12, 12), QTime(15, 30, 12));
    struct Case {
        const char* programPath;
        const char* expected;
    };
    // A name with no extension takes the suffix at its end.
    const Case cases[] = {
        {"tem\\shiwen3.dat", "tem\\shiwen3 (recovered 2026-12-12 1530).dat"},
        {"save\\tc1.rtf", "save\\tc1 (recovered 2026-12-12 1530).rtf"},
        {"notes", "notes (recovered 2026-12-12 1530)"},
    };
    for (const Case& c : cases) EXPECT_EQ(recoveredName(c.programPath, when), c.expected);

    folder.write("tem\\shiwen3.dat", "old");
    EXPECT_EQ(saveRecoveredCopy("tem\\shiwen3.dat", "first", when), "tem\\shiwen3 (recovered 2026-12-12 1530).dat");
    // The same minute again gives " 2" before the closing parenthesis rather than overwriting the
    // first copy.
    EXPECT_EQ(saveRecoveredCopy("tem\\shiwen3.dat", "second", when), "tem\\shiwen3 (recovered 2026-12-12 1530 2).dat");
    EXPECT_EQ(folder.read("tem\\shiwen3 (recovered 2026-12-12 1530).dat"), "first");
    EXPECT_EQ(folder.read("tem\\shiwen3 (recovered 2026-12-12 1530 2).dat"), "second");
    // The file the copies are named after is never written.
    EXPECT_EQ(folder.read("tem\\shiwen3.dat"), "old");
}

TEST_F(TonwickTest, AFullDiskLeavesTheViewFileWholeAndKeepsTheWindowOpenOnce)
{
    struct Case {
        const char* name;
        bool roomAtTheSecondClose;
    };
    const Case cases[] = {{"room made before closing again", true}, {"still full at the second close", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::WorkFolder folder(QStringLiteral("assistant"));
        harness::installFakes();
        QTemporaryDir dataHome; // where the recovery folder would be
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        const QByteArray before = folder.read("tem\\shiwen.dat");
        const QStringList temBefore = QDir(folder.file("tem")).entryList(QDir::Files | QDir::Hidden);
        auto form = std::make_unique<TForm1>(folder.path() + "/shiwen.ini");
        form->show();
        // Ten thousand characters, well past the 4096-byte limit set below.
        const QString typed = QString("平平仄仄平").repeated(2000); // far more than the disk takes
        form->RichEdit1->setPlainText(typed);
        {
            // The limit holds only for the first close and is lifted when disk goes out of scope.
            harness::FileSizeLimit disk(4096);
            // false: the save failed and the window stays open for the user to copy the text out.
            EXPECT_FALSE(form->close());
        }
        EXPECT_TRUE(form->visible());
        EXPECT_EQ(folder.read("tem\\shiwen.dat"), before);
        // Hidden files count too, so a partly written temporary file left in tem would show.
        EXPECT_EQ(QDir(folder.file("tem")).entryList(QDir::Files | QDir::Hidden), temBefore); // nothing half-written left
        ASSERT_EQ(messages().texts().size(), 1);
        const QStringList said = messages().texts()[0].split('\n');
        EXPECT_EQ(said.first(), "Unable to write to tem\\shiwen.dat.");
        EXPECT_TRUE(said.contains("联谱里的文字未能保存。")) << messages().texts()[0].toStdString();
        EXPECT_EQ(said.last(), "窗口没有关闭，可先把这些文字复制出来；再关闭一次即退出。");
        // The settings file is small enough to fit under the limit, so it is still saved.
        EXPECT_EQ(IniFile(folder.path() + "/shiwen.ini").readInteger("位置", "left", -1), form->widget()->x()); // small enough to fit

        if (c.roomAtTheSecondClose) {
            // With room again the second close saves the text whole, with no new message.
            EXPECT_TRUE(form->close());
            EXPECT_EQ(rtfText(folder.read("tem\\shiwen.dat")), typed);
            EXPECT_EQ(messages().texts().size(), 1);
        } else {
            harness::FileSizeLimit disk(4096);
            // A second failed close still quits, after a second message about the same file.
            EXPECT_TRUE(form->close()); // the second close quits
            EXPECT_EQ(folder.read("tem\\shiwen.dat"), before);
            ASSERT_EQ(messages().texts().size(), 2);
            EXPECT_TRUE(messages().texts()[1].startsWith("Unable to write to tem\\shiwen.dat."));
        }
        EXPECT_FALSE(form->visible());
        // Restored for the next case and the tests after this one.
        if (oldDataHome.isNull()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", oldDataHome);
    }
}

// A start tidies what its own saves left when they were cut off (the view files under "tem"
// and shiwen.ini), and nothing the user or another program put there.
TEST_F(TonwickTest, StartUpRemovesItsOwnLeftoversAndNeverTheUsersFiles)
{
    // ours is true only for names made of the program's own file, ".velmora~", eight characters
    // and ".tmp"; the others look close but must survive.
    const struct {
        const char* path;
        bool ours;
    } cases[] = {
        {"tem/shiwen.dat.backup", false},
        {"tem/shiwen3.dat.2026v1", false},
        {"tem/shiwen1.dat.a1B2c3", false},
        {"shiwen.ini.backup", false},
        {"tem/shiwen.dat.velmora~a1B2c3d4.tmp", true},
        {"tem/shiwen3.dat.velmora~00000000.tmp", true},
        {"shiwen.ini.velmora~ZZZZzzzz.tmp", true},
    };
    for (const auto& c : cases) wf.write(c.path, "x");
    auto form = start();
    // Start-up alone does the tidying; no close is needed.
    for (const auto& c : cases) EXPECT_EQ(QFile::exists(wf.file(c.path)), !c.ours) << c.path;
}

// A view file another program rewrites while Tonwick runs (a sync tool, an editor) keeps
// what it wrote: the pane's typed text goes beside it and the message says where; a pane
// nobody typed into leaves the other program's file alone without a word.
TEST_F(TonwickTest, AViewFileChangedOnDiskMeanwhileKeepsItsBytes)
{
    auto form = start();
    form->show();
    // Rewritten after start-up and before close, as another program would.
    wf.write("tem\\shiwen3.dat", "{\\rtf1 theirs 3}");
    wf.write("tem\\shiwen1.dat", "{\\rtf1 theirs 1}");
    form->RichEdit4->setPlainText("曲谱里新打的字");
    form->RichEdit3->setPlainText("词谱里新打的字");

    EXPECT_TRUE(form->close());
    EXPECT_EQ(wf.read("tem\\shiwen3.dat"), QByteArray("{\\rtf1 theirs 3}"));
    EXPECT_EQ(wf.read("tem\\shiwen1.dat"), QByteArray("{\\rtf1 theirs 1}"));
    // shiwen2.dat was not touched by anyone else, so it is saved as usual.
    EXPECT_EQ(rtfText(wf.read("tem\\shiwen2.dat")), "词谱里新打的字"); // not changed by anyone else
    const QStringList copies = filesStartingWith(wf.file("tem"), "shiwen3 (recovered ");
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(rtfText(wf.read("tem\\" + copies[0])), "曲谱里新打的字");
    // shiwen1.dat was changed too, but its pane was never typed into, so there is no copy and the
    // message says nothing of it.
    EXPECT_TRUE(filesStartingWith(wf.file("tem"), "shiwen1 (recovered ").isEmpty());
    EXPECT_EQ(messages().texts(), QStringList{"tem\\shiwen3.dat 在 Tonwick 运行期间被别的程序改过，没有覆盖它。\n"
                                              "曲谱里的文字已另存为 tem\\" + copies[0]});
}
