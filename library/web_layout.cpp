// The two web sections: 小说时代 with its browser and the hidden viewer panel, 动态链接
// with the address bar and the link page.
#include "library/viewer_page.h"
#include "shell/addresses.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"

#include <QBoxLayout>

void TForm1::buildNovel()
{
    auto* body = layout::row(suiTabSheet10, 0, 2);
    MAKE(suiSideChannel13, suiTabSheet10, QStringLiteral("浏览"),
         ui::SideChannel::Side::Left, 86);
    body->addWidget(suiSideChannel13->widget());
    {
        auto* c = layout::column(suiSideChannel13, 4, 4);
        MAKE_BY(FlatSpeedButton75, layout::tool, suiSideChannel13, QStringLiteral("◀ 后退"), QStringLiteral("后退"));
        FlatSpeedButton75->onClick = [this] { FlatSpeedButton75Click(); };
        MAKE_BY(FlatSpeedButton76, layout::tool, suiSideChannel13, QStringLiteral("前进 ▶"), QStringLiteral("前进"));
        FlatSpeedButton76->onClick = [this] { FlatSpeedButton76Click(); };
        MAKE_BY(FlatSpeedButton28, layout::tool, suiSideChannel13, QStringLiteral("刷新"));
        FlatSpeedButton28->onClick = [this] { FlatSpeedButton4Click(WebBrowser2); };
        for (ui::Button* b : {FlatSpeedButton75, FlatSpeedButton76, FlatSpeedButton28}) c->addWidget(b->widget());
        c->addStretch(1);
    }
    MAKE(WebBrowser2, suiTabSheet10);
    body->addWidget(WebBrowser2->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet10)->panel->widget(), 1);
    suiPanel43->setVisible(false);
}

void TForm1::buildLinks()
{
    auto* column = layout::column(suiTabSheet12, 0, 2);
    MAKE_BY(Panel22, layout::plain, suiTabSheet12);
    column->addWidget(Panel22->widget());
    auto* r = layout::row(Panel22, 3, 3);
    MAKE_BY(FlatSpeedButton72, layout::tool, Panel22, QStringLiteral("◀"), QStringLiteral("后退"));
    MAKE_BY(FlatSpeedButton73, layout::tool, Panel22, QStringLiteral("▶"), QStringLiteral("前进"));
    FlatSpeedButton72->widget()->setFixedSize(33, 32);
    FlatSpeedButton73->widget()->setFixedSize(33, 32);
    FlatSpeedButton72->onClick = [this] { FlatSpeedButton72Click(); };
    FlatSpeedButton73->onClick = [this] { FlatSpeedButton73Click(); };
    MAKE(Label16, Panel22, QStringLiteral("地址"));
    MAKE(FlatEdit5, Panel22);
    FlatEdit5->widget()->setFixedWidth(303);
    MAKE(FlatButton6, Panel22, QStringLiteral("转到"), ui::ButtonStyle::Flat);
    FlatButton6->setVisible(false);
    FlatButton6->onClick = [this] { FlatButton6Click(); };
    FlatEdit5->setSearchButton(FlatButton6);
    MAKE(FlatEdit6, Panel22);
    FlatEdit6->setVisible(false);
    MAKE_BY(FlatSpeedButton4, layout::tool, Panel22, QStringLiteral("刷新"));
    FlatSpeedButton4->onClick = [this] { FlatSpeedButton4Click(WebBrowser1); };
    MAKE_BY(FlatSpeedButton3, layout::tool, Panel22, QStringLiteral("停止"));
    FlatSpeedButton3->onClick = [this] { FlatSpeedButton3Click(); };
    MAKE_BY(FlatSpeedButton5, layout::tool, Panel22, QStringLiteral("主页"));
    FlatSpeedButton5->onClick = [this] { FlatSpeedButton5Click(); };
    MAKE_BY(FlatSpeedButton26, layout::tool, Panel22, QStringLiteral("纪事"));
    FlatSpeedButton26->onClick = [this] { FlatSpeedButton26Click(); };
    MAKE_BY(FlatSpeedButton29, layout::tool, Panel22, QStringLiteral("Velmora主页"));
    FlatSpeedButton29->onClick = [this] { FlatSpeedButton29Click(); };
    MAKE_BY(FlatSpeedButton1, layout::tool, Panel22, QStringLiteral("设置"));
    FlatSpeedButton1->onClick = [this] { FlatSpeedButton1Click(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{FlatSpeedButton72, FlatSpeedButton73, Label16, FlatEdit5,
                                                             FlatButton6, FlatEdit6, FlatSpeedButton4, FlatSpeedButton3,
                                                             FlatSpeedButton5})
        r->addWidget(c->widget());
    r->addStretch(1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{FlatSpeedButton26, FlatSpeedButton29, FlatSpeedButton1})
        r->addWidget(c->widget());
    MAKE(WebBrowser1, suiTabSheet12);
    WebBrowser1->setHomePage(addresses::homePage());
    column->addWidget(WebBrowser1->widget(), 1);
}
