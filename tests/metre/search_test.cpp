// The name searches of the composition section, through the search boxes and buttons.
#include "composition_fixture.h"

#include <QLineEdit>

namespace {

const QString kCommonMiss = QStringLiteral("抱歉，您所输入的词牌名暂时没有在“常用词谱”中收藏！");
const QString kImperialMiss = QStringLiteral("抱歉，您所输入的词牌名暂时没有在钦定词谱中收藏。");

enum class By { Button, Enter };

class NameSearch : public CompositionTest {
protected:
    void search(ui::Edit* box, ui::Button* button, const QString& typed, By by)
    {
        form->show();
        box->setText(typed);
        box->setFocus();
        if (by == By::Button)
            button->click();
        else
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
};

TEST_F(NameSearch, CommonCiTunes)
{
    struct Case {
        const char* typed;
        By by;
        int row; // -1: the not-found message
        const char* tune;
    };
    const Case cases[] = {
        {"小阑干", By::Button, 109, "少年游"},
        {"秋波媚", By::Button, 30, "眼儿媚"},
        {"小阑干", By::Enter, 109, "少年游"},
        {"十六", By::Button, 0, "十六字令"},
        {"沙", By::Button, 12, "浣溪沙"},
        {"蝶", By::Enter, 94, "蝶恋花"},
        {"暗", By::Button, 65, "暗香"},
        {"锁窗寒", By::Button, 61, "琐窗寒"},
        {"琐窗寒", By::Button, 61, "琐窗寒"}, // the name the list shows is always found
        {"南浦月", By::Button, 9, "点绛唇"},
        {" 忆江南", By::Button, -1, ""},
        {"忆江南 ", By::Enter, -1, ""},
        {"", By::Button, -1, ""},
        {"", By::Enter, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"' << (c.by == By::Enter ? " by Enter" : " by button"));
        newWindow();
        chooseMode(2);
        form->suiTabControl3->bar()->setCurrentIndex(3);
        form->suiListBox12->setItemIndex(5);
        form->FlatEdit1->setText("before");
        const QString tune = QString::fromUtf8(c.tune);
        if (c.row >= 0) replaceDocument("data\\常用词谱\\格律\\" + tune + ".rtf", "found-metre");

        search(form->Edit3, form->suiButton1, QString::fromUtf8(c.typed), c.by);

        EXPECT_EQ(form->Edit3->text(), QString::fromUtf8(c.typed)); // Enter never reaches the box
        EXPECT_EQ(form->suiTabControl3->tabIndex(), 3);
        EXPECT_EQ(form->suiComboBox1->itemIndex(), 2);
        if (c.row < 0) {
            EXPECT_EQ(messages().texts(), QStringList{kCommonMiss});
            EXPECT_EQ(form->FlatEdit1->text(), "before");
            EXPECT_EQ(form->suiListBox12->itemIndex(), 5);
        } else {
            EXPECT_TRUE(messages().texts().isEmpty());
            EXPECT_EQ(form->suiListBox12->itemIndex(), c.row);
            EXPECT_EQ(form->FlatEdit1->text(), "常用词谱-" + tune + (c.row == 9 ? " " : ""));
            EXPECT_EQ(form->RichEdit7->plainText(), "found-metre");
        }
    }
}

struct ImperialCase {
    const char* name;
    const char* typed;
    By by;
    int mode; // 3 or 4; -1: the not-found message
    int row;
    const char* documents; // volume folder and file stem of the two documents
};

void PrintTo(const ImperialCase& c, std::ostream* os) { *os << c.name; }

class ImperialNameSearch : public NameSearch, public testing::WithParamInterface<ImperialCase> {};

TEST_P(ImperialNameSearch, ShowsTheFoundTuneOrSaysItIsMissing)
{
    const ImperialCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    chooseMode(c.mode == 4 ? 3 : 2); // from another category
    form->suiTabControl4->bar()->setCurrentIndex(1); // 出处 in front
    form->FlatEdit1->setText("before");
    const QString documents = QString::fromUtf8(c.documents);
    if (c.mode >= 0) {
        replaceDocument("data\\钦定词谱\\" + documents.arg("格律和例句") + ".rtf", "found-pattern");
        replaceDocument("data\\钦定词谱\\" + documents.arg("出处") + ".rtf", "found-source");
    }

    search(form->Edit7, form->FlatButton7, typed, c.by);

    EXPECT_EQ(form->Edit7->text(), typed);
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 1);
    if (c.mode < 0) {
        EXPECT_EQ(messages().texts(), QStringList{kImperialMiss});
        EXPECT_EQ(form->FlatEdit1->text(), "before");
        EXPECT_EQ(form->suiComboBox1->itemIndex(), 2);
        return;
    }
    ui::ListBox* list = c.mode == 3 ? form->suiListBox14 : form->suiListBox15;
    EXPECT_TRUE(messages().texts().isEmpty());
    EXPECT_EQ(form->suiComboBox1->itemIndex(), c.mode);
    EXPECT_TRUE(list->visible());
    EXPECT_TRUE(form->suiPanel41->visible());
    EXPECT_EQ(form->patternFrameHeight(), 288);
    EXPECT_EQ(list->itemIndex(), c.row);
    QApplication::processEvents();
    const QRect rowRect = list->list()->visualItemRect(list->list()->item(c.row));
    EXPECT_TRUE(list->list()->viewport()->rect().contains(rowRect.center())) << "the found row is in view";
    EXPECT_EQ(form->FlatEdit1->text(), typed);
    EXPECT_EQ(form->RichEdit12->plainText(), "found-pattern");
    EXPECT_EQ(form->RichEdit13->plainText(), "found-source");
    EXPECT_TRUE(form->RichEdit13->visible()); // the pane in front stays in front
}

INSTANTIATE_TEST_SUITE_P(
    ImperialBook, ImperialNameSearch,
    testing::Values(
        ImperialCase{"later_volumes_by_button", "留客住", By::Button, 4, 114, "卷二十六\\%1\\留客住"},
        ImperialCase{"later_volumes_by_enter", "留客住", By::Enter, 4, 114, "卷二十六\\%1\\留客住"},
        ImperialCase{"another_later_volume_by_button", "定风波", By::Button, 4, 162, "卷二十八\\%1\\定风波"},
        ImperialCase{"another_later_volume_by_enter", "定风波", By::Enter, 4, 162, "卷二十八\\%1\\定风波"},
        ImperialCase{"file_stem_with_a_full_width_space", "三台", By::Button, 3, 14, "卷一\\%1\\三　台"},
        ImperialCase{"first_row_of_the_earlier_volumes", "竹枝", By::Enter, 3, 0, "卷一\\%1\\竹枝"},
        ImperialCase{"first_row_of_the_later_volumes", "秋夜月", By::Enter, 4, 0, "卷二十一\\%1\\秋夜月"},
        ImperialCase{"row_49_by_its_title", "法驾导引", By::Button, 3, 49, "卷二\\%1\\法驾导引"},
        ImperialCase{"name_whose_file_ends_in_a_space", "凄凉犯 ", By::Button, 4, 45, "卷二十三\\%1\\凄凉犯 "},
        ImperialCase{"name_that_holds_another_name", "浣溪沙慢", By::Enter, 4, 46, "卷二十三\\%1\\浣溪沙慢"},
        ImperialCase{"trailing_space_finds_nothing", "竹枝 ", By::Button, -1, -1, ""},
        ImperialCase{"leading_space_finds_nothing", " 竹枝", By::Enter, -1, -1, ""},
        ImperialCase{"empty_box_by_button_finds_nothing", "", By::Button, -1, -1, ""},
        ImperialCase{"empty_box_by_enter_finds_nothing", "", By::Enter, -1, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameSearch, ImperialHitWithAMissingDocumentChangesNothing)
{
    chooseMode(2);
    form->FlatEdit1->setText("before");
    const int selected = form->suiListBox15->itemIndex();
    wf.remove("data\\钦定词谱\\卷二十六\\出处\\留客住.rtf");
    search(form->Edit7, form->FlatButton7, "留客住", By::Button);
    EXPECT_EQ(messages().texts(), QStringList{"Cannot open file data\\钦定词谱\\卷二十六\\出处\\留客住.rtf."});
    EXPECT_EQ(form->suiComboBox1->itemIndex(), 2);
    EXPECT_TRUE(form->suiListBox12->visible());
    EXPECT_EQ(form->FlatEdit1->text(), "before");
    EXPECT_EQ(form->suiListBox15->itemIndex(), selected);
}

} // namespace

namespace {

// A common tune whose 例一 document is missing: the error shows, and the title line, the
// eight views and the list selection keep the previous tune.
TEST_F(NameSearch, CommonHitWithAMissingDocumentChangesNothing)
{
    chooseMode(2);
    search(form->Edit3, form->suiButton1, QStringLiteral("十六"), By::Button);
    ASSERT_TRUE(messages().texts().isEmpty());
    const QString title = form->FlatEdit1->text();
    const QString explanation = form->RichEdit1->plainText();
    wf.remove("data\\常用词谱\\例一\\定风波.rtf");
    search(form->Edit3, form->suiButton1, QStringLiteral("风波"), By::Enter);
    EXPECT_EQ(messages().texts(), QStringList{"Cannot open file data\\常用词谱\\例一\\定风波.rtf."});
    EXPECT_EQ(form->FlatEdit1->text(), title);
    EXPECT_EQ(form->RichEdit1->plainText(), explanation);
    EXPECT_EQ(form->suiListBox12->itemIndex(), 0);
}

} // namespace
