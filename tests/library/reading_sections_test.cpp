// The theory trees, the classics tree, the allusion and information lists and their stepping
// buttons, on a copy of the shipped tree.
#include "reading_fixture.h"

#include "library/tables/reading_trees.h"
#include "ui/viewer.h"

#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

TEST_F(ReadingSection, EveryKnowledgeLeafShowsItsOwnDocumentAndTextAsTheCaption)
{
    struct Tree {
        ui::TreeView* view;
        void (TForm1::*handler)();
        std::span<const library::TreeGroup> table;
    } trees[] = {{form->suiTreeView3, &TForm1::suiTreeView3Change, library::poetryTree()},
                 {form->suiTreeView1, &TForm1::suiTreeView1Change, library::coupletTree()}};
    for (const Tree& t : trees) {
        ASSERT_EQ(t.view->tree()->topLevelItemCount(), int(t.table.size()));
        for (int g = 0; g < int(t.table.size()); ++g) {
            QTreeWidgetItem* group = t.view->tree()->topLevelItem(g);
            ASSERT_EQ(group->childCount(), int(t.table[g].leaves.size()));
            for (int l = 0; l < group->childCount(); ++l) {
                const library::TreeLeaf& leaf = t.table[g].leaves[l];
                SCOPED_TRACE(leaf.document);
                choose(t.view, group->child(l), t.handler);
                EXPECT_EQ(group->child(l)->text(0), library::tableText(leaf.text));
                EXPECT_EQ(form->suiPanel12->caption(), library::tableText(leaf.text));
                EXPECT_EQ(form->memo2->text(), files::readPlainText(library::tableText(leaf.document)));
            }
        }
    }
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(ReadingSection, TheTwoFourTonesLeavesShowDifferentDocuments)
{
    QTreeWidget* t = form->suiTreeView3->tree();
    choose(form->suiTreeView3, t->topLevelItem(1)->child(2), &TForm1::suiTreeView3Change); // 诗律浅说 03
    const QString first = form->memo2->text();
    choose(form->suiTreeView3, t->topLevelItem(2)->child(1), &TForm1::suiTreeView3Change); // 诗词格律 02
    EXPECT_EQ(form->suiPanel12->caption(), QStringLiteral("四声"));
    EXPECT_EQ(first, files::readPlainText(QStringLiteral("data\\诗词常识\\诗律浅说\\03.txt")));
    EXPECT_EQ(form->memo2->text(), files::readPlainText(QStringLiteral("data\\诗词常识\\诗词格律\\02.txt")));
}

TEST_F(ReadingSection, AGroupNodeAndAMissingDocumentChangeNeitherCaptionNorViewer)
{
    form->suiPanel12->setCaption(QStringLiteral("旧标题"));
    form->memo2->setText(QStringLiteral("旧文"));
    choose(form->suiTreeView3, form->suiTreeView3->tree()->topLevelItem(6), &TForm1::suiTreeView3Change); // 曲律
    EXPECT_EQ(form->suiPanel12->caption(), QStringLiteral("旧标题"));
    EXPECT_EQ(form->memo2->text(), QStringLiteral("旧文"));
    wf.remove("data/对联常识/31.txt");
    choose(form->suiTreeView1, form->suiTreeView1->tree()->topLevelItem(0)->child(13), &TForm1::suiTreeView1Change);
    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("Cannot open file data\\对联常识\\31.txt.")});
    EXPECT_EQ(form->suiPanel12->caption(), QStringLiteral("旧标题"));
    EXPECT_EQ(form->memo2->text(), QStringLiteral("旧文"));
}

TEST_F(ReadingSection, TheChooserSwitchesTreesAndLoadsNothing)
{
    form->memo2->setText(QStringLiteral("旧文"));
    form->suiComboBox2->pick(1);
    EXPECT_FALSE(form->suiTreeView3->visible());
    EXPECT_TRUE(form->suiTreeView1->visible());
    form->suiComboBox2->pick(0);
    EXPECT_TRUE(form->suiTreeView3->visible());
    EXPECT_FALSE(form->suiTreeView1->visible());
    EXPECT_EQ(form->memo2->text(), QStringLiteral("旧文"));
}

TEST_F(ReadingSection, EveryClassicsNodeShowsItsDocumentAndOnlyTheFirstThirteenClearTheCaption)
{
    const QList<QTreeWidgetItem*> all = nodes(form->suiTreeView4);
    const auto table = library::classicsTree();
    ASSERT_EQ(all.size(), int(table.size()));
    for (int i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(table[i].text);
        EXPECT_EQ(all[i]->text(0), library::tableText(table[i].text));
        form->suiPanel34->setCaption(QStringLiteral("标题"));
        form->memo8->setText(QStringLiteral("旧文"));
        choose(form->suiTreeView4, all[i], &TForm1::suiTreeView4Change);
        if (!table[i].document) {
            EXPECT_EQ(form->memo8->text(), QStringLiteral("旧文"));
            EXPECT_EQ(form->suiPanel34->caption(), QStringLiteral("标题"));
            continue;
        }
        EXPECT_EQ(form->memo8->text(), files::readPlainText(library::tableText(table[i].document)));
        EXPECT_EQ(form->suiPanel34->caption(), table[i].clearsCaption ? QString() : QStringLiteral("标题"));
    }
}

TEST_F(ReadingSection, LunyuInTheClassicsAndInTheGuideAreDifferentDocuments)
{
    auto find = [&](const QString& text) {
        for (QTreeWidgetItem* n : nodes(form->suiTreeView4))
            if (n->text(0) == text) return n;
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    choose(form->suiTreeView4, find(QStringLiteral("论语")), &TForm1::suiTreeView4Change);
    const QString classic = form->memo8->text();
    choose(form->suiTreeView4, find(QStringLiteral("《论语》")), &TForm1::suiTreeView4Change);
    EXPECT_NE(classic, form->memo8->text());
    EXPECT_TRUE(classic.startsWith(QStringLiteral("论语\n\n学而篇")));
    EXPECT_TRUE(form->memo8->text().startsWith(QStringLiteral("《论语》\n\n")));
}

struct ListCase {
    const char* what;
    ui::ListBox* TForm1::*list;
    ui::Button* TForm1::*twin;
    ui::Viewer* TForm1::*viewer;
    ui::Viewer* TForm1::*other;
    void (TForm1::*previous)();
    void (TForm1::*next)();
    const char* folder;
};

class LibraryLists : public ReadingSection, public testing::WithParamInterface<ListCase> {
protected:
    ui::ListBox* list() const { return form.get()->*GetParam().list; }
    ui::Viewer* viewer() const { return form.get()->*GetParam().viewer; }
    void step(void (TForm1::*handler)()) { ui::dispatch([&] { (form.get()->*handler)(); }); }
    QString document(int row) const
    {
        return files::readPlainText(QStringLiteral("Data\\%1\\%2.txt").arg(QString::fromUtf8(GetParam().folder)).arg(row + 1, 2, 10, QChar('0')));
    }
};

TEST_P(LibraryLists, ARowShowsItsDocumentInItsOwnSectionOnly)
{
    ASSERT_EQ(list()->count(), 67);
    (form.get()->*GetParam().other)->setText(QStringLiteral("别处"));
    for (int row : {0, 30, 66}) {
        list()->setItemIndex(row);
        (form.get()->*GetParam().twin)->click();
        EXPECT_EQ(viewer()->text(), document(row)) << row;
    }
    EXPECT_EQ((form.get()->*GetParam().other)->text(), QStringLiteral("别处"));
    list()->setItemIndex(-1);
    viewer()->setText(QStringLiteral("旧文"));
    (form.get()->*GetParam().twin)->click();
    EXPECT_EQ(viewer()->text(), QStringLiteral("旧文"));
}

TEST_P(LibraryLists, SteppingKeepsTheSelectionOnARowAtBothEnds)
{
    list()->setItemIndex(-1);
    viewer()->setText(QStringLiteral("旧文"));
    step(GetParam().previous); // no row: nothing
    EXPECT_EQ(list()->itemIndex(), -1);
    EXPECT_EQ(viewer()->text(), QStringLiteral("旧文"));
    step(GetParam().next); // no row: the first
    EXPECT_EQ(list()->itemIndex(), 0);
    EXPECT_EQ(viewer()->text(), document(0));
    viewer()->setText(QStringLiteral("旧文"));
    step(GetParam().previous); // first row: nothing
    EXPECT_EQ(list()->itemIndex(), 0);
    EXPECT_EQ(viewer()->text(), QStringLiteral("旧文"));
    step(GetParam().next);
    EXPECT_EQ(list()->itemIndex(), 1);
    EXPECT_EQ(viewer()->text(), document(1));
    list()->setItemIndex(66);
    viewer()->setText(QStringLiteral("旧文"));
    step(GetParam().next); // last row: nothing
    EXPECT_EQ(list()->itemIndex(), 66);
    EXPECT_EQ(viewer()->text(), QStringLiteral("旧文"));
    step(GetParam().previous);
    EXPECT_EQ(list()->itemIndex(), 65);
    EXPECT_EQ(viewer()->text(), document(65));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LibraryLists,
    testing::Values(ListCase{"allusions", &TForm1::ListBox3, &TForm1::Button4, &TForm1::memo5, &TForm1::memo7,
                             &TForm1::FlatSpeedButton67Click, &TForm1::FlatSpeedButton66Click, "常用典故"},
                    ListCase{"information", &TForm1::ListBox6, &TForm1::Button5, &TForm1::memo7, &TForm1::memo5,
                             &TForm1::FlatSpeedButton69Click, &TForm1::FlatSpeedButton68Click, "常用信息"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ReadingSection, TheProseAndIdiomButtonsStepTheAppreciationListsAndClickTheirTwins)
{
    int twinClicks = 0;
    form->Button2->onClick = [&] { ++twinClicks; };
    form->ListBox2->setItems({QStringLiteral("一"), QStringLiteral("二")});
    ui::dispatch([&] { form->FlatSpeedButton60Click(); });
    ui::dispatch([&] { form->FlatSpeedButton60Click(); });
    ui::dispatch([&] { form->FlatSpeedButton60Click(); }); // last row: nothing
    EXPECT_EQ(form->ListBox2->itemIndex(), 1);
    EXPECT_EQ(twinClicks, 2);
    form->Button3->onClick = [&] { ++twinClicks; };
    form->ListBox4->setItems({QStringLiteral("一"), QStringLiteral("二")});
    form->ListBox4->setItemIndex(1);
    ui::dispatch([&] { form->FlatSpeedButton63Click(); });
    ui::dispatch([&] { form->FlatSpeedButton63Click(); }); // first row: nothing
    EXPECT_EQ(form->ListBox4->itemIndex(), 0);
    EXPECT_EQ(twinClicks, 3);
}

} // namespace
