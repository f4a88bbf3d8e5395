// The favourites store through its dialogs and the favourite editor.
#include "tests/writing/writing_support.h"
#include "writing/favourite_dialogs.h"

#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

class Favourites : public WritingTest {
protected:
    void putFavourite(int position, const QString& title, const QString& example, const QByteArray& metre)
    {
        const auto store = userlists::UserList::favourites();
        wf.write(*store.slotFile(0, position), cp936::encode(title));
        wf.write(*store.slotFile(1, position), cp936::encode(example));
        wf.write(*store.slotFile(2, position), metre);
    }
    void fillFavourites(const QStringList& titles)
    {
        for (int p = 0; p < titles.size() && p < 99; ++p)
            putFavourite(p, titles[p], titles[p] + "-example", "{\\rtf1\\ansi " + titles[p].toLatin1() + "-metre}");
        wf.write("data\\收藏\\shoucang.dat", files::listBytes(titles));
        form->suiListBox1->setItems(titles);
    }
    void add(const QString& title, const QString& example, const QString& metre)
    {
        respond<TForm4>([&](TForm4& d) {
            d.edit1->setText(title);
            d.Memo1->setText(example);
            d.memo2->setPlainText(metre);
            d.suiButton3->click();
        });
        TForm4::open(*form, TForm4::Mode::Single);
    }
    // The first favourite's example as stored, opened in the editor, and typed over.
    void openTheFirstAndType()
    {
        wf.write("data\\收藏\\例句\\01.txt", "A-example");
        form->suiListBox1->setItemIndex(0);
        form->suiListBox1DblClick();
        editor->Memo1->setText("A typed");
    }
    // Closes the editor answering 不保存, so the next case starts from the stored favourite.
    void closeTheEditorUnsaved()
    {
        messages().requests.clear();
        messages().answer = 1;
        editor->close();
        messages().requests.clear();
    }
};

TEST_F(Favourites, AddChecksTitleThenExampleThenMetre)
{
    const struct {
        QString title, example, metre;
        QStringList messages;
    } cases[] = {
        {"", "", "", {"请输入标题！"}},
        {"t", "", "m", {"请输入例句！"}},
        {"t", "e", "", {"请输入格律！"}},
        {"t", "e", "m", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + c.example.toStdString() + c.metre.toStdString());
        messages().requests.clear();
        add(c.title, c.example, c.metre);
        EXPECT_EQ(messages().texts(), c.messages);
    }
    EXPECT_EQ(form->suiListBox1->items(), QStringList{"t"});
    EXPECT_EQ(read("data\\收藏\\shoucang.dat"), "t\r\n");
    EXPECT_EQ(read("data\\收藏\\标题\\01.txt"), "t");
    EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), "e");
    EXPECT_TRUE(read("data\\收藏\\格律\\01.txt").startsWith("{\\rtf1"));
    EXPECT_EQ(form->suiListBox1->itemIndex(), 0);
    EXPECT_EQ(form->Memo1->text(), "e");
}

TEST_F(Favourites, TheHundredthFavouriteIsRefusedAndNothingChanges)
{
    QStringList titles;
    for (int i = 1; i <= 99; ++i) titles << QStringLiteral("f%1").arg(i);
    fillFavourites(titles);
    const QByteArray before = read("data\\收藏\\shoucang.dat");
    add("f100", "e", "m");
    EXPECT_EQ(messages().texts(), QStringList{favourites::fullMessage()});
    EXPECT_EQ(form->suiListBox1->count(), 99);
    EXPECT_EQ(read("data\\收藏\\shoucang.dat"), before);
}

TEST_F(Favourites, TheEditorWritesToTheFavouriteItWasFilledFrom)
{
    fillFavourites({"A", "B"});
    form->suiListBox1->setItemIndex(0);
    editor->fillFrom(*form, 0);
    EXPECT_EQ(editor->Memo1->text(), "A-example");
    form->suiListBox1->setItemIndex(1); // the user selects B meanwhile
    ASSERT_TRUE(favourites::showFavourite(1, form->edit1, form->Memo1, form->RichEdit8));
    editor->Memo1->setText("A edited");
    editor->suiButton1->click();
    EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), "A edited");
    EXPECT_EQ(read("data\\收藏\\例句\\02.txt"), "B-example");
    EXPECT_EQ(form->Memo1->text(), "B-example"); // the main window still shows B
    EXPECT_FALSE(editor->visible());
}

TEST_F(Favourites, EditingOrClearingTheListMakesTheEditorForgetItsFavourite)
{
    fillFavourites({"A", "B"});
    editor->fillFrom(*form, 1);
    respond<TForm6>([](TForm6& d) {
        EXPECT_EQ(d.suilistbox9->text(), "A\nB\n");
        d.suilistbox9->setText("B\n");
        d.suiButton1->click();
    });
    TForm6(*form).showModal();
    EXPECT_EQ(editor->filledFrom(), -1);
    EXPECT_EQ(form->suiListBox1->items(), QStringList{"B"});
    EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), "B-example"); // B kept its own example
    EXPECT_FALSE(exists("data\\收藏\\例句\\02.txt"));

    editor->Memo1->setText("typed");
    editor->suiButton1->click();
    EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), "B-example");
}

// The answers to the editor's question about edits not yet written: 保存, 不保存, 取消.
struct ChangesAnswer {
    const char* name;
    int button;
    bool written; // the edits reach the slot file
    bool keeps;   // the editor stays as it was, edits included
};
const ChangesAnswer changesAnswers[] = {{"保存", 0, true, false}, {"不保存", 1, false, false}, {"取消", 2, false, true}};

const QStringList changesButtons{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")};

// Every way a person leaves the editor asks about the edits first; only 保存 writes them.
TEST_F(Favourites, LeavingTheEditorWithEditsNotYetWrittenAsksFirst)
{
    fillFavourites({"A"});
    form->suiListBox1->setItemIndex(0);
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"退出", [&] { editor->suiButton2->click(); }},
        {"the title bar's close", [&] { editor->widget()->close(); }},
        {"Esc", [&] { QTest::keyClick(editor->Memo1->editor(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        for (const ChangesAnswer& answer : changesAnswers) {
            SCOPED_TRACE(std::string(way.name) + " " + answer.name);
            wf.write("data\\收藏\\例句\\01.txt", "A-example");
            form->suiListBox1DblClick();
            ASSERT_EQ(editor->Memo1->text(), "A-example");
            way.leave(); // nothing typed: it closes without a word
            EXPECT_FALSE(editor->visible());
            EXPECT_TRUE(messages().requests.empty());

            form->suiListBox1DblClick();
            editor->Memo1->setText("A typed");
            messages().answer = answer.button;
            way.leave();
            ASSERT_EQ(messages().requests.size(), 1u);
            EXPECT_EQ(messages().requests[0].buttons, changesButtons);
            EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), answer.written ? "A typed" : "A-example");
            EXPECT_EQ(editor->visible(), answer.keeps);
            EXPECT_EQ(editor->Memo1->text(), "A typed");
            EXPECT_EQ(editor->hasUnsavedChanges(), answer.keeps);
            closeTheEditorUnsaved();
        }
    }
}

// Opening the editor again keeps what was typed for that favourite; another favourite
// replaces it only after the question.
TEST_F(Favourites, OpeningTheEditorAgainKeepsItsEdits)
{
    fillFavourites({"A", "B"});
    for (const ChangesAnswer& answer : changesAnswers) {
        SCOPED_TRACE(answer.name);
        openTheFirstAndType();
        editor->memo2->setPlainText("A metre typed");
        form->suiListBox1DblClick(); // the same favourite again
        EXPECT_EQ(editor->Memo1->text(), "A typed");
        EXPECT_EQ(editor->memo2->plainText(), "A metre typed");
        EXPECT_TRUE(messages().requests.empty());

        form->suiListBox1->setItemIndex(1);
        messages().answer = answer.button;
        form->suiListBox1DblClick();
        ASSERT_EQ(messages().requests.size(), 1u);
        EXPECT_EQ(messages().requests[0].buttons, changesButtons);
        EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), answer.written ? "A typed" : "A-example");
        EXPECT_EQ(editor->Memo1->text(), answer.keeps ? "A typed" : "B-example");
        EXPECT_EQ(editor->filledFrom(), answer.keeps ? 0 : 1);
        EXPECT_TRUE(editor->visible());
        EXPECT_EQ(read("data\\收藏\\例句\\02.txt"), "B-example");
        closeTheEditorUnsaved();
    }
}

// Ending the program while the editor holds edits not yet written asks too; 取消 keeps the
// program running with the editor open.
TEST_F(Favourites, EndingTheProgramWithEditsInTheEditorAsksFirst)
{
    fillFavourites({"A"});
    form->show();
    for (const ChangesAnswer& answer : changesAnswers) {
        SCOPED_TRACE(answer.name);
        openTheFirstAndType();
        messages().answer = answer.button;
        EXPECT_EQ(form->close(), !answer.keeps);
        ASSERT_FALSE(messages().requests.empty());
        EXPECT_EQ(messages().requests[0].buttons, changesButtons);
        EXPECT_EQ(read("data\\收藏\\例句\\01.txt"), answer.written ? "A typed" : "A-example");
        EXPECT_EQ(editor->visible(), answer.keeps);
        messages().requests.clear();
        messages().answer = 1;
        editor->close();
        form->show();
        messages().requests.clear();
    }
    // With nothing typed the program ends without a question.
    form->suiListBox1DblClick();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(messages().requests.empty());
}

// The editor is the main window's: the window system keeps it in front of it.
TEST_F(Favourites, TheEditorBelongsToTheMainWindow)
{
    EXPECT_EQ(editor->widget()->parentWidget(), form->widget());
    EXPECT_TRUE(editor->widget()->isWindow());
}

TEST_F(Favourites, ClearingDeletesTheFavouritesAndEmptiesTheEditors)
{
    fillFavourites({"A", "B"});
    form->Memo1->setText("shown");
    respond<TForm7>([](TForm7& d) { d.suiButton1->click(); });
    TForm7(*form).showModal();
    EXPECT_EQ(form->suiListBox1->count(), 0);
    EXPECT_EQ(form->Memo1->text(), "");
    EXPECT_EQ(read("data\\收藏\\shoucang.dat"), "");
    EXPECT_FALSE(exists("data\\收藏\\格律\\02.txt"));

    add("N", "e", "m");
    EXPECT_EQ(read("data\\收藏\\shoucang.dat"), "N\r\n");
    EXPECT_EQ(read("data\\收藏\\标题\\01.txt"), "N");
}

TEST_F(Favourites, StoreFilesFromOtherProgramsShowTheirText)
{
    // a GBK title and example, CR LF inside, and RTF from another editor with a GBK run
    putFavourite(0, QStringLiteral("忆江南"), QStringLiteral("江南好\r\n风景旧曾谙"),
                 "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                 "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs24 \\'c6\\'bd\\b \\'d8\\'c6\\b0\\par}");
    ASSERT_TRUE(favourites::showFavourite(0, form->edit1, form->Memo1, form->RichEdit8));
    EXPECT_EQ(form->edit1->text(), QStringLiteral("忆江南"));
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("江南好\n风景旧曾谙"));
    EXPECT_EQ(form->RichEdit8->plainText(), QStringLiteral("平仄"));
    EXPECT_TRUE(boldAt(*form->RichEdit8->editor()->document(), QStringLiteral("仄")));
}

TEST_F(Favourites, AMissingFileLeavesEveryEditorAsItWas)
{
    fillFavourites({"A"});
    wf.remove("data\\收藏\\格律\\01.txt");
    form->edit1->setText("old");
    EXPECT_THROW(favourites::showFavourite(0, form->edit1, form->Memo1, form->RichEdit8), FileError);
    EXPECT_EQ(form->edit1->text(), "old");
}

} // namespace
