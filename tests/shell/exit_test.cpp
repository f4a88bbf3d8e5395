// Exit: what FormClose writes, what it leaves alone, and how a failed save is handled.
#include "form1_support.h"

#include "common/inifile.h"

#include <QFile>

namespace {

class ExitTest : public harness::UiTest {};

TEST_F(ExitTest, ExitWritesEveryKeyAndTheCarriersOnePerLine)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    auto f = openMainWindow(wf);
    f->sz->setItems({QStringLiteral("诗"), QStringLiteral("词")});
    f->q2->setText(QStringLiteral("江南客"));
    f->memo3->setFontColor(QColor(1, 2, 3));
    // Closing is expected to report success; every check below reads files that only the exit
    // writes.
    EXPECT_TRUE(f->close());

    EXPECT_EQ(wf.read(QStringLiteral("tem\\22.dat")), QByteArray("\xca\xab\r\n\xb4\xca\r\n"));
    // The test sets nothing that feeds this file, yet the exit still writes it in full: eight
    // lines, each ending in CR LF.
    EXPECT_EQ(wf.read(QStringLiteral("tem\\23.dat")), QByteArray("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight\r\n"));
    IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
    EXPECT_EQ(ini.readString("ziliao", "ziliao2", ""), QStringLiteral("江南客"));
    // The colour is stored as one integer: red in the low byte, then green, then blue. QColor(1,
    // 2, 3) gives 1 + 512 + 196608 = 197121.
    EXPECT_EQ(ini.readInteger("font", "color2", -1), 1 + (2 << 8) + (3 << 16));
    EXPECT_EQ(ini.readString("Temp", "check15", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("temp", "visible47", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("temp", "StayOn12", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("Temp", "item26", ""), QStringLiteral("144"));
    // Only checks that the key is present and not empty, without fixing its value.
    EXPECT_FALSE(ini.readString("ziliao", "ziliao15", "").isEmpty());
    EXPECT_EQ(ini.readString("guide", "item", "none"), QStringLiteral("none")); // not the main window's
    // Matches the family helper below, which leaves visible36 out of the keys the exit writes.
    EXPECT_EQ(ini.readString("temp", "visible36", "none"), QStringLiteral("none"));
}

// Values as the settings file holds them and what the window makes of them.
struct ParseCase {
    const char* name;
    QString section, key, value;
    // Runs on the opened window before it closes, so it sees what the value was read as.
    std::function<void(TForm1&)> expect;
    QString writtenBack; // empty: not checked
};

class ParseTest : public harness::UiTest, public testing::WithParamInterface<ParseCase> {};

// Odd values read as numbers where they can. "0x10" gives 16 and "$0E" gives 14, while "12pt"
// falls back to 11. A true boolean such as "2" is written back as "1".
const ParseCase parseCases[] = {
    {"visible_0_suppresses_the_start_page", "guide", "visible", "0",
     [](TForm1& f) { EXPECT_FALSE(f.CheckBox2->checked()); }, {}},
    {"visible_yes_reads_as_the_default", "guide", "visible", "yes",
     [](TForm1& f) { EXPECT_TRUE(f.CheckBox2->checked()); }, {}},
    {"hexadecimal_size", "Font", "size1", "0x10", [](TForm1& f) { EXPECT_EQ(f.memo2->fontSize(), 16); }, "16"},
    {"size_with_letters_reads_as_11", "Font", "size2", "12pt", [](TForm1& f) { EXPECT_EQ(f.memo3->fontSize(), 11); }, "11"},
    {"dollar_hexadecimal", "Font", "size9", "$0E", [](TForm1& f) { EXPECT_EQ(f.memo10->fontSize(), 14); }, "14"},
    {"boolean_2_is_true_and_written_as_1", "Temp", "check11", "2", [](TForm1& f) { EXPECT_TRUE(f.m3->checked()); }, "1"},
    {"section_and_key_without_case", "TEMP", "CHECK12", "1", [](TForm1& f) { EXPECT_TRUE(f.m5->checked()); }, "1"},
    {"empty_font_name_keeps_the_font", "Font", "font1", "", [](TForm1& f) { EXPECT_FALSE(f.memo2->fontName().isEmpty()); }, {}},
    {"font_name", "Font", "font7", "黑体", [](TForm1& f) { EXPECT_EQ(f.memo5->fontName(), QStringLiteral("黑体")); }, "黑体"},
    {"colour_number", "font", "color1", "255", [](TForm1& f) { EXPECT_EQ(f.memo2->fontColor(), QColor(255, 0, 0)); }, "255"},
};

TEST_P(ParseTest, ReadsAndWritesBack)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    const ParseCase& c = GetParam();
    {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        harness::writeKey(ini, c.section, c.key, c.value);
    }
    auto f = openMainWindow(wf);
    c.expect(*f);
    ASSERT_TRUE(f->close());
    // Cases with an empty writtenBack skip this check. In those cases (the guide visibility and
    // the empty font name) only the window's reading of the value is tested.
    if (!c.writtenBack.isEmpty()) {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        EXPECT_EQ(ini.readString(c.section, c.key, QString()), c.writtenBack);
    }
}

// The lambda names each instance after its case. Google Test needs those names to hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ParseTest, testing::ValuesIn(parseCases),
                         [](const testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST_F(ExitTest, MultiLineFavouriteTitleReadsBackItsFirstLine)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    {
        auto f = openMainWindow(wf);
        // A two-line title is saved at exit; after reopening, only the text before the line break
        // comes back.
        f->edit1->setText(QStringLiteral("春望\n其二"));
        ASSERT_TRUE(f->close());
    }
    auto again = openMainWindow(wf);
    EXPECT_EQ(again->edit1->text(), QStringLiteral("春望"));
}

// Start, exit, start, exit on the shipped data tree: the second exit writes what the first did.
TEST_F(ExitTest, RoundTripOnTheFullDataTreeIsStable)
{
    harness::WorkFolder wf;
    // Uses the complete shipped data tree instead of the small "shell" fixture, so every state
    // file takes part.
    wf.copyTree(QStringLiteral(VELMORA_DIST));
    // Only these folders are compared file by file; the settings file is compared on its own
    // below.
    const QStringList kept = {QStringLiteral("tem"), QStringLiteral("save"), QStringLiteral("data")};
    {
        auto f = openMainWindow(wf);
        // Streaming the texts makes a failure print every message shown at start.
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
        EXPECT_EQ(f->createdUpToStep(), StartStep::StartPage);
        f->suiComboBox1->pick(2); // a view other than the first
        f->r2->setPlainText(QStringLiteral("国破山河在"));
        // These settings are checked after the restart as what they control: the spin value as
        // memo3's font size of 15, and n39 as memo9's double line spacing.
        f->SpinEdit1->setValue(15);
        f->n39->setChecked(true);
        f->suiRadioButton7->setChecked(true);
        f->suiTabControl2->setTabIndex(1);
        ASSERT_TRUE(f->close());
    }
    // Taken after the first exit, so the second exit must reproduce these bytes exactly and create
    // no new file.
    const QMap<QString, QByteArray> first = snapshot(wf, kept);
    const QByteArray firstIni = wf.read(QStringLiteral("Tcini.ini"));
    {
        auto f = openMainWindow(wf);
        EXPECT_EQ(f->suiComboBox1->itemIndex(), 2);
        EXPECT_TRUE(f->suiListBox12->visible());
        EXPECT_EQ(f->r2->plainText(), QStringLiteral("国破山河在"));
        EXPECT_TRUE(f->r2->visible());
        EXPECT_EQ(f->memo3->fontSize(), 15);
        EXPECT_EQ(f->memo9->lineSpacing(), ui::LineSpacing::Double);
        EXPECT_TRUE(f->suiRadioButton7->checked());
        ASSERT_TRUE(f->close());
    }
    const QMap<QString, QByteArray> second = snapshot(wf, kept);
    // Compares the set of relative paths first, so a file added or lost shows up apart from a
    // change in content.
    EXPECT_EQ(first.keys(), second.keys());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(second.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(wf.read(QStringLiteral("Tcini.ini")), firstIni);
}

} // namespace

namespace {

// Plain-text state files are read with any line break and, once changed, written back with
// CR LF; the category names keep an empty line between two names as an empty entry.
TEST_F(ExitTest, PlainStateFilesComeBackWithCrLf)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    wf.write(QStringLiteral("tem\\14.dat"), QByteArray("\xd2\xbb\n\xb6\xfe")); // 一 LF 二
    // A lone CR is read as a line break too: "a\rb" comes back as two lines.
    wf.write(QStringLiteral("tem\\12.dat"), QByteArray("a\rb"));
    wf.write(QStringLiteral("tem\\22.dat"), QByteArray("\xca\xab\n\n\xb4\xca")); // 诗, empty, 词
    auto f = openMainWindow(wf);
    EXPECT_EQ(f->sz->items(), (QStringList{QStringLiteral("诗"), QString(), QStringLiteral("词")}));
    EXPECT_EQ(f->memo3->text(), QStringLiteral("一\n二"));
    EXPECT_EQ(f->Memo1->text(), QStringLiteral("a\nb"));
    f->memo3->setText(f->memo3->text() + QStringLiteral("\n三"));
    f->Memo1->setText(f->Memo1->text() + QStringLiteral("\nc"));
    f->sz->setItems(f->sz->items() << QStringLiteral("曲"));
    ASSERT_TRUE(f->close());
    // This file ends without a trailing CR LF, while 22.dat below ends each line with one, the
    // last included. The empty middle entry survives as CR LF CR LF.
    EXPECT_EQ(wf.read(QStringLiteral("tem\\14.dat")), QByteArray("\xd2\xbb\r\n\xb6\xfe\r\n\xc8\xfd"));
    EXPECT_EQ(wf.read(QStringLiteral("tem\\12.dat")), QByteArray("a\r\nb\r\nc"));
    EXPECT_EQ(wf.read(QStringLiteral("tem\\22.dat")), QByteArray("\xca\xab\r\n\r\n\xb4\xca\r\n\xc7\xfa\r\n"));
}

} // namespace

namespace {

// A first exit creates the settings file: one section per name whatever the letters of the
// write, keys in the order they were written.
TEST_F(ExitTest, FirstExitWritesTheKeysInTheirOrder)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    ASSERT_TRUE(openMainWindow(wf)->close());
    QStringList expected;
    // Adds name+i for i from `from` to `to` inclusive. Only visible36 is left out.
    auto family = [&](const QString& name, int from, int to) {
        for (int i = from; i <= to; ++i)
            if (!(name == QLatin1String("visible") && i == 36)) expected << name + QString::number(i);
    };
    expected << "[Font]";
    family("font", 1, 9);
    family("size", 1, 9);
    family("color", 1, 9);
    expected << "[ziliao]";
    family("ziliao", 1, 15);
    expected << "[Temp]" << "temp1" << "temp2";
    family("check", 4, 19);
    expected << "enabled1";
    family("visible", 1, 47);
    family("im", 1, 20);
    family("StayOn", 1, 12);
    family("tab", 1, 4);
    family("item", 1, 33);
    family("text", 1, 3);
    expected << "read1" << "read2";

    QStringList written;
    // Splitting on LF leaves a CR at the end of each line; trimmed() removes it before the
    // comparison.
    for (const QByteArray& line : wf.read(QStringLiteral("Tcini.ini")).split('\n')) {
        const QString l = QString::fromLatin1(line).trimmed();
        if (l.isEmpty()) continue;
        // Section headers are kept whole, and key lines are cut to the text before the first '='.
        written << (l.startsWith('[') ? l : l.section('=', 0, 0));
    }
    EXPECT_EQ(written, expected);
}

} // namespace
