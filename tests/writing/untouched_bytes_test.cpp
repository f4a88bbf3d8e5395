// What the user did not edit goes back to disk with the bytes it was read with: list lines,
// titles and fields that hold bytes no code page maps, or RTF another editor wrote.
#include "tests/writing/writing_support.h"
#include "writing/add_work_dialog.h"
#include "writing/favourite_dialogs.h"
#include "writing/works_dialogs.h"


namespace {

// A title another program wrote: bytes the code page has no character for, between GBK.
const QByteArray oddTitle = "\xb4\xba\xff\xfe\x80x";
const QByteArray gbkTitle = "\xb4\xba\xcf\xfe"; // 春晓
// RTF as another editor writes it, which ours would write differently.
const QByteArray foreignRtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                              "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs24 \\'c6\\'bd\\b \\'d8\\'c6\\b0\\par}";

class UntouchedBytes : public WritingTest {
protected:
    void SetUp() override
    {
        WritingTest::SetUp();
        resetStores();
    }
    void resetStores()
    {
        // category 1: the odd title between two others, each slot as another program wrote it
        const QList<QByteArray> titles = {"A", oddTitle, gbkTitle};
        QByteArray list;
        for (int p = 0; p < titles.size(); ++p) {
            wf.write(*works::store(1).slotFile(0, p), titles[p]);
            wf.write(*works::store(1).slotFile(1, p), foreignRtf);
            list += titles[p] + "\r\n";
        }
        wf.write("data\\作品\\zuopin1.dat", list);
        form->suiListBox2->loadFromFile("data\\作品\\zuopin1.dat");
        // the favourites the same way
        QByteArray favourites;
        for (int p = 0; p < titles.size(); ++p) {
            wf.write(*favourites::store().slotFile(0, p), titles[p]);
            wf.write(*favourites::store().slotFile(1, p), "e\xff" + titles[p]);
            wf.write(*favourites::store().slotFile(2, p), foreignRtf);
            favourites += titles[p] + "\r\n";
        }
        wf.write("data\\收藏\\shoucang.dat", favourites);
        form->suiListBox1->loadFromFile("data\\收藏\\shoucang.dat");
    }
};

TEST_F(UntouchedBytes, ListLinesNobodyEditedKeepTheirBytes)
{
    const struct {
        const char* what;
        std::function<void()> change;
        QString listFile;
        QByteArray bytes;
    } cases[] = {
        {"a work added to the category",
         [this] {
             respond<TForm3>([](TForm3& d) {
                 d.sz->setItemIndex(0);
                 d.edit1->setText("N");
                 d.RichEdit1->setPlainText("n");
                 d.suiButton4->click();
             });
             TForm3::open(*form, shown, TForm3::Mode::Single);
         },
         "data\\作品\\zuopin1.dat", "A\r\n" + oddTitle + "\r\n" + gbkTitle + "\r\nN\r\n"},
        {"the works list reordered and one title typed over",
         [this] {
             respond<TForm5>([](TForm5& d) {
                 const QStringList lines = d.suilistbox2->text().split('\n');
                 d.suilistbox2->setText(lines[2] + '\n' + lines[1] + "\nB\n");
                 d.suiButton1->click();
             });
             TForm5(*form, shown).showModal();
         },
         "data\\作品\\zuopin1.dat", gbkTitle + "\r\n" + oddTitle + "\r\nB\r\n"},
        {"a favourite added",
         [this] {
             respond<TForm4>([](TForm4& d) {
                 d.edit1->setText("N");
                 d.Memo1->setText("e");
                 d.memo2->setPlainText("m");
                 d.suiButton3->click();
             });
             TForm4::open(*form, TForm4::Mode::Single);
         },
         "data\\收藏\\shoucang.dat", "A\r\n" + oddTitle + "\r\n" + gbkTitle + "\r\nN\r\n"},
        {"the favourites list with its first line removed",
         [this] {
             respond<TForm6>([](TForm6& d) {
                 d.suilistbox9->setText(d.suilistbox9->text().section('\n', 1));
                 d.suiButton1->click();
             });
             TForm6(*form).showModal();
         },
         "data\\收藏\\shoucang.dat", oddTitle + "\r\n" + gbkTitle + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetStores(); // every case from the same stores
        c.change();
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
        EXPECT_EQ(read(c.listFile), c.bytes);
    }
}

// Only the categories that changed are written: another one keeps its list file as it lies,
// line ends and all.
TEST_F(UntouchedBytes, TheWorksListDialogWritesOnlyTheCategoriesThatChanged)
{
    fillCategory(3, {"p", "q"});
    wf.write("data\\作品\\zuopin3.dat", "p\nq");
    respond<TForm5>([](TForm5& d) {
        d.suilistbox2->setText("A\n");
        d.suiButton1->click();
    });
    TForm5(*form, shown).showModal();
    EXPECT_EQ(read("data\\作品\\zuopin1.dat"), "A\r\n");
    EXPECT_EQ(read("data\\作品\\zuopin3.dat"), "p\nq");
}

TEST_F(UntouchedBytes, MovedEntriesCarryTheirSlotFilesByteForByte)
{
    respond<TForm5>([](TForm5& d) {
        d.suilistbox2->setText(d.suilistbox2->text().section('\n', 1)); // the first work removed
        d.suiButton1->click();
    });
    TForm5(*form, shown).showModal();
    EXPECT_EQ(read("data\\作品\\1\\标题\\01.rtf"), oddTitle);
    EXPECT_EQ(read("data\\作品\\1\\内容\\01.rtf"), foreignRtf);
    EXPECT_EQ(read("data\\作品\\1\\标题\\02.rtf"), gbkTitle);
}

TEST_F(UntouchedBytes, ASaveRewritesOnlyTheFieldsTheUserChanged)
{
    // the odd work shown and only its content edited
    form->suiListBox2->setItemIndex(1);
    form->suiListBox2Click();
    form->RichEdit10->setPlainText(QStringLiteral("新的内容"));
    form->N11Click();
    EXPECT_EQ(read("data\\作品\\1\\标题\\02.rtf"), oddTitle);
    EXPECT_TRUE(read("data\\作品\\1\\内容\\02.rtf").contains("\\'d0\\'c2") || read("data\\作品\\1\\内容\\02.rtf").contains("\\u26032"));

    // a work saved without any change leaves both files as they were
    form->suiListBox2->setItemIndex(2);
    form->suiListBox2Click();
    form->N11Click();
    EXPECT_EQ(read("data\\作品\\1\\标题\\03.rtf"), gbkTitle);
    EXPECT_EQ(read("data\\作品\\1\\内容\\03.rtf"), foreignRtf);

    // a favourite with its title edited: the example and the metre keep their bytes
    form->suiListBox1->setItemIndex(1);
    form->suiListBox1Click();
    form->edit1->setText("T");
    form->V2Click();
    EXPECT_EQ(read("data\\收藏\\标题\\02.txt"), "T");
    EXPECT_EQ(read("data\\收藏\\例句\\02.txt"), "e\xff" + oddTitle);
    EXPECT_EQ(read("data\\收藏\\格律\\02.txt"), foreignRtf);

    // the favourite editor: only the example typed over
    editor->fillFrom(*form, 2);
    editor->Memo1->setText("x");
    editor->suiButton1->click();
    EXPECT_EQ(read("data\\收藏\\标题\\03.txt"), gbkTitle);
    EXPECT_EQ(read("data\\收藏\\例句\\03.txt"), "x");
    EXPECT_EQ(read("data\\收藏\\格律\\03.txt"), foreignRtf);
}

} // namespace
