// A change of a store stopped at every step it takes on disk, as a kill or a crash would stop
// it there: after a restart every list is wholly as before or wholly as after the change,
// every title shows its own work, and no file of ours is left over.
#include "tests/writing/writing_support.h"
#include "writing/add_work_dialog.h"
#include "writing/favourite_dialogs.h"
#include "writing/works_dialogs.h"

#include "common/paths.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <iostream>

namespace {

// Copies the tree `from` into the empty folder `to`.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) QDir().mkpath(target);
        else QFile::copy(path, target);
    }
}

// Every list of both stores: the favourites, then works categories 1 to 8.
using Lists = QList<QStringList>;

// The totals every case adds to, reported once at the end.
struct Figures {
    int killPoints = 0;
    int filesChecked = 0;
    int strayFiles = 0;
    ~Figures()
    {
        if (killPoints > 0)
            std::cout << "[ store crash ] kill points " << killPoints << ", files checked " << filesChecked
                  << ", stray files after restart " << strayFiles << std::endl;
    }
};
Figures figures;

class StoreCrash : public WritingTest {
protected:
    void SetUp() override
    {
        WritingTest::SetUp();
        fillCategory(1, {"Alpha", "Bravo", "Charlie"});
        fillCategory(2, {"Xray", "Yankee"});
        const auto store = userlists::UserList::favourites();
        const QStringList favourites = {"Fox", "Golf", "Hotel"};
        for (int p = 0; p < favourites.size(); ++p) {
            const QByteArray t = favourites[p].toLatin1();
            wf.write(*store.slotFile(0, p), t);
            wf.write(*store.slotFile(1, p), "example-" + t);
            wf.write(*store.slotFile(2, p), "{\\rtf1\\ansi metre-" + t + "}");
        }
        wf.write("data\\收藏\\shoucang.dat", files::listBytes(favourites));
        form->suiListBox1->setItems(favourites);
        before = lists(*form);
    }

    static Lists lists(TForm1& f)
    {
        Lists out{f.suiListBox1->items()};
        for (int c = 1; c <= works::categoryCount; ++c) out << works::titleList(f, c)->items();
        return out;
    }

    // Runs `change` with a copy of the working folder taken after every change the file layer
    // makes on disk (a temporary file written, a rename, a removal): each copy is what a kill
    // at that instant leaves.
    std::vector<std::unique_ptr<QTemporaryDir>> stopAtEveryStep(const std::function<void()>& change)
    {
        std::vector<std::unique_ptr<QTemporaryDir>> copies;
        files::changeHooks().after = [&] {
            copies.push_back(std::make_unique<QTemporaryDir>());
            copyTree(wf.path(), copies.back()->path());
        };
        change();
        files::changeHooks().after = nullptr;
        return copies;
    }

    // Starts the real main window on a copy and checks what the user would find there.
    void restartAndCheck(const QString& folder, const Lists& after)
    {
        ++figures.killPoints;
        QDir::setCurrent(folder);
        {
            TForm1 again(Form1Options::unattended(folder + QStringLiteral("/Tcini.ini")));
            const Lists shown = lists(again);
            EXPECT_TRUE(shown == before || shown == after) << "a list mixes the states before and after the change";
            checkFavourites(again);
            for (int c = 1; c <= works::categoryCount; ++c) checkWorks(again, c);
        }
        checkNoStrayFile(folder);
        QDir::setCurrent(wf.path());
    }

    void checkWorks(TForm1& f, int category)
    {
        const QStringList titles = works::titleList(f, category)->items();
        for (int p = 0; p < titles.size(); ++p) {
            SCOPED_TRACE(QStringLiteral("category %1, %2").arg(category).arg(titles[p]).toStdString());
            ASSERT_TRUE(works::showWork(f, category, p));
            figures.filesChecked += 2;
            EXPECT_EQ(f.edit2->text(), titles[p]);
            EXPECT_TRUE(f.RichEdit10->plainText().startsWith(titles[p])) << f.RichEdit10->plainText().toStdString();
        }
        // Slot files only where an entry stands: none of a removed one stays behind.
        for (int field = 0; field < 2; ++field) {
            const QString folder = (*works::store(category).slotFile(field, 0)).section('\\', 0, -2);
            EXPECT_EQ(QDir(paths::resolve(folder)).entryList(QDir::Files).size(), titles.size()) << folder.toStdString();
        }
        ++figures.filesChecked; // the list file
    }

    void checkFavourites(TForm1& f)
    {
        const QStringList titles = f.suiListBox1->items();
        for (int p = 0; p < titles.size(); ++p) {
            SCOPED_TRACE(titles[p].toStdString());
            ASSERT_TRUE(favourites::showFavourite(p, f.edit1, f.Memo1, f.RichEdit8));
            figures.filesChecked += 3;
            EXPECT_EQ(f.edit1->text(), titles[p]);
            EXPECT_TRUE(f.Memo1->text().startsWith("example-" + titles[p])) << f.Memo1->text().toStdString();
            EXPECT_TRUE(f.RichEdit8->plainText().startsWith("metre-" + titles[p])) << f.RichEdit8->plainText().toStdString();
        }
        for (int field = 0; field < 3; ++field) {
            const QString folder = (*favourites::store().slotFile(field, 0)).section('\\', 0, -2);
            EXPECT_EQ(QDir(paths::resolve(folder)).entryList(QDir::Files).size(), titles.size()) << folder.toStdString();
        }
        ++figures.filesChecked;
    }

    // Anywhere in the working folder: no temporary file of ours and no journal.
    void checkNoStrayFile(const QString& folder)
    {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next().section('/', -1);
            if (files::isTemporaryName(name) || name.endsWith(QStringLiteral(".journal"))) {
                ++figures.strayFiles;
                ADD_FAILURE() << "stray file " << it.filePath().toStdString();
            }
        }
    }

    // The change stopped at each of its steps, and once whole.
    void check(const std::function<void()>& change)
    {
        const auto copies = stopAtEveryStep(change);
        const Lists after = lists(*form);
        EXPECT_GE(copies.size(), 2u);
        for (std::size_t k = 0; k < copies.size(); ++k) {
            SCOPED_TRACE("stopped after step " + std::to_string(k + 1) + " of " + std::to_string(copies.size()));
            restartAndCheck(copies[k]->path(), after);
        }
        restartAndCheck(wf.path(), after);
    }

    void editWorks(const QStringList& panes) // pane texts of categories 1, 2, ...
    {
        respond<TForm5>([&](TForm5& d) {
            for (int c = 0; c < panes.size(); ++c) d.panes()[c]->setText(panes[c]);
            d.suiButton1->click();
        });
        TForm5(*form, shown).showModal();
    }
    void editFavourites(const QString& text)
    {
        respond<TForm6>([&](TForm6& d) {
            d.suilistbox9->setText(text);
            d.suiButton1->click();
        });
        TForm6(*form).showModal();
    }

    Lists before;
};

TEST_F(StoreCrash, AddingAWork)
{
    check([&] {
        respond<TForm3>([](TForm3& d) {
            d.sz->setItemIndex(0);
            d.edit1->setText("Delta");
            d.RichEdit1->setPlainText("Delta body");
            d.suiButton4->click();
        });
        TForm3::open(*form, shown, TForm3::Mode::Single);
        ASSERT_EQ(form->suiListBox2->count(), 4);
    });
}

TEST_F(StoreCrash, SavingAnEditedWork)
{
    check([&] {
        form->suiListBox2->setItemIndex(1);
        form->suiListBox2Click();
        form->RichEdit10->setPlainText("Bravo, edited");
        form->N11Click();
        ASSERT_TRUE(read("data\\作品\\1\\内容\\02.rtf").contains("edited"));
    });
}

TEST_F(StoreCrash, ReorderingWorks)
{
    check([&] { editWorks({"Charlie\nAlpha\nBravo\n"}); });
}

TEST_F(StoreCrash, ReorderingTwoCategoriesAtOnce)
{
    check([&] { editWorks({"Bravo\nAlpha\nCharlie\n", "Yankee\nXray\n"}); });
}

TEST_F(StoreCrash, DeletingTheFirstWork)
{
    check([&] { editWorks({"Bravo\nCharlie\n"}); });
}

TEST_F(StoreCrash, ClearingACategory)
{
    check([&] {
        form->sz->setItemIndex(0);
        respond<TForm9>([](TForm9& d) { d.suiButton1->click(); });
        TForm9(*form, shown).showModal();
        ASSERT_EQ(form->suiListBox2->count(), 0);
    });
}

TEST_F(StoreCrash, ClearingAllWorks)
{
    check([&] {
        respond<TForm10>([](TForm10& d) { d.suiButton1->click(); });
        TForm10(*form, shown).showModal();
        ASSERT_EQ(form->suiListBox3->count(), 0);
    });
}

TEST_F(StoreCrash, AddingAFavourite)
{
    check([&] {
        respond<TForm4>([](TForm4& d) {
            d.edit1->setText("India");
            d.Memo1->setText("example-India");
            d.memo2->setPlainText("metre-India");
            d.suiButton3->click();
        });
        TForm4::open(*form, TForm4::Mode::Single);
        ASSERT_EQ(form->suiListBox1->count(), 4);
    });
}

TEST_F(StoreCrash, SavingAnEditedFavourite)
{
    check([&] {
        form->suiListBox1->setItemIndex(1);
        form->suiListBox1Click();
        form->Memo1->setText("example-Golf, edited");
        form->RichEdit8->setPlainText("metre-Golf, edited");
        form->V2Click();
        ASSERT_TRUE(read("data\\收藏\\例句\\02.txt").contains("edited"));
    });
}

TEST_F(StoreCrash, SavingInTheFavouriteEditor)
{
    check([&] {
        editor->fillFrom(*form, 2);
        editor->Memo1->setText("example-Hotel, edited");
        editor->suiButton1->click();
        ASSERT_TRUE(read("data\\收藏\\例句\\03.txt").contains("edited"));
    });
}

TEST_F(StoreCrash, ReorderingFavourites)
{
    check([&] { editFavourites("Hotel\nFox\nGolf\n"); });
}

TEST_F(StoreCrash, DeletingTheFirstFavourite)
{
    check([&] { editFavourites("Golf\nHotel\n"); });
}

TEST_F(StoreCrash, ClearingTheFavourites)
{
    check([&] {
        respond<TForm7>([](TForm7& d) { d.suiButton1->click(); });
        TForm7(*form).showModal();
        ASSERT_EQ(form->suiListBox1->count(), 0);
    });
}

// A change the disk refused half-way (one rename failed, its journal kept), then another
// change of the same store: while the disk still refuses, the second change stops with a
// message and the first journal stays as it was; once it can, the second change finishes the
// first before its own. Stopped at any step of that, a restart never shows half of the first.
TEST_F(StoreCrash, AnUnfinishedChangeThenAnother)
{
    const QString refused = paths::resolve(QStringLiteral("data\\收藏\\例句\\02.txt"));
    struct Restore {
        ~Restore() { files::changeHooks().refuse = nullptr; }
    } restore;
    files::changeHooks().refuse = [&](const QString& path) { return path == refused; };
    form->suiListBox1->setItemIndex(1);
    form->suiListBox1Click();
    form->Memo1->setText("example-Golf, first");
    form->RichEdit8->setPlainText("metre-Golf, first");
    EXPECT_THROW(form->V2Click(), FileError);
    const QByteArray journal = read("data\\收藏\\velmora.journal");
    ASSERT_FALSE(journal.isEmpty());
    EXPECT_TRUE(read("data\\收藏\\格律\\02.txt").contains("first"));
    EXPECT_FALSE(read("data\\收藏\\例句\\02.txt").contains("first"));

    form->Memo1->setText("example-Golf, second");
    try {
        form->V2Click();
        ADD_FAILURE() << "a change began over an unfinished one";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file data\\收藏\\例句\\02.txt"));
    }
    EXPECT_EQ(read("data\\收藏\\velmora.journal"), journal);

    files::changeHooks().refuse = nullptr;
    const auto copies = stopAtEveryStep([&] {
        form->Memo1->setText("example-Golf, third");
        form->V2Click();
    });
    EXPECT_GE(copies.size(), 4u);
    for (std::size_t k = 0; k <= copies.size(); ++k) {
        SCOPED_TRACE("stopped after step " + std::to_string(k + 1) + " of " + std::to_string(copies.size()));
        const QString folder = k < copies.size() ? copies[k]->path() : wf.path();
        restartAndCheck(folder, before);
        QFile example(folder + QStringLiteral("/data/收藏/例句/02.txt")), metre(folder + QStringLiteral("/data/收藏/格律/02.txt"));
        ASSERT_TRUE(example.open(QIODevice::ReadOnly) && metre.open(QIODevice::ReadOnly));
        const QByteArray exampleText = example.readAll();
        EXPECT_TRUE(exampleText == "example-Golf, first" || exampleText == "example-Golf, third") << exampleText.toStdString();
        EXPECT_TRUE(metre.readAll().contains("metre-Golf, first"));
    }
    EXPECT_EQ(read("data\\收藏\\例句\\02.txt"), "example-Golf, third");
}

} // namespace
