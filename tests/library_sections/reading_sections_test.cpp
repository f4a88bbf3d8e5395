// The sections 诗文鉴赏 and 名家文集 as a user drives them: the collection chooser, a click on a
// row, the two author searches, the collection tree and its author search.
#include "common/files.h"
#include "library/tables/appreciation.h"
#include "library/tables/collections.h"
#include "tests/harness/fakes.h"
#include "shell/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using library::Appreciation;

namespace {

class ReadingSection : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        wf.copyTree(VELMORA_DIST);
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
        messages().requests.clear();
        form->show();
    }

    QString shipped(const QString& programPath) const
    {
        return files::readPlainText(programPath); // the working folder is the current one
    }

    void showAppreciationSection() { form->showSection(3); }

    void chooseCollection(Appreciation c)
    {
        showAppreciationSection();
        form->suiComboBox3->pick(static_cast<int>(c));
    }

    // A user's click on a row of a shown list.
    void clickRow(ui::ListBox* list, int row)
    {
        QCoreApplication::processEvents();
        list->list()->scrollToItem(list->list()->item(row));
        QCoreApplication::processEvents();
        const QPoint at = list->list()->visualItemRect(list->list()->item(row)).center();
        if (lastClick_.isValid())
            QTest::qWait(std::max<qint64>(0, QApplication::doubleClickInterval() + 20 - lastClick_.elapsed()));
        lastClick_.start();
        QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, at);
    }

    bool rowOnScreen(ui::ListBox* list, int row)
    {
        QCoreApplication::processEvents();
        const QRect r = list->list()->visualItemRect(list->list()->item(row));
        return list->list()->viewport()->rect().contains(r.center());
    }

    // A user's click on a node of the collection tree; its era is opened first.
    void clickNode(const QString& text)
    {
        form->showSection(9);
        QTreeWidget* tree = form->suiTreeView2->tree();
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        if (found[0]->parent()) found[0]->parent()->setExpanded(true);
        tree->scrollToItem(found[0]);
        QCoreApplication::processEvents();
        if (lastClick_.isValid())
            QTest::qWait(std::max<qint64>(0, QApplication::doubleClickInterval() + 20 - lastClick_.elapsed()));
        lastClick_.start();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    }

    harness::WorkFolder wf;
    std::unique_ptr<TForm1> form;

private:
    QElapsedTimer lastClick_;
};

// --- The collection chooser ---------------------------------------------------------------

TEST_F(ReadingSection, ChooserShowsOneListAndItsSearchPanel)
{
    const ui::ListBox* lists[] = {form->ListBox1, form->ListBox2, form->ListBox4,
                                  form->ListBox7, form->ListBox9, form->ListBox10};
    form->memo3->setText(QStringLiteral("what the viewer shows"));
    form->ListBox2->setItemIndex(7);
    for (int index : {3, 0, 5, 1, 2, 4}) {
        SCOPED_TRACE(index);
        chooseCollection(static_cast<Appreciation>(index));
        for (int k = 0; k < 6; ++k) EXPECT_EQ(lists[k]->visible(), k == index) << k;
        EXPECT_EQ(form->suiPanel35->visible(), index == 0);
        EXPECT_EQ(form->suiPanel36->visible(), index == 1);
        EXPECT_EQ(form->memo3->text(), QStringLiteral("what the viewer shows"));
        EXPECT_EQ(form->ListBox2->itemIndex(), 7);
    }
}

TEST_F(ReadingSection, ChooserOutsideItsItemsChangesNothing)
{
    chooseCollection(Appreciation::Song);
    form->suiComboBox3->setItemIndex(-1);
    form->suiComboBox3Change();
    EXPECT_TRUE(form->ListBox2->visible());
    EXPECT_FALSE(form->ListBox1->visible());
    EXPECT_TRUE(form->suiPanel36->visible());
}

// --- A click on a row ---------------------------------------------------------------------

TEST_F(ReadingSection, RowClickShowsItsDocument)
{
    struct Case {
        Appreciation collection;
        ui::ListBox* TForm1::*list;
        int row;
        const char* document;
    };
    const Case cases[] = {
        {Appreciation::Tang, &TForm1::ListBox1, 8, "data\\唐诗鉴赏\\09.txt"},
        {Appreciation::Tang, &TForm1::ListBox1, 99, "data\\唐诗鉴赏\\100.txt"},
        {Appreciation::Song, &TForm1::ListBox2, 120, "data\\宋词鉴赏\\121.txt"},
        {Appreciation::Couplets, &TForm1::ListBox4, 46, "Data\\楹联鉴赏\\47.txt"},
        {Appreciation::Qu, &TForm1::ListBox7, 0, "data\\元曲鉴赏\\001.txt"},
        {Appreciation::Qu, &TForm1::ListBox7, 299, "data\\元曲鉴赏\\300.txt"},
        {Appreciation::Qu, &TForm1::ListBox7, 300, "data\\元曲鉴赏\\000.txt"},
        {Appreciation::Fifth, &TForm1::ListBox9, 14, "data\\vev诗词鉴赏\\沁园春-雪.txt"},
        {Appreciation::HongLou, &TForm1::ListBox10, 47, "data\\红楼梦诗词鉴赏\\智通寺联语.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        chooseCollection(c.collection);
        clickRow((*form).*c.list, c.row);
        EXPECT_EQ(((*form).*c.list)->itemIndex(), c.row);
        EXPECT_EQ(form->memo3->text(), shipped(QString::fromUtf8(c.document)));
        EXPECT_EQ(form->suiPanel15->caption(), shipped(QString::fromUtf8(c.document)).section('\n', 0, 0).trimmed());
    }
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// The caption strip above the viewers of 诗文鉴赏, 常用典故 and 常用信息 names the document
// the viewer shows (its title, the first line): after a click on a row, and again after a
// restart, when the viewer's text comes back from its state file.
TEST_F(ReadingSection, TheCaptionStripNamesTheShownDocumentAlsoAfterARestart)
{
    struct Case {
        const char* name;
        int section;
        ui::ListBox* TForm1::*list;
        ui::Panel* TForm1::*panel;
        int row;
        const char* title;
    };
    const Case cases[] = {
        {"song_ci", 3, &TForm1::ListBox2, &TForm1::suiPanel15, 4, "卜算子"},
        {"allusions", 8, &TForm1::ListBox3, &TForm1::suiPanel20, 1, "学而不思"},
        {"common_information", 10, &TForm1::ListBox6, &TForm1::suiPanel31, 29, "五岳"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->showSection(c.section);
        if (c.list == &TForm1::ListBox2) chooseCollection(Appreciation::Song);
        clickRow((*form).*c.list, c.row);
        EXPECT_EQ(((*form).*c.panel)->caption(), QString::fromUtf8(c.title));
    }
    ASSERT_TRUE(form->close());
    form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    for (const Case& c : cases) EXPECT_EQ(((*form).*c.panel)->caption(), QString::fromUtf8(c.title)) << c.name;
}

TEST_F(ReadingSection, SongRowsOfTheRepeatedNameShowTwoDifferentCi)
{
    chooseCollection(Appreciation::Song);
    EXPECT_EQ(form->ListBox2->itemText(100).section(QChar(0x3000), -1),
              form->ListBox2->itemText(120).section(QChar(0x3000), -1));
    EXPECT_NE(form->ListBox2->itemText(100), form->ListBox2->itemText(120)) << "two rows a reader cannot tell apart";
    clickRow(form->ListBox2, 120);
    const QString second = form->memo3->text();
    clickRow(form->ListBox2, 100);
    EXPECT_NE(form->memo3->text(), second);
}

TEST_F(ReadingSection, HiddenButtonRunsTheListsHandlerOnItsSelection)
{
    form->memo3->setText(QStringLiteral("kept"));
    form->ListBox2->setItemIndex(-1);
    form->Button2->click();
    EXPECT_EQ(form->memo3->text(), QStringLiteral("kept")) << "no selection loads nothing";
    form->ListBox4->setItemIndex(3);
    form->Button3->click();
    EXPECT_EQ(form->memo3->text(), shipped(QStringLiteral("Data\\楹联鉴赏\\04.txt")));
}

TEST_F(ReadingSection, MissingDocumentLeavesTheViewerAsItWas)
{
    chooseCollection(Appreciation::Tang);
    QFile::remove(wf.file(QStringLiteral("data/唐诗鉴赏/05.txt")));
    form->memo3->setText(QStringLiteral("kept"));
    clickRow(form->ListBox1, 4);
    EXPECT_EQ(form->memo3->text(), QStringLiteral("kept"));
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts()[0].startsWith(QStringLiteral("Cannot open file data\\唐诗鉴赏\\05.txt")));
}

// --- The author searches ------------------------------------------------------------------

enum class By { Button, Enter };

TEST_F(ReadingSection, AuthorSearches)
{
    struct Case {
        const char* name;
        Appreciation collection;
        QString typed;
        By by;
        int row;             // -1: a message
        const char* message; // when row is -1
    };
    const QString tangMiss = library::authorSearchNotFoundMessage(Appreciation::Tang);
    const QString songMiss = library::authorSearchNotFoundMessage(Appreciation::Song);
    const QString repeated = library::authorKey(Appreciation::Song, 100);
    const Case cases[] = {
        {"a Tang poet by the button", Appreciation::Tang, QStringLiteral("李白"), By::Button, 3, nullptr},
        {"a Tang poet by Enter", Appreciation::Tang, QStringLiteral("李白"), By::Enter, 3, nullptr},
        {"the last Tang row", Appreciation::Tang, library::authorKey(Appreciation::Tang, 189), By::Enter, 189, nullptr},
        {"a Song poet", Appreciation::Song, QStringLiteral("辛弃疾"), By::Button,
         library::findSongAuthor(QStringLiteral("辛弃疾")), nullptr},
        {"the repeated Song name", Appreciation::Song, repeated, By::Enter, 100, nullptr},
        {"an empty box", Appreciation::Tang, QString(), By::Enter, -1, "请输入查找作者的姓名"},
        {"an empty Song box", Appreciation::Song, QString(), By::Button, -1, "请输入查找作者的姓名"},
        {"blanks only", Appreciation::Tang, QStringLiteral("  "), By::Button, -1, "tang"},
        {"a leading blank", Appreciation::Tang, QStringLiteral(" 李白"), By::Enter, -1, "tang"},
        {"a surname alone", Appreciation::Song, QStringLiteral("辛"), By::Button, -1, "song"},
        {"a Song name in the Tang box", Appreciation::Tang, QStringLiteral("辛弃疾"), By::Enter, -1, "tang"},
        {"a Tang name in the Song box", Appreciation::Song, QStringLiteral("李白"), By::Enter, -1, "song"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool tang = c.collection == Appreciation::Tang;
        ui::ListBox* list = tang ? form->ListBox1 : form->ListBox2;
        ui::ListBox* other = tang ? form->ListBox2 : form->ListBox1;
        ui::Edit* box = tang ? form->Edit4 : form->Edit5;
        chooseCollection(c.collection);
        list->setItemIndex(0);
        list->list()->scrollToTop();
        other->setItemIndex(2);
        form->memo3->setText(QStringLiteral("before"));
        messages().requests.clear();

        box->setText(c.typed);
        box->setFocus();
        if (c.by == By::Button)
            (tang ? form->FlatButton1 : form->FlatButton2)->click();
        else
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);

        if (c.row >= 0) {
            EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
            EXPECT_EQ(list->itemIndex(), c.row);
            EXPECT_TRUE(rowOnScreen(list, c.row)) << "the found row is scrolled into view";
            EXPECT_EQ(form->memo3->text(), shipped(library::appreciationDocument(c.collection, c.row)));
        } else {
            const QString expected = QString::fromUtf8(c.message) == "tang"   ? tangMiss
                                     : QString::fromUtf8(c.message) == "song" ? songMiss
                                                                              : QString::fromUtf8(c.message);
            EXPECT_EQ(messages().texts(), QStringList{expected});
            EXPECT_EQ(list->itemIndex(), 0);
            EXPECT_EQ(form->memo3->text(), QStringLiteral("before"));
        }
        EXPECT_EQ(other->itemIndex(), 2) << "the other collection's list is not touched";
        EXPECT_EQ(form->suiComboBox3->itemIndex(), static_cast<int>(c.collection));
        if (c.by == By::Enter) EXPECT_FALSE(box->lineEdit()->hasFocus()) << "Enter moves the focus on";
    }
}

TEST_F(ReadingSection, SearchingAgainReloadsTheDocument)
{
    chooseCollection(Appreciation::Tang);
    form->Edit4->setText(QStringLiteral("李白"));
    form->FlatButton1->click();
    form->memo3->setText(QStringLiteral("the user's edits"));
    form->FlatButton1->click();
    EXPECT_EQ(form->memo3->text(), shipped(QStringLiteral("data\\唐诗鉴赏\\04.txt")));
}

// --- 名家文集 ------------------------------------------------------------------------------

TEST_F(ReadingSection, TreeHoldsThirteenErasAndTheirCollections)
{
    QTreeWidget* tree = form->suiTreeView2->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 13);
    int leaves = 0;
    for (int e = 0; e < 13; ++e) {
        EXPECT_FALSE(tree->topLevelItem(e)->isExpanded());
        leaves += tree->topLevelItem(e)->childCount();
    }
    EXPECT_EQ(leaves, 260);
    EXPECT_EQ(form->suiTreeView2->selected(), nullptr);
    EXPECT_TRUE(form->suiPanel39->caption().isEmpty());
}

TEST_F(ReadingSection, NodeShowsItsCollectionAndCaption)
{
    clickNode(QStringLiteral("诗经·国风"));
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("诗经·国风"));
    EXPECT_EQ(form->memo9->text(), shipped(QStringLiteral("data\\名家文集\\先秦\\诗经·国风.txt")));
    clickNode(QStringLiteral("唐代"));
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("诗经·国风")) << "an era node shows nothing";
    clickNode(QStringLiteral("李白诗全集"));
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("李白诗全集"));
    EXPECT_EQ(form->memo9->text(), shipped(QStringLiteral("data\\名家文集\\唐代\\李白诗全集.txt")));
}

// The viewer's text comes back after a restart, and its caption bar names the collection
// again; a text that is no collection's leaves the bar empty.
TEST_F(ReadingSection, AfterARestartTheCaptionNamesTheRestoredCollection)
{
    clickNode(QStringLiteral("李白诗全集"));
    ASSERT_TRUE(form->close());
    form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    EXPECT_EQ(form->memo9->text(), shipped(QStringLiteral("data\\名家文集\\唐代\\李白诗全集.txt")));
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("李白诗全集"));

    form->memo9->setText(QStringLiteral("我的笔记\n第二行"));
    ASSERT_TRUE(form->close());
    form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    EXPECT_TRUE(form->suiPanel39->caption().isEmpty());
}

TEST_F(ReadingSection, CollectionSearchLeavesTheTreeAlone)
{
    clickNode(QStringLiteral("李白诗全集"));
    form->Edit6->setText(QStringLiteral("国风"));
    form->Edit6->setFocus();
    QTest::keyClick(form->Edit6->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("诗经·国风"));
    EXPECT_EQ(form->memo9->text(), shipped(QStringLiteral("data\\名家文集\\先秦\\诗经·国风.txt")));
    EXPECT_EQ(form->suiTreeView2->selectedText(), QStringLiteral("李白诗全集"));
    EXPECT_EQ(form->Edit6->text(), QStringLiteral("国风"));
    EXPECT_FALSE(form->Edit6->lineEdit()->hasFocus());
}

TEST_F(ReadingSection, CollectionSearchEdgeCases)
{
    const auto rows = library::collectionRows();
    auto nth = [&](const char* era, int k) {
        for (const auto& row : rows)
            if (QString::fromUtf8(row.era) == QString::fromUtf8(era) && --k == 0) return row;
        return rows[0];
    };
    const library::CollectionRow modern4 = nth("现代", 4), modern8 = nth("现代", 8);
    struct Case {
        const char* name;
        QString typed;
        QString caption; // empty: nothing changes
    };
    const Case cases[] = {
        {"an empty box", QString(), QString()},
        {"a blank before the name", QStringLiteral(" 李白"), QString()},
        {"a whole 诗经 title", QStringLiteral("诗经·国风"), QString()},
        {"a title that is its own key", QStringLiteral("木兰辞"), QStringLiteral("木兰辞")},
        {"the repeated key ends with the later collection", QString::fromUtf8(modern4.key), QString::fromUtf8(modern8.title)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->suiPanel39->setCaption(QStringLiteral("before"));
        form->memo9->setText(QStringLiteral("before"));
        messages().requests.clear();
        form->Edit6->setText(c.typed);
        form->FlatButton4->click();
        EXPECT_TRUE(messages().texts().isEmpty());
        if (c.caption.isEmpty()) {
            EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("before"));
            EXPECT_EQ(form->memo9->text(), QStringLiteral("before"));
        } else {
            EXPECT_EQ(form->suiPanel39->caption(), c.caption);
            EXPECT_NE(form->memo9->text(), QStringLiteral("before"));
        }
    }
    EXPECT_EQ(form->memo9->text(), shipped(library::collectionDocument(modern8)));
}

TEST_F(ReadingSection, MissingCollectionChangesNeitherCaptionNorText)
{
    QFile::remove(wf.file(QStringLiteral("data/名家文集/先秦/诗经·颂.txt")));
    form->suiPanel39->setCaption(QStringLiteral("before"));
    form->memo9->setText(QStringLiteral("before"));
    form->Edit6->setText(QStringLiteral("颂"));
    form->FlatButton4->click();
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("before"));
    EXPECT_EQ(form->memo9->text(), QStringLiteral("before"));
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts()[0].startsWith(QStringLiteral("Cannot open file data\\名家文集\\先秦\\诗经·颂.txt")));
}

} // namespace
