// The nine viewer toolbars of the main window: spacing radios and water-line boxes in
// lockstep, the size box against the font dialog, and the edit buttons on their own page.
#include "library/viewer_page.h"
#include "shell/form1.h"
#include "tests/harness/fakes.h"
#include "ui/viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QGuiApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// A main window on a copy of the shipped tree, without a settings file.
class Toolbars : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        wf.copyTree(VELMORA_DIST);
        QFile::remove(wf.file("Tcini.ini"));
        form = std::make_unique<TForm1>(Form1Options::unattended(wf.file("Tcini.ini")));
    }
    QList<ViewerPage*> pages() const { return form->viewerPages(); }
    static void userClick(ui::Control* c) { static_cast<QAbstractButton*>(c->widget())->click(); }
    static int rule(const ViewerPage* p, ui::LineSpacing s)
    {
        return ui::Viewer::extraPixels(s, QFontMetrics(p->viewer->editor()->font()).height());
    }
    static void select(ui::Viewer* v, int from, int to)
    {
        QTextCursor c(v->editor()->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        v->editor()->setTextCursor(c);
    }
    harness::WorkFolder wf;
    std::unique_ptr<TForm1> form;
};

TEST_F(Toolbars, WithoutSettingsEveryViewerHasOneAndAHalfSpacingAndWaterLines)
{
    ASSERT_EQ(pages().size(), 9);
    for (const ViewerPage* p : pages()) {
        SCOPED_TRACE(p->viewer->name().toStdString());
        EXPECT_TRUE(p->oneAndHalf->checked());
        EXPECT_FALSE(p->single->checked());
        EXPECT_FALSE(p->twice->checked());
        EXPECT_TRUE(p->waterLines->checked());
        EXPECT_EQ(p->viewer->lineSpacing(), ui::LineSpacing::OneAndHalf);
        EXPECT_EQ(p->viewer->extraPixels(), rule(p, ui::LineSpacing::OneAndHalf));
        EXPECT_TRUE(p->viewer->waterLines());
    }
}

class EveryToolbar : public Toolbars, public testing::WithParamInterface<int> {};

TEST_P(EveryToolbar, OneAndAHalfTicksAll27RadiosAndSpacesEveryViewerAndAReclickDoesNothing)
{
    userClick(pages()[0]->single);
    ViewerPage* clicked = pages()[GetParam()];
    userClick(clicked->oneAndHalf);
    for (const ViewerPage* p : pages()) {
        SCOPED_TRACE(p->viewer->name().toStdString());
        EXPECT_FALSE(p->single->checked());
        EXPECT_TRUE(p->oneAndHalf->checked());
        EXPECT_FALSE(p->twice->checked());
        EXPECT_EQ(p->viewer->extraPixels(), rule(p, ui::LineSpacing::OneAndHalf));
    }
    pages()[3]->viewer->setLineSpacing(ui::LineSpacing::Double); // would be undone by any run
    userClick(clicked->oneAndHalf);
    EXPECT_EQ(pages()[3]->viewer->lineSpacing(), ui::LineSpacing::Double);
    EXPECT_TRUE(clicked->oneAndHalf->checked());
}

TEST_P(EveryToolbar, UntickingItsWaterLineBoxClearsAllNineBoxesAndViewers)
{
    ViewerPage* clicked = pages()[GetParam()];
    ASSERT_TRUE(clicked->waterLines->checked());
    userClick(clicked->waterLines);
    for (const ViewerPage* p : pages()) {
        SCOPED_TRACE(p->viewer->name().toStdString());
        EXPECT_FALSE(p->waterLines->checked());
        EXPECT_FALSE(p->viewer->waterLines());
    }
    userClick(clicked->waterLines);
    for (const ViewerPage* p : pages()) EXPECT_TRUE(p->viewer->waterLines()) << p->viewer->name().toStdString();
}

// Pages in section order; page 5 is the novel page whose toolbar (rww1 to rww4) is hidden.
std::string pageName(const testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"theory_n33_n44", "appreciation_ra", "prose_rr", "classics_rrr", "idioms_rw",
                                        "novel_rww_hidden", "allusions_rd", "collections_rdd", "information_rddd"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryToolbar, testing::Range(0, 9), pageName);

struct SizeCase {
    const char* what;
    int boxBefore;
    int chosen;
    int expected; // box and viewer alike
};

class FontDialogSize : public Toolbars, public testing::WithParamInterface<SizeCase> {};

TEST_P(FontDialogSize, TheBoxAndTheViewerEndOnTheSameSizeNineToTwentyFour)
{
    ViewerPage* p = pages()[0];
    p->size->setValue(GetParam().boxBefore);
    QFont chosen(QStringLiteral("黑体"));
    chosen.setPointSize(GetParam().chosen);
    chosen.setBold(true);
    harness::fakes().dialogs->fontAnswer = ui::FontChoice{chosen, QColor(0, 0, 128)};
    userClick(p->font);
    EXPECT_EQ(p->size->value(), GetParam().expected);
    EXPECT_EQ(p->viewer->fontSize(), GetParam().expected);
    EXPECT_EQ(p->viewer->fontName(), QStringLiteral("黑体"));
    EXPECT_TRUE(p->viewer->font().bold());
    EXPECT_EQ(p->viewer->fontColor(), QColor(0, 0, 128));
    EXPECT_EQ(pages()[1]->viewer->fontName() == QStringLiteral("黑体"), false); // its own viewer only
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FontDialogSize,
    testing::Values(SizeCase{"inside_the_range_stays", 11, 15, 15},
                    SizeCase{"too_large_from_11_becomes_24", 11, 36, 24},
                    SizeCase{"too_large_while_the_box_shows_24_is_still_24", 24, 36, 24},
                    SizeCase{"too_small_becomes_9", 11, 5, 9},
                    SizeCase{"too_small_while_the_box_shows_9_is_still_9", 9, 5, 9}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Toolbars, CancelledDialogsChangeNothingAndAChosenColourReachesOnlyItsViewer)
{
    ViewerPage* p = pages()[6];
    const QFont before = p->viewer->font();
    userClick(p->font);   // no answer: cancelled
    userClick(p->colour); // likewise
    EXPECT_EQ(p->viewer->font(), before);
    EXPECT_EQ(p->viewer->fontColor(), QColor(Qt::black));
    harness::fakes().dialogs->colorAnswer = QColor(200, 0, 0);
    userClick(p->colour);
    EXPECT_EQ(p->viewer->fontColor(), QColor(200, 0, 0));
    EXPECT_EQ(pages()[0]->viewer->fontColor(), QColor(Qt::black));
}

// The text takes the chosen colour on the screen at once, without the section being shown again.
TEST_F(Toolbars, AChosenColourShowsAtOnceOnTheShownViewer)
{
    form->show();
    form->showSection(2); // 学术理论
    ViewerPage* p = pages()[0];
    p->viewer->setText(QStringLiteral("床前明月光\n疑是地上霜\n举头望明月\n低头思故乡"));
    QApplication::processEvents();
    // Pixels of the text's colour in what the window shows now, as painted (not a fresh
    // drawing of the pane): red ones, and black ones.
    const auto shownPixels = [this, p](bool red) {
        QApplication::processEvents();
        QWidget* pane = p->viewer->editor()->viewport();
        const QPoint at = pane->mapTo(form->widget(), QPoint(0, 0));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(form->widget()->winId(), at.x(), at.y(), pane->width(), pane->height())
                                .toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += red ? c.red() > 150 && c.green() < 90 && c.blue() < 90 : c.red() < 60 && c.green() < 60 && c.blue() < 60;
            }
        return n;
    };
    ASSERT_GT(shownPixels(false), 100); // the text shows, in black
    ASSERT_EQ(shownPixels(true), 0);
    harness::fakes().dialogs->colorAnswer = QColor(220, 0, 0);
    userClick(p->colour);
    EXPECT_GT(shownPixels(true), 100);
}

TEST_F(Toolbars, CutCopyAndPasteActOnTheViewerOfTheirOwnPageOnly)
{
    ViewerPage* theory = pages()[0];
    ViewerPage* collections = pages()[7];
    ViewerPage* novel = pages()[5];
    theory->viewer->setText(QStringLiteral("床前明月光"));
    collections->viewer->setText(QStringLiteral("疑是地上霜"));
    novel->viewer->setText(QStringLiteral("小说"));
    select(theory->viewer, 0, 2);
    select(collections->viewer, 2, 4);
    userClick(collections->cut); // 名家文集's 剪切
    EXPECT_EQ(harness::fakes().clipboard->plain, QStringLiteral("地上"));
    EXPECT_EQ(collections->viewer->text(), QStringLiteral("疑是霜"));
    EXPECT_EQ(theory->viewer->text(), QStringLiteral("床前明月光"));
    userClick(theory->copy);
    EXPECT_EQ(harness::fakes().clipboard->plain, QStringLiteral("床前"));
    userClick(theory->paste);
    EXPECT_EQ(theory->viewer->text(), QStringLiteral("床前明月光"));
    EXPECT_EQ(collections->viewer->text(), QStringLiteral("疑是霜"));
    EXPECT_EQ(novel->viewer->text(), QStringLiteral("小说")); // the hidden viewer never grows
    userClick(collections->paste);
    EXPECT_EQ(collections->viewer->text(), QStringLiteral("疑是床前霜"));
}

} // namespace
