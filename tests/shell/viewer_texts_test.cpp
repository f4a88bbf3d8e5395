// The viewer texts of pages that do not show at start (学术理论's may be many megabytes) are
// read when their viewer first shows: a file whose viewer never showed keeps its bytes at
// exit, and once shown, a viewer's text is read, edited and saved as any other.
#include "form1_support.h"

#include "common/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

using Folder = harness::WorkFolder;

// LF line ends and no final line end: a viewer that wrote it back would give CR LF.
const QByteArray theoryText = "\xd1\xa7\xca\xf5\nline two\nline three"; // 学术 LF ...
const QString theoryShown = QStringLiteral("学术\nline two\nline three");

// Files of the other pages that also wait for their viewers, with bytes a rewrite would change.
const QStringList waitingFiles = {QStringLiteral("tem\\15.dat"), QStringLiteral("tem\\19.dat"),
                                  QStringLiteral("tem\\24.dat"), QStringLiteral("tem\\28.dat")};

struct ReadLaterCase {
    const char* name;
    std::function<void(TForm1&)> use; // what happens to 学术理论 between start and exit
    QByteArray expected;              // tem\13.dat after exit
};

class ViewerTextsTest : public harness::UiTest, public testing::WithParamInterface<ReadLaterCase> {};

void showTheory(TForm1& f)
{
    f.show();
    f.showSection(2);
    ASSERT_TRUE(f.memo2->editor()->isVisible());
}

const ReadLaterCase readLaterCases[] = {
    {"never_shown_keeps_the_file_as_it_is", [](TForm1& f) { EXPECT_TRUE(f.memo2->loadWaiting()); }, theoryText},
    {"shown_and_not_edited_keeps_the_file_as_it_is",
     [](TForm1& f) {
         showTheory(f);
         EXPECT_FALSE(f.memo2->loadWaiting());
         EXPECT_EQ(f.memo2->editor()->toPlainText(), theoryShown);
     },
     theoryText},
    {"shown_and_typed_into_saves_the_typed_text",
     [](TForm1& f) {
         showTheory(f);
         ASSERT_TRUE(QTest::qWaitForWindowActive(f.widget()));
         f.memo2->editor()->setFocus();
         f.memo2->editor()->moveCursor(QTextCursor::End);
         QTest::keyClick(f.memo2->editor(), Qt::Key_Return);
         QTest::keyClicks(f.memo2->editor(), QStringLiteral("four"));
     },
     "\xd1\xa7\xca\xf5\r\nline two\r\nline three\r\nfour"},
    // A handler that replaces the text of a viewer not shown yet: as if read at start-up and
    // then changed.
    {"replaced_before_shown_saves_the_new_text", [](TForm1& f) { f.memo2->setText(QStringLiteral("读书")); },
     "\xb6\xc1\xca\xe9"},
    {"its_text_asked_for_before_shown_is_the_files", [](TForm1& f) { EXPECT_EQ(f.memo2->text(), theoryShown); },
     theoryText},
};

TEST_P(ViewerTextsTest, AViewerReadsItsFileWhenFirstShown)
{
    const ReadLaterCase& c = GetParam();
    Folder wf(QStringLiteral("shell"));
    wf.write(QStringLiteral("tem\\13.dat"), theoryText);
    for (const QString& file : waitingFiles) wf.write(file, "x\ny");
    {
        auto f = openMainWindow(wf);
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        c.use(*f);
        ASSERT_TRUE(f->close());
    }
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(wf.read(QStringLiteral("tem\\13.dat")), c.expected);
    for (const QString& file : waitingFiles) EXPECT_EQ(wf.read(file), QByteArray("x\ny")) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewerTextsTest, testing::ValuesIn(readLaterCases),
                         [](const testing::TestParamInfo<ReadLaterCase>& i) { return std::string(i.param.name); });

// The window opening on 学术理论 shows its text from the first frame; a file that cannot be read
// then is reported with start-up's other failures, and never written over.
TEST_F(ViewerTextsTest, TheOpeningPagesViewerIsReadAtStartUp)
{
    Folder wf(QStringLiteral("shell"));
    wf.write(QStringLiteral("tem\\13.dat"), theoryText);
    harness::writeKey(IniFile(wf.file(QStringLiteral("Tcini.ini"))), QStringLiteral("guide"), QStringLiteral("item"), 2);
    auto f = openMainWindow(wf);
    EXPECT_FALSE(f->memo2->loadWaiting());
    EXPECT_EQ(f->memo2->editor()->toPlainText(), theoryShown);
    EXPECT_TRUE(f->memo4->loadWaiting()); // 中华散文 does not show
    ASSERT_TRUE(f->close());
    EXPECT_EQ(wf.read(QStringLiteral("tem\\13.dat")), theoryText);
}

TEST_F(ViewerTextsTest, AFileThatCannotBeReadWhenItsViewerShowsIsReportedAndNeverWrittenOver)
{
    Folder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    wf.remove(QStringLiteral("tem\\13.dat"));
    QDir(wf.file(QStringLiteral("tem"))).mkdir(QStringLiteral("13.dat")); // there, but no file to read
    showTheory(*f);
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts()[0].startsWith(QStringLiteral("Cannot open file "))) << messages().texts()[0].toStdString();
    EXPECT_TRUE(messages().texts()[0].endsWith(QStringLiteral("13.dat."))) << messages().texts()[0].toStdString();
    f->memo2->setText(QStringLiteral("读书"));
    ASSERT_TRUE(f->close());
    EXPECT_TRUE(QFileInfo(wf.file(QStringLiteral("tem\\13.dat"))).isDir());
    EXPECT_EQ(QDir(wf.file(QStringLiteral("tem"))).entryList({QStringLiteral("13 (recovered*")}).size(), 1);
}

// Only a file there to read waits: a missing one is named with start-up's failures and
// written at exit, as before.
TEST_F(ViewerTextsTest, AMissingFileOfAPageNotShownIsReportedAtStartUpAndWrittenAtExit)
{
    Folder wf(QStringLiteral("shell"));
    wf.remove(QStringLiteral("tem\\13.dat"));
    auto f = openMainWindow(wf);
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("13.dat"))) << messages().texts()[0].toStdString();
    EXPECT_FALSE(f->memo2->loadWaiting());
    ASSERT_TRUE(f->close());
    EXPECT_TRUE(QFileInfo(wf.file(QStringLiteral("tem\\13.dat"))).isFile());
}

} // namespace
