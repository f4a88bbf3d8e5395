// Where every dialog of both programs opens: centred on the window that opened it and whole
// on the screen. CTest runs these tests again on a 1024 x 768 screen and at 150 % of
// 1920 x 1080 (1280 x 720 logical).
#include "assistant/about_box.h"
#include "assistant/tonwick_form.h"
#include "tests/harness/fakes.h"
#include "shell/form1.h"
#include "writing/draft_dialogs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

struct Opened {
    QString name;
    QRect place;
    QRect owner;
};

class DialogPlaces : public harness::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        area = QGuiApplication::primaryScreen()->availableGeometry();
        ui::services().setModalResponder([this](ui::Form& dialog) {
            QWidget* owner = ui::ownerWindow() ? ui::ownerWindow()->window() : nullptr;
            // The dialog's frame, as wide as the window manager draws the owner's.
            QWidget* w = dialog.widget();
            const QMargins frame = owner ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                                                    owner->geometry().top() - owner->frameGeometry().top(),
                                                    owner->frameGeometry().right() - owner->geometry().right(),
                                                    owner->frameGeometry().bottom() - owner->geometry().bottom())
                                         : QMargins();
            opened.push_back({dialog.name(), QRect(w->pos(), w->size().grownBy(frame)), owner ? owner->frameGeometry() : QRect()});
            dialog.close();
        });
    }
    // Centred on its owner where the screen leaves room, and whole on the screen; along a
    // side longer than the screen's, from the screen's edge.
    void expectCentredAndWhole(const Opened& o) const
    {
        SCOPED_TRACE(o.name.toStdString() + " at " + rect(o.place) + " over " + rect(o.owner) + " on " + rect(area));
        ASSERT_TRUE(o.owner.isValid());
        // One axis: the dialog's start and length, the owner's centre, the screen's start and length.
        const auto expectPlaced = [](int start, int length, int ownerCentre, int areaStart, int areaLength) {
            if (length > areaLength) {
                EXPECT_EQ(start, areaStart);
                return;
            }
            EXPECT_GE(start, areaStart);
            EXPECT_LE(start + length, areaStart + areaLength);
            const int centred = std::clamp(ownerCentre - length / 2, areaStart, areaStart + areaLength - length);
            EXPECT_LE(std::abs(start - centred), 1);
        };
        expectPlaced(o.place.left(), o.place.width(), o.owner.center().x(), area.left(), area.width());
        expectPlaced(o.place.top(), o.place.height(), o.owner.center().y(), area.top(), area.height());
    }
    static std::string rect(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
    QRect area;
    std::vector<Opened> opened;
};

TEST_F(DialogPlaces, EveryDialogOfVelmoraOpensCentredOnTheMainWindowAndWhole)
{
    SCOPED_TRACE(rect(area));
    harness::WorkFolder wf(QStringLiteral("shell"));
    TForm1 f(Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini"))));
    f.show();
    f.maximise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.widget()));
    // The fixture's works editors differ from the work they show, whose files are missing:
    // the add commands ask first, and are told to go on without saving.
    messages().answer = 1;
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"添加我的作品", [&] { f.N4Click(); }},
        {"批量添加作品", [&] { f.N34Click(); }},
        {"修改作品列表", [&] { f.N6Click(); }},
        {"修改作品分类", [&] { f.N13Click(); }},
        {"清空分类", [&] { f.N15Click(); }},
        {"清空作品", [&] { f.D5Click(); }},
        {"添加格律收藏", [&] { f.Image2Click(); }},
        {"修改收藏列表", [&] { f.L3Click(); }},
        {"清空收藏", [&] { f.D3Click(); }},
        {"修改创作区分类", [&] { f.S7Click(); }},
        {"字数统计", [&] { f.W2Click(); }},
        {"选择头像", [&] { f.FlatButton3Click(); }},
        {"设置动态链接页面", [&] { f.FlatSpeedButton1Click(); }},
        {"关于", [&] { f.A7Click(); }},
        {"版本历史", [&] { f.C4Click(); }},
        {"启动页", [&] { f.N10Click(); }},
        {"新闻页", [&] { f.FlatSpeedButton6Click(); }},
    };
    for (const auto& [what, open] : openers) {
        const size_t before = opened.size();
        open();
        ASSERT_EQ(opened.size(), before + 1) << what << " opened no dialog";
        opened.back().name = QString::fromUtf8(what);
        expectCentredAndWhole(opened.back());
    }
}

TEST_F(DialogPlaces, TonwicksAboutBoxOpensOverItsWindowAndWholeWhereverTheWindowStands)
{
    SCOPED_TRACE(rect(area));
    harness::WorkFolder wf(QStringLiteral("assistant"));
    tonwick::TForm1 form(wf.path() + QStringLiteral("/shiwen.ini"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    const QSize size = form.widget()->frameGeometry().size();
    const QPoint places[] = {area.topLeft(), area.center() - QPoint(size.width() / 2, size.height() / 2),
                             area.bottomRight() - QPoint(size.width(), size.height()) + QPoint(1, 1)};
    for (const QPoint at : places) {
        form.moveTo(at.x(), at.y());
        opened.clear();
        form.A1Click();
        ASSERT_EQ(opened.size(), 1u);
        expectCentredAndWhole(opened.back());
    }
}

} // namespace
