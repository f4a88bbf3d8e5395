#include "shell/aboutbox.h"

#include "shell/addresses.h"
#include "ui/layout_kit.h"
#include "shell/pictures.h"
#include "ui/services.h"
#include "ui/stdctrls.h"

#include <QFrame>
#include <QLabel>
#include <memory>

namespace {

void styleAsLink(ui::Label* label)
{
    QLabel* l = label->label();
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: blue;"));
    l->setCursor(Qt::PointingHandCursor);
    l->adjustSize();
}

ui::Label* placeLabel(ui::Control* parent, const QString& name, const QString& text, int left, int top)
{
    auto* label = new ui::Label(parent, name, text);
    label->label()->adjustSize();
    label->setBounds(left, top, label->label()->width(), label->label()->height());
    return label;
}

} // namespace

TForm12::TForm12() : ui::Form("Form12")
{
    shellPictures::load();
    setBorderless(true);
    setClientSize(298, 394);
    centreOnScreen();
    widget()->setAttribute(Qt::WA_QuitOnClose, false);
    QPalette black = widget()->palette();
    black.setColor(QPalette::Window, Qt::black);
    widget()->setPalette(black);
    widget()->setAutoFillBackground(true);

    MAKE(Panel1, this);
    Panel1->setColor(Qt::white);
    static_cast<QFrame*>(Panel1->widget())->setFrameShape(QFrame::NoFrame);
    Panel1->setBounds(1, 1, 296, 392);
    Panel1->onMouseDown = [this] { Panel1MouseDown(); }; // a press on the free area drags the window

    MAKE(Image1, Panel1, ":/images/shell/about.jpg");
    Image1->setBounds(-8, -8, 169, 161);
    Image1->onClick = [this] { Image1Click(); };

    MAKE_BY(Label1, placeLabel, Panel1,
            QStringLiteral("<span style=\"font-family:'黑体'; font-size:29px; font-weight:bold;\">"
                           "<span style=\"color:black;\">Vel</span>"
                           "<span style=\"color:#1a48a8;\">mora</span></span>"),
            150, 60);
    Label1->label()->setTextFormat(Qt::RichText);
    Label1->label()->adjustSize();
    Label1->setBounds(150, 60, Label1->label()->width(), Label1->label()->height());

    MAKE_BY(Label2, layout::versionBadge, Panel1, QStringLiteral(" Ver. 6.2 "), QColor(0x80, 0x80, 0x80), 178, 108);


    auto* rule = new QFrame(Panel1->widget());
    rule->setGeometry(36, 168, 224, 2);
    rule->setStyleSheet(QStringLiteral("background: #b3261e; border: none;"));

    MAKE_BY(Label7, placeLabel, Panel1, QStringLiteral("访问Velmora主站"), 36, 188);
    styleAsLink(Label7);
    Label7->onClick = [this] { Label7Click(); };

    MAKE_BY(Label4, placeLabel, Panel1, QStringLiteral("主页：随程序附带，不需联网"), 36, 226);
    styleAsLink(Label4);
    // A line with no address behind it is plain text, not a link.
    MAKE_BY(Label5, placeLabel, Panel1, QStringLiteral("论坛：暂未开设"), 36, 248);
    MAKE_BY(Label6, placeLabel, Panel1, QStringLiteral("邮箱：暂未开设"), 36, 270);
    if (!addresses::mailLink.isEmpty()) styleAsLink(Label6);
    Label6->onClick = [this] { Label6Click(); };

    MAKE(suiButton3, Panel1, QStringLiteral("确定"));
    suiButton3->setBounds(108, 340, 80, 28);
    suiButton3->onClick = [this] { suiButton3Click(); };
    setDefaultButton(suiButton3);

    // Two hot spots that draw nothing, above everything else.
    MAKE(Image2, Panel1);
    Image2->setBounds(77, 301, 17, 17);
    Image2->onDblClick = [this] { Image2DblClick(); };
    MAKE(Image3, Panel1);
    Image3->setBounds(266, 302, 17, 17);
    Image3->setVisible(false);
    Image3->onDblClick = [this] { Image3DblClick(); };

    create();
}

void TForm12::Label7Click() { ui::services().shell().open(addresses::homePage()); }
void TForm12::Label6Click()
{
    if (!addresses::mailLink.isEmpty()) ui::services().shell().open(addresses::mailLink);
}
void TForm12::Panel1MouseDown() { startDrag(); }
void TForm12::Image2DblClick() { Image3->setVisible(true); }
void TForm12::Image1Click() { Image3->setVisible(false); }

void TForm12::Image3DblClick()
{
    auto placeholder = std::make_unique<TForm17>();
    placeholder->showModal();
}

void TForm12::suiButton3Click() { close(); }

TForm17::TForm17() : ui::Form("Form17")
{
    setCaption(QStringLiteral("Velmora"));
    setClientSize(388, 172);
    centreOnScreen();
    widget()->setAttribute(Qt::WA_QuitOnClose, false);
    QPalette silver = widget()->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    widget()->setPalette(silver);
    widget()->setAutoFillBackground(true);
    MAKE_BY(Label1, placeLabel, this, QStringLiteral("暂无任何内容"), 152, 80);
    create();
}
