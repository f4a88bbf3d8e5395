#include "shell/form1.h"
#include "shell/splash.h"

#include "common/inifile.h"
#include "ui/layout_kit.h"
#include "shell/notepad.h"

#include <QVBoxLayout>


// The pictures of the main window are compiled into the window's library.
static void loadWindowPictures() { Q_INIT_RESOURCE(writing_pictures); }

TForm1::TForm1(const Form1Options& options)
    : ui::Form(QStringLiteral("Form1")), options_(options)
{
    showSplash(); // it shows while the window is being created, from here on
    loadWindowPictures();
    setCaption(QStringLiteral("Velmora 6.2"));
    setClientSize(981, 653);
    QFont font(QStringLiteral("宋体")); // the window's own font: 宋体, 12 pixels high
    font.setPixelSize(12);
    widget()->setFont(font);
    buildFrame();
    buildComposition();
    buildWorks();
    buildTheory();
    buildAppreciation();
    buildProse();
    buildClassics();
    buildIdioms();
    buildNovel();
    buildAllusions();
    buildCollections();
    buildInformation();
    buildLinks();

    showHintsIn(suiStatusBar1, 0);

    onCreate = [this] { FormCreate(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    endsProgram = true; // closing the main window ends the program, after its saves
    centreOnScreen();
    create();
}

TForm1::~TForm1() { deleteViewerPages(); }

void TForm1::buildFrame()
{
    auto* column = layout::column(this);
    MAKE(suiPageControl1, this);
    column->addWidget(suiPageControl1->widget(), 1);
    MAKE(suiStatusBar1, this, {400, 80, 200});
    layout::fixHeight(suiStatusBar1, 19);
    column->addWidget(suiStatusBar1->widget());

    MAKE(suiTabSheet1, suiPageControl1, QStringLiteral("诗词创作"));
    MAKE(suiTabSheet2, suiPageControl1, QStringLiteral("我的作品"));
    MAKE(suiTabSheet3, suiPageControl1, QStringLiteral("学术理论"));
    MAKE(suiTabSheet6, suiPageControl1, QStringLiteral("诗文鉴赏"));
    MAKE(suiTabSheet7, suiPageControl1, QStringLiteral("中华散文"));
    MAKE(suiTabSheet8, suiPageControl1, QStringLiteral("中华文库"));
    MAKE(suiTabSheet9, suiPageControl1, QStringLiteral("成语词典"));
    MAKE(suiTabSheet10, suiPageControl1, QStringLiteral("小说时代"));
    MAKE(suiTabSheet11, suiPageControl1, QStringLiteral("常用典故"));
    MAKE(suiTabSheet4, suiPageControl1, QStringLiteral("名家文集"));
    MAKE(suiTabSheet5, suiPageControl1, QStringLiteral("常用信息"));
    MAKE(suiTabSheet12, suiPageControl1, QStringLiteral("动态链接"));
    suiPageControl1->setActivePage(suiTabSheet1);

    MAKE(suiRadioGroup1, this, QStringLiteral(" 请选择启动类型 "),
         {QStringLiteral("诗词原创"), QStringLiteral("我的作品"), QStringLiteral("学术理论"),
          QStringLiteral("诗文鉴赏"), QStringLiteral("中华散文"), QStringLiteral("名著导读"),
          QStringLiteral("成语词典"), QStringLiteral("小说时代"), QStringLiteral("常用典故"),
          QStringLiteral("名家文集"), QStringLiteral("常用信息"), QStringLiteral("动态链接")});
    suiRadioGroup1->setItemIndex(0); // the layout's choice, made before the handler is wired
    suiRadioGroup1->onClick = [this] { suiRadioGroup1Click(); };
    suiRadioGroup1->setVisible(false);
    MAKE(newsPageTimer, this, 400, false);
    newsPageTimer->onTimer = [this] { newsPageTimerTimer(); };
    // Hidden carriers of the start page's and the news page's settings.
    MAKE(CheckBox2, this, QStringLiteral("CheckBox2"))->setVisible(false);
    MAKE(CheckBox3, this, QStringLiteral("CheckBox3"))->setVisible(false);

    MAKE(suiMessageDialog1, this,
        QStringLiteral("现在，您的作品可以在编辑栏随意修改，修改后请保存（作品——保存作品内容）。"));
    MAKE(suiMessageDialog2, this,
        QStringLiteral("现在，您的个人收藏可以在诗词栏和词谱栏随意修改，修改后请保存（收藏——保存收藏内容）。"));
    suiMessageDialog1->caption = suiMessageDialog2->caption = QStringLiteral("Velmora");
}

void TForm1::showSection(int index)
{
    const auto pages = suiPageControl1->pages();
    if (index >= 0 && index < pages.size()) suiPageControl1->setActivePage(pages[index]);
}

int TForm1::patternFrameHeight() const { return patternFrameHeight_; }

void TForm1::setPatternFrameHeight(int height)
{
    patternFrameHeight_ = height;
    if (suiPanel2) suiPanel2->setOpenHeight(height);
}

QList<ui::ListBox*> TForm1::workLists() const
{
    return {suiListBox2, suiListBox3, suiListBox4, suiListBox5, suiListBox6, suiListBox7, suiListBox8, suiListBox9};
}

QList<ui::RichEdit*> TForm1::drafts() const { return {r1, r2, r3, r4, r5, r6, r7, r8}; }

QList<ui::Edit*> TForm1::profileFields() const
{
    return {q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11, q12, q13, q14};
}

QList<ui::Image*> TForm1::avatarImages() const
{
    return {im1, Im2, Im3, Im4, Im5, Im6, Im7, Im8, Im9, Im10, Im11, Im12, Im13, Im14, Im15, Im16, Im17, Im18, Im19, Im20};
}

QList<ui::TabControl*> TForm1::tabControlsByKey() const
{
    return {suiTabControl3, suiTabControl2, suiTabControl1, suiTabControl4};
}
