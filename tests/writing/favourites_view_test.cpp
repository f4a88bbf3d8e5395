// The favourites view of the composition section: show, save, edit, lock and the openers.
#include "tests/writing/writing_support.h"
#include "common/inifile.h"
#include "writing/favourite_dialogs.h"

#include <QApplication>
#include <QTest>

namespace {

class FavouritesView : public WritingTest {
protected:
    void fill(const QStringList& titles)
    {
        const auto store = userlists::UserList::favourites();
        for (int p = 0; p < titles.size(); ++p) {
            wf.write(*store.slotFile(0, p), titles[p].toLatin1());
            wf.write(*store.slotFile(1, p), titles[p].toLatin1() + "-example");
            wf.write(*store.slotFile(2, p), "{\\rtf1\\ansi " + titles[p].toLatin1() + "-{\\b metre}}");
        }
        wf.write("data\\收藏\\shoucang.dat", files::listBytes(titles));
        form->suiListBox1->setItems(titles);
    }
    void click(int position)
    {
        form->suiListBox1->setItemIndex(position);
        ui::dispatch(form->suiListBox1->onClick);
    }
};

TEST_F(FavouritesView, ClickShowsTheFavouriteAndSaveWritesItBack)
{
    fill({"A", "B"});
    click(1);
    EXPECT_EQ(form->edit1->text(), "B");
    EXPECT_EQ(form->Memo1->text(), "B-example");
    EXPECT_TRUE(boldAt(*form->RichEdit8->editor()->document(), "metre"));
    form->Memo1->setText("B new");
    form->v2->click();
    EXPECT_EQ(read("data\\收藏\\例句\\02.txt"), "B new");
    EXPECT_TRUE(boldInRtf(read("data\\收藏\\格律\\02.txt"), "metre"));
    EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), "A-example");
}

TEST_F(FavouritesView, DoubleClickShowsTheEditorFilledFromTheFavourite)
{
    fill({"A", "B"});
    form->suiListBox1->setItemIndex(0);
    ui::dispatch(form->suiListBox1->onDblClick);
    EXPECT_TRUE(editor->visible());
    EXPECT_EQ(editor->Memo1->text(), "A-example");
    EXPECT_EQ(editor->filledFrom(), 0);
    editor->suiButton2->click();
    EXPECT_FALSE(editor->visible());
}

TEST_F(FavouritesView, EveryOpenerLeavesTheSectionInTheFavouritesView)
{
    QStringList opened;
    ui::services().setModalResponder([&](ui::Form& f) {
        opened << f.name();
        f.close();
    });
    for (ui::Button* b : {form->n2, form->n35, form->l3, form->d3}) {
        form->suiComboBox1->pick(2);
        EXPECT_FALSE(form->suiListBox1->visible());
        b->click();
        EXPECT_EQ(form->suiComboBox1->itemIndex(), 6);
        EXPECT_TRUE(form->suiListBox1->visible());
        EXPECT_TRUE(form->RichEdit8->visible());
    }
    EXPECT_EQ(opened, (QStringList{"Form4", "Form4", "Form6", "Form7"}));
}

TEST_F(FavouritesView, UnlockingShowsItsWarningAndTheMetreLockFollowsTheBoxAfterARestart)
{
    form->m3->setChecked(true);
    EXPECT_TRUE(form->RichEdit8->readOnly());
    form->m3->setChecked(false);
    EXPECT_EQ(messages().texts(),
              QStringList{QStringLiteral("现在，您的个人收藏可以在诗词栏和词谱栏随意修改，修改后请保存（收藏——保存收藏内容）。")});
    EXPECT_FALSE(form->RichEdit8->readOnly());

    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        form->favouriteEditor = nullptr;
        editor.reset(); // it belongs to the window
        form.reset();
        harness::writeKey(IniFile(wf.file("Tcini.ini")), "Temp", "check11", locked);
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
        EXPECT_EQ(form->m3->checked(), locked);
        EXPECT_EQ(form->RichEdit8->readOnly(), locked);
    }
}

TEST_F(FavouritesView, TheHoverPictureReplacesTheIdleOne)
{
    form->show();
    form->widget()->resize(1366, 768);
    form->showSection(0);
    form->suiComboBox1->pick(6);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    QWidget* idle = form->Image1->widget();
    QTest::mouseMove(form->widget()->windowHandle(), idle->mapTo(form->widget(), idle->rect().center()));
    EXPECT_FALSE(form->Image1->visible());
    EXPECT_TRUE(form->Image2->visible());
}

} // namespace

namespace {

// Quit in the favourites view and start again: the favourite's metre is what a person sees
// in the metre panel, restored from its state file, and a click shows the favourite's own.
TEST_F(FavouritesView, AfterARestartInTheFavouritesViewTheMetreIsSeen)
{
    fill({"A", "B"});
    form->suiComboBox1->pick(6);
    click(1);
    ASSERT_TRUE(form->close());
    form->favouriteEditor = nullptr;
    editor.reset(); // it belongs to the window
    form.reset();
    EXPECT_TRUE(read("tem\\11.dat").contains("B-"));

    form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    editor = std::make_unique<TForm21>(form->widget());
    form->favouriteEditor = editor.get();
    form->show();
    form->widget()->resize(1366, 768);
    form->showSection(0);
    QApplication::processEvents();
    const auto seen = [&] {
        QWidget* panel = form->suiPanel3->container();
        const QPoint at = form->RichEdit8->widget()->mapTo(panel, form->RichEdit8->widget()->rect().center());
        for (QWidget* w = panel->childAt(at); w && w != panel; w = w->parentWidget())
            if (w == form->RichEdit8->widget()) return true;
        return false;
    };
    EXPECT_EQ(form->suiComboBox1->itemIndex(), 6);
    EXPECT_EQ(form->RichEdit8->plainText(), "B-metre");
    EXPECT_TRUE(seen());

    form->suiListBox1->setItemIndex(0);
    click(0);
    EXPECT_EQ(form->RichEdit8->plainText(), "A-metre");
    EXPECT_TRUE(boldAt(*form->RichEdit8->editor()->document(), "metre"));
    EXPECT_TRUE(seen());
}

} // namespace
