// The reading pane: its line-spacing rule, the water lines under every shown row, the
// caret's line, word wrap, the edit commands and texts of many lines.
#include "common/codec.h"
#include "tests/harness/fakes.h"
#include "ui/forms.h"
#include "ui/viewer.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// One row of the spacing rule: the spacing mode, a text height in pixels, and the extra pixels
// expected below each line; what also becomes the generated test's name.
struct SpacingCase {
    const char* what;
    ui::LineSpacing spacing;
    int textHeight;
    int extra;
};

class ViewerSpacingRule : public testing::TestWithParam<SpacingCase> {};

TEST_P(ViewerSpacingRule, AddsPixelsBelowEachLine)
{
    // extraPixels is static here, so the rule is checked without any widget on screen.
    EXPECT_EQ(ui::Viewer::extraPixels(GetParam().spacing, GetParam().textHeight), GetParam().extra);
}

// The cases spell out the rule: one and a half adds half the text height plus 2, with halves
// rounded to the even neighbour (7.5 to 8, 6.5 to 6, 8.5 to 8); double adds the full height plus 2
// (15 + 2 = 17); single adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, ViewerSpacingRule,
    testing::Values(SpacingCase{"single_adds_nothing", ui::LineSpacing::Single, 15, 0},
                    SpacingCase{"one_and_a_half_of_14_is_7_plus_2", ui::LineSpacing::OneAndHalf, 14, 9},
                    SpacingCase{"one_and_a_half_of_15_rounds_7_5_to_8", ui::LineSpacing::OneAndHalf, 15, 10},
                    SpacingCase{"one_and_a_half_of_13_rounds_6_5_to_6", ui::LineSpacing::OneAndHalf, 13, 8},
                    SpacingCase{"one_and_a_half_of_17_rounds_8_5_to_8", ui::LineSpacing::OneAndHalf, 17, 10},
                    SpacingCase{"double_adds_the_height_plus_2", ui::LineSpacing::Double, 15, 17}),
    [](const auto& info) { return std::string(info.param.what); });

// A shown viewer of a fixed size, so rows and pixels can be measured.
class ShownViewer : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        form.widget()->resize(420, 300);
        // Form and viewer share one fixed size, so wrapping and pixel positions come out the same
        // on every run.
        viewer.widget()->setGeometry(0, 0, 420, 300);
        viewer.setFontSize(12);
        form.show();
        // Processing events lets the form show and lay out before any row or pixel is measured.
        QApplication::processEvents();
    }
    QPlainTextEdit* pane() const { return viewer.editor(); }
    int textHeight() const { return QFontMetrics(pane()->font()).height(); }
    // The grab covers only the viewport, so its pixel coordinates match those returned by
    // cursorRect.
    QImage shot() const { return pane()->viewport()->grab().toImage(); }
    // Top of the row that holds `position`, in viewport pixels.
    int rowTop(int position) const
    {
        // A separate cursor is used, so measuring a row leaves the pane's own caret where it was.
        QTextCursor c(pane()->document());
        c.setPosition(position);
        return pane()->cursorRect(c).top();
    }
    // Rows of the right margin column drawn in `colour` (each run of rows counts once).
    int rulesAt(const QImage& img, int x, const QColor& colour) const
    {
        int runs = 0;
        bool in = false;
        for (int y = 0; y < img.height(); ++y) {
            const bool hit = img.pixelColor(x, y) == colour;
            if (hit && !in) ++runs;
            in = hit;
        }
        return runs;
    }
    ui::Form form{"TForm1"};
    ui::Viewer viewer{&form, "memo2"};
};

struct RowCase {
    const char* what;
    ui::LineSpacing spacing;
};

class ViewerRows : public ShownViewer, public testing::WithParamInterface<RowCase> {};

TEST_P(ViewerRows, EveryRowWrappedOrNotIsTheLineHeightPlusTheRulesPixelsApart)
{
    viewer.setLineSpacing(GetParam().spacing);
    const QString longLine = QString(60, QChar(0x6C34)); // 水, wraps in a 420-pixel pane
    // The first line and its line end take positions 0 to 5, so position 6 starts the second line
    // and position 12 starts the long line.
    viewer.setText(QStringLiteral("床前明月光\n疑是地上霜\n") + longLine + QStringLiteral("\n举头望明月"));
    QApplication::processEvents();
    const int extra = ui::Viewer::extraPixels(GetParam().spacing, textHeight());
    EXPECT_EQ(viewer.extraPixels(), extra);
    // Height of one laid-out row; every step between rows must be this plus the extra pixels.
    const int line = pane()->document()->firstBlock().layout()->lineAt(0).height();
    EXPECT_EQ(rowTop(6) - rowTop(0), line + extra);  // next text line
    EXPECT_EQ(rowTop(12) - rowTop(6), line + extra); // first row of the long line
    const QTextBlock wrapped = pane()->document()->findBlockByNumber(2);
    ASSERT_GT(wrapped.layout()->lineCount(), 1);
    // Block position plus the second row's start inside the block gives the document position
    // where the wrapped row begins.
    const int secondRow = wrapped.position() + wrapped.layout()->lineAt(1).textStart();
    EXPECT_EQ(rowTop(secondRow) - rowTop(12), line + extra); // wrapped row
}

INSTANTIATE_TEST_SUITE_P(Spacings, ViewerRows,
                         testing::Values(RowCase{"single", ui::LineSpacing::Single},
                                         RowCase{"one_and_a_half", ui::LineSpacing::OneAndHalf},
                                         RowCase{"double", ui::LineSpacing::Double}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShownViewer, WaterLinesRuleEveryShownRowWrappedRowsIncludedAndGoWhenSwitchedOff)
{
    viewer.setLineSpacing(ui::LineSpacing::Double);
    // With two rows of the long line and the empty line, the text lays out in at least five rows.
    viewer.setText(QStringLiteral("床前明月光\n") + QString(60, QChar(0x6C34)) + QStringLiteral("\n\n疑是地上霜"));
    QApplication::processEvents();
    int rows = 0;
    // Rows are counted from the layouts, so each wrapped row counts on its own.
    for (QTextBlock b = pane()->document()->firstBlock(); b.isValid(); b = b.next()) rows += b.layout()->lineCount();
    ASSERT_GE(rows, 5);                               // two rows of the long line and an empty line
    const int x = pane()->viewport()->width() - 2; // right of every text
    // Each row draws one rule, so the runs in the column equal the rows.
    EXPECT_EQ(rulesAt(shot(), x, ui::Viewer::waterLineColor()), rows);
    viewer.setWaterLines(false);
    EXPECT_EQ(rulesAt(shot(), x, ui::Viewer::waterLineColor()), 0);
}

TEST_F(ShownViewer, TheCaretsLineAllItsRowsIsNavyOnLightBlueAndOnlyThatLine)
{
    // Rules are turned off so they cannot colour the sampled pixels.
    viewer.setWaterLines(false);
    viewer.setLineSpacing(ui::LineSpacing::Single);
    viewer.setText(QStringLiteral("床前明月光\n") + QString(60, QChar(0x6C34)) + QStringLiteral("\n举头望明月"));
    QTextCursor c(pane()->document());
    // The long line begins at position 6, so 8 puts the caret inside its first row.
    c.setPosition(8); // in the long line
    pane()->setTextCursor(c);
    QApplication::processEvents();
    const QImage img = shot();
    const int x = pane()->viewport()->width() - 10; // right of every text, inside the margin
    const QTextBlock longLine = pane()->document()->findBlockByNumber(1);
    // Document position of the long line's last wrapped row.
    const int lastRow = longLine.position() + longLine.layout()->lineAt(longLine.layout()->lineCount() - 1).textStart();
    // Both the first and the last row of the caret's line must carry the highlight background,
    // with the line above left white.
    EXPECT_EQ(img.pixelColor(x, rowTop(6) + 2), ui::Viewer::activeLineBackground());
    EXPECT_EQ(img.pixelColor(x, rowTop(lastRow) + 2), ui::Viewer::activeLineBackground());
    EXPECT_EQ(img.pixelColor(x, rowTop(0) + 2), QColor(Qt::white));
    // Scans the left 120 pixels of one row for any pixel in exactly the highlight foreground
    // colour.
    auto hasNavy = [&](int top) {
        for (int y = top; y < top + textHeight(); ++y)
            for (int px = 0; px < 120; ++px)
                if (img.pixelColor(px, y) == ui::Viewer::activeLineForeground()) return true;
        return false;
    };
    EXPECT_TRUE(hasNavy(rowTop(6)));
    EXPECT_FALSE(hasNavy(rowTop(0)));
}

TEST_F(ShownViewer, LongLinesWrapAtThePaneWidthAndOnlyTheVerticalBarShows)
{
    // One line of 2000 characters, which only wrapping can keep inside the pane.
    viewer.setText(QString(2000, QChar(0x6C34)));
    QApplication::processEvents();
    EXPECT_EQ(pane()->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(pane()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(pane()->verticalScrollBar()->isVisible());
    const QTextLayout* layout = pane()->document()->firstBlock().layout();
    EXPECT_GT(layout->lineCount(), 10);
    // No wrapped row may be wider than the viewport.
    for (int i = 0; i < layout->lineCount(); ++i)
        EXPECT_LE(layout->lineAt(i).naturalTextWidth(), pane()->viewport()->width());
}

TEST_F(ShownViewer, AFontFromADialogKeepsThePaneFixedPitchAndTakesNameStyleAndSize)
{
    QFont chosen(QStringLiteral("黑体"));
    chosen.setPointSize(16);
    chosen.setBold(true);
    chosen.setItalic(true);
    viewer.setFont(chosen);
    EXPECT_EQ(viewer.fontName(), QStringLiteral("黑体"));
    EXPECT_EQ(viewer.fontSize(), 16);
    EXPECT_TRUE(viewer.font().bold());
    EXPECT_TRUE(viewer.font().italic());
    EXPECT_TRUE(viewer.font().fixedPitch());
    viewer.setLineSpacing(ui::LineSpacing::OneAndHalf);
    // The extra pixels follow the text height of the new font, not that of the font set up before.
    EXPECT_EQ(viewer.extraPixels(), ui::Viewer::extraPixels(ui::LineSpacing::OneAndHalf, textHeight()));
}

TEST_F(ShownViewer, CutCopyAndPasteGoThroughTheClipboardAndNeedASelectionOrText)
{
    auto& clip = *harness::fakes().clipboard;
    clip.plain = QStringLiteral("旧");
    viewer.setText(QStringLiteral("床前明月光\n疑是地上霜"));
    // With no selection, copy and cut must leave both the clipboard and the text untouched.
    viewer.copy(); // no selection: the clipboard keeps its text
    viewer.cut();
    EXPECT_EQ(clip.plain, QStringLiteral("旧"));
    EXPECT_EQ(viewer.text(), QStringLiteral("床前明月光\n疑是地上霜"));

    QTextCursor c(pane()->document());
    c.setPosition(3);
    // Positions 3 to 8 cover the last two characters of the first line, its line end and the first
    // two of the second.
    c.setPosition(8, QTextCursor::KeepAnchor); // across the line end
    pane()->setTextCursor(c);
    viewer.cut();
    EXPECT_EQ(clip.plain, QStringLiteral("月光\n疑是"));
    EXPECT_EQ(viewer.text(), QStringLiteral("床前明地上霜"));
    // The caret stays where the cut left it, at position 3, so pasting restores the original text.
    viewer.paste();
    EXPECT_EQ(viewer.text(), QStringLiteral("床前明月光\n疑是地上霜"));
    clip.plain.clear();
    // Pasting an empty clipboard changes nothing.
    viewer.paste();
    EXPECT_EQ(viewer.text(), QStringLiteral("床前明月光\n疑是地上霜"));
}

TEST_F(ShownViewer, ALongTextScrollsByPagesAndKeepsItsSpacingAfterAFontChange)
{
    QStringList lines;
    for (int i = 0; i < 20000; ++i) lines << QStringLiteral("第%1行　床前明月光，疑是地上霜。").arg(i);
    viewer.setText(lines.join('\n'));
    viewer.setLineSpacing(ui::LineSpacing::Double);
    QApplication::processEvents();
    QScrollBar* bar = pane()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 10000);
    // Two page steps move the view well past the first rows before the font changes.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QApplication::processEvents();
    // The block at the top-left corner of the viewport is the one the reader now sees.
    const QTextBlock top = pane()->cursorForPosition(QPoint(2, 2)).block();
    EXPECT_GT(top.blockNumber(), 5);
    viewer.setFontSize(18);
    QApplication::processEvents();
    const QTextBlock shown = pane()->cursorForPosition(QPoint(2, 2)).block();
    const int line = shown.layout()->lineAt(0).height();
    // After the font change the gap between the shown line and the next one is still one row plus
    // the extra pixels.
    EXPECT_EQ(rowTop(shown.next().position()) - rowTop(shown.position()), line + viewer.extraPixels());
    EXPECT_EQ(viewer.extraPixels(), ui::Viewer::extraPixels(ui::LineSpacing::Double, textHeight()));
}

// A text of tens of thousands of lines loads as fast as a short one and still reads, edits,
// copies and comes back line for line: the caret's line is one line, not its neighbours.
TEST_F(ShownViewer, AVeryLongTextComesBackLineForLineAndTheCaretsLineIsOneLine)
{
    QStringList lines;
    // Every line whose index ends in 07 (7, 107, 207, …) is empty, 300 in all, so empty lines must
    // survive the round trip too.
    for (int i = 0; i < 30000; ++i) lines << (i % 100 == 7 ? QString() : QStringLiteral("第%1行　平平仄仄平").arg(i));
    const QString text = lines.join('\n') + '\n';
    viewer.setText(text);
    EXPECT_EQ(viewer.text(), text);
    // 30000 / 32 is 937 in integer division, so each block must hold more than 32 lines on
    // average.
    EXPECT_LT(pane()->document()->blockCount(), 30000 / 32); // not a block per line

    QTextCursor c(pane()->document());
    c.setPosition(int(text.indexOf(QStringLiteral("第1000行"))) + 2);
    pane()->setTextCursor(c);
    QApplication::processEvents();
    // Exactly one highlight, covering that one line and neither of its neighbours.
    ASSERT_EQ(pane()->extraSelections().size(), 1);
    EXPECT_EQ(pane()->extraSelections().first().cursor.selectedText(), QStringLiteral("第1000行　平平仄仄平"));

    c.movePosition(QTextCursor::StartOfLine);
    c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    pane()->setTextCursor(c);
    EXPECT_EQ(viewer.selectedText(), QStringLiteral("第1000行　平平仄仄平\n第1001行　平平仄仄平\n"));

    c.clearSelection();
    c.insertText(QStringLiteral("新\n"));
    pane()->setTextCursor(c);
    QStringList edited = lines;
    edited[1002] = QStringLiteral("新");
    edited.insert(1003, QStringLiteral("第1002行　平平仄仄平"));
    EXPECT_EQ(viewer.text(), edited.join('\n') + '\n');
}

} // namespace
