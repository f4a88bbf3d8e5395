// What the control layer gives the forms so they need no Qt event plumbing of their own: a
// mouse-down event on any control, Esc closing a form, a collapsible panel, hints in the
// status bar.
#include "tests/harness/fakes.h"
#include "ui/comctrls.h"
#include "ui/forms.h"
#include "ui/layout_kit.h"
#include "ui/stdctrls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ControlEvents : public harness::UiTest {
protected:
    void SetUp() override
    {
        harness::UiTest::SetUp();
        form.setClientSize(300, 200);
        form.show();
        QApplication::processEvents();
    }
    ui::Form form{"TestForm"};
    QStringList log;
};

TEST_F(ControlEvents, MouseDownRunsForAPressOnTheControlNotOnItsChildren)
{
    ui::Panel panel(&form, "Panel1");
    panel.setBounds(0, 0, 200, 150);
    ui::Label label(&panel, "Label1", QStringLiteral("标题"));
    label.setBounds(10, 10, 60, 20);
    panel.onMouseDown = [this] { log << "down"; };
    QApplication::processEvents();

    QTest::mousePress(label.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(log.isEmpty()); // the press went to the label, even where the label passes it on
    QTest::mousePress(panel.widget(), Qt::RightButton, {}, QPoint(150, 100));
    EXPECT_EQ(log, QStringList{"down"});
    QTest::mouseRelease(panel.widget(), Qt::RightButton, {}, QPoint(150, 100)); // no button stays down for the next test
}

TEST_F(ControlEvents, EscClosesAFormThatAsksForItThroughItsCloseHandler)
{
    ui::Form page("Form8");
    page.onClose = [this](ui::CloseAction&) { log << "close"; };
    page.show();
    QApplication::processEvents();
    QTest::keyClick(page.widget(), Qt::Key_Escape);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(page.visible());

    page.closesOnEscape = true;
    QTest::keyClick(page.widget(), Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{"close"});
    EXPECT_FALSE(page.visible());
}

TEST_F(ControlEvents, ACollapsiblePanelFoldsToItsTitleBandAndKeepsItsOpenHeight)
{
    ui::Panel panel(&form, "suiPanel2", QStringLiteral("格律图谱"));
    panel.setCollapsible(144);
    const int band = ui::Panel::titleBandHeight() + 2;
    EXPECT_EQ(panel.widget()->height(), 144);
    auto* fold = panel.widget()->findChild<QToolButton*>();
    ASSERT_NE(fold, nullptr);

    fold->click();
    EXPECT_TRUE(panel.collapsed());
    EXPECT_EQ(panel.widget()->height(), band);
    panel.setOpenHeight(288); // a mode's own height, set while folded
    EXPECT_EQ(panel.widget()->height(), band);
    fold->click();
    EXPECT_EQ(panel.widget()->height(), 288);
    panel.setOpenHeight(5); // never below the band
    EXPECT_EQ(panel.widget()->height(), band);
}

// A titled panel draws its border, band and bold caption itself: the controls inside it keep
// the program's own style (a style sheet on the panel would put every one of them through the
// slow style-sheet style) and sit inside the border, below the band.
TEST_F(ControlEvents, ATitledPanelDrawsItsBandAndBorderAndItsControlsKeepTheProgramsStyle)
{
    ui::Panel* panel = layout::titled(&form, "suiPanel5", QStringLiteral("诗词正文"));
    panel->setBounds(0, 0, 200, 150);
    ui::Edit edit(panel, "Edit1");
    panel->widget()->layout()->addWidget(edit.widget());
    static_cast<QBoxLayout*>(panel->widget()->layout())->addStretch(1);
    QApplication::processEvents();
    panel->widget()->layout()->activate();

    EXPECT_EQ(edit.widget()->style(), QApplication::style());
    EXPECT_EQ(edit.widget()->pos(), QPoint(2, ui::Panel::titleBandHeight() + 2)); // border, margin
    EXPECT_EQ(edit.widget()->width(), 200 - 4);
    QLabel* caption = nullptr;
    for (auto* l : panel->widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QStringLiteral("诗词正文")) caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0x20, 0x30, 0x50));

    const QImage look = panel->widget()->grab().toImage();
    const QColor border(0xa9, 0xb4, 0xc6);
    EXPECT_EQ(look.pixelColor(0, 100), border);
    EXPECT_EQ(look.pixelColor(199, 100), border);
    EXPECT_EQ(look.pixelColor(100, 149), border);
    EXPECT_EQ(look.pixelColor(5, ui::Panel::titleBandHeight() - 1), border); // the band's foot
    EXPECT_EQ(look.pixelColor(100, 140), QColor(0xf7, 0xf5, 0xef));          // the panel's body
    const QColor top = look.pixelColor(5, 1), bottom = look.pixelColor(5, ui::Panel::titleBandHeight() - 2);
    EXPECT_GT(top.lightness(), bottom.lightness()); // light at the top, darker towards the foot
    EXPECT_GT(top.blue(), top.red());
}

TEST_F(ControlEvents, TheHintOfTheControlUnderTheMouseShowsInTheStatusBar)
{
    ui::StatusBar bar(&form, "suiStatusBar1", {200, 80});
    ui::Button button(&form, "n4", QStringLiteral("添加作品"));
    button.setHint(QStringLiteral("添加一篇作品"));
    ui::Form other("Form2");
    ui::Button elsewhere(&other, "b", QStringLiteral("x"));
    elsewhere.setHint(QStringLiteral("another window's hint"));
    form.showHintsIn(&bar, 0);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button.widget(), &enter);
    EXPECT_EQ(bar.panelText(0), QStringLiteral("添加一篇作品"));
    QApplication::sendEvent(elsewhere.widget(), &enter);
    EXPECT_EQ(bar.panelText(0), QStringLiteral("添加一篇作品"));
}

} // namespace
