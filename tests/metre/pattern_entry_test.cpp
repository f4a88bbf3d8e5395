// Clicks on the pattern books' lists: the title line, the eight pattern views, the two
// imperial panes, the double-click rule of "双击显示出处" and missing documents.
#include "composition_fixture.h"
#include "metre/tables/imperial_book.h"
#include "metre/tables/pattern_books.h"

#include "common/files.h"
#include "ui/application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <ctime>
#include <functional>
#include <fcntl.h>
#include <cstdio>
#include <sys/stat.h>

namespace {

using metre::PatternBookId;

class PatternEntry : public CompositionTest {
protected:
    QList<ui::RichEdit*> patternViews() const
    {
        return {form->RichEdit1, form->RichEdit2, form->RichEdit3, form->RichEdit4,
                form->RichEdit5, form->RichEdit6, form->RichEdit7, form->richedit9};
    }
    // The title line and the text of every document view, as one picture of the frame.
    QStringList shownTexts() const
    {
        QStringList out{form->FlatEdit1->text()};
        for (ui::RichEdit* v : patternViews()) out << v->plainText();
        out << form->RichEdit12->plainText() << form->RichEdit13->plainText();
        return out;
    }
    void markEntry(PatternBookId book, int row)
    {
        const QStringList paths = metre::patternDocumentPaths(metre::patternBook(book), *metre::patternEntry(metre::patternBook(book), row));
        for (int kind = 0; kind < paths.size(); ++kind) replaceDocument(paths[kind], "kind" + QByteArray::number(kind));
    }
};

TEST_F(PatternEntry, ClickWritesTheTitleAndLoadsEachDocumentIntoItsView)
{
    struct Case {
        int mode;
        ui::ListBox* TForm1::*list;
        PatternBookId book;
        int row;
        const char* title;
        const char* explanation; // the 释疑 document
    };
    const Case cases[] = {
        {0, &TForm1::suiListBox10, PatternBookId::Couplets, 9, "对联格律-七/四言又一体 ", "data\\联律图谱\\释疑\\10.rtf"},
        {1, &TForm1::suiListBox11, PatternBookId::Verse, 0, "律诗绝句-七律-首句平起仄收", "data\\律诗绝句\\释疑\\01.rtf"},
        {2, &TForm1::suiListBox12, PatternBookId::CommonCi, 9, "常用词谱-点绛唇 ", "data\\常用词谱\\释疑\\点绛唇.rtf"},
        {5, &TForm1::suiListBox13, PatternBookId::CommonQu, 99, "常用曲谱-［双调］十棒鼓带过清江引", "data\\常用曲谱\\释疑\\100.rtf"},
        {5, &TForm1::suiListBox13, PatternBookId::CommonQu, 8, "常用曲谱-［正宫］白鹤子", "data\\常用曲谱\\释疑\\09.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        markEntry(c.book, c.row);
        replaceDocument(QString::fromUtf8(c.explanation), "explanation");
        chooseMode(c.mode);
        form->suiTabControl3->bar()->setCurrentIndex(2);
        clickRow(form.get()->*c.list, c.row);
        EXPECT_EQ(form->FlatEdit1->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(form->RichEdit1->plainText(), "explanation");
        for (int kind = 1; kind < 8; ++kind) EXPECT_EQ(patternViews()[kind]->plainText(), QString("kind%1").arg(kind));
        EXPECT_EQ(form->suiTabControl3->tabIndex(), 2); // the shown tab stays
        EXPECT_EQ(form->suiComboBox1->itemIndex(), c.mode);
        EXPECT_TRUE(messages().texts().isEmpty());
    }
}

TEST_F(PatternEntry, EntriesStayWhenTheBookChanges)
{
    chooseMode(2);
    clickRow(form->suiListBox12, 0);
    const QStringList loaded = shownTexts();
    chooseMode(0);
    EXPECT_EQ(shownTexts(), loaded);
    EXPECT_EQ(form->FlatEdit1->text(), "常用词谱-十六字令");
}

// The catalogues' lists take every row as high as their first: each row, as the program's
// faces draw it, is drawn exactly as high as its own text needs.
TEST_F(PatternEntry, EveryCatalogueRowIsDrawnAsHighAsItsText)
{
    ui::setupLook(*qApp); // the program's faces, as it starts
    newWindow();
    form->show();
    form->showSection(0);
    for (const auto& [list, catalogue] : form->patternCatalogues()) {
        SCOPED_TRACE(catalogue.toStdString());
        list->setVisible(true);
        QCoreApplication::processEvents();
        QListWidget* rows = list->list();
        ASSERT_GT(rows->count(), 10);
        for (int row = 0; row < rows->count(); ++row)
            EXPECT_EQ(rows->visualItemRect(rows->item(row)).height(), rows->sizeHintForRow(row)) << rows->item(row)->text().toStdString();
    }
}

TEST_F(PatternEntry, CatalogueLineBeyondTheTableLoadsNothing)
{
    chooseMode(5);
    ASSERT_EQ(form->suiListBox13->count(), 106); // the shipped catalogue has a line for Tonwick's extra row
    clickRow(form->suiListBox13, 3);
    const QStringList loaded = shownTexts();
    clickRow(form->suiListBox13, 105);
    EXPECT_EQ(form->suiListBox13->itemIndex(), 105);
    EXPECT_EQ(shownTexts(), loaded);
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(PatternEntry, MissingDocumentShowsTheErrorAndKeepsThePreviousEntry)
{
    struct Case {
        const char* what;
        int mode;
        ui::ListBox* TForm1::*list;
        int before, row;
        const char* missing;
    };
    const Case cases[] = {
        {"例一 of 点绛唇", 2, &TForm1::suiListBox12, 0, 9, "data\\常用词谱\\例一\\点绛唇.rtf"},
        {"换行 of a couplet", 0, &TForm1::suiListBox10, 0, 4, "data\\联律图谱\\换行\\05.rtf"},
        {"出处 of 归字谣", 3, &TForm1::suiListBox14, 0, 1, "data\\钦定词谱\\卷一\\出处\\归字谣.rtf"},
        {"格律和例句 of 祭天神", 4, &TForm1::suiListBox15, 0, 1, "data\\钦定词谱\\卷二十一\\格律和例句\\祭天神.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newWindow();
        wf.remove(QString::fromUtf8(c.missing));
        chooseMode(c.mode);
        clickRow(form.get()->*c.list, c.before);
        const QStringList loaded = shownTexts();
        messages().requests.clear();
        clickRow(form.get()->*c.list, c.row);
        EXPECT_EQ(messages().texts(), QStringList{"Cannot open file " + QString::fromUtf8(c.missing) + "."});
        EXPECT_EQ(shownTexts(), loaded);
    }
}

// The documents of a click are read as they are on disk at that click, even where a change
// keeps a file's size and time and its folder's time (a copy that keeps times does): a file
// replaced, one written over in place, one whose name changed case, and one removed.
TEST_F(PatternEntry, ASecondClickShowsTheDocumentsAsTheyAreOnDiskNow)
{
    const metre::PatternBook& book = metre::patternBook(PatternBookId::CommonCi);
    const QStringList docs = metre::patternDocumentPaths(book, *metre::patternEntry(book, 9));
    for (int kind = 0; kind < 4; ++kind) replaceDocument(docs[kind], "old" + QByteArray::number(kind));
    timespec anHourAgo {};
    ::clock_gettime(CLOCK_REALTIME, &anHourAgo);
    anHourAgo.tv_sec -= 3600;
    const auto dateBack = [&](const QString& programPath) { // the file, if it is there, and its folder
        const timespec times[2] = {anHourAgo, anHourAgo};
        const QString real = wf.file(programPath);
        ::utimensat(AT_FDCWD, QFile::encodeName(real).constData(), times, 0);
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(QFileInfo(real).path()).constData(), times, 0), 0);
    };
    for (int kind = 0; kind < 4; ++kind) dateBack(docs[kind]);
    chooseMode(2);
    clickRow(form->suiListBox12, 9);
    ASSERT_EQ(form->RichEdit1->plainText(), "old0");
    clickRow(form->suiListBox12, 0);

    const QString replaced = wf.file(docs[0]);
    QFile next(replaced + ".new");
    ASSERT_TRUE(next.open(QIODevice::WriteOnly));
    next.write("{\\rtf1\\ansi new0}");
    next.close();
    ASSERT_EQ(::rename(QFile::encodeName(replaced + ".new").constData(), QFile::encodeName(replaced).constData()), 0);
    replaceDocument(docs[1], "new1"); // in place
    const QString renamed = wf.file(docs[2]);
    ASSERT_TRUE(QFile::rename(renamed, renamed.left(renamed.size() - 3) + "RTF"));
    replaceDocument(docs[2], "new2");
    for (int kind = 0; kind < 3; ++kind) dateBack(docs[kind]);
    clickRow(form->suiListBox12, 9);
    EXPECT_EQ(form->RichEdit1->plainText(), "new0");
    EXPECT_EQ(form->RichEdit2->plainText(), "new1");
    EXPECT_EQ(form->RichEdit3->plainText(), "new2");
    EXPECT_EQ(form->RichEdit4->plainText(), "old3");
    EXPECT_TRUE(messages().texts().isEmpty());

    clickRow(form->suiListBox12, 0);
    const QStringList loaded = shownTexts();
    wf.remove(docs[3]);
    dateBack(docs[3]);
    clickRow(form->suiListBox12, 9);
    EXPECT_EQ(messages().texts(), QStringList{"Cannot open file " + docs[3] + "."});
    EXPECT_EQ(shownTexts(), loaded);
}

// A click fills the panes the user sees at once and the others as they show; whichever way a
// pane is reached (its tab picked, the line-broken metre switched on, the window closed and
// opened again), it holds the clicked entry's document.
TEST_F(PatternEntry, PanesNotShownHoldTheClickedEntryWhenShownAndAfterARestart)
{
    // What the pane shows, as it is painted (not asked through the pane, which reads what waits).
    const auto shown = [](ui::RichEdit* pane) { return static_cast<QTextEdit*>(pane->widget())->toPlainText(); };
    markEntry(PatternBookId::CommonCi, 9);
    chooseMode(2);
    form->suiTabControl3->bar()->setCurrentIndex(0);
    clickRow(form->suiListBox12, 9);
    EXPECT_EQ(shown(form->RichEdit1), "kind0");
    form->suiTabControl3->bar()->setCurrentIndex(3);
    EXPECT_EQ(shown(form->RichEdit4), "kind3");
    EXPECT_EQ(form->RichEdit4->editor()->textCursor().position(), 0);
    ASSERT_TRUE(form->close());

    const char* stateFiles[] = {"tem\\01.dat", "tem\\02.dat", "tem\\03.dat", "tem\\04.dat",
                                "tem\\05.dat", "tem\\06.dat", "tem\\07.dat", "tem\\21.dat"};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(wf.read(stateFiles[kind]), "{\\rtf1\\ansi kind" + QByteArray::number(kind) + "}") << stateFiles[kind];

    newWindow();
    chooseMode(2);
    form->show();
    for (int tab = 5; tab >= 0; --tab) {
        form->suiTabControl3->bar()->setCurrentIndex(tab);
        EXPECT_EQ(shown(patternViews()[tab]), QString("kind%1").arg(tab));
    }
    form->h1->setChecked(true);
    EXPECT_TRUE(form->richedit9->visible());
    EXPECT_EQ(shown(form->richedit9), "kind7");
    EXPECT_FALSE(form->richedit9->editor()->document()->isUndoAvailable());
}

// The folders of a book's documents are found once and kept while the folders above them are
// unchanged; a folder there swapped, renamed or given a second spelling is seen at the next
// click, even with every time of the tree as it was (a copy that keeps times).
TEST_F(PatternEntry, ASecondClickSeesTheFoldersAsTheyAreOnDiskNow)
{
    const metre::PatternBook& book = metre::patternBook(PatternBookId::CommonCi);
    const QStringList docs = metre::patternDocumentPaths(book, *metre::patternEntry(book, 9));
    replaceDocument(docs[1], "old1");
    replaceDocument(docs[2], "old2");
    // Another copy of the 例二 folder, with other text for this entry.
    const QDir examples(wf.path() + "/data/常用词谱/例二");
    ASSERT_TRUE(QDir(wf.path()).mkpath("data/常用词谱/例二.new"));
    for (const QString& name : examples.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(examples.filePath(name), wf.path() + "/data/常用词谱/例二.new/" + name));
    replaceDocument("data\\常用词谱\\例二.new\\点绛唇.rtf", "new2");
    timespec anHourAgo {};
    ::clock_gettime(CLOCK_REALTIME, &anHourAgo);
    anHourAgo.tv_sec -= 3600;
    const auto dateBack = [&](const QStringList& folders) {
        const timespec times[2] = {anHourAgo, anHourAgo};
        for (const QString& folder : folders)
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(wf.path() + '/' + folder).constData(), times, 0), 0) << folder.toStdString();
    };
    // Folders written a moment ago are looked into again at every click: these are as old as
    // those of an installed tree, so the second click finds them kept.
    QStringList folders{".", "data", "data/常用词谱", "data/常用词谱/例二.new"};
    for (const char* kind : metre::patternKindFolders()) folders << "data/常用词谱/" + QString::fromUtf8(kind);
    dateBack(folders);
    chooseMode(2);
    clickRow(form->suiListBox12, 9);
    ASSERT_EQ(form->RichEdit3->plainText(), "old2");
    clickRow(form->suiListBox12, 0);
    clickRow(form->suiListBox12, 9);
    ASSERT_EQ(form->RichEdit3->plainText(), "old2");

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* example1; // what 例一 and 例二 show after the next click
        const char* example2;
    };
    const auto rename = [&](const QString& from, const QString& to) {
        ASSERT_EQ(::rename(QFile::encodeName(wf.path() + '/' + from).constData(), QFile::encodeName(wf.path() + '/' + to).constData()), 0);
    };
    const Step steps[] = {
        {"例二 swapped for another copy",
         [&] {
             rename("data/常用词谱/例二", "data/常用词谱/例二.old");
             rename("data/常用词谱/例二.new", "data/常用词谱/例二");
             dateBack({"data/常用词谱", "data/常用词谱/例二", "data/常用词谱/例二.old"});
         },
         "old1", "new2"},
        {"the data folder renamed to Data",
         [&] {
             rename("data", "Data");
             dateBack({"."});
         },
         "old1", "new2"},
        {"a second spelling of the data folder beside it, holding one document",
         [&] {
             ASSERT_TRUE(QDir(wf.path()).mkpath("DATA/常用词谱/例一"));
             QFile other(wf.path() + "/DATA/常用词谱/例一/点绛唇.rtf");
             ASSERT_TRUE(other.open(QIODevice::WriteOnly));
             other.write("{\\rtf1\\ansi other1}");
             other.close();
             dateBack({".", "DATA", "DATA/常用词谱", "DATA/常用词谱/例一"});
         },
         "other1", "new2"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        clickRow(form->suiListBox12, 0);
        step.change();
        clickRow(form->suiListBox12, 9);
        EXPECT_EQ(form->RichEdit2->plainText(), step.example1);
        EXPECT_EQ(form->RichEdit3->plainText(), step.example2);
        EXPECT_EQ(form->FlatEdit1->text(), "常用词谱-点绛唇 ");
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    }
}

// A line past the imperial table is listed, but a click on it only brings the pattern pane
// to the front (with "双击显示出处" ticked); the title line and both panes stay.
TEST_F(PatternEntry, ImperialCatalogueLineBeyondTheTableLoadsNothing)
{
    QByteArray catalogue = files::readBytes(metre::imperialCatalogue(metre::ImperialList::Second));
    if (!catalogue.endsWith("\r\n")) catalogue += "\r\n";
    wf.write(metre::imperialCatalogue(metre::ImperialList::Second), catalogue + "extra\r\n");
    newWindow();
    ASSERT_EQ(form->suiListBox15->count(), 222);
    chooseMode(4);
    form->suiCheckBox1->setChecked(true);
    clickRow(form->suiListBox15, 2);
    const QStringList loaded = shownTexts();
    form->suiTabControl4->bar()->setCurrentIndex(1); // 出处 in front
    clickRow(form->suiListBox15, 221);
    EXPECT_EQ(form->suiListBox15->itemIndex(), 221);
    EXPECT_EQ(shownTexts(), loaded);
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 0);
    EXPECT_TRUE(form->RichEdit12->visible());
    EXPECT_FALSE(form->RichEdit13->visible());
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(PatternEntry, ImperialClickWritesTheBareNameAndLoadsBothDocuments)
{
    struct Case {
        int mode;
        ui::ListBox* TForm1::*list;
        int row;
        const char* title;
        const char* pattern; // 格律和例句
        const char* source;  // 出处
    };
    const Case cases[] = {
        {3, &TForm1::suiListBox14, 0, "竹枝", "data\\钦定词谱\\卷一\\格律和例句\\竹枝.rtf", "data\\钦定词谱\\卷一\\出处\\竹枝.rtf"},
        {3, &TForm1::suiListBox14, 49, "法驾导引", "data\\钦定词谱\\卷二\\格律和例句\\法驾道引.rtf",
         "data\\钦定词谱\\卷二\\出处\\法驾道引.rtf"},
        {4, &TForm1::suiListBox15, 114, "留客住", "data\\钦定词谱\\卷二十六\\格律和例句\\留客住.rtf",
         "data\\钦定词谱\\卷二十六\\出处\\留客住.rtf"},
        {4, &TForm1::suiListBox15, 217, "", "data\\钦定词谱\\卷三十一\\格律和例句\\.rtf", "data\\钦定词谱\\卷三十一\\出处\\.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        replaceDocument(QString::fromUtf8(c.pattern), "pattern" + QByteArray::number(c.row));
        replaceDocument(QString::fromUtf8(c.source), "source" + QByteArray::number(c.row));
        chooseMode(c.mode);
        clickRow(form.get()->*c.list, c.row);
        EXPECT_EQ(form->FlatEdit1->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(form->RichEdit12->plainText(), QString("pattern%1").arg(c.row));
        EXPECT_EQ(form->RichEdit13->plainText(), QString("source%1").arg(c.row));
    }
}

TEST_F(PatternEntry, DoubleClickShowsTheSourceOnlyWhileTheBoxIsTicked)
{
    chooseMode(3);
    form->suiCheckBox1->setChecked(true);
    clickRow(form->suiListBox14, 1, true);
    EXPECT_EQ(form->FlatEdit1->text(), "归字谣");
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 1);
    EXPECT_TRUE(form->RichEdit13->visible());
    EXPECT_FALSE(form->RichEdit12->visible());

    clickRow(form->suiListBox14, 2); // a single click shows the pattern again
    EXPECT_EQ(form->FlatEdit1->text(), "渔父引");
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 0);
    EXPECT_TRUE(form->RichEdit12->visible());
    EXPECT_FALSE(form->RichEdit13->visible());

    chooseMode(4);
    clickRow(form->suiListBox15, 3, true);
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 1);
    EXPECT_TRUE(form->RichEdit13->visible());

    form->suiCheckBox1->setChecked(false);
    form->suiTabControl4->bar()->setCurrentIndex(0);
    clickRow(form->suiListBox15, 5, true); // unticked: neither click nor double-click moves the tab
    EXPECT_EQ(form->FlatEdit1->text(), "踏青游");
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 0);
    EXPECT_TRUE(form->RichEdit12->visible());

    form->suiTabControl4->bar()->setCurrentIndex(1); // the user's 出处 stays in front
    replaceDocument("data\\钦定词谱\\卷二十一\\出处\\梦玉人引.rtf", "source6");
    clickRow(form->suiListBox15, 6);
    EXPECT_EQ(form->suiTabControl4->tabIndex(), 1);
    EXPECT_TRUE(form->RichEdit13->visible());
    EXPECT_EQ(form->RichEdit13->plainText(), "source6");
}

} // namespace
