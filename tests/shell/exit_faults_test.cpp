// What start-up and exit do when files are missing, unreadable, read-only, spelled twice or
// on a full disk: nothing the user typed is lost without a message, a failed save never
// traps the user, and files nobody touched keep their bytes.
#include "form1_support.h"

#include "common/codec.h"
#include "common/inifile.h"
#include "common/recovery.h"
#include "tests/common/file_size_limit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <optional>

namespace {

using Folder = harness::WorkFolder;

// A draft whose picture and table the reader cannot keep: written back, it would lose them.
const QByteArray draftWithPictureAndTable =
    "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0 SimSun;}}\\f0\\fs24 before\\par"
    "{\\pict\\pngblip\\picw1\\pich1\\picwgoal15\\pichgoal15 89504e470d0a1a0a0000000d4948445200000001000000010806000000"
    "1f15c4890000000d49444154789c6360000002000154a24f5d0000000049454e44ae426082}\\par"
    "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row after\\par}";

void makeReadOnly(const Folder& wf, const QString& programPath)
{
    // The same refusal for every user, root included: the save leaves a read-only file alone.
    QFile::setPermissions(wf.file(programPath), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

QString besideCopyPattern(const char* base, const char* suffix)
{
    return QStringLiteral("%1 \\(recovered \\d{4}-\\d\\d-\\d\\d \\d{4}( \\d+)?\\)%2").arg(QRegularExpression::escape(base),
                                                                                         QRegularExpression::escape(suffix));
}

// Files a start finds beside ours: true where the file is a leftover of one of our saves.
const std::vector<std::pair<QString, bool>>& startUpTidyCases()
{
    static const std::vector<std::pair<QString, bool>> cases = {
        {"save/tc1.rtf.backup", false},
        {"save/TC2.RTF.backup", false},
        {"save/tc4.rtf.a1B2c3", false},
        {"tem/13.dat.backup", false},
        {"tem/26.dat.NezCds", false},
        {"tem/notes.txt.NezCds", false},
        {"tem/shiwen2.dat.backup", false},
        {"Tcini.ini.backup", false},
        {"shiwen.ini.backup", false},
        {QStringLiteral("data\\作品\\zuopin1.dat.2026v1"), false},
        {QStringLiteral("data\\作品\\1\\内容\\01.rtf.bak"), false},
        {QStringLiteral("data\\收藏\\格律\\01.txt.staged"), false},
        {"save/tc4.rtf.velmora~a1B2c3d4.tmp", true},
        {"tem/26.dat.velmora~NezCds00.tmp", true},
        {"tem/shiwen2.dat.velmora~x0x0x0x0.tmp", true},
        {"Tcini.ini.velmora~giWetB12.tmp", true},
        {"shiwen.ini.velmora~giWetB34.tmp", true},
        {QStringLiteral("data\\作品\\zuopin1.dat.velmora~20260101.tmp"), true},
        {QStringLiteral("data\\作品\\3\\标题\\02.rtf.velmora~abcdefgh.tmp"), true},
        {QStringLiteral("data\\作品\\8\\内容\\99.rtf.velmora~ABCDEFGH.tmp"), true},
        {QStringLiteral("data\\收藏\\例句\\05.txt.velmora~q1w2e3r4.tmp"), true},
        {QStringLiteral("data\\收藏\\velmora.journal.velmora~q1w2e3r4.tmp"), true},
    };
    return cases;
}

struct FaultCase {
    const char* name;
    std::function<void(const Folder&)> before;           // the working folder before start-up
    std::function<void(TForm1&, const Folder&)> use;      // what the user does
    std::vector<bool> closes;                             // the answer of each close, in turn
    QStringList messages;                                 // patterns of the message lines, in order
    std::function<void(TForm1&, const Folder&)> check;   // what lands on disk and on screen
    std::optional<rlim_t> diskRoom{};                     // a full disk at exit
};

class ExitFaults : public harness::UiTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(ExitFaults, NothingTypedIsLostAndNoCloseTrapsTheUser)
{
    const FaultCase& c = GetParam();
    Folder wf(QStringLiteral("shell"));
    if (c.before) c.before(wf);
    auto f = openMainWindow(wf);
    if (c.use) c.use(*f, wf);
    {
        std::optional<harness::FileSizeLimit> disk;
        if (c.diskRoom) disk.emplace(*c.diskRoom);
        for (size_t i = 0; i < c.closes.size(); ++i) EXPECT_EQ(f->close(), c.closes[i]) << "close " << i + 1;
    }
    QStringList lines;
    for (const QString& text : messages().texts()) lines += text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), c.messages.size()) << lines.join(" | ").toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(QRegularExpression('^' + c.messages[i] + '$').match(lines[i]).hasMatch())
            << lines[i].toStdString() << "  ~  " << c.messages[i].toStdString();
    if (c.check) c.check(*f, wf);
}

const QString closeAgain = QStringLiteral("其余内容都已保存。再次关闭即可退出。");
const QString copyItOut = QStringLiteral("窗口没有关闭，可先把这些文字复制出来；再关闭一次即退出。"); // typed text kept nowhere

QString settingsSetAside()
{
    return QStringLiteral("设置文件 .*/Tcini\\.ini 无法读取，已改名为 .*/Tcini \\(set aside \\d{4}-\\d\\d-\\d\\d \\d{4}( \\d+)?\\)\\.ini 保留。"
                          "这次用默认设置，退出时写一个新的设置文件。");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitFaults,
    testing::Values(
        // A file another program changes on disk while Velmora runs (a sync tool, an
        // editor) keeps what that program wrote; what the user typed for it goes beside it,
        // and the message says where.
        FaultCase{"draft_rewritten_by_another_program_keeps_its_bytes",
                  {},
                  [](TForm1& f, const Folder& wf) {
                      wf.write("save\\tc1.rtf", "{\\rtf1 theirs}");
                      f.r1->setPlainText(QStringLiteral("床前明月光"));
                  },
                  {true},
                  {QRegularExpression::escape(QStringLiteral("save\\tc1.rtf 在 Velmora 运行期间被别的程序改过，没有覆盖它。")),
                   QStringLiteral("草稿“one”的内容已另存为 ") + besideCopyPattern("save\\tc1", ".rtf")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_EQ(wf.read("save\\tc1.rtf"), QByteArray("{\\rtf1 theirs}"));
                      const QStringList copies = QDir(wf.file("save")).entryList({"tc1 (recovered*"});
                      ASSERT_EQ(copies.size(), 1);
                      EXPECT_TRUE(wf.read("save/" + copies[0]).contains("\\u24202") ||
                                  wf.read("save/" + copies[0]).contains("\\'b4\\'b2"));
                  }},
        // Replaced by a file of the same size and time (a sync tool that keeps the time):
        // it is another file all the same.
        FaultCase{"state_file_replaced_with_the_same_size_and_time_keeps_its_bytes",
                  {},
                  [](TForm1& f, const Folder& wf) {
                      const QString real = wf.file("tem\\13.dat");
                      const QDateTime time = QFileInfo(real).lastModified();
                      wf.write("tem\\13.new", "state 31");
                      QFile::setPermissions(wf.file("tem\\13.new"), QFile(real).permissions());
                      {
                          QFile replaced(wf.file("tem\\13.new"));
                          ASSERT_TRUE(replaced.open(QIODevice::ReadWrite));
                          ASSERT_TRUE(replaced.setFileTime(time, QFileDevice::FileModificationTime));
                      }
                      ASSERT_TRUE(QFile::remove(real));
                      ASSERT_TRUE(QFile::rename(wf.file("tem\\13.new"), real));
                      f.memo2->setText(QStringLiteral("读书"));
                  },
                  {true},
                  {QRegularExpression::escape(QStringLiteral("tem\\13.dat 在 Velmora 运行期间被别的程序改过，没有覆盖它。")),
                   QStringLiteral("“tem\\\\13.dat”的内容已另存为 ") + besideCopyPattern("tem\\13", ".dat")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_EQ(wf.read("tem\\13.dat"), QByteArray("state 31"));
                      const QStringList copies = QDir(wf.file("tem")).entryList({"13 (recovered*"});
                      ASSERT_EQ(copies.size(), 1);
                      EXPECT_EQ(wf.read("tem/" + copies[0]), cp936::encode(QStringLiteral("读书")));
                  }},
        // A state file that was missing at start-up and that another program made meanwhile
        // is theirs: nothing was typed for it, so it stays without a word.
        FaultCase{"missing_state_file_made_meanwhile_by_another_program_is_left_alone",
                  [](const Folder& wf) { wf.remove("tem\\05.dat"); },
                  [](TForm1&, const Folder& wf) { wf.write("tem\\05.dat", "theirs 05"); },
                  {true},
                  {QRegularExpression::escape("Cannot open file Tem\\05.dat.")},
                  [](TForm1&, const Folder& wf) { EXPECT_EQ(wf.read("tem\\05.dat"), QByteArray("theirs 05")); }},
        // Velmora's own saves during the run (the quick save) are not another program's.
        FaultCase{"quick_saved_draft_is_written_at_exit",
                  {},
                  [](TForm1& f, const Folder&) {
                      f.r1->setPlainText(QStringLiteral("first"));
                      f.FlatSpeedButton8->click(); // 快速保存
                      f.r1->setPlainText(QStringLiteral("second"));
                  },
                  {true},
                  {},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_TRUE(wf.read("save\\tc1.rtf").contains("second"));
                      EXPECT_EQ(QDir(wf.file("save")).entryList({"tc1 (recovered*"}).size(), 0);
                  }},
        // Fault 0: a full disk leaves every old file whole and says so.
        FaultCase{"full_disk_keeps_the_old_draft",
                  {},
                  [](TForm1& f, const Folder&) { f.r1->setPlainText(QStringLiteral("白日依山尽")); },
                  {false, true},
                  // the second close names the same failures and quits
                  {QRegularExpression::escape("Unable to write to save\\tc1.rtf."),
                   QStringLiteral("Unable to write to .*/recovered/tc1 \\(recovered .*\\).rtf."),
                   QStringLiteral("草稿“one”的内容未能保存。"), QStringLiteral("Unable to write to .*Tcini.ini."), copyItOut,
                   QRegularExpression::escape("Unable to write to save\\tc1.rtf."),
                   QStringLiteral("Unable to write to .*/recovered/tc1 \\(recovered .*\\).rtf."),
                   QStringLiteral("草稿“one”的内容未能保存。"), QStringLiteral("Unable to write to .*Tcini.ini.")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_TRUE(wf.read("save\\tc1.rtf").contains("draft 1"));
                      EXPECT_FALSE(QFile::exists(wf.file("Tcini.ini")));
                  },
                  rlim_t(0)},
        // Fault 2: one read-only draft; everything else is saved, the typed text goes beside it,
        // the first close is refused and the second quits without asking again.
        FaultCase{"read_only_draft_the_rest_is_saved",
                  [](const Folder& wf) { makeReadOnly(wf, "save\\tc3.rtf"); },
                  [](TForm1& f, const Folder&) {
                      f.r3->setPlainText(QStringLiteral("三行"));
                      f.r5->setPlainText(QStringLiteral("五行"));
                      f.memo2->setText(QStringLiteral("读书"));
                  },
                  {false, true},
                  // the second close names the same file and where its text went, and quits
                  {QRegularExpression::escape("Cannot create file save\\tc3.rtf."),
                   QStringLiteral("草稿“three”的内容已另存为 ") + besideCopyPattern("save\\tc3", ".rtf"), closeAgain,
                   QRegularExpression::escape("Cannot create file save\\tc3.rtf."),
                   QStringLiteral("草稿“three”的内容已另存为 ") + besideCopyPattern("save\\tc3", ".rtf")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_TRUE(wf.read("save\\tc3.rtf").contains("draft 3"));
                      const QStringList copies = QDir(wf.file("save")).entryList({"tc3 (recovered*"});
                      ASSERT_EQ(copies.size(), 1);
                      EXPECT_TRUE(wf.read("save/" + copies[0]).contains("\\u19977") ||
                                  wf.read("save/" + copies[0]).contains("\\'c8\\'fd"));
                      EXPECT_FALSE(wf.read("save\\tc5.rtf").contains("draft 5"));
                      EXPECT_EQ(wf.read("tem\\13.dat"), cp936::encode(QStringLiteral("读书")));
                      EXPECT_TRUE(wf.read("Tcini.ini").contains("ziliao15"));
                  }},
        // Fault 3: a missing list file is reported and start-up goes on; text typed into
        // draft 1 is saved.
        FaultCase{"missing_works_list_text_typed_into_draft_one",
                  [](const Folder& wf) { wf.remove("data\\作品\\zuopin3.dat"); },
                  [](TForm1& f, const Folder&) {
                      EXPECT_EQ(f.r1->plainText(), QStringLiteral("draft 1"));
                      EXPECT_EQ(f.memo2->text(), QStringLiteral("state 13"));
                      EXPECT_EQ(f.suiTabControl2->tabs().value(0), QStringLiteral("one"));
                      f.r1->setPlainText(QStringLiteral("床前明月光"));
                  },
                  {true},
                  {QRegularExpression::escape(QStringLiteral("Cannot open file data\\作品\\zuopin3.dat."))},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_FALSE(wf.read("save\\tc1.rtf").contains("draft 1"));
                      EXPECT_FALSE(QFile::exists(wf.file("data\\作品\\zuopin3.dat")));
                      EXPECT_TRUE(wf.read("Tcini.ini").contains("item26"));
                  }},
        // Fault 3: a draft that exists but cannot be read is never written over; what the user
        // typed into it goes to a new file beside it, and the message says where.
        FaultCase{"unreadable_draft_typed_text_goes_beside",
                  [](const Folder& wf) {
                      wf.remove("save\\tc1.rtf");
                      QDir(wf.file("save")).mkdir("tc1.rtf"); // there, but no file to read
                  },
                  [](TForm1& f, const Folder&) { f.r1->setPlainText(QStringLiteral("床前明月光")); },
                  {true},
                  {QRegularExpression::escape("Cannot open file save\\tc1.rtf."),
                   QStringLiteral("草稿“one”的内容已另存为 ") + besideCopyPattern("save\\tc1", ".rtf")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_TRUE(QFileInfo(wf.file("save\\tc1.rtf")).isDir());
                      EXPECT_EQ(QDir(wf.file("save")).entryList({"tc1 (recovered*"}).size(), 1);
                  }},
        FaultCase{"unreadable_draft_left_alone_when_nothing_was_typed",
                  [](const Folder& wf) {
                      wf.remove("save\\tc1.rtf");
                      QDir(wf.file("save")).mkdir("tc1.rtf");
                  },
                  {},
                  {true},
                  {QRegularExpression::escape("Cannot open file save\\tc1.rtf.")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_EQ(QDir(wf.file("save")).entryList({"tc1 (recovered*"}).size(), 0);
                  }},
        // Fault 4: files nobody touched keep their bytes, whatever the reader made of them.
        FaultCase{"untouched_draft_with_a_picture_keeps_its_bytes",
                  [](const Folder& wf) {
                      wf.write("save\\tc2.rtf", draftWithPictureAndTable);
                      wf.write("tem\\14.dat", "one\nline\rends");
                  },
                  [](TForm1& f, const Folder&) { f.r1->setPlainText(QStringLiteral("改")); },
                  {true},
                  {},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_EQ(wf.read("save\\tc2.rtf"), draftWithPictureAndTable);
                      EXPECT_EQ(wf.read("tem\\14.dat"), QByteArray("one\nline\rends"));
                      EXPECT_EQ(wf.read("tem\\01.dat"), QByteArray("state 01"));
                      EXPECT_FALSE(wf.read("save\\tc1.rtf").contains("draft 1"));
                  }},
        // Fault 4: a state file that did not exist is written.
        FaultCase{"missing_state_file_is_written_at_exit",
                  [](const Folder& wf) { wf.remove("tem\\05.dat"); },
                  [](TForm1& f, const Folder&) { EXPECT_EQ(f.RichEdit6->plainText(), QStringLiteral("state 06")); },
                  {true},
                  {QRegularExpression::escape("Cannot open file Tem\\05.dat.")},
                  [](TForm1&, const Folder& wf) { EXPECT_TRUE(wf.read("tem\\05.dat").startsWith("{\\rtf")); }},
        // Fault 5: with "Tem" and "tem" side by side, the edit goes where start-up read it.
        FaultCase{"both_spellings_of_the_state_folder",
                  [](const Folder& wf) {
                      QDir(wf.path()).mkdir("Tem");
                      QFile f(wf.path() + "/Tem/13.dat");
                      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                      f.write("upper 13");
                  },
                  [](TForm1& f, const Folder&) {
                      EXPECT_EQ(f.memo2->text(), QStringLiteral("upper 13"));
                      f.memo2->setText(QStringLiteral("edited"));
                  },
                  {true},
                  {},
                  [](TForm1&, const Folder& wf) {
                      QFile upper(wf.path() + "/Tem/13.dat"), lower(wf.path() + "/tem/13.dat");
                      ASSERT_TRUE(upper.open(QIODevice::ReadOnly) && lower.open(QIODevice::ReadOnly));
                      EXPECT_EQ(upper.readAll(), QByteArray("edited"));
                      EXPECT_EQ(lower.readAll(), QByteArray("state 13"));
                      auto again = openMainWindow(wf);
                      EXPECT_EQ(again->memo2->text(), QStringLiteral("edited"));
                  }},
        // Leftovers of our own saves cut off at the wrong instant go at the next start, in
        // every folder our saves write; a file the user or another program made stays, however
        // much its name looks like one of ours.
        FaultCase{"start_up_removes_our_leftovers_and_never_the_users_files",
                  [](const Folder& wf) {
                      for (const auto& [path, ours] : startUpTidyCases()) wf.write(path, "x");
                  },
                  {},
                  {true},
                  {},
                  [](TForm1&, const Folder& wf) {
                      for (const auto& [path, ours] : startUpTidyCases())
                          EXPECT_EQ(QFile::exists(wf.file(path)), !ours) << path.toStdString();
                  }},
        // The tidy covers both spellings of a folder where both exist.
        FaultCase{"start_up_tidies_both_spellings_of_the_state_folder",
                  [](const Folder& wf) {
                      QDir(wf.path()).mkdir("Tem");
                      QFile upper(wf.path() + "/Tem/13.dat.velmora~abcdefgh.tmp");
                      ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
                      upper.write("x");
                      QFile lower(wf.path() + "/tem/14.dat.velmora~abcdefgh.tmp");
                      ASSERT_TRUE(lower.open(QIODevice::WriteOnly));
                      lower.write("x");
                  },
                  {},
                  {true},
                  {},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_FALSE(QFile::exists(wf.path() + "/Tem/13.dat.velmora~abcdefgh.tmp"));
                      EXPECT_FALSE(QFile::exists(wf.path() + "/tem/14.dat.velmora~abcdefgh.tmp"));
                  }},
        // A journal planted in a store (or copied with a synced folder) that names a file
        // outside the store is not carried out: the draft it names keeps its bytes, the
        // journal is set aside and the start-up message says where.
        FaultCase{"planted_journal_is_set_aside_and_touches_nothing",
                  [](const Folder& wf) {
                      wf.write("data\\作品\\velmora.journal", "velmora journal 1\nremove\tdata/作品/../../save/tc3.rtf\nend\n");
                  },
                  {},
                  {true},
                  {QRegularExpression::escape(QStringLiteral("改动记录 data\\作品\\velmora.journal 已损坏或写有别处的文件，没有照它改动任何文件；它已改名为 "
                                                             "data\\作品\\velmora (set aside ")) +
                   QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d{4}( \\d+)?\\)\\.journal。")},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_TRUE(wf.read("save\\tc3.rtf").contains("draft 3"));
                      EXPECT_FALSE(QFile::exists(wf.file("data\\作品\\velmora.journal")));
                      EXPECT_EQ(QDir(wf.file("data\\作品")).entryList({"velmora (set aside *).journal"}).size(), 1);
                  }},
        // A settings file that cannot be read (binary bytes; a read error) goes aside with its
        // bytes, the window starts from the defaults, the user is told once where the old file
        // went, and exit writes a fresh settings file.
        FaultCase{"binary_settings_file_is_set_aside_and_a_fresh_one_written",
                  [](const Folder& wf) { wf.write("Tcini.ini", QByteArray("\x00\x01\xfe[Temp]\x00", 10)); },
                  {},
                  {true},
                  {settingsSetAside()},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_TRUE(wf.read("Tcini.ini").contains("ziliao15"));
                      const QStringList aside = QDir(wf.path()).entryList({"Tcini (set aside *).ini"});
                      ASSERT_EQ(aside.size(), 1);
                      EXPECT_EQ(wf.read(aside[0]), QByteArray("\x00\x01\xfe[Temp]\x00", 10));
                  }},
        FaultCase{"settings_file_with_a_read_error_is_set_aside_and_a_fresh_one_written",
                  [](const Folder& wf) {
                      wf.remove("Tcini.ini");
                      ASSERT_TRUE(QFile::link("/proc/self/mem", wf.path() + "/Tcini.ini")); // reads fail with EIO
                  },
                  {},
                  {true},
                  {settingsSetAside()},
                  [](TForm1&, const Folder& wf) {
                      EXPECT_FALSE(QFileInfo(wf.path() + "/Tcini.ini").isSymLink());
                      EXPECT_TRUE(wf.read("Tcini.ini").contains("ziliao15"));
                      const QStringList aside = QDir(wf.path()).entryList({"Tcini (set aside *).ini"}, QDir::System | QDir::Files);
                      ASSERT_EQ(aside.size(), 1);
                      EXPECT_EQ(QFileInfo(wf.path() + '/' + aside[0]).symLinkTarget(), QStringLiteral("/proc/self/mem"));
                  }},
        // Fault 10: a start with a missing file shows the first category's view, consistent.
        FaultCase{"first_start_view_after_a_failed_step",
                  [](const Folder& wf) { wf.remove("data\\作品\\zuopin1.dat"); },
                  [](TForm1& f, const Folder&) {
                      EXPECT_EQ(f.suiComboBox1->itemIndex(), 0);
                      EXPECT_TRUE(f.suiListBox10->visible());
                      EXPECT_FALSE(f.suiListBox1->visible());
                      EXPECT_FALSE(f.suiPanel4->visible());
                      EXPECT_FALSE(f.suiPanel41->visible());
                      EXPECT_TRUE(f.hasSettings());
                  },
                  {true},
                  {QRegularExpression::escape(QStringLiteral("Cannot open file data\\作品\\zuopin1.dat."))},
                  {}},
        // Stored values outside what the window can show: a negative colour keeps the default,
        // no tab (-1) keeps the first tab, the pattern frame height stays within the layout.
        FaultCase{"stored_values_the_window_cannot_show",
                  [](const Folder& wf) {
                      wf.write("Tcini.ini", "[font]\r\ncolor1=-1\r\n[Temp]\r\ntab1=-1\r\nitem26=-50\r\nitem20=0\r\n");
                  },
                  [](TForm1& f, const Folder&) {
                      EXPECT_EQ(f.memo2->fontColor(), QColor(0, 0, 0));
                      EXPECT_EQ(f.suiTabControl3->tabIndex(), 0);
                      EXPECT_EQ(f.patternFrameHeight(), 60);
                  },
                  {true},
                  {},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });


} // namespace
