// 我的作品: category and title lists on the left, the work with its toolbar in the centre,
// the profile and avatar on the right.
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "writing/works_store.h"
#include "shell/tables/working_folder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTextEdit>

void TForm1::buildWorks()
{
    shownWork = std::make_shared<works::ShownWork>();
    auto* body = layout::row(suiTabSheet2, 0, 2);

    suiSideChannel8 = new ui::SideChannel(suiTabSheet2, QStringLiteral("suiSideChannel8"), QStringLiteral("作品列表"),
                                          ui::SideChannel::Side::Left, 200);
    body->addWidget(suiSideChannel8->widget());
    auto* left = layout::column(suiSideChannel8, 0, 2);
    suiPanel28 = layout::titled(suiSideChannel8, QStringLiteral("suiPanel28"), QStringLiteral("作品分类"));
    suiPanel28->setHint(QStringLiteral("作品分类"));
    layout::fixHeight(suiPanel28, 56);
    sz = new ui::ComboBox(suiPanel28, QStringLiteral("sz"));
    sz->onChange = [this] { szChange(); };
    sz->widget()->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    sz->setItems(workfolder::defaultWorkCategories());
    sz->setItemIndex(0);
    layout::column(suiPanel28, 3)->addWidget(sz->widget());
    left->addWidget(suiPanel28->widget());
    sz1 = new ui::Memo(suiPanel28, QStringLiteral("sz1"));
    sz1->setVisible(false);

    suiPanel1 = layout::titled(suiSideChannel8, QStringLiteral("suiPanel1"), QStringLiteral("我的作品"));
    left->addWidget(suiPanel1->widget(), 1);
    {
        auto* pictures = new QHBoxLayout;
        pictures->setContentsMargins(0, 0, 2, 0);
        pictures->addStretch(1);
        Image3 = new ui::Image(suiPanel1, QStringLiteral("Image3"), QStringLiteral(":/writing/images/add.jpg"));
        Image3->onMouseMove = [this](QPoint) { Image3MouseMove(); };
        Image4 = new ui::Image(suiPanel1, QStringLiteral("Image4"), QStringLiteral(":/writing/images/add_hover.jpg"));
        Image4->onClick = [this] { Image4Click(); };
        for (ui::Image* i : {Image3, Image4}) i->setHint(QStringLiteral("添加作品"));
        // The hover picture lies over the idle one, in the same place.
        pictures->addWidget(ui::stackPictures(suiPanel1->container(), QSize(13, 12), {Image3, Image4}));
        Image4->setVisible(false);
        layout::column(suiPanel1)->addLayout(pictures);
    }
    ui::ListBox** lists[] = {&suiListBox2, &suiListBox3, &suiListBox4, &suiListBox5,
                             &suiListBox6, &suiListBox7, &suiListBox8, &suiListBox9};
    void (TForm1::*const clicks[])() = {&TForm1::suiListBox2Click, &TForm1::suiListBox3Click, &TForm1::suiListBox4Click,
                                        &TForm1::suiListBox5Click, &TForm1::suiListBox6Click, &TForm1::suiListBox7Click,
                                        &TForm1::suiListBox8Click, &TForm1::suiListBox9Click};
    for (int i = 0; i < 8; ++i) {
        *lists[i] = new ui::ListBox(suiPanel1, QStringLiteral("suiListBox%1").arg(i + 2));
        (*lists[i])->onClick = [this, click = clicks[i]] { (this->*click)(); };
        if (i > 0) (*lists[i])->setVisible(false);
    }
    layout::stack(suiPanel1, {suiListBox2, suiListBox3, suiListBox4, suiListBox5, suiListBox6, suiListBox7,
                              suiListBox8, suiListBox9});

    // Centre: works toolbar, title, rich-text toolbar, content and signature
    auto* centreHolder = layout::plain(suiTabSheet2, QStringLiteral("Panel26"));
    body->addWidget(centreHolder->widget(), 1);
    auto* centre = layout::column(centreHolder, 0, 2);
    Panel24 = layout::plain(centreHolder, QStringLiteral("Panel24"));
    {
        auto* r = layout::flowRow(Panel24, 3, 2); // wraps on a narrow screen
        auto add = [&](ui::Button*& b, const char* name, const QString& caption, ui::Handler click) {
            b = layout::tool(Panel24, QString::fromLatin1(name), caption);
            b->onClick = std::move(click);
            r->addWidget(b->widget());
        };
        add(n4, "n4", QStringLiteral("添加作品"), [this] { N4Click(); });
        add(n34, "n34", QStringLiteral("批量添加"), [this] { N34Click(); });
        add(n11, "n11", QStringLiteral("保存作品"), [this] { N11Click(); });
        add(n6, "n6", QStringLiteral("修改列表"), [this] { N6Click(); });
        add(n13, "n13", QStringLiteral("修改分类"), [this] { N13Click(); });
        add(n15, "n15", QStringLiteral("清除当前"), [this] { N15Click(); });
        add(d5, "d5", QStringLiteral("清除全部"), [this] { D5Click(); });
        m5 = new ui::CheckBox(Panel24, QStringLiteral("m5"), QStringLiteral("锁定作品内容"));
        m5->onClick = [this] { M5Click(); };
        r->addWidget(m5->widget());
    }
    centre->addWidget(Panel24->widget());

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(QStringLiteral("标题"));
    titleRow->addWidget(titleLabel);
    edit2 = new ui::Memo(centreHolder, QStringLiteral("edit2"));
    edit2->widget()->setFixedHeight(26);
    edit2->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleRow->addWidget(edit2->widget(), 1);
    centre->addLayout(titleRow);

    suiPanel26 = layout::titled(centreHolder, QStringLiteral("suiPanel26"), QStringLiteral("作品内容"));
    centre->addWidget(suiPanel26->widget(), 1);
    ToolBar3 = layout::plain(suiPanel26, QStringLiteral("ToolBar3"));
    {
        auto* r = layout::flowRow(ToolBar3, 1, 1); // wraps on a narrow screen
        auto add = [&](ui::Button*& b, const char* name, const QString& caption, ui::Handler click = {}) {
            b = layout::tool(ToolBar3, QString::fromLatin1(name), caption, caption);
            b->onClick = std::move(click);
            r->addWidget(b->widget());
        };
        const ui::Panel* bar = ToolBar3;
        auto edit = [this](ui::EditCommand a) { return [this, a] { editAction(RichEdit10, a); }; };
        add(ToolButton156, "ToolButton156", QStringLiteral("保存作品内容"), [this] { N11Click(); });
        add(ToolButton101, "ToolButton101", QStringLiteral("撤销"), edit(ui::EditCommand::Undo));
        add(ToolButton1, "ToolButton1", QStringLiteral("剪切"), edit(ui::EditCommand::Cut));
        add(ToolButton2, "ToolButton2", QStringLiteral("复制"), edit(ui::EditCommand::Copy));
        add(ToolButton3, "ToolButton3", QStringLiteral("粘贴"), edit(ui::EditCommand::Paste));
        add(ToolButton12, "ToolButton12", QStringLiteral("字体设置"), [this, bar] { ToolButton17Click(bar); });
        add(ToolButton9, "ToolButton9", QStringLiteral("加粗"), [this, bar] { ToolButton9Click(bar); });
        add(ToolButton10, "ToolButton10", QStringLiteral("倾斜"), [this, bar] { ToolButton10Click(bar); });
        add(ToolButton11, "ToolButton11", QStringLiteral("下划线"), [this, bar] { ToolButton11Click(bar); });
        add(ToolButton20, "ToolButton20", QStringLiteral("左对齐"), [this, bar] { ToolButton20Click(bar); });
        add(ToolButton19, "ToolButton19", QStringLiteral("居中对齐"), [this, bar] { ToolButton19Click(bar); });
        add(ToolButton21, "ToolButton21", QStringLiteral("右对齐"), [this, bar] { ToolButton21Click(bar); });
        add(ToolButton8, "ToolButton8", QStringLiteral("字体颜色"), [this, bar] { ToolButton30Click(bar); });
        add(ToolButton13, "ToolButton13", QStringLiteral("加大字体"), [this, bar] { ToolButton13Click(bar); });
        add(ToolButton14, "ToolButton14", QStringLiteral("减小字体"), [this, bar] { ToolButton14Click(bar); });
        add(ToolButton171, "ToolButton171", QStringLiteral("插入日期"), [this] { ToolButton171Click(); });
    }
    RichEdit10 = new ui::RichEdit(suiPanel26, QStringLiteral("RichEdit10"));
    RichEdit10->editor()->setFrameShape(QFrame::NoFrame);
    layout::column(suiPanel26)->addWidget(ToolBar3->widget());
    layout::column(suiPanel26)->addWidget(RichEdit10->widget(), 1);

    auto* signature = layout::titled(centreHolder, QStringLiteral("suiPanel25"), QStringLiteral("个性签名"));
    layout::fixHeight(signature, 86);
    RichEdit11 = new ui::RichEdit(signature, QStringLiteral("RichEdit11"));
    RichEdit11->editor()->setFrameShape(QFrame::NoFrame);
    layout::column(signature)->addWidget(RichEdit11->widget(), 1);
    centre->addWidget(signature->widget());

    // Right: profile with avatar
    suiSideChannel9 = new ui::SideChannel(suiTabSheet2, QStringLiteral("suiSideChannel9"), QStringLiteral("个人资料"),
                                          ui::SideChannel::Side::Right, 210);
    body->addWidget(suiSideChannel9->widget());
    suiPanel27 = layout::titled(suiSideChannel9, QStringLiteral("suiPanel27"), QStringLiteral("我的资料"));
    layout::column(suiSideChannel9)->addWidget(suiPanel27->widget(), 1);
    auto* profile = layout::column(suiPanel27, 4, 4);
    {
        auto* avatarRow = new QHBoxLayout;
        auto* avatarPlace = new QWidget;
        avatarPlace->setFixedSize(97, 97);
        auto* avatarStack = new QStackedLayout(avatarPlace);
        avatarStack->setStackingMode(QStackedLayout::StackAll);
        ui::Image** avatars[] = {&im1, &Im2, &Im3, &Im4, &Im5, &Im6, &Im7, &Im8, &Im9, &Im10,
                                 &Im11, &Im12, &Im13, &Im14, &Im15, &Im16, &Im17, &Im18, &Im19, &Im20};
        for (int i = 0; i < 20; ++i) {
            const QString name = i == 0 ? QStringLiteral("im1") : QStringLiteral("Im%1").arg(i + 1);
            auto* image = new ui::Image(suiPanel27, name, QStringLiteral(":/writing/images/avatar%1.jpg").arg(i + 1, 2, 10, QChar('0')));
            image->widget()->setFixedSize(97, 97);
            avatarStack->addWidget(image->widget());
            image->setVisible(i == 16); // Im17 is the avatar of the layout
            image->onDblClick = [this] { FlatButton3Click(); };
            *avatars[i] = image;
        }
        avatarRow->addStretch(1);
        avatarRow->addWidget(avatarPlace);
        avatarRow->addStretch(1);
        profile->addLayout(avatarRow);
        FlatButton3 = new ui::Button(suiPanel27, QStringLiteral("FlatButton3"), QStringLiteral("修改"), ui::ButtonStyle::Flat);
        FlatButton3->onClick = [this] { FlatButton3Click(); };
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addStretch(1);
        buttonRow->addWidget(FlatButton3->widget());
        buttonRow->addStretch(1);
        profile->addLayout(buttonRow);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    const QStringList labels = {QStringLiteral("头衔"), QStringLiteral("昵称"), QStringLiteral("姓名"),
                                QStringLiteral("性别"), QStringLiteral("生日"), QStringLiteral("城市"),
                                QStringLiteral("主页"), QStringLiteral("邮箱"), QStringLiteral("通讯一"),
                                QStringLiteral("通讯二"), QStringLiteral("通讯三"), QStringLiteral("通讯四"),
                                QStringLiteral("通讯五"), QStringLiteral("通讯六")};
    ui::Edit** fields[] = {&q1, &q2, &q3, &q4, &q5, &q6, &q7, &q8, &q9, &q10, &q11, &q12, &q13, &q14};
    for (int i = 0; i < 14; ++i) {
        *fields[i] = new ui::Edit(suiPanel27, QStringLiteral("q%1").arg(i + 1));
        grid->addWidget(new QLabel(labels[i]), i, 0);
        grid->addWidget((*fields[i])->widget(), i, 1);
    }
    profile->addLayout(grid);
    profile->addStretch(1);

    // The works' add picture returns to its idle form over these controls of both sections.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             suiPanel1, suiListBox2, suiListBox3, suiListBox4, suiListBox5, suiListBox6, suiListBox7, suiListBox8,
             suiListBox9, suiPanel28, signature, edit2, RichEdit11, suiPanel27, suiPanel6, suiListBox1, RichEdit8,
             FlatEdit1, FlatEdit2, FlatEdit3, richedit9, suiTabControl2, suiTabControl3, suiTabControl4, suiPanel2,
             suiPanel7})
        c->onMouseMove = [this](QPoint) { suiListBox9MouseMove(); };
}
