// The sections 诗文鉴赏 and 名家文集 as a user drives them: the collection chooser, a click on a
// row, the two author searches, the collection tree and its author search.
#include "reading_fixture.h"

#include "library/tables/collections.h"

#include <QLineEdit>

using library::Appreciation;

namespace {

// --- The collection chooser ---------------------------------------------------------------

TEST_F(ReadingSection, ChooserShowsOneListAndItsSearchPanel)
{
    // The array order puts each collection's list at the index equal to its Appreciation value, so
    // lists[k] must be the only visible list when collection k is chosen.
    const ui::ListBox* lists[] = {form->ListBox1, form->ListBox2, form->ListBox4,
                                  form->ListBox7, form->ListBox9, form->ListBox10};
    // A viewer text and a ListBox2 selection set before any switch must survive every switch:
    // choosing a collection shows a list and a search panel but loads no document and resets no
    // selection.
    form->memo3->setText(QStringLiteral("what the viewer shows"));
    form->ListBox2->setItemIndex(7);
    // The order is deliberately not ascending, so each switch hides a list other than the one just
    // before it in value order.
    for (int index : {3, 0, 5, 1, 2, 4}) {
        SCOPED_TRACE(index);
        chooseCollection(static_cast<Appreciation>(index));
        for (int k = 0; k < 6; ++k) EXPECT_EQ(lists[k]->visible(), k == index) << k;
        // Only Tang (0) and Song (1) have an author-search panel; the other four collections hide
        // both panels.
        EXPECT_EQ(form->suiPanel35->visible(), index == 0);
        EXPECT_EQ(form->suiPanel36->visible(), index == 1);
        EXPECT_EQ(form->memo3->text(), QStringLiteral("what the viewer shows"));
        EXPECT_EQ(form->ListBox2->itemIndex(), 7);
    }
}

// With index -1 the change handler has no collection to show, so the earlier choice (Song:
// ListBox2 and suiPanel36) stays on screen.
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
    // The member pointer lets one loop drive six different lists of the same form.
    struct Case {
        Appreciation collection;
        ui::ListBox* TForm1::*list;
        int row;
        const char* document;
    };
    // Rows count from 0 and numbered files from 1 (row 8 → 09.txt, row 99 → 100.txt); Qu pads to
    // three digits, and its row 300 maps to 000.txt. Two collections name files by title instead
    // of number.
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
        // (*form).*c.list turns the member pointer into the ListBox of the current form.
        clickRow((*form).*c.list, c.row);
        EXPECT_EQ(((*form).*c.list)->itemIndex(), c.row);
        EXPECT_EQ(form->memo3->text(), shipped(QString::fromUtf8(c.document)));
        // The caption strip holds the document's first line, trimmed.
        EXPECT_EQ(form->suiPanel15->caption(), shipped(QString::fromUtf8(c.document)).section('\n', 0, 0).trimmed());
    }
    // None of the nine clicks, including Qu's row 300, may raise a message.
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// The caption strip above the viewers of 诗文鉴赏, 常用典故 and 常用信息 names the document
// the viewer shows (its title, the first line): after a click on a row, and again after a
// restart, when the viewer's text comes back from its state file.
TEST_F(ReadingSection, TheCaptionStripNamesTheShownDocumentAlsoAfterARestart)
{
    // Each case pairs a section's list with the caption panel above its viewer.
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
        // Section 3 hosts six collections, so Song must be chosen before ListBox2 is the list on
        // screen.
        if (c.list == &TForm1::ListBox2) chooseCollection(Appreciation::Song);
        clickRow((*form).*c.list, c.row);
        EXPECT_EQ(((*form).*c.panel)->caption(), QString::fromUtf8(c.title));
    }
    // Closing saves the viewers' state; the new form is built from the same ini file and must
    // rebuild all three captions with no clicks.
    ASSERT_TRUE(form->close());
    form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    for (const Case& c : cases) EXPECT_EQ(((*form).*c.panel)->caption(), QString::fromUtf8(c.title)) << c.name;
}

// Rows 100 and 120 end in the same name after their last U+3000 separator but differ in full; each
// must still load its own document.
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

// The hidden buttons run a list's click handler on its current selection; Button2 with no
// selection in ListBox2 must leave the viewer alone.
TEST_F(ReadingSection, HiddenButtonRunsTheListsHandlerOnItsSelection)
{
    form->memo3->setText(QStringLiteral("kept"));
    form->ListBox2->setItemIndex(-1);
    form->Button2->click();
    EXPECT_EQ(form->memo3->text(), QStringLiteral("kept")) << "no selection loads nothing";
    form->ListBox4->setItemIndex(3);
    // ListBox4 row 3 maps to 04.txt under the same 0-to-1 offset as a click.
    form->Button3->click();
    EXPECT_EQ(form->memo3->text(), shipped(QStringLiteral("Data\\楹联鉴赏\\04.txt")));
}

TEST_F(ReadingSection, MissingDocumentLeavesTheViewerAsItWas)
{
    chooseCollection(Appreciation::Tang);
    // The file is removed by its disk path with forward slashes, while the message names it with
    // backslashes, as the program builds the path.
    QFile::remove(wf.file(QStringLiteral("data/唐诗鉴赏/05.txt")));
    form->memo3->setText(QStringLiteral("kept"));
    clickRow(form->ListBox1, 4);
    EXPECT_EQ(form->memo3->text(), QStringLiteral("kept"));
    // Exactly one message: the failed open reports once and the viewer keeps its text.
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts()[0].startsWith(QStringLiteral("Cannot open file data\\唐诗鉴赏\\05.txt")));
}

// --- The author searches ------------------------------------------------------------------

enum class By { Button, Enter };

// One row of the author-search table; row is a 0-based list row, and message is read only when row
// is -1.
struct AuthorCase {
    const char* name;
    Appreciation collection;
    QString typed;
    By by;
    int row;             // -1: a message
    const char* message; // when row is -1: the text, or "tang" or "song" for that box's not-found message
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const AuthorCase& c, std::ostream* os) { *os << c.name; }

class AuthorSearchBox : public ReadingSection, public testing::WithParamInterface<AuthorCase> {};

TEST_P(AuthorSearchBox, ShowsTheFoundRowOrSaysWhy)
{
    const AuthorCase& c = GetParam();
    // Any collection that is not Tang takes the Song list, box and button.
    const bool tang = c.collection == Appreciation::Tang;
    ui::ListBox* list = tang ? form->ListBox1 : form->ListBox2;
    ui::ListBox* other = tang ? form->ListBox2 : form->ListBox1;
    ui::Edit* box = tang ? form->Edit4 : form->Edit5;
    chooseCollection(c.collection);
    // Known starting state: this list at row 0 scrolled to the top, the other list at row 2, the
    // viewer "before", and no earlier messages, so every later check can tell what the search
    // changed.
    list->setItemIndex(0);
    list->list()->scrollToTop();
    other->setItemIndex(2);
    form->memo3->setText(QStringLiteral("before"));
    messages().requests.clear();

    box->setText(c.typed);
    box->setFocus();
    // The button and Enter in the box are two routes to one search and must give the same result.
    if (c.by == By::Button)
        (tang ? form->FlatButton1 : form->FlatButton2)->click();
    else
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);

    if (c.row >= 0) {
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
        EXPECT_EQ(list->itemIndex(), c.row);
        // A found row that is selected but left off screen fails here.
        EXPECT_TRUE(rowOnScreen(list, c.row)) << "the found row is scrolled into view";
        EXPECT_EQ(form->memo3->text(), shipped(library::appreciationDocument(c.collection, c.row)));
    } else {
        const QString message = QString::fromUtf8(c.message);
        // The sentinels "tang" and "song" stand for each box's own not-found text from the
        // library; any other string is compared as written.
        const QString expected = message == "tang"   ? library::authorSearchNotFoundMessage(Appreciation::Tang)
                                 : message == "song" ? library::authorSearchNotFoundMessage(Appreciation::Song)
                                                     : message;
        EXPECT_EQ(messages().texts(), QStringList{expected});
        // On any message the list keeps row 0 and the viewer keeps "before".
        EXPECT_EQ(list->itemIndex(), 0);
        EXPECT_EQ(form->memo3->text(), QStringLiteral("before"));
    }
    EXPECT_EQ(other->itemIndex(), 2) << "the other collection's list is not touched";
    // A search never switches the chosen collection.
    EXPECT_EQ(form->suiComboBox3->itemIndex(), static_cast<int>(c.collection));
    // Only the Enter route is checked for moving focus off the box.
    if (c.by == By::Enter) { EXPECT_FALSE(box->lineEdit()->hasFocus()) << "Enter moves the focus on"; }
}

// The blank cases show that text is compared untrimmed: "  " and " 李白" get the not-found message,
// not the empty-box prompt, which only a truly empty box gets.
std::vector<AuthorCase> authorCases()
{
    return {
        {"tang_poet_by_the_button", Appreciation::Tang, QStringLiteral("李白"), By::Button, 3, nullptr},
        {"tang_poet_by_enter", Appreciation::Tang, QStringLiteral("李白"), By::Enter, 3, nullptr},
        {"last_tang_row", Appreciation::Tang, library::authorKey(Appreciation::Tang, 189), By::Enter, 189, nullptr},
        {"song_poet", Appreciation::Song, QStringLiteral("辛弃疾"), By::Button,
         library::findSongAuthor(QStringLiteral("辛弃疾")), nullptr},
        {"repeated_song_name_finds_row_100", Appreciation::Song, library::authorKey(Appreciation::Song, 100), By::Enter,
         100, nullptr},
        {"empty_box_asks_for_a_name", Appreciation::Tang, QString(), By::Enter, -1, "请输入查找作者的姓名"},
        {"empty_song_box_asks_for_a_name", Appreciation::Song, QString(), By::Button, -1, "请输入查找作者的姓名"},
        {"blanks_only_find_nothing", Appreciation::Tang, QStringLiteral("  "), By::Button, -1, "tang"},
        {"leading_blank_finds_nothing", Appreciation::Tang, QStringLiteral(" 李白"), By::Enter, -1, "tang"},
        {"surname_alone_finds_nothing", Appreciation::Song, QStringLiteral("辛"), By::Button, -1, "song"},
        {"song_name_in_the_tang_box_finds_nothing", Appreciation::Tang, QStringLiteral("辛弃疾"), By::Enter, -1, "tang"},
        {"tang_name_in_the_song_box_finds_nothing", Appreciation::Song, QStringLiteral("李白"), By::Enter, -1, "song"},
    };
}

// The fourth argument names each instance by its case name, so names must stay valid gtest
// identifiers (letters, digits, underscores).
INSTANTIATE_TEST_SUITE_P(Appreciation, AuthorSearchBox, testing::ValuesIn(authorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// 李白 finds Tang row 3, 04.txt; a second search with the same text reloads the file over the user's
// edits instead of skipping an unchanged result.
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
    // At start: 13 collapsed eras holding 260 collections in all, nothing selected and no caption.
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
    // An era node has no document, so the caption and viewer keep the last collection.
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("诗经·国风")) << "an era node shows nothing";
    clickNode(QStringLiteral("李白诗全集"));
    EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("李白诗全集"));
    EXPECT_EQ(form->memo9->text(), shipped(QStringLiteral("data\\名家文集\\唐代\\李白诗全集.txt")));
}

// The viewer's text comes back after a restart, and its caption bar names the collection
// again; a text that is no collection's leaves the bar empty.
TEST_F(ReadingSection, AfterARestartTheCaptionNamesTheRestoredCollection)
{
    // The caption after restart is found again from the restored viewer text; a text matching no
    // collection leaves the bar empty.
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
    // A search shows the found collection without moving the tree's selection, keeps the typed
    // text and, by Enter, moves the focus on.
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

// The row of the collection of `era` that comes k-th in the tree (k from 1).
int nthOfEra(const char* era, int k)
{
    // Each row of the wanted era counts k down once; the row that brings k to 0 is the k-th
    // (nthOfEra("现代", 4) is the fourth 现代 row). With fewer than k such rows it returns row 0.
    const auto rows = library::collectionRows();
    for (int r = 0; r < int(rows.size()); ++r)
        if (QString::fromUtf8(rows[r].era) == QString::fromUtf8(era) && --k == 0) return r;
    return 0;
}

// One row of the collection-search table; shown is an index into collectionRows().
struct CollectionCase {
    const char* name;
    QString typed;
    int shown; // the row of the collection shown; -1: nothing changes
};

void PrintTo(const CollectionCase& c, std::ostream* os) { *os << c.name; }

class CollectionSearchBox : public ReadingSection, public testing::WithParamInterface<CollectionCase> {};

TEST_P(CollectionSearchBox, ShowsTheCollectionItFindsAndSaysNothing)
{
    const CollectionCase& c = GetParam();
    // Caption and viewer are set to "before" so a search that shows nothing can be told apart from
    // one that shows something.
    form->suiPanel39->setCaption(QStringLiteral("before"));
    form->memo9->setText(QStringLiteral("before"));
    messages().requests.clear();
    form->Edit6->setText(c.typed);
    form->FlatButton4->click();
    // This search never raises a message, found or not.
    EXPECT_TRUE(messages().texts().isEmpty());
    if (c.shown < 0) {
        EXPECT_EQ(form->suiPanel39->caption(), QStringLiteral("before"));
        EXPECT_EQ(form->memo9->text(), QStringLiteral("before"));
    } else {
        const library::CollectionRow& row = library::collectionRows()[c.shown];
        EXPECT_EQ(form->suiPanel39->caption(), QString::fromUtf8(row.title));
        EXPECT_EQ(form->memo9->text(), shipped(library::collectionDocument(row)));
    }
}

std::vector<CollectionCase> collectionCases()
{
    // The key of the fourth 现代 collection is shared with a later one, the eighth; the search must
    // end on the eighth, so later matches replace earlier ones.
    const QString modern4Key = QString::fromUtf8(library::collectionRows()[nthOfEra("现代", 4)].key);
    return {
        {"empty_box", QString(), -1},
        {"blank_before_the_name", QStringLiteral(" 李白"), -1},
        {"whole_shijing_title", QStringLiteral("诗经·国风"), -1},
        {"title_that_is_its_own_key", QStringLiteral("木兰辞"), library::collectionsTitled(QStringLiteral("木兰辞")).at(0)},
        {"repeated_key_ends_with_the_later_collection", modern4Key, nthOfEra("现代", 8)},
    };
}

// The EdgeCases prefix joins each case name in the test's full name.
INSTANTIATE_TEST_SUITE_P(EdgeCases, CollectionSearchBox, testing::ValuesIn(collectionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadingSection, MissingCollectionChangesNeitherCaptionNorText)
{
    // With the file for 颂 gone, the failed load must leave the caption too, so the caption is set
    // only after the text loads; one message names the missing file.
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
