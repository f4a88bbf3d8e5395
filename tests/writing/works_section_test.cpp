// The works section's handlers: reading a work, saving it back where it came from, the lock,
// the add picture, and the openers.
#include "tests/writing/writing_support.h"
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

TEST_F(WorksSection, SaveWithNoWorkReadWritesNothing)
{
    fillCategory(1, {"A"});
    form->suiListBox2->setItemIndex(0); // selected at start-up, never read
    form->RichEdit10->setPlainText("what the editor held at the last exit");
    form->ToolButton156->click();
    EXPECT_EQ(read("data\\作品\\1\\内容\\01.rtf"), "{\\rtf1\\ansi A}");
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
