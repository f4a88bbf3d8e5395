// Controls that draw a window's own look themselves: tabs, speed buttons, check boxes with
// their own spacing, labels with a foot line, padded editors. None of them may carry a style
// sheet or go through the style-sheet style, and each must draw the colours it was given.
#include "tests/harness/fakes.h"
#include "ui/comctrls.h"
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHoverEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class OwnLook : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        form.setClientSize(300, 200);
    }
    void show()
    {
        form.show();
        QApplication::processEvents();
    }
    // No sheet on the widget nor on any widget inside it, and none uses the style-sheet style.
    static void expectNoStyleSheet(QWidget* w)
    {
        const QStringList sheeted = harness::styleSheeted(w);
        EXPECT_TRUE(sheeted.isEmpty()) << sheeted.join(", ").toStdString();
    }
    // Whether a pixel of `area` in `image` is drawn in `colour` (its smoothed edges nearer it than
    // the `ground` it is drawn on).
    static bool shows(const QImage& image, const QRect& area, const QColor& colour, const QColor& ground = QColor())
    {
        auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (ground.isValid() ? 2 * distance(p, colour) < distance(ground, colour) : p == colour) return true;
            }
        return false;
    }
    ui::Form form{"TestForm"};
};

const ui::TabLook kTabs{.strip = QColor(200, 210, 220),
                        .text = QColor(90, 40, 40),
                        .line = QColor(20, 60, 20),
                        .shadeTop = QColor(250, 250, 200),
                        .shadeFoot = QColor(150, 150, 100),
                        .shownFill = QColor(255, 255, 240),
                        .shownText = QColor(0, 0, 160),
                        .hoverFill = QColor(230, 240, 255),
                        .height = 22,
                        .topGap = 6,
                        .sidePadding = 7,
                        .firstIndent = 4,
                        .radius = 4};

TEST_F(OwnLook, TabsStandOnTheirStripRoundedShadedAndTheShownOneWhiteWithABoldCaption)
{
    ui::PageControl pages(&form, "zong");
    pages.setBounds(0, 0, 300, 150);
    ui::TabSheet first(&pages, "s1", QStringLiteral("联谱"));
    ui::TabSheet second(&pages, "s2", QStringLiteral("诗谱"));
    pages.tabBar()->setFixedHeight(kTabs.topGap + 1 + kTabs.height);
    pages.setTabLook(kTabs);
    pages.setActivePage(&second);
    show();
    QTabBar* bar = pages.tabBar();
    expectNoStyleSheet(pages.widget());

    // The shown tab is as wide as its bold caption needs, the other as its plain one.
    QFont bold = bar->font();
    bold.setBold(true);
    const QRect firstTab = bar->tabRect(0), secondTab = bar->tabRect(1);
    EXPECT_EQ(firstTab.width(), kTabs.firstIndent + 2 * (1 + kTabs.sidePadding) + bar->fontMetrics().horizontalAdvance("联谱"));
    EXPECT_EQ(secondTab.width(), 2 * (1 + kTabs.sidePadding) + QFontMetrics(bold).horizontalAdvance("诗谱"));
    EXPECT_EQ(firstTab.height(), kTabs.topGap + 1 + kTabs.height);

    QHoverEvent away(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1)); // wherever the pointer was
    QApplication::sendEvent(bar, &away);
    const QImage look = bar->grab().toImage();
    const int middle = kTabs.topGap + 12;
    EXPECT_EQ(look.pixelColor(1, middle), kTabs.strip);                      // the indent before the first tab
    EXPECT_EQ(look.pixelColor(firstTab.left() + 5, 2), kTabs.strip);         // the gap above the tabs
    EXPECT_EQ(look.pixelColor(kTabs.firstIndent, middle), kTabs.line);       // the first tab's side
    EXPECT_EQ(look.pixelColor(secondTab.left() + 8, kTabs.topGap), kTabs.line); // its top
    EXPECT_NE(look.pixelColor(kTabs.firstIndent, kTabs.topGap), kTabs.line);  // a rounded corner
    EXPECT_EQ(look.pixelColor(secondTab.left() + 3, middle), kTabs.shownFill);
    const int inside = kTabs.firstIndent + 3; // between the tab's side and its caption
    const QColor top = look.pixelColor(inside, kTabs.topGap + kTabs.radius + 1);
    const QColor foot = look.pixelColor(inside, firstTab.bottom());
    EXPECT_GT(top.lightness(), foot.lightness()); // shaded from top to foot
    EXPECT_TRUE(shows(look, secondTab, kTabs.shownText));
    EXPECT_FALSE(shows(look, firstTab, kTabs.shownText)); // the other caption is grey
    EXPECT_TRUE(shows(look, firstTab, kTabs.text, kTabs.shadeFoot));

    // The tab under the mouse takes its own fill.
    QHoverEvent over(QEvent::HoverMove, QPointF(firstTab.center()), QPointF(firstTab.center()), QPointF(-1, -1));
    QApplication::sendEvent(bar, &over);
    EXPECT_EQ(bar->grab().toImage().pixelColor(inside, kTabs.topGap + kTabs.radius + 1), kTabs.hoverFill);
}

TEST_F(OwnLook, ASpeedButtonDrawsItsRestHoverAndDownColoursInsideItsLine)
{
    ui::Button button(&form, "FlatSpeedButton1", QStringLiteral("×"), ui::ButtonStyle::Flat);
    button.setBounds(10, 10, 24, 24);
    button.setLook({.rest = {Qt::white, Qt::black}, .hover = {Qt::red, Qt::white}, .down = {Qt::blue, Qt::white}, .line = Qt::black});
    show();
    auto* widget = static_cast<QToolButton*>(button.widget());
    expectNoStyleSheet(widget);

    struct Case {
        const char* state;
        bool hover, down;
        QColor fill, text;
    };
    for (const Case& c : {Case{"at rest", false, false, Qt::white, Qt::black}, Case{"under the mouse", true, false, Qt::red, Qt::white},
                          Case{"held down", true, true, Qt::blue, Qt::white}}) {
        SCOPED_TRACE(c.state);
        widget->setAttribute(Qt::WA_UnderMouse, c.hover);
        widget->setDown(c.down);
        const QImage look = widget->grab().toImage();
        EXPECT_EQ(look.pixelColor(0, 12), QColor(Qt::black)); // the line round it
        EXPECT_EQ(look.pixelColor(23, 12), QColor(Qt::black));
        EXPECT_EQ(look.pixelColor(2, 2), c.fill);
        EXPECT_TRUE(shows(look, QRect(4, 4, 16, 16), c.text, c.fill));
    }
}

TEST_F(OwnLook, ACheckBoxKeepsItsColoursAndSpacingInWhicheverOrderTheyAreGiven)
{
    const QColor ground(242, 242, 242), caption(0, 64, 128);
    ui::CheckBox spacedFirst(&form, "CheckBox1", QStringLiteral("半透效果"));
    spacedFirst.setCaptionSpacing(3);
    spacedFirst.setColors(ground, caption);
    ui::CheckBox colouredFirst(&form, "CheckBox2", QStringLiteral("半透效果"));
    colouredFirst.setColors(ground, caption);
    colouredFirst.setCaptionSpacing(3);
    show();

    for (ui::CheckBox* box : {&spacedFirst, &colouredFirst}) {
        SCOPED_TRACE(box->name().toStdString());
        QWidget* w = box->widget();
        expectNoStyleSheet(w);
        EXPECT_EQ(w->palette().color(QPalette::Window), ground);
        EXPECT_EQ(w->palette().color(QPalette::WindowText), caption);
        const int boxWidth = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        const int captionWidth =
            w->style()->itemTextRect(w->fontMetrics(), QRect(), Qt::TextShowMnemonic, false, box->caption()).width();
        EXPECT_EQ(w->sizeHint().width(), boxWidth + 3 + captionWidth); // box, spacing, caption: no more
        w->resize(w->sizeHint().width(), 17);
        const QImage look = w->grab().toImage();
        EXPECT_EQ(look.pixelColor(w->width() - 1, 0), ground);
        // The caption starts three pixels after the box's last column.
        int firstInk = -1;
        for (int x = 0; x < look.width() && firstInk < 0; ++x)
            for (int y = 0; y < look.height(); ++y)
                if (x >= boxWidth && look.pixelColor(x, y) != ground) {
                    firstInk = x;
                    break;
                }
        EXPECT_GE(firstInk, boxWidth + 3);
        EXPECT_LE(firstInk, boxWidth + 3 + 2);
    }
}

TEST_F(OwnLook, ALabelFillsItsColoursAndDrawsItsFootLineBelowACentredCaption)
{
    ui::Label strip(&form, "captionStrip", QStringLiteral("内容"));
    strip.setBounds(0, 0, 120, 25);
    strip.setColors(QColor(242, 242, 242), QColor(0, 64, 128));
    strip.setFootLine(QColor(214, 214, 214));
    show();
    expectNoStyleSheet(strip.widget());
    const QImage look = strip.widget()->grab().toImage();
    for (int x : {0, 60, 119}) EXPECT_EQ(look.pixelColor(x, 24), QColor(214, 214, 214));
    EXPECT_EQ(look.pixelColor(119, 0), QColor(242, 242, 242));
    EXPECT_EQ(look.pixelColor(119, 23), QColor(242, 242, 242));
    EXPECT_EQ(strip.widget()->contentsRect(), QRect(0, 0, 120, 25)); // the caption centres in the whole strip

    ui::Label seeThrough(&form, "Label1", QStringLiteral("Tonwick 2.1"));
    seeThrough.setColors(QColor(), Qt::black);
    EXPECT_FALSE(seeThrough.widget()->autoFillBackground());
    EXPECT_EQ(seeThrough.widget()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(OwnLook, APaddedEditKeepsItsTextAndScrollBarOffItsEdgesAndItsColours)
{
    ui::RichEdit pane(&form, "RichEdit1");
    pane.setBounds(0, 0, 200, 150);
    QTextEdit* editor = pane.editor();
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Base, QColor(250, 250, 240));
    editor->setPalette(colours);
    pane.setPadding(4, 2);
    show();
    expectNoStyleSheet(editor);
    EXPECT_EQ(editor->viewport()->geometry().topLeft(), QPoint(4, 2));
    const QRect bar(editor->verticalScrollBar()->mapTo(editor, QPoint()), editor->verticalScrollBar()->size());
    EXPECT_EQ(bar.top(), 2);
    EXPECT_EQ(bar.right(), 199);
    EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(250, 250, 240));
    // A new frame style keeps the padding.
    editor->setFrameShape(QFrame::NoFrame);
    editor->setLineWidth(0);
    QApplication::processEvents();
    EXPECT_EQ(editor->viewport()->geometry().topLeft(), QPoint(4, 2));
}

} // namespace
