// Picking an entry loads its 格律 document into the tab's pane, by the book's own table.
#include "tests/assistant/support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

using namespace tonwick;
using assistant_test::TonwickTest;

TEST(AssistantTables, FourBooksWithTheirRowsAndDocuments)
{
    struct Case {
        Book book;
        int position;
        QString document; // null: the position loads nothing
    };
    const Case cases[] = {
        {Book::Couplets, 0, "data\\联律图谱\\格律\\01.rtf"},   {Book::Couplets, 34, "data\\联律图谱\\格律\\35.rtf"},
        {Book::Couplets, 35, QString()},                        {Book::Verse, 0, "data\\律诗绝句\\格律\\01.rtf"},
        {Book::Verse, 15, "data\\律诗绝句\\格律\\16.rtf"},      {Book::Verse, 16, QString()},
        {Book::Ci, 0, "data\\常用词谱\\格律\\十六字令.rtf"},    {Book::Ci, 61, "data\\常用词谱\\格律\\琐窗寒.rtf"},
        {Book::Ci, 106, "data\\常用词谱\\格律\\河传.rtf"},      {Book::Ci, 107, "data\\常用词谱\\格律\\安公子.rtf"},
        {Book::Ci, 108, "data\\常用词谱\\格律\\二郎神.rtf"},    {Book::Ci, 109, "data\\常用词谱\\格律\\少年游.rtf"},
        {Book::Ci, 110, QString()},                             {Book::Qu, 8, "data\\常用曲谱\\格律\\09.rtf"},
        {Book::Qu, 98, "data\\常用曲谱\\格律\\99.rtf"},         {Book::Qu, 99, "data\\常用曲谱\\格律\\100.rtf"},
        {Book::Qu, 105, "data\\常用曲谱\\格律\\106.rtf"},       {Book::Qu, 106, QString()},
        {Book::Qu, -1, QString()},                              {Book::Couplets, -1, QString()},
    };
    for (const Case& c : cases) {
        const QString got = patternDocument(c.book, c.position);
        EXPECT_EQ(got, c.document) << static_cast<int>(c.book) << " " << c.position;
        EXPECT_EQ(got.isNull(), c.document.isNull());
    }
    const int rows[] = {35, 16, 110, 106};
    for (int b = 0; b < kBookCount; ++b) EXPECT_EQ(static_cast<int>(bookTable(Book(b)).stems.size()), rows[b]);
}

TEST_F(TonwickTest, PickingAnEntryLoadsItsDocumentIntoThatTabOnly)
{
    writeBook(Book::Couplets, 35);
    writeBook(Book::Ci, 111); // one line more than the table
    writeBook(Book::Qu, 106);
    struct Case {
        Book book;
        int position;
        QString shown; // the document's text is its path; empty: the pane keeps its text
    };
    const Case cases[] = {
        {Book::Couplets, 0, "data\\联律图谱\\格律\\01.rtf"}, {Book::Couplets, 34, "data\\联律图谱\\格律\\35.rtf"},
        {Book::Qu, 99, "data\\常用曲谱\\格律\\100.rtf"},     {Book::Qu, 105, "data\\常用曲谱\\格律\\106.rtf"},
        {Book::Ci, 107, "data\\常用词谱\\格律\\安公子.rtf"}, {Book::Ci, 108, "data\\常用词谱\\格律\\二郎神.rtf"},
        {Book::Ci, 109, "data\\常用词谱\\格律\\少年游.rtf"}, {Book::Ci, 110, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        auto form = start();
        QStringList before;
        for (int b = 0; b < kBookCount; ++b) before << TonwickTest::shown(form->pane(Book(b)));
        form->combo(c.book)->pick(c.position);
        EXPECT_EQ(form->combo(c.book)->itemIndex(), c.position);
        for (int b = 0; b < kBookCount; ++b) {
            const bool picked = Book(b) == c.book && !c.shown.isEmpty();
            EXPECT_EQ(TonwickTest::shown(form->pane(Book(b))), picked ? c.shown : before[b]) << b;
        }
        EXPECT_TRUE(messages().texts().isEmpty());
    }
}

TEST_F(TonwickTest, AMissingDocumentIsShownAndThePaneKeepsItsText)
{
    auto form = start();
    form->RichEdit4->setPlainText("用户写的字");
    form->c4->pick(2); // the fixture has no 曲谱 documents
    EXPECT_EQ(messages().texts(), QStringList{"Cannot open file data\\常用曲谱\\格律\\03.rtf."});
    EXPECT_EQ(TonwickTest::shown(form->RichEdit4), "用户写的字");
    EXPECT_EQ(form->c4->itemIndex(), 2);
}

TEST_F(TonwickTest, TypedTextIsReplacedOnlyInThePickedTab)
{
    auto form = start();
    form->RichEdit1->setPlainText("联谱里打的字");
    form->RichEdit3->setPlainText("词谱里打的字");
    form->c1->pick(0);
    EXPECT_EQ(TonwickTest::shown(form->RichEdit1), "四言的格律");
    EXPECT_EQ(TonwickTest::shown(form->RichEdit3), "词谱里打的字");
}

namespace {

// A wheel turn over a widget as the desktop delivers it.
void turnWheel(QWidget* w, int delta)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(w, &wheel);
}

} // namespace

TEST_F(TonwickTest, AWheelTurnOverAListWithoutTheFocusKeepsTheEntryAndTheTypedText)
{
    writeBook(Book::Couplets, 35);
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->widget()));
    form->zong->setActivePage(form->suiTabSheet1);
    form->RichEdit1->setPlainText("自己打的对联");
    form->RichEdit1->setFocus();
    ASSERT_TRUE(form->RichEdit1->editor()->hasFocus());

    turnWheel(form->c1->widget(), -120);
    EXPECT_EQ(form->c1->itemIndex(), 0);
    EXPECT_EQ(TonwickTest::shown(form->RichEdit1), "自己打的对联");
    EXPECT_TRUE(form->RichEdit1->editor()->hasFocus());

    // In the list the user has focused, the wheel picks as a click does.
    form->c1->setFocus();
    turnWheel(form->c1->widget(), -120);
    EXPECT_EQ(form->c1->itemIndex(), 1);
    EXPECT_EQ(TonwickTest::shown(form->RichEdit1), "data\\联律图谱\\格律\\02.rtf");
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(TonwickTest, TheOpenListShowsAtMostFifteenRows)
{
    writeBook(Book::Ci, 110);
    writeBook(Book::Qu, 106);
    auto form = start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    for (ui::ComboBox* list : {form->c3, form->c4}) {
        SCOPED_TRACE(list->name().toStdString());
        form->zong->setActivePage(list == form->c3 ? form->suiTabSheet3 : form->suiTabSheet4);
        EXPECT_EQ(list->dropDownCount(), 15);
        list->combo()->showPopup();
        QApplication::processEvents();
        QAbstractItemView* view = list->combo()->view();
        const int rows = view->viewport()->height() / view->sizeHintForRow(0);
        list->combo()->hidePopup();
        EXPECT_LE(rows, 15);
        EXPECT_GE(rows, 14);
        // The open list stays within the screen.
        EXPECT_LE(view->window()->height(), form->widget()->screen()->availableGeometry().height() / 2);
    }
}
