#include "tests/harness/fakes.h"
#include "writing/avatar_chooser.h"
#include "writing/draft_dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

const QStringList designNames = {"作品一", "作品二", "作品三", "作品四", "作品五", "作品六", "作品七", "作品八"};

// The main-window pieces the dialogs work on: the draft tabs, eight drafts, twenty avatars.
class DraftDialogs : public harness::UiTest {
protected:
    ui::Form main{"Form1"};
    ui::TabControl tabs{&main, "suiTabControl2", designNames};
    QList<ui::RichEdit*> drafts;
    QList<ui::Image*> avatars;

    void SetUp() override
    {
        harness::UiTest::SetUp();
        for (int i = 1; i <= 8; ++i) drafts << new ui::RichEdit(&main, QStringLiteral("r%1").arg(i));
        for (int k = 1; k <= 20; ++k) {
            avatars << new ui::Image(&main, k == 1 ? QStringLiteral("im1") : QStringLiteral("Im%1").arg(k));
            avatars.last()->setVisible(k == 17);
        }
    }
    QList<int> shownAvatars() const
    {
        QList<int> shown;
        for (int k = 1; k <= 20; ++k)
            if (avatars[k - 1]->visible()) shown << k;
        return shown;
    }
};

// ----- draft tab names ---------------------------------------------------------------------

struct RenameCase {
    const char* name;
    QString pane;
    bool taken;
};

class TabRenaming : public DraftDialogs, public testing::WithParamInterface<RenameCase> {};

TEST_P(TabRenaming, OnlyEightNamesAreTakenAndTheDialogStaysOpenOtherwise)
{
    const RenameCase& c = GetParam();
    TForm15 dialog(tabs);
    EXPECT_EQ(TForm15::namesOf(dialog.flatmemo1->text()), designNames);
    dialog.flatmemo1->setText(c.pane);
    dialog.show();
    dialog.suiButton1->click();
    if (c.taken) {
        EXPECT_EQ(tabs.tabs(), TForm15::namesOf(c.pane));
        EXPECT_TRUE(messages().texts().isEmpty());
        EXPECT_FALSE(dialog.visible());
    } else {
        EXPECT_EQ(tabs.tabs(), designNames) << "no draft may lose its tab";
        ASSERT_EQ(messages().texts().size(), 1);
        EXPECT_TRUE(messages().texts().first().contains("8")) << messages().texts().first().toStdString();
        EXPECT_TRUE(dialog.visible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panes, TabRenaming,
    testing::Values(RenameCase{"EightLines", "春\r\n夏\r\n秋\r\n冬\r\n梅\r\n兰\r\n竹\r\n菊", true},
                    RenameCase{"EightLinesWithAFinalLineEnd", "春\n夏\n秋\n冬\n梅\n兰\n竹\n菊\n", true},
                    RenameCase{"AnEmptyNameBetweenOthers", "春\n\n秋\n冬\n梅\n兰\n竹\n菊", true},
                    RenameCase{"FiveLines", "春\n夏\n秋\n冬\n梅", false},
                    RenameCase{"TenLines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10", false},
                    RenameCase{"EmptyPane", "", false}),
    [](const testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

TEST_F(DraftDialogs, QuittingTheRenamingLeavesTheTabNames)
{
    TForm15 dialog(tabs);
    dialog.flatmemo1->setText("a\nb\nc\nd\ne\nf\ng\nh");
    dialog.suiButton2->click();
    EXPECT_EQ(tabs.tabs(), designNames);
}

// ----- word count --------------------------------------------------------------------------

struct CountCase {
    const char* name;
    QString text;
    QString chineseLine; // as the dialog shows them after one count
    QString latinLine;
};

const QString kDesignChineseLine = QStringLiteral("您的诗词字数为：");
QString chinese(int n) { return kDesignChineseLine + QString::number(n); }
QString latin(int n) { return QStringLiteral("输入了 %1 个英文字符").arg(n); }

class WordCount : public DraftDialogs, public testing::WithParamInterface<CountCase> {};

// The draft's text in code page 936, byte by byte: two high bytes make one Chinese character,
// a visible ASCII byte one English character, and a line is written only where the draft has a
// byte of its kind.
TEST_P(WordCount, CountsTheBytesOfTheCodePageAndSetsOnlyTheLinesItMet)
{
    const CountCase& c = GetParam();
    drafts[2]->setPlainText(c.text);
    tabs.setTabIndex(2);
    TForm16 dialog(tabs.tabs(), tabs.tabIndex(), drafts);
    dialog.show();
    EXPECT_EQ(dialog.suiComboBox1->items(), designNames);
    EXPECT_EQ(dialog.suiComboBox1->itemIndex(), 2) << "the shown draft is chosen";
    dialog.Button1->click();
    EXPECT_EQ(dialog.Label1->caption(), c.chineseLine);
    EXPECT_EQ(dialog.Label2->caption(), c.latinLine);
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, WordCount,
    testing::Values(CountCase{"FourChineseCharactersLeaveTheEnglishLineEmpty", "床前明月", chinese(4), ""},
                    CountCase{"TraditionalForm", "牀前明月光", chinese(5), ""},
                    CountCase{"LatinWithCommaAndBlankLeavesTheDesignText", "hello, world", kDesignChineseLine, latin(11)},
                    CountCase{"FullWidthPunctuationCountsAsACharacter", "床前明月光，疑是地上霜。", chinese(12), ""},
                    // 丂 is 0x81 0x40: a high byte and an English one
                    CountCase{"ASecondByteInTheAsciiRangeCountsAsEnglish", "丂", chinese(0), latin(1)},
                    CountCase{"AnOddNumberOfHighBytesRoundsDown", "丂丂丂", chinese(1), latin(3)},
                    CountCase{"TheEuroSignIsOneHighByte", "€", chinese(0), ""},
                    // what the code page cannot hold is its "?"
                    CountCase{"OutsideTheCodePageIsAQuestionMark", QString::fromUtf8("𠀀😀龘"), chinese(1), latin(2)},
                    CountCase{"LineEndsAndBlanksCountNowhere", "春 眠\r\n不觉晓\n\t", chinese(5), ""},
                    CountCase{"Mixed", "七律 No.1", chinese(2), latin(4)},
                    CountCase{"EmptyDraftChangesNeitherLine", "", kDesignChineseLine, ""}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(DraftDialogs, ASecondCountKeepsTheLineItsDraftHasNoByteFor)
{
    drafts[0]->setPlainText("abc 床前");
    drafts[1]->setPlainText("明月光");
    TForm16 dialog(tabs.tabs(), 0, drafts);
    dialog.show();
    dialog.Button1->click();
    EXPECT_EQ(dialog.Label2->caption(), latin(3));
    dialog.suiComboBox1->pick(1);
    dialog.Button1->click();
    EXPECT_EQ(dialog.Label1->caption(), chinese(3));
    EXPECT_EQ(dialog.Label2->caption(), latin(3)) << "draft 2 has no English byte";
}

TEST_F(DraftDialogs, AnEntryWithoutADraftCountsNothing)
{
    QStringList names = designNames;
    names << "第九" << "第十"; // a tab-name file written by hand can carry more
    TForm16 dialog(names, 9, drafts);
    dialog.show();
    EXPECT_EQ(dialog.suiComboBox1->itemIndex(), 9);
    dialog.Button1->click();
    EXPECT_EQ(dialog.Label1->caption(), "您的诗词字数为：");
    EXPECT_EQ(dialog.Label2->caption(), "");
}

// ----- avatar chooser ----------------------------------------------------------------------

TEST_F(DraftDialogs, ChoosingTheThirdPictureOfTheWomensSetMakesItTheOnlyAvatar)
{
    TForm20 chooser(avatars);
    chooser.show();
    EXPECT_TRUE(chooser.pictures()[10]->visible());
    EXPECT_FALSE(chooser.pictures()[2]->visible()) << "every opening starts with the 男 set";
    chooser.suiRadioButton2->setChecked(true);
    EXPECT_TRUE(chooser.pictures()[2]->visible());
    EXPECT_FALSE(chooser.pictures()[12]->visible());
    chooser.pictures()[2]->onClick();
    EXPECT_EQ(shownAvatars(), QList<int>{3});
    EXPECT_FALSE(chooser.visible());
}

TEST_F(DraftDialogs, TwoStackedAvatarsBecomeOneOnAChoice)
{
    for (int k : {2, 5}) avatars[k - 1]->setVisible(true);
    avatars[16]->setVisible(false);
    TForm20 chooser(avatars);
    chooser.pictures()[11]->onClick();
    EXPECT_EQ(shownAvatars(), QList<int>{12});
}

TEST_F(DraftDialogs, ClosingTheChooserOrSwitchingSetsBackAndForthChangesNoAvatar)
{
    TForm20 chooser(avatars);
    chooser.suiRadioButton2->setChecked(true);
    chooser.suiRadioButton1->setChecked(true);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(chooser.pictures()[k - 1]->visible(), k > 10) << k;
    chooser.suiButton1->click();
    EXPECT_EQ(shownAvatars(), QList<int>{17});
}

} // namespace
