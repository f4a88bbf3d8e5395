#include "common/files.h"
#include "tests/harness/fakes.h"
#include "writing/draft_commands.h"

#include <QFile>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using draftCommands::Style;

class DraftCommands : public harness::UiTest {
protected:
    ui::Form form{"Form1"};
    ui::RichEdit edit{&form, "r1"};

    // Puts "床前明月光" in the editor with the given styles and selects it.
    void selectStyledText(bool bold, bool italic, bool underline)
    {
        edit.setPlainText("床前明月光");
        edit.selectAll();
        edit.setSelBold(bold);
        edit.setSelItalic(italic);
        edit.setSelUnderline(underline);
    }
};

struct ToggleCase {
    const char* name;
    bool bold, italic, underline; // before
    Style click;
    bool boldAfter, italicAfter, underlineAfter;
};

class StyleToggle : public DraftCommands, public testing::WithParamInterface<ToggleCase> {};

TEST_P(StyleToggle, FlipsOnlyItsOwnStyleByWhatTheSelectionHas)
{
    const ToggleCase& c = GetParam();
    selectStyledText(c.bold, c.italic, c.underline);
    draftCommands::toggleStyle(edit, c.click);
    EXPECT_EQ(edit.selBold(), c.boldAfter);
    EXPECT_EQ(edit.selItalic(), c.italicAfter);
    EXPECT_EQ(edit.selUnderline(), c.underlineAfter);
}

INSTANTIATE_TEST_SUITE_P(
    States, StyleToggle,
    testing::Values(ToggleCase{"BoldOnPlainText", false, false, false, Style::Bold, true, false, false},
                    ToggleCase{"BoldOnItalicKeepsItalic", false, true, false, Style::Bold, true, true, false},
                    ToggleCase{"BoldOnBoldClearsIt", true, true, true, Style::Bold, false, true, true},
                    ToggleCase{"ItalicOnBoldKeepsBold", true, false, false, Style::Italic, true, true, false},
                    ToggleCase{"UnderlineOnUnderlinedClearsIt", false, false, true, Style::Underline, false, false, false}),
    [](const testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(DraftCommands, TwoClicksOnBoldLeaveTheSelectionAsItWas)
{
    selectStyledText(false, true, false);
    draftCommands::toggleStyle(edit, Style::Bold);
    draftCommands::toggleStyle(edit, Style::Bold);
    EXPECT_FALSE(edit.selBold());
    EXPECT_TRUE(edit.selItalic());
}

struct SizeCase {
    const char* name;
    int before, delta, after;
};

class SizeStep : public DraftCommands, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeStep, StepsByTwoPointsAndNeverBelowOne)
{
    const SizeCase& c = GetParam();
    edit.setPlainText("春眠不觉晓");
    edit.selectAll();
    edit.setSelSize(c.before);
    draftCommands::stepSize(edit, c.delta);
    EXPECT_EQ(edit.selSize(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeStep,
                         testing::Values(SizeCase{"Up", 12, 2, 14}, SizeCase{"Down", 12, -2, 10},
                                         SizeCase{"DownFromTwo", 2, -2, 1}, SizeCase{"DownFromOne", 1, -2, 1},
                                         SizeCase{"UpWithoutALimit", 96, 2, 98}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(DraftCommands, SizeStepOnTextWithoutASizeOfItsOwnStartsFromTheEditorsFont)
{
    QFont f = edit.editor()->font();
    f.setPointSize(12);
    edit.editor()->setFont(f);
    edit.setPlainText("春");
    edit.selectAll();
    draftCommands::stepSize(edit, 2);
    EXPECT_EQ(edit.selSize(), 14);
}

TEST_F(DraftCommands, TheFontDialogsChoiceReachesTheSelectionWithItsColour)
{
    edit.setPlainText("春眠不觉晓");
    edit.selectAll();
    QFont f(QStringLiteral("楷体"), 18);
    f.setItalic(true);
    draftCommands::applyFont(edit, {f, QColor(0, 64, 128)});
    EXPECT_EQ(edit.selFontName(), "楷体");
    EXPECT_EQ(edit.selSize(), 18);
    EXPECT_TRUE(edit.selItalic());
    EXPECT_FALSE(edit.selBold());
    EXPECT_EQ(edit.selColor(), QColor(0, 64, 128));
}

// ----- quick save -------------------------------------------------------------------------

class QuickSave : public DraftCommands {
protected:
    harness::WorkFolder folder;
    QList<ui::RichEdit*> drafts;
    void SetUp() override
    {
        DraftCommands::SetUp();
        QDir(folder.path()).mkpath("save");
        for (int i = 1; i <= 8; ++i) {
            drafts << new ui::RichEdit(&form, QStringLiteral("r%1").arg(i));
            drafts.last()->setPlainText(QStringLiteral("第%1稿").arg(i));
        }
    }
};

TEST_F(QuickSave, WritesTheEightDraftsAsRtf)
{
    EXPECT_TRUE(draftCommands::saveDrafts(drafts).isEmpty());
    for (int i = 1; i <= 8; ++i) {
        const QByteArray bytes = folder.read(draftCommands::draftPath(i));
        EXPECT_TRUE(bytes.startsWith("{\\rtf")) << i;
        ui::RichEdit back(&form, "back");
        back.loadFromBytes(bytes);
        EXPECT_EQ(back.plainText(), QStringLiteral("第%1稿").arg(i));
    }
}

TEST_F(QuickSave, ADraftThatCannotBeWrittenIsNamedAndTheOthersAreSavedWhole)
{
    folder.write("save\\tc3.rtf", "{\\rtf1 old poem}");
    // A folder in the draft's place cannot be replaced by a file, as root too.
    QFile::remove(folder.file("save\\tc3.rtf"));
    QDir(folder.path()).mkpath("save/tc3.rtf");
    const QStringList failures = draftCommands::saveDrafts(drafts);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains("save\\tc3.rtf")) << failures.first().toStdString();
    for (int i : {1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(folder.read(draftCommands::draftPath(i)).startsWith("{\\rtf")) << i;
}

TEST(DraftPointer, PointerTextIsXThenYWithoutBlanks)
{
    EXPECT_EQ(draftCommands::pointerText({12, 40}), "(12,40)");
}

} // namespace
