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
    suiSideChannel13 = new ui::SideChannel(suiTabSheet10, QStringLiteral("suiSideChannel13"), QStringLiteral("浏览"),
                                           ui::SideChannel::Side::Left, 86);
    body->addWidget(suiSideChannel13->widget());
    {
        auto* c = layout::column(suiSideChannel13, 4, 4);
        FlatSpeedButton75 = layout::tool(suiSideChannel13, QStringLiteral("FlatSpeedButton75"), QStringLiteral("◀ 后退"), QStringLiteral("后退"));
        FlatSpeedButton75->onClick = [this] { FlatSpeedButton75Click(); };
        FlatSpeedButton76 = layout::tool(suiSideChannel13, QStringLiteral("FlatSpeedButton76"), QStringLiteral("前进 ▶"), QStringLiteral("前进"));
        FlatSpeedButton76->onClick = [this] { FlatSpeedButton76Click(); };
        FlatSpeedButton28 = layout::tool(suiSideChannel13, QStringLiteral("FlatSpeedButton28"), QStringLiteral("刷新"));
        FlatSpeedButton28->onClick = [this] { FlatSpeedButton4Click(WebBrowser2); };
        for (ui::Button* b : {FlatSpeedButton75, FlatSpeedButton76, FlatSpeedButton28}) c->addWidget(b->widget());
        c->addStretch(1);
    }
    WebBrowser2 = new ui::WebBrowser(suiTabSheet10, QStringLiteral("WebBrowser2"));
    body->addWidget(WebBrowser2->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet10)->panel->widget(), 1);
    suiPanel43->setVisible(false);
}

void TForm1::buildLinks()
{
    auto* column = layout::column(suiTabSheet12, 0, 2);
    Panel22 = layout::plain(suiTabSheet12, QStringLiteral("Panel22"));
    column->addWidget(Panel22->widget());
    auto* r = layout::row(Panel22, 3, 3);
    FlatSpeedButton72 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton72"), QStringLiteral("◀"), QStringLiteral("后退"));
    FlatSpeedButton73 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton73"), QStringLiteral("▶"), QStringLiteral("前进"));
    FlatSpeedButton72->widget()->setFixedSize(33, 32);
    FlatSpeedButton73->widget()->setFixedSize(33, 32);
    FlatSpeedButton72->onClick = [this] { FlatSpeedButton72Click(); };
    FlatSpeedButton73->onClick = [this] { FlatSpeedButton73Click(); };
    Label16 = new ui::Label(Panel22, QStringLiteral("Label16"), QStringLiteral("地址"));
    FlatEdit5 = new ui::Edit(Panel22, QStringLiteral("FlatEdit5"));
    FlatEdit5->widget()->setFixedWidth(303);
    FlatButton6 = new ui::Button(Panel22, QStringLiteral("FlatButton6"), QStringLiteral("转到"), ui::ButtonStyle::Flat);
    FlatButton6->setVisible(false);
    FlatButton6->onClick = [this] { FlatButton6Click(); };
    FlatEdit5->setSearchButton(FlatButton6);
    FlatEdit6 = new ui::Edit(Panel22, QStringLiteral("FlatEdit6"));
    FlatEdit6->setVisible(false);
    FlatSpeedButton4 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton4"), QStringLiteral("刷新"));
    FlatSpeedButton4->onClick = [this] { FlatSpeedButton4Click(WebBrowser1); };
    FlatSpeedButton3 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton3"), QStringLiteral("停止"));
    FlatSpeedButton3->onClick = [this] { FlatSpeedButton3Click(); };
    FlatSpeedButton5 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton5"), QStringLiteral("主页"));
    FlatSpeedButton5->onClick = [this] { FlatSpeedButton5Click(); };
    FlatSpeedButton26 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton26"), QStringLiteral("纪事"));
    FlatSpeedButton26->onClick = [this] { FlatSpeedButton26Click(); };
    FlatSpeedButton29 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton29"), QStringLiteral("Velmora主页"));
    FlatSpeedButton29->onClick = [this] { FlatSpeedButton29Click(); };
    FlatSpeedButton1 = layout::tool(Panel22, QStringLiteral("FlatSpeedButton1"), QStringLiteral("设置"));
    FlatSpeedButton1->onClick = [this] { FlatSpeedButton1Click(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{FlatSpeedButton72, FlatSpeedButton73, Label16, FlatEdit5,
                                                             FlatButton6, FlatEdit6, FlatSpeedButton4, FlatSpeedButton3,
                                                             FlatSpeedButton5})
        r->addWidget(c->widget());
    r->addStretch(1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{FlatSpeedButton26, FlatSpeedButton29, FlatSpeedButton1})
        r->addWidget(c->widget());
    WebBrowser1 = new ui::WebBrowser(suiTabSheet12, QStringLiteral("WebBrowser1"));
    WebBrowser1->setHomePage(addresses::homePage());
    column->addWidget(WebBrowser1->widget(), 1);
}
