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
    int chinese;
    int latin;
};

class WordCount : public DraftDialogs, public testing::WithParamInterface<CountCase> {};

TEST_P(WordCount, CountsCharactersNotBytesAndSetsBothLines)
{
    const CountCase& c = GetParam();
    drafts[2]->setPlainText(c.text);
    tabs.setTabIndex(2);
    TForm16 dialog(tabs.tabs(), tabs.tabIndex(), drafts);
    dialog.show();
    EXPECT_EQ(dialog.suiComboBox1->items(), designNames);
    EXPECT_EQ(dialog.suiComboBox1->itemIndex(), 2) << "the shown draft is chosen";
    dialog.Button1->click();
    EXPECT_EQ(dialog.Label1->caption(), QStringLiteral("您的诗词字数为：%1").arg(c.chinese));
    EXPECT_EQ(dialog.Label2->caption(), QStringLiteral("输入了 %1 个英文字符").arg(c.latin));
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, WordCount,
    testing::Values(CountCase{"FiveCharacters", "床前明月光", 5, 0},
                    CountCase{"TraditionalForm", "牀前明月光", 5, 0},
                    CountCase{"LatinWithCommaAndBlank", "hello, world", 0, 11},
                    CountCase{"FullWidthPunctuationCountsAsACharacter", "床前明月光，疑是地上霜。", 12, 0},
                    CountCase{"OutsideTheLegacyCodePage", QString::fromUtf8("𠀀𪚥龘"), 3, 0},
                    CountCase{"LineEndsAndBlanksCountNowhere", "春 眠\r\n不觉晓\n\t", 5, 0},
                    CountCase{"Mixed", "七律 No.1", 2, 4},
                    CountCase{"EmptyDraft", "", 0, 0}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(DraftDialogs, ASecondCountInOneOpeningShowsOnlyTheSecondDraftsFigures)
{
    drafts[0]->setPlainText("abc 床前");
    drafts[1]->setPlainText("明月光");
    TForm16 dialog(tabs.tabs(), 0, drafts);
    dialog.Button1->click();
    dialog.suiComboBox1->pick(1);
    dialog.Button1->click();
    EXPECT_EQ(dialog.Label1->caption(), "您的诗词字数为：3");
    EXPECT_EQ(dialog.Label2->caption(), "输入了 0 个英文字符");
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
