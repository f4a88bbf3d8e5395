// The works section's handlers: reading a work, saving it back where it came from, the lock,
// the add picture, and the openers.
#include "tests/writing/writing_support.h"
#include "tests/shell/form1_support.h"
#include "common/inifile.h"
#include "writing/add_work_dialog.h"
#include "writing/works_dialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

namespace {

class WorksSection : public WritingTest {
protected:
    // The user's selection of a title in the list of category `c`.
    void click(int c, int position)
    {
        works::titleList(*form, c)->setItemIndex(position);
        ui::ListBox* list = works::titleList(*form, c);
        ui::dispatch(list->onClick);
    }
};

TEST_F(WorksSection, EachTitleShowsTheSlotOfItsOwnCategoryAndPosition)
{
    fillCategory(3, {"A", "B", "C", "D", "E"});
    QStringList many;
    for (int i = 1; i <= 99; ++i) many << QStringLiteral("w%1").arg(i);
    fillCategory(8, many);
    const struct {
        int category, position;
        QString title;
    } cases[] = {{3, 0, "A"}, {3, 4, "E"}, {8, 0, "w1"}, {8, 98, "w99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        click(c.category, c.position);
        EXPECT_EQ(form->edit2->text(), c.title);
        EXPECT_EQ(form->RichEdit10->plainText(), c.title);
    }
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(WorksSection, NoSelectionOrAPositionWithoutSlotLoadsNothing)
{
    fillCategory(1, {"A"});
    form->edit2->setText("kept");
    click(1, -1);
    form->suiListBox2->setItems(QStringList(100, "x"));
    click(1, 99);
    EXPECT_EQ(form->edit2->text(), "kept");
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(WorksSection, AMissingContentFileShowsTheErrorAndKeepsBothEditors)
{
    fillCategory(2, {"A", "B"});
    click(2, 0);
    wf.remove("data\\作品\\2\\内容\\02.rtf");
    click(2, 1);
    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("Cannot open file data\\作品\\2\\内容\\02.rtf.")});
    EXPECT_EQ(form->edit2->text(), "A"); // never B's title over A's content
    EXPECT_EQ(form->RichEdit10->plainText(), "A");
}

TEST_F(WorksSection, SaveWritesTheWorkBackToTheSlotItWasReadFrom)
{
    fillCategory(1, {"A", "B"});
    fillCategory(2, {"X"});
    click(1, 1);
    form->suiListBox3->setItemIndex(0);
    form->sz->pick(1); // the user switches to category 2, where X is selected
    EXPECT_TRUE(form->suiListBox3->visible());
    form->edit2->setText("B2");
    form->RichEdit10->setPlainText("b edited");
    form->n11->click();
    EXPECT_EQ(read("data\\作品\\1\\标题\\02.rtf"), "B2");
    EXPECT_EQ(read("data\\作品\\2\\标题\\01.rtf"), "X");
    EXPECT_EQ(read("data\\作品\\zuopin1.dat"), "A\r\nB\r\n"); // the list keeps the old title
    click(1, 1);
    EXPECT_EQ(form->RichEdit10->plainText(), "b edited");
}

// Quit with a work on show and start again: the section highlights its entry and the editor
// holds what it held; 保存作品 writes there, creating the slot files an entry never had.
struct RestartCase {
    const char* name;
    QStringList stored;  // titles with slot files
    QStringList listed;  // the list file
    int selected;
    QString titleShown;  // in edit2 after the restart
};

class SaveAfterARestart : public WorksSection, public testing::WithParamInterface<RestartCase> {
protected:
    void restart()
    {
        ASSERT_TRUE(form->close());
        form->favouriteEditor = nullptr;
        form.reset();
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
        form->favouriteEditor = editor.get();
    }
};

TEST_P(SaveAfterARestart, WritesTheHighlightedEntry)
{
    const RestartCase& c = GetParam();
    fillCategory(3, c.stored);
    wf.write(QStringLiteral("data\\作品\\zuopin3.dat"), files::listBytes(c.listed));
    form->suiListBox4->setItems(c.listed);
    form->sz->pick(2);
    form->suiListBox4->setItemIndex(c.selected);
    form->RichEdit10->setPlainText("restored poem");
    restart();
    ASSERT_TRUE(form->suiListBox4->visible());
    EXPECT_EQ(form->suiListBox4->itemIndex(), c.selected);
    EXPECT_EQ(form->RichEdit10->plainText(), "restored poem");
    EXPECT_EQ(form->edit2->text(), c.titleShown);

    QTextCursor typing(form->RichEdit10->editor()->document());
    typing.movePosition(QTextCursor::End);
    typing.insertText(QStringLiteral("，续写"));
    form->n11->click();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const QString slot = QStringLiteral("%1.rtf").arg(c.selected + 1, 2, 10, QChar('0'));
    EXPECT_EQ(read("data\\作品\\3\\标题\\" + slot), cp936::encode(c.titleShown));
    ui::RichEdit back(form.get(), "back");
    back.loadFromBytes(read("data\\作品\\3\\内容\\" + slot));
    EXPECT_EQ(back.plainText(), QStringLiteral("restored poem，续写"));
    EXPECT_EQ(read("data\\作品\\zuopin3.dat"), files::listBytes(c.listed)) << "the list stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    WorksSection, SaveAfterARestart,
    testing::Values(RestartCase{"AStoredWork", {"A", "B"}, {"A", "B"}, 1, "B"},
                    // a title typed into the list dialog owns no slot files yet
                    RestartCase{"AnEntryWithoutSlotFiles", {"A"}, {"A", "新题"}, 1, QStringLiteral("新题")}),
    [](const testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(WorksSection, SaveWithNoWorkToSaveToSaysSoAndWritesNothing)
{
    fillCategory(1, {"A"});
    form->RichEdit10->setPlainText("what the editor held at the last exit");
    const auto before = snapshot(wf, {"data"});
    form->ToolButton156->click(); // nothing selected, nothing read
    form->suiListBox2->setItems(QStringList(100, "x"));
    form->suiListBox2->setItemIndex(99);
    form->n11->click(); // the 100th entry owns no slot
    EXPECT_EQ(messages().texts().size(), 2);
    EXPECT_TRUE(messages().texts().value(0).contains(QStringLiteral("没有可以保存到的作品")));
    EXPECT_EQ(snapshot(wf, {"data"}), before);
}

// Leaving a work whose editors hold unsaved changes asks first, whichever way the user leaves.
struct LeaveCase {
    const char* name;
    int answer; // 0 保存, 1 不保存, 2 取消
};

class LeavingAChangedWork : public WorksSection, public testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override
    {
        WorksSection::SetUp();
        fillCategory(1, {"A", "B"});
        fillCategory(2, {"X"});
        form->sz->pick(0);
        click(1, 0);
        QTextCursor typing(form->RichEdit10->editor()->document());
        typing.movePosition(QTextCursor::End);
        typing.insertText(" edited");
        messages().answer = GetParam().answer;
    }
    bool savedA() const { return read("data\\作品\\1\\内容\\01.rtf").contains("edited"); }
    void expectAsked()
    {
        EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("作品“A”已修改，是否保存？")});
        ASSERT_EQ(messages().requests.size(), 1u);
        EXPECT_EQ(messages().requests.front().buttons, (QStringList{"保存", "不保存", "取消"}));
    }
};

TEST_P(LeavingAChangedWork, ClickingAnotherEntry)
{
    click(1, 1);
    expectAsked();
    const int answer = GetParam().answer;
    EXPECT_EQ(savedA(), answer == 0);
    if (answer == 2) {
        EXPECT_EQ(form->suiListBox2->itemIndex(), 0) << "A stays highlighted";
        EXPECT_EQ(form->RichEdit10->plainText(), "A edited");
    } else {
        EXPECT_EQ(form->edit2->text(), "B");
        EXPECT_EQ(form->RichEdit10->plainText(), "B");
    }
}

TEST_P(LeavingAChangedWork, SwitchingCategory)
{
    form->sz->pick(1);
    expectAsked();
    const int answer = GetParam().answer;
    EXPECT_EQ(savedA(), answer == 0);
    EXPECT_EQ(form->sz->itemIndex(), answer == 2 ? 0 : 1);
    EXPECT_EQ(form->suiListBox3->visible(), answer != 2);
    EXPECT_EQ(form->suiListBox2->visible(), answer == 2);
    EXPECT_EQ(form->RichEdit10->plainText(), "A edited") << "a switch leaves the editors as they are";
}

TEST_P(LeavingAChangedWork, AddingAWork)
{
    QStringList opened;
    ui::services().setModalResponder([&](ui::Form& f) {
        opened << f.name();
        f.close();
    });
    form->n4->click();
    expectAsked();
    const int answer = GetParam().answer;
    EXPECT_EQ(savedA(), answer == 0);
    EXPECT_EQ(opened, answer == 2 ? QStringList() : QStringList{"Form3"});
}

INSTANTIATE_TEST_SUITE_P(WorksSection, LeavingAChangedWork,
                         testing::Values(LeaveCase{"Save", 0}, LeaveCase{"DoNotSave", 1}, LeaveCase{"Cancel", 2}),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(WorksSection, LeavingAWorkAsStoredOrSavedAsksNothing)
{
    fillCategory(1, {"A", "B"});
    click(1, 0);
    click(1, 1); // nothing typed
    form->RichEdit10->editor()->textCursor().insertText("x");
    form->n11->click();
    click(1, 0); // saved just now
    form->sz->pick(3);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(WorksSection, SaveAfterAnAddKeepsTheFormatting)
{
    form->sz->setItemIndex(0);
    fakes().clipboard->set("{\\rtf1\\ansi plain {\\b bold}}", "plain bold");
    respond<TForm3>([](TForm3& d) {
        d.edit1->setText("t");
        d.suiButton4->click();
    });
    form->n4->click();
    form->n11->click();
    EXPECT_TRUE(boldInRtf(read("data\\作品\\1\\内容\\01.rtf"), "bold"));
}

TEST_F(WorksSection, UnlockingShowsItsWarningEveryTimeLockingShowsNothing)
{
    form->m5->setChecked(true);
    EXPECT_TRUE(form->RichEdit10->readOnly());
    EXPECT_TRUE(messages().texts().isEmpty());
    form->m5->setChecked(false);
    EXPECT_EQ(messages().texts(),
              QStringList{QStringLiteral("现在，您的作品可以在编辑栏随意修改，修改后请保存（作品——保存作品内容）。")});
    EXPECT_FALSE(form->edit2->readOnly());
}

TEST_F(WorksSection, DateLineIsAppendedAsTheLastLine)
{
    form->RichEdit10->setPlainText("poem");
    form->ToolButton171->click();
    const QStringList lines = form->RichEdit10->plainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], works::dateLine());
}

TEST_F(WorksSection, TheAddPictureTurnsLightUnderThePointerAndBackOverTheList)
{
    form->show();
    form->widget()->resize(1366, 768);
    form->suiPageControl1->setActivePage(form->suiTabSheet2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    // The pointer of the window system, no button held.
    const auto pointAt = [&](QWidget* w) {
        QTest::mouseMove(form->widget()->windowHandle(), w->mapTo(form->widget(), w->rect().center()));
    };
    EXPECT_TRUE(form->Image3->visible());
    EXPECT_FALSE(form->Image4->visible());
    pointAt(form->Image3->widget());
    EXPECT_FALSE(form->Image3->visible());
    EXPECT_TRUE(form->Image4->visible());
    pointAt(form->Image4->widget()); // the light picture stays while the pointer is on it
    EXPECT_TRUE(form->Image4->visible());
    pointAt(form->suiListBox2->list()->viewport());
    EXPECT_TRUE(form->Image3->visible());
    EXPECT_FALSE(form->Image4->visible());

    QStringList opened;
    ui::services().setModalResponder([&](ui::Form& f) {
        opened << f.name();
        auto& d = dynamic_cast<TForm3&>(f);
        EXPECT_FALSE(d.suiButton1->visible());
        f.close();
    });
    form->Image4->onClick();
    EXPECT_EQ(opened, QStringList{"Form3"});
}

TEST_F(WorksSection, OpenersShowTheirDialogs)
{
    QStringList opened;
    ui::services().setModalResponder([&](ui::Form& f) {
        opened << f.name();
        f.close();
    });
    for (ui::Button* b : {form->n4, form->n34, form->n6, form->n13, form->n15, form->d5}) b->click();
    EXPECT_EQ(opened, (QStringList{"Form3", "Form3", "Form5", "Form11", "Form9", "Form10"}));
}

TEST_F(WorksSection, AfterDeletingAMiddleTitleClickingTheLaterTitlesShowsTheirOwnWorks)
{
    fillCategory(4, {"A", "B", "C", "D"});
    form->sz->setItemIndex(3);
    respond<TForm5>([](TForm5& d) {
        d.suilistbox5->setText("A\nC\nD\n");
        d.suiButton1->click();
    });
    form->n6->click();
    const QStringList expected = {"A", "C", "D"};
    for (int p = 0; p < 3; ++p) {
        click(4, p);
        EXPECT_EQ(form->edit2->text(), expected[p]);
        EXPECT_EQ(form->RichEdit10->plainText(), expected[p]);
    }
}

} // namespace
