// The add-work dialog: its checks, what an add stores and shows, the 100th work, the
// clipboard it opens with.
#include "tests/writing/writing_support.h"
#include "writing/add_work_dialog.h"
#include "writing/favourite_dialogs.h"
#include "writing/works_dialogs.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <QTextCursor>

namespace {

// Rich text with a bold run, as a draft's copy puts it on the clipboard.
QByteArray boldRtf(const QString& plain, const QString& bold)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(plain);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    c.insertText(bold, f);
    return rtf::write(doc);
}

class AddWork : public WritingTest {
protected:
    // The add-work dialog opened for a single add: the title and content typed, 确定 clicked.
    void addOne(const QString& title, const QString& content)
    {
        respond<TForm3>([title, content](TForm3& d) {
            d.edit1->setText(title);
            d.RichEdit1->setPlainText(content);
            d.suiButton4->click();
        });
        TForm3::open(*form, shown, TForm3::Mode::Single);
    }
};

TEST_F(AddWork, ChecksCategoryThenTitleThenContent)
{
    const struct {
        const char* what;
        int category; // index in the main window's category box at opening
        QString title;
        QString content;
        QStringList messages;
    } cases[] = {
        {"nothing filled, no category", -1, "", "", {"请选择分类！"}},
        {"title and content but no category", -1, "t", "c", {"请选择分类！"}},
        {"category, nothing else", 0, "", "", {"请填写标题！"}},
        {"category and content", 2, "", "c", {"请填写标题！"}},
        {"category and title", 2, "t", "", {"请填写内容！"}},
        {"blanks pass", 2, " ", " ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().requests.clear();
        form->sz->setItemIndex(c.category);
        for (int k = 1; k <= 8; ++k) works::titleList(*form, k)->clear();
        addOne(c.title, c.content);
        EXPECT_EQ(messages().texts(), c.messages);
        const int added = c.messages.isEmpty() ? 1 : 0;
        EXPECT_EQ(c.category >= 0 ? works::titleList(*form, c.category + 1)->count() : 0, added);
    }
}

TEST_F(AddWork, StoresTheWorkAndShowsItFormattedInTheMainWindow)
{
    fillCategory(3, {"A", "B"});
    form->sz->setItemIndex(0);
    fakes().clipboard->set(boldRtf(QStringLiteral("床前"), QStringLiteral("明月光")), QStringLiteral("床前明月光"));
    respond<TForm3>([&](TForm3& d) {
        d.sz->setItemIndex(2);
        d.edit1->setText(QStringLiteral("静夜思"));
        d.suiButton4->click();
    });
    TForm3::open(*form, shown, TForm3::Mode::Single);

    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    EXPECT_EQ(read("data\\作品\\zuopin3.dat"), files::listBytes({"A", "B", QStringLiteral("静夜思")}));
    EXPECT_EQ(read("data\\作品\\3\\标题\\03.rtf"), cp936::encode(QStringLiteral("静夜思")));
    EXPECT_TRUE(boldInRtf(read("data\\作品\\3\\内容\\03.rtf"), QStringLiteral("明月光")));
    EXPECT_FALSE(boldInRtf(read("data\\作品\\3\\内容\\03.rtf"), QStringLiteral("床前")));

    EXPECT_EQ(form->suiListBox4->items(), (QStringList{"A", "B", QStringLiteral("静夜思")}));
    EXPECT_EQ(form->suiListBox4->itemIndex(), 2);
    EXPECT_EQ(form->sz->itemIndex(), 2);
    EXPECT_TRUE(form->suiListBox4->visible());
    EXPECT_FALSE(form->suiListBox2->visible());
    EXPECT_EQ(form->edit2->text(), QStringLiteral("静夜思"));
    // the content editor shows what was stored, so a later save keeps the bold run
    EXPECT_TRUE(boldAt(*form->RichEdit10->editor()->document(), QStringLiteral("明月光")));
    EXPECT_EQ(shown.category, 3);
    EXPECT_EQ(shown.position, 2);
}

TEST_F(AddWork, BatchAddStaysOpenAndAddsTheSameWorkTwice)
{
    form->sz->setItemIndex(1);
    respond<TForm3>([&](TForm3& d) {
        EXPECT_FALSE(d.suiButton4->visible());
        d.edit1->setText("t");
        d.RichEdit1->setPlainText("c");
        d.suiButton1->click();
        d.suiButton1->click();
        EXPECT_EQ(d.edit1->text(), "t"); // the boxes keep their text
    });
    TForm3::open(*form, shown, TForm3::Mode::Batch);
    EXPECT_EQ(form->suiListBox3->items(), (QStringList{"t", "t"}));
    EXPECT_EQ(read("data\\作品\\2\\内容\\01.rtf"), read("data\\作品\\2\\内容\\02.rtf"));
}

TEST_F(AddWork, ATitleWithLineBreaksIsStoredAsOneLine)
{
    form->sz->setItemIndex(0);
    addOne("first\nsecond\n", "c");
    EXPECT_EQ(read("data\\作品\\zuopin1.dat"), "first second \r\n");
    EXPECT_EQ(read("data\\作品\\1\\标题\\01.rtf"), "first second ");
    EXPECT_EQ(form->suiListBox2->items(), QStringList{"first second "});
}

TEST_F(AddWork, TheHundredthWorkIsRefusedAndNothingChanges)
{
    QStringList titles;
    for (int i = 1; i <= 99; ++i) titles << QStringLiteral("w%1").arg(i);
    fillCategory(6, titles);
    const QByteArray listBefore = read("data\\作品\\zuopin6.dat");
    form->sz->setItemIndex(5);
    form->edit2->setText("shown");
    addOne("w100", "c");
    EXPECT_EQ(messages().texts(), QStringList{works::fullMessage()});
    EXPECT_EQ(form->suiListBox7->count(), 99);
    EXPECT_EQ(read("data\\作品\\zuopin6.dat"), listBefore);
    EXPECT_EQ(read("data\\作品\\6\\标题\\99.rtf"), "w99");
    EXPECT_EQ(form->edit2->text(), "shown");
    EXPECT_FALSE(shown.known());
}

TEST_F(AddWork, ANinthCategoryNameAddsNothingAndSaysNothing)
{
    form->sz->setItems({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    form->sz->setItemIndex(8);
    addOne("t", "c");
    EXPECT_TRUE(messages().texts().isEmpty());
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(works::titleList(*form, c)->count(), 0);
}

TEST_F(AddWork, AnAddThatCannotBeStoredIsReportedAndLeavesTheMainWindowAsItWas)
{
    form->sz->setItemIndex(0);
    QDir(wf.file("data\\作品\\1\\内容")).removeRecursively();
    addOne("t", "c");
    ASSERT_EQ(messages().requests.size(), 1u);
    EXPECT_TRUE(messages().requests[0].isException);
    EXPECT_EQ(messages().requests[0].text, QStringLiteral("Cannot create file data\\作品\\1\\内容\\01.rtf."));
    EXPECT_EQ(form->suiListBox2->count(), 0);
    EXPECT_FALSE(exists("data\\作品\\1\\标题\\01.rtf"));
    EXPECT_EQ(read("data\\作品\\zuopin1.dat"), "");
}

TEST_F(AddWork, ClearThenAddWritesSlotOneAfresh)
{
    fillCategory(2, {"A", "B", "C"});
    form->sz->setItemIndex(1);
    respond<TForm9>([](TForm9& d) { d.suiButton1->click(); });
    TForm9 clear(*form, shown);
    clear.showModal();
    EXPECT_EQ(read("data\\作品\\zuopin2.dat"), "");
    EXPECT_FALSE(exists("data\\作品\\2\\内容\\02.rtf")); // the cleared works are deleted

    addOne("N", "new");
    EXPECT_EQ(read("data\\作品\\zuopin2.dat"), "N\r\n");
    EXPECT_EQ(read("data\\作品\\2\\标题\\01.rtf"), "N");
    EXPECT_FALSE(exists("data\\作品\\2\\标题\\02.rtf"));
}

// The works side of sending a draft: the dialog opens with the clipboard's rich text.
TEST_F(AddWork, OpensWithTheClipboardsRichTextFormattingIncluded)
{
    fakes().clipboard->set(boldRtf(QStringLiteral("一行\n"), QStringLiteral("二行")), QStringLiteral("一行\n二行"));
    QString seen;
    bool bold = false;
    respond<TForm3>([&](TForm3& d) {
        seen = d.RichEdit1->plainText();
        bold = boldAt(*d.RichEdit1->editor()->document(), QStringLiteral("二行"));
        d.suiButton2->click();
    });
    TForm3::open(*form, shown, TForm3::Mode::Single);
    EXPECT_EQ(seen, QStringLiteral("一行\n二行"));
    EXPECT_TRUE(bold);

    fakes().clipboard->set(QByteArray(), QStringLiteral("plain only"));
    respond<TForm3>([&](TForm3& d) {
        seen = d.RichEdit1->plainText();
        d.suiButton2->click();
    });
    TForm3::open(*form, shown, TForm3::Mode::Batch);
    EXPECT_EQ(seen, "plain only");
}

TEST_F(AddWork, OpensWithTheMainWindowsCategoriesAndButtonsOfItsMode)
{
    form->sz->setItemIndex(4);
    respond<TForm3>([&](TForm3& d) {
        EXPECT_EQ(d.sz->items(), form->sz->items());
        EXPECT_EQ(d.sz->itemIndex(), 4);
        EXPECT_FALSE(d.suiButton1->visible());
        EXPECT_FALSE(d.suiButton3->visible());
        EXPECT_TRUE(d.suiButton4->visible());
        EXPECT_EQ(d.caption(), QStringLiteral("添加我的作品"));
        d.close();
    });
    TForm3::open(*form, shown, TForm3::Mode::Single);
}

// The dialog's toolbar formats as the main window's toolbars do: a style goes on or off in the
// selection and the other styles stay; its mark shows what the last click gave.
TEST_F(AddWork, StyleButtonsToggleOneStyleAndKeepTheOthers)
{
    respond<TForm3>([&](TForm3& d) {
        d.RichEdit1->setPlainText("abc");
        d.RichEdit1->selectAll();
        d.ToolButton10->click(); // italic on
        EXPECT_TRUE(d.RichEdit1->selItalic());
        EXPECT_TRUE(d.N2->checked());
        d.ToolButton9->click(); // bold on, the italic stays
        EXPECT_TRUE(d.N1->checked());
        EXPECT_TRUE(d.RichEdit1->selBold());
        EXPECT_TRUE(d.RichEdit1->selItalic());
        d.ToolButton9->click(); // bold off
        EXPECT_FALSE(d.N1->checked());
        EXPECT_FALSE(d.RichEdit1->selBold());
        EXPECT_TRUE(d.RichEdit1->selItalic());
        d.close();
    });
    TForm3::open(*form, shown, TForm3::Mode::Batch);
}

// A title typed over several lines, Enter last, shows every line in its box, in the add-work
// and the add-favourite dialog alike: nothing scrolls out of sight.
TEST_F(AddWork, TheTitleBoxesShowEveryLineTheyHold)
{
    const auto typeAndLook = [](ui::Memo* box) {
        QPlainTextEdit* e = box->editor();
        e->setFocus();
        QTest::keyClicks(e, "Spring");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "Night");
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(box->text(), "Spring\nNight\n");
        EXPECT_EQ(e->verticalScrollBar()->value(), 0);
        for (const int at : {0, 7, 13}) { // the start of each of the three lines
            QTextCursor c(e->document());
            c.setPosition(at);
            EXPECT_TRUE(e->viewport()->rect().contains(e->cursorRect(c))) << "line at " << at << " is out of sight";
        }
    };
    respond<TForm3>([&](TForm3& d) {
        typeAndLook(d.edit1);
        d.close();
    });
    TForm3::open(*form, shown, TForm3::Mode::Single);
    respond<TForm4>([&](TForm4& d) {
        typeAndLook(d.edit1);
        d.close();
    });
    TForm4::open(*form, TForm4::Mode::Single);
}

} // namespace

namespace {

// A list file whose last title ends in half a character (a lone lead byte, no line end): the
// started window shows that title with a replacement mark, and adding a work keeps its bytes.
TEST_F(AddWork, ALastTitleCutInACharacterIsShownAndKeptByTheNextAdd)
{
    putWork(1, 0, "Alpha", "{\\rtf1\\ansi Alpha}");
    putWork(1, 1, "Beta", "{\\rtf1\\ansi Beta}");
    wf.write("data\\作品\\zuopin1.dat", "Alpha\r\nBeta\xb0");
    form.reset();
    form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    form->favouriteEditor = editor.get();
    EXPECT_EQ(form->suiListBox2->items(), (QStringList{"Alpha", QStringLiteral("Beta\uFFFD")}));

    addOne("Gamma", "Gamma body");
    ASSERT_EQ(form->suiListBox2->count(), 3);
    EXPECT_EQ(read("data\\作品\\zuopin1.dat"), "Alpha\r\nBeta\xb0\r\nGamma\r\n");
}

} // namespace
