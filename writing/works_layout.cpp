// 我的作品: category and title lists on the left, the work with its toolbar in the centre,
// the profile and avatar on the right.
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "writing/rich_text_toolbar.h"
#include "writing/works_store.h"
#include "shell/tables/working_folder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTextEdit>

// Builds the 我的作品 tab in suiTabSheet2 as a row of three columns: a left side channel with the
// category box and eight stacked title lists, a stretching centre with the works toolbar, title
// editor, content editor and signature, and a right side channel with the avatar and the profile
// fields. It starts by replacing shownWork with an empty ShownWork, so no work counts as shown
// until the editors are filled again. Panels, lists and editors route mouse moves to
// showIdleAddPicture; only Image3 routes them to Image3MouseMove.
void TForm1::buildWorks()
{
    // A new ShownWork has category 0 and position -1, so known() is false and a save has no work
    // to go back to yet.
    shownWork = std::make_shared<works::ShownWork>();
    auto* body = layout::row(suiTabSheet2, 0, 2);

    MAKE(suiSideChannel8, suiTabSheet2, QStringLiteral("作品列表"),
         ui::SideChannel::Side::Left, 200);
    body->addWidget(suiSideChannel8->widget());
    auto* left = layout::column(suiSideChannel8, 0, 2);
    MAKE_BY(suiPanel28, layout::titled, suiSideChannel8, QStringLiteral("作品分类"));
    suiPanel28->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    suiPanel28->setHint(QStringLiteral("作品分类"));
    layout::fixHeight(suiPanel28, 56);
    // sz entry c - 1 stands for category c, so the index set below decides which title list must
    // be visible at start.
    MAKE(sz, suiPanel28);
    sz->onChange = [this] { szChange(); };
    sz->widget()->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    // Index 0 selects category 1, which matches suiListBox2 being the only list left visible
    // further down.
    sz->setItems(workfolder::defaultWorkCategories());
    sz->setItemIndex(0);
    layout::column(suiPanel28, 3)->addWidget(sz->widget());
    left->addWidget(suiPanel28->widget());
    // sz1 is created hidden on the category panel and is put in no layout here.
    MAKE(sz1, suiPanel28);
    sz1->setVisible(false);

    MAKE_BY(suiPanel1, layout::titled, suiSideChannel8, QStringLiteral("我的作品"));
    suiPanel1->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    left->addWidget(suiPanel1->widget(), 1);
    {
        auto* pictures = new QHBoxLayout;
        pictures->setContentsMargins(0, 0, 2, 0);
        pictures->addStretch(1);
        // Image3 is the idle picture and Image4 the hover one; both are stacked in one 13 by 12
        // place.
        MAKE(Image3, suiPanel1, QStringLiteral(":/writing/images/add.jpg"));
        Image3->onMouseMove = [this](QPoint) { Image3MouseMove(); };
        MAKE(Image4, suiPanel1, QStringLiteral(":/writing/images/add_hover.jpg"));
        // Only Image4 takes clicks, so adding a work through the picture needs the hover picture
        // to be shown first.
        Image4->onClick = [this] { Image4Click(); };
        for (ui::Image* i : {Image3, Image4}) i->setHint(QStringLiteral("添加作品"));
        // The hover picture lies over the idle one, in the same place.
        pictures->addWidget(ui::stackPictures(suiPanel1->container(), QSize(13, 12), {Image3, Image4}));
        // At start only Image3 shows; the two pictures are meant never to be visible together,
        // since they cover each other.
        Image4->setVisible(false);
        layout::column(suiPanel1)->addLayout(pictures);
    }
    // The eight lists suiListBox2 to suiListBox9 hold the titles of categories 1 to 8 in that
    // order, and each reports clicks to its own handler.
    MAKE(suiListBox2, suiPanel1);
    suiListBox2->onClick = [this] { suiListBox2Click(); };
    suiListBox2->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox3, suiPanel1);
    suiListBox3->onClick = [this] { suiListBox3Click(); };
    suiListBox3->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox4, suiPanel1);
    suiListBox4->onClick = [this] { suiListBox4Click(); };
    suiListBox4->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox5, suiPanel1);
    suiListBox5->onClick = [this] { suiListBox5Click(); };
    suiListBox5->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox6, suiPanel1);
    suiListBox6->onClick = [this] { suiListBox6Click(); };
    suiListBox6->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox7, suiPanel1);
    suiListBox7->onClick = [this] { suiListBox7Click(); };
    suiListBox7->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox8, suiPanel1);
    suiListBox8->onClick = [this] { suiListBox8Click(); };
    suiListBox8->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    MAKE(suiListBox9, suiPanel1);
    suiListBox9->onClick = [this] { suiListBox9Click(); };
    suiListBox9->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    // Hiding all but suiListBox2 gives the same state that works::showCategoryList would give for
    // category 1.
    for (ui::ListBox* l : {suiListBox3, suiListBox4, suiListBox5, suiListBox6, suiListBox7, suiListBox8, suiListBox9})
        l->setVisible(false);
    // The stack takes the lists in category order, so they all share the space below the add
    // picture.
    layout::stack(suiPanel1, {suiListBox2, suiListBox3, suiListBox4, suiListBox5, suiListBox6, suiListBox7,
                              suiListBox8, suiListBox9});

    // Centre: works toolbar, title, rich-text toolbar, content and signature
    auto* centreHolder = layout::plain(suiTabSheet2, QStringLiteral("Panel26"));
    // Only the centre gets a stretch factor, so it takes whatever width the two side channels
    // leave.
    body->addWidget(centreHolder->widget(), 1);
    auto* centre = layout::column(centreHolder, 0, 2);
    MAKE_BY(Panel24, layout::plain, centreHolder);
    {
        auto* r = layout::flowRow(Panel24, 3, 2); // wraps on a narrow screen
        // add puts each tool button into the flow row in the order it is called, which is the
        // order the toolbar shows.
        auto add = [r](ui::Button* b) { r->addWidget(b->widget()); };
        add(MAKE_BY(n4, layout::tool, Panel24, QStringLiteral("添加作品")));
        n4->onClick = [this] { N4Click(); };
        add(MAKE_BY(n34, layout::tool, Panel24, QStringLiteral("批量添加")));
        n34->onClick = [this] { N34Click(); };
        add(MAKE_BY(n11, layout::tool, Panel24, QStringLiteral("保存作品")));
        n11->onClick = [this] { N11Click(); };
        add(MAKE_BY(n6, layout::tool, Panel24, QStringLiteral("修改列表")));
        n6->onClick = [this] { N6Click(); };
        add(MAKE_BY(n13, layout::tool, Panel24, QStringLiteral("修改分类")));
        n13->onClick = [this] { N13Click(); };
        add(MAKE_BY(n15, layout::tool, Panel24, QStringLiteral("清除当前")));
        n15->onClick = [this] { N15Click(); };
        add(MAKE_BY(d5, layout::tool, Panel24, QStringLiteral("清除全部")));
        d5->onClick = [this] { D5Click(); };
        // m5 is made with MAKE rather than layout::tool and is added after the seven tool buttons,
        // so it ends the row.
        MAKE(m5, Panel24, QStringLiteral("锁定作品内容"));
        m5->onClick = [this] { M5Click(); };
        r->addWidget(m5->widget());
    }
    centre->addWidget(Panel24->widget());

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(QStringLiteral("标题"));
    titleRow->addWidget(titleLabel);
    MAKE(edit2, centreHolder);
    edit2->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    // A fixed height of 26 with the vertical scroll bar off keeps the title to a single visible
    // line.
    edit2->widget()->setFixedHeight(26);
    edit2->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleRow->addWidget(edit2->widget(), 1);
    centre->addLayout(titleRow);

    MAKE_BY(suiPanel26, layout::titled, centreHolder, QStringLiteral("作品内容"));
    centre->addWidget(suiPanel26->widget(), 1);
    MAKE_BY(ToolBar3, layout::plain, suiPanel26);
    // Every command from this toolbar reaches richTextCommand together with ToolBar3.
    richtext::buildWorkToolbar(*this, ToolBar3, layout::flowRow(ToolBar3, 1, 1), // wraps on a narrow screen
                               [this](richtext::Command c) { richTextCommand(ToolBar3, c); });
    MAKE(RichEdit10, suiPanel26);
    // The frame is dropped because the titled panel already draws the border around the content.
    RichEdit10->editor()->setFrameShape(QFrame::NoFrame);
    layout::column(suiPanel26)->addWidget(ToolBar3->widget());
    layout::column(suiPanel26)->addWidget(RichEdit10->widget(), 1);

    // The signature panel is kept only in a local pointer; RichEdit11 is the member through which
    // its text is reached.
    auto* signature = layout::titled(centreHolder, QStringLiteral("suiPanel25"), QStringLiteral("个性签名"));
    signature->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    // A fixed height of 86 keeps the signature from taking stretch space away from the work
    // content above it.
    layout::fixHeight(signature, 86);
    MAKE(RichEdit11, signature);
    RichEdit11->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    RichEdit11->editor()->setFrameShape(QFrame::NoFrame);
    layout::column(signature)->addWidget(RichEdit11->widget(), 1);
    centre->addWidget(signature->widget());

    // Right: profile with avatar
    MAKE(suiSideChannel9, suiTabSheet2, QStringLiteral("个人资料"),
         ui::SideChannel::Side::Right, 210);
    body->addWidget(suiSideChannel9->widget());
    MAKE_BY(suiPanel27, layout::titled, suiSideChannel9, QStringLiteral("我的资料"));
    suiPanel27->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    layout::column(suiSideChannel9)->addWidget(suiPanel27->widget(), 1);
    auto* profile = layout::column(suiPanel27, 4, 4);
    {
        auto* avatarRow = new QHBoxLayout;
        auto* avatarPlace = new QWidget;
        avatarPlace->setFixedSize(97, 97);
        // The avatar place is fixed at 97 by 97 and each avatar image is given the same size, so
        // every one fills it exactly.
        auto* avatarStack = new QStackedLayout(avatarPlace);
        // StackAll keeps every avatar in the same place with its own visibility, so which one
        // shows depends on setVisible, not on the stack's current index.
        avatarStack->setStackingMode(QStackedLayout::StackAll);
        // Im17 is the avatar of the layout; a double-click on the avatar changes it.
        auto avatar = [avatarStack](ui::Image* image, bool shown) {
            image->widget()->setFixedSize(97, 97);
            avatarStack->addWidget(image->widget());
            image->setVisible(shown);
        };
        // Twenty avatars are added, all hidden except Im17; a double-click on any of them runs the
        // same FlatButton3Click as the 修改 button.
        avatar(MAKE(im1, suiPanel27, QStringLiteral(":/writing/images/avatar01.jpg")), false);
        im1->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im2, suiPanel27, QStringLiteral(":/writing/images/avatar02.jpg")), false);
        Im2->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im3, suiPanel27, QStringLiteral(":/writing/images/avatar03.jpg")), false);
        Im3->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im4, suiPanel27, QStringLiteral(":/writing/images/avatar04.jpg")), false);
        Im4->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im5, suiPanel27, QStringLiteral(":/writing/images/avatar05.jpg")), false);
        Im5->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im6, suiPanel27, QStringLiteral(":/writing/images/avatar06.jpg")), false);
        Im6->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im7, suiPanel27, QStringLiteral(":/writing/images/avatar07.jpg")), false);
        Im7->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im8, suiPanel27, QStringLiteral(":/writing/images/avatar08.jpg")), false);
        Im8->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im9, suiPanel27, QStringLiteral(":/writing/images/avatar09.jpg")), false);
        Im9->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im10, suiPanel27, QStringLiteral(":/writing/images/avatar10.jpg")), false);
        Im10->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im11, suiPanel27, QStringLiteral(":/writing/images/avatar11.jpg")), false);
        Im11->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im12, suiPanel27, QStringLiteral(":/writing/images/avatar12.jpg")), false);
        Im12->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im13, suiPanel27, QStringLiteral(":/writing/images/avatar13.jpg")), false);
        Im13->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im14, suiPanel27, QStringLiteral(":/writing/images/avatar14.jpg")), false);
        Im14->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im15, suiPanel27, QStringLiteral(":/writing/images/avatar15.jpg")), false);
        Im15->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im16, suiPanel27, QStringLiteral(":/writing/images/avatar16.jpg")), false);
        Im16->onDblClick = [this] { FlatButton3Click(); };
        // The only avatar passed true, so it is the one visible when the tab first appears.
        avatar(MAKE(Im17, suiPanel27, QStringLiteral(":/writing/images/avatar17.jpg")), true);
        Im17->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im18, suiPanel27, QStringLiteral(":/writing/images/avatar18.jpg")), false);
        Im18->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im19, suiPanel27, QStringLiteral(":/writing/images/avatar19.jpg")), false);
        Im19->onDblClick = [this] { FlatButton3Click(); };
        avatar(MAKE(Im20, suiPanel27, QStringLiteral(":/writing/images/avatar20.jpg")), false);
        Im20->onDblClick = [this] { FlatButton3Click(); };
        avatarRow->addStretch(1);
        avatarRow->addWidget(avatarPlace);
        avatarRow->addStretch(1);
        profile->addLayout(avatarRow);
        // The 修改 button sits centred under the avatar by the stretches on both sides of it.
        MAKE(FlatButton3, suiPanel27, QStringLiteral("修改"), ui::ButtonStyle::Flat);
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
    // The field lambda captures fieldRow by reference and increments it on each call, so q1 to q14
    // land in grid rows 0 to 13 in call order; a field inserted between two calls moves every
    // later one down a row.
    int fieldRow = 0;
    auto field = [&](const QString& label, ui::Edit* edit) {
        grid->addWidget(new QLabel(label), fieldRow, 0);
        grid->addWidget(edit->widget(), fieldRow++, 1);
    };
    // Each label goes in column 0 and its edit in column 1 of the same row.
    field(QStringLiteral("头衔"), MAKE(q1, suiPanel27));
    field(QStringLiteral("昵称"), MAKE(q2, suiPanel27));
    field(QStringLiteral("姓名"), MAKE(q3, suiPanel27));
    field(QStringLiteral("性别"), MAKE(q4, suiPanel27));
    field(QStringLiteral("生日"), MAKE(q5, suiPanel27));
    field(QStringLiteral("城市"), MAKE(q6, suiPanel27));
    field(QStringLiteral("主页"), MAKE(q7, suiPanel27));
    field(QStringLiteral("邮箱"), MAKE(q8, suiPanel27));
    field(QStringLiteral("通讯一"), MAKE(q9, suiPanel27));
    field(QStringLiteral("通讯二"), MAKE(q10, suiPanel27));
    field(QStringLiteral("通讯三"), MAKE(q11, suiPanel27));
    field(QStringLiteral("通讯四"), MAKE(q12, suiPanel27));
    field(QStringLiteral("通讯五"), MAKE(q13, suiPanel27));
    field(QStringLiteral("通讯六"), MAKE(q14, suiPanel27));
    profile->addLayout(grid);
    // The final stretch pushes the avatar, button and fields to the top of the profile panel.
    profile->addStretch(1);
}
