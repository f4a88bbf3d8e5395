// 诗词创作: the composition toolbar, and the places of the section's parts: the pattern
// browser on the left, the pattern frame, metre panels and drafts in the centre, the rhyme
// books on the right (built in metre/ and writing/, beside their handlers).
#include "shell/form1.h"
#include "ui/layout_kit.h"

#include <QBoxLayout>
#include <QFrame>

void TForm1::buildComposition()
{
    auto* sheet = layout::column(suiTabSheet1);

    MAKE_BY(Panel23, layout::plain, suiTabSheet1);
    sheet->addWidget(Panel23->widget());
    // The toolbar wraps onto a second row on a narrow screen, so every tool stays reachable.
    auto* bar = layout::flowRow(Panel23, 3, 2);
    MAKE_BY(FlatSpeedButton8, layout::tool, Panel23, QStringLiteral("快速保存"));
    FlatSpeedButton8->onClick = [this] { quickSaveDrafts(); };
    MAKE_BY(t2, layout::tool, Panel23, QStringLiteral("页面设置"));
    t2->onClick = [this] { T2Click(); };
    MAKE_BY(p5, layout::tool, Panel23, QStringLiteral("打印文本"));
    p5->onClick = [this] { P5Click(); };
    MAKE_BY(s7, layout::tool, Panel23, QStringLiteral("修改分类"));
    s7->onClick = [this] { S7Click(); };
    MAKE_BY(w2, layout::tool, Panel23, QStringLiteral("字数统计"));
    w2->onClick = [this] { W2Click(); };
    MAKE_BY(n2, layout::tool, Panel23, QStringLiteral("添加收藏"));
    n2->onClick = [this] { Image2Click(); };
    MAKE_BY(n35, layout::tool, Panel23, QStringLiteral("批量添加"));
    n35->onClick = [this] { N35Click(); };
    MAKE_BY(l3, layout::tool, Panel23, QStringLiteral("修改列表"));
    l3->onClick = [this] { L3Click(); };
    MAKE_BY(d3, layout::tool, Panel23, QStringLiteral("清除收藏"));
    d3->onClick = [this] { D3Click(); };
    MAKE_BY(v2, layout::tool, Panel23, QStringLiteral("保存收藏"));
    v2->onClick = [this] { V2Click(); };
    MAKE(m3, Panel23, QStringLiteral("锁定收藏内容"));
    m3->onClick = [this] { M3Click(); };
    MAKE(h1, Panel23, QStringLiteral("格律分行显示"));
    h1->onClick = [this] { H1Click(); };
    MAKE(MenuItem4, Panel23, QStringLiteral("显示动画轨迹"));
    MenuItem4->onClick = [this] { MenuItem4Click(); };
    MAKE(d1, Panel23, QStringLiteral("鼠标点击显示"));
    d1->onClick = [this] { D1Click(); };
    MAKE_BY(a7, layout::tool, Panel23, QStringLiteral("关于"));
    a7->onClick = [this] { A7Click(); };
    MAKE_BY(c4, layout::tool, Panel23, QStringLiteral("版本历史"));
    c4->onClick = [this] { C4Click(); };
    MAKE_BY(FlatSpeedButton27, layout::tool, Panel23, QStringLiteral("Tonwick"));
    FlatSpeedButton27->onClick = [this] { FlatSpeedButton27Click(); };
    MAKE_BY(n10, layout::tool, Panel23, QStringLiteral("启动类型"));
    n10->onClick = [this] { N10Click(); };
    MAKE_BY(FlatSpeedButton6, layout::tool, Panel23, QStringLiteral("最新消息"));
    FlatSpeedButton6->onClick = [this] { FlatSpeedButton6Click(); };
    auto sep = [bar] {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedHeight(22);
        bar->addWidget(line);
    };
    for (ui::Control* c : {(ui::Control*)FlatSpeedButton8, (ui::Control*)t2, (ui::Control*)p5}) bar->addWidget(c->widget());
    sep();
    for (ui::Control* c : {(ui::Control*)s7, (ui::Control*)w2}) bar->addWidget(c->widget());
    sep();
    for (ui::Control* c : {(ui::Control*)n2, (ui::Control*)n35, (ui::Control*)l3, (ui::Control*)d3, (ui::Control*)v2,
                           (ui::Control*)m3})
        bar->addWidget(c->widget());
    sep();
    for (ui::Control* c : {(ui::Control*)h1, (ui::Control*)MenuItem4, (ui::Control*)d1}) bar->addWidget(c->widget());
    sep();
    for (ui::Control* c : {(ui::Control*)n10, (ui::Control*)FlatSpeedButton6, (ui::Control*)FlatSpeedButton27,
                           (ui::Control*)c4, (ui::Control*)a7})
        bar->addWidget(c->widget());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    sheet->addLayout(body, 1);
    buildPatternBrowser(body);

    MAKE_BY(Panel2, layout::plain, suiTabSheet1);
    body->addWidget(Panel2->widget(), 1);
    auto* centre = layout::column(Panel2, 0, 2);
    buildPatternFrame(centre);
    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(0);
    centre->addLayout(lower, 1);
    buildLineBrokenMetre(lower);
    buildDrafts(lower);

    buildRhymeBooks(body);
}
