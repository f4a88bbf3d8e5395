// 诗词创作, the parts whose handlers are in this folder: the pattern browser (left side
// panel), the pattern frame and metre panels (centre), the rhyme books (right side panel).
#include "metre/tables/rhyme_books.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "shell/paged_tabs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStackedLayout>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {

ui::RichEdit* readOnlyRich(ui::Control* parent, const QString& name, const QString& hint = QString())
{
    auto* e = new ui::RichEdit(parent, name);
    e->setReadOnly(true);
    e->editor()->setFrameShape(QFrame::NoFrame);
    if (!hint.isEmpty()) e->setHint(hint);
    return e;
}

// The pattern frame and the metre panel are small (144 and 104 high): their documents show
// with lines no taller than their text needs, and their tab strips and title line are thin,
// so that the views under them get the height and show four lines of a pattern whole.
constexpr int kPatternLineSpacing = 80; // percent of the font's own, which leaves room above
constexpr int kTitleLineHeight = 20;

void showInSmallPlace(ui::RichEdit* e)
{
    e->setLineSpacing(kPatternLineSpacing);
    e->editor()->document()->setDocumentMargin(1);
}

// A tab strip only as high as its captions.
class ThinTabStrip : public QProxyStyle {
public:
    explicit ThinTabStrip(QTabBar* bar) : QProxyStyle(bar->style()->name())
    {
        setParent(bar);
        bar->setStyle(this);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabVSpace) return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void TForm1::buildPatternBrowser(QBoxLayout* into)
{
    MAKE(suiSideChannel1, suiTabSheet1, QStringLiteral("格律图谱"),
         ui::SideChannel::Side::Left, 190);
    into->addWidget(suiSideChannel1->widget());
    auto* left = layout::column(suiSideChannel1, 0, 2);
    MAKE_BY(suiPanel5, layout::titled, suiSideChannel1, QStringLiteral("创作分类"));
    layout::fixHeight(suiPanel5, 56);
    MAKE(suiComboBox1, suiPanel5);
    suiComboBox1->onChange = [this] { suiComboBox1Change(); };
    suiComboBox1->setItems({QStringLiteral("对联格律"), QStringLiteral("绝句律诗"), QStringLiteral("常用词谱"),
                            QStringLiteral("钦定词谱（卷1-20）"), QStringLiteral("钦定词谱（卷21-30）"),
                            QStringLiteral("常用曲谱"), QStringLiteral("我的收藏")});
    suiComboBox1->setItemIndex(0);
    suiComboBox1->setHint(QStringLiteral("创作分类"));
    layout::column(suiPanel5, 3)->addWidget(suiComboBox1->widget());
    left->addWidget(suiPanel5->widget());

    MAKE_BY(suiPanel6, layout::titled, suiSideChannel1, QStringLiteral("分类列表"));
    suiPanel6->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    left->addWidget(suiPanel6->widget(), 1);
    auto* pictures = new QHBoxLayout;
    pictures->setContentsMargins(0, 0, 2, 0);
    pictures->addStretch(1);
    MAKE(Image1, suiPanel6, QStringLiteral(":/writing/images/add.jpg"));
    Image1->onMouseMove = [this](QPoint) { Image1MouseMove(); };
    MAKE(Image2, suiPanel6, QStringLiteral(":/writing/images/add_hover.jpg"));
    Image2->onClick = [this] { Image2Click(); };
    for (ui::Image* i : {Image1, Image2}) i->setHint(QStringLiteral("添加收藏"));
    // The hover picture lies over the add-favourite picture, in the same place; the place
    // takes no room while neither picture is shown.
    pictures->addWidget(ui::stackPictures(suiPanel6->container(), QSize(13, 12), {Image1, Image2}));
    Image2->setVisible(false);
    layout::column(suiPanel6, 0, 0)->addLayout(pictures);
    MAKE(suiListBox1, suiPanel6);
    suiListBox1->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    suiListBox1->onClick = [this] { suiListBox1Click(); };
    suiListBox1->onDblClick = [this] { suiListBox1DblClick(); };
    MAKE(suiListBox10, suiPanel6);
    suiListBox10->onClick = [this] { suiListBox10Click(); };
    MAKE(suiListBox11, suiPanel6);
    suiListBox11->onClick = [this] { suiListBox11Click(); };
    MAKE(suiListBox12, suiPanel6);
    suiListBox12->onClick = [this] { suiListBox12Click(); };
    MAKE(suiListBox13, suiPanel6);
    suiListBox13->onClick = [this] { suiListBox13Click(); };
    MAKE(suiListBox14, suiPanel6);
    suiListBox14->onClick = [this] { suiListBox14Click(); };
    suiListBox14->onDblClick = [this] { suiListBox14DblClick(); };
    MAKE(suiListBox15, suiPanel6);
    suiListBox15->onClick = [this] { suiListBox15Click(); };
    suiListBox15->onDblClick = [this] { suiListBox15DblClick(); };
    layout::stack(suiPanel6, {suiListBox1, suiListBox10, suiListBox11, suiListBox12, suiListBox13, suiListBox14,
                              suiListBox15});
    // The pattern books' catalogues are tune and form names, one line each in the list's face.
    for (ui::ListBox* l : {suiListBox10, suiListBox11, suiListBox12, suiListBox13, suiListBox14, suiListBox15})
        l->setRowsOfOneHeight(true);
    MAKE(Button7, suiPanel6, QStringLiteral("Button7"));
    Button7->onClick = [this] { Button7Click(); };
    MAKE(Button8, suiPanel6, QStringLiteral("Button8"));
    Button8->onClick = [this] { Button8Click(); };
    Button7->setVisible(false);
    Button8->setVisible(false);

    MAKE_BY(suiPanel41, layout::titled, suiSideChannel1, QStringLiteral("查找钦定词谱"));
    layout::fixHeight(suiPanel41, 79);
    {
        auto* c = layout::column(suiPanel41, 3, 2);
        auto* r = new QHBoxLayout;
        MAKE(Edit7, suiPanel41);
        MAKE(FlatButton7, suiPanel41, QStringLiteral("查找"), ui::ButtonStyle::Flat);
        FlatButton7->onClick = [this] { FlatButton7Click(); };
        Edit7->setSearchButton(FlatButton7); // Enter searches every volume, as the visible button does
        MAKE(FlatButton5, suiPanel41, QStringLiteral("查找"), ui::ButtonStyle::Flat);
        FlatButton5->onClick = [this] { FlatButton5Click(); };
        FlatButton5->setVisible(false);
        r->addWidget(Edit7->widget(), 1);
        r->addWidget(FlatButton7->widget());
        c->addLayout(r);
        MAKE(suiCheckBox1, suiPanel41, QStringLiteral("双击显示出处"));
        c->addWidget(suiCheckBox1->widget());
    }
    left->addWidget(suiPanel41->widget());

    MAKE_BY(suiPanel4, layout::titled, suiSideChannel1, QStringLiteral("查找常用词谱"));
    layout::fixHeight(suiPanel4, 56);
    {
        auto* r = new QHBoxLayout;
        MAKE(Edit3, suiPanel4);
        MAKE(suiButton1, suiPanel4, QStringLiteral("查找"));
        suiButton1->onClick = [this] { suiButton1Click(); };
        Edit3->setSearchButton(suiButton1);
        r->addWidget(Edit3->widget(), 1);
        r->addWidget(suiButton1->widget());
        layout::column(suiPanel4, 3)->addLayout(r);
    }
    left->addWidget(suiPanel4->widget());


    // what the two searches say when they find nothing
    MAKE(suiMessageDialog3, this,
        QStringLiteral("抱歉，您所输入的词牌名暂时没有在钦定词谱中收藏。"), ui::MessageIcon::Warning);
    MAKE(suiMessageDialog4, this,
        QStringLiteral("抱歉，您所输入的词牌名暂时没有在“常用词谱”中收藏！"), ui::MessageIcon::Warning);
    suiMessageDialog3->caption = suiMessageDialog4->caption = QStringLiteral("Velmora");
}

void TForm1::buildPatternFrame(QBoxLayout* into)
{
    MAKE_BY(suiPanel2, layout::titled, Panel2, QStringLiteral("格律图谱"));
    suiPanel2->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    into->addWidget(suiPanel2->widget());
    MAKE_BY(suiPanel7, layout::plain, suiPanel2);
    suiPanel7->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    layout::column(suiPanel2)->addWidget(suiPanel7->widget(), 1);
    auto* frameColumn = layout::column(suiPanel7, 0, 0);
    MAKE(FlatEdit1, suiPanel7);
    FlatEdit1->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    FlatEdit1->setReadOnly(true);
    FlatEdit1->lineEdit()->setAlignment(Qt::AlignCenter);
    FlatEdit1->lineEdit()->setFrame(false);
    layout::fixHeight(FlatEdit1, kTitleLineHeight);
    MAKE(edit1, suiPanel7);
    edit1->setVisible(false);
    {
        // the favourite's one-line title: one line of its font inside its frame and margins
        QPlainTextEdit* e = edit1->editor();
        e->setFixedHeight(e->fontMetrics().height() + 2 * e->frameWidth() + 2 * int(e->document()->documentMargin()));
    }
    edit1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        auto* titleRow = new QWidget;
        auto* s = new QHBoxLayout(titleRow);
        s->setContentsMargins(0, 0, 0, 0);
        s->addWidget(FlatEdit1->widget());
        s->addWidget(edit1->widget());
        frameColumn->addWidget(titleRow);
    }
    auto* patternTabs = MAKE_AS(PagedTabControl, suiTabControl3, suiPanel7,
        {QStringLiteral("释疑"), QStringLiteral("例一"), QStringLiteral("例二"), QStringLiteral("例三"),
         QStringLiteral("例四"), QStringLiteral("例五")});
    suiTabControl3->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    suiTabControl3->onChange = [this] { suiTabControl3Change(); };
    MAKE_BY(RichEdit1, readOnlyRich, suiTabControl3);
    MAKE_BY(RichEdit2, readOnlyRich, suiTabControl3);
    MAKE_BY(RichEdit3, readOnlyRich, suiTabControl3);
    MAKE_BY(RichEdit4, readOnlyRich, suiTabControl3);
    MAKE_BY(RichEdit5, readOnlyRich, suiTabControl3);
    MAKE_BY(RichEdit6, readOnlyRich, suiTabControl3);
    for (ui::RichEdit* e : {RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6}) e->setVisible(false);
    for (ui::RichEdit* e : {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6}) patternTabs->addPage(e);
    auto* imperialTabs = MAKE_AS(PagedTabControl, suiTabControl4, suiPanel7,
                                 {QStringLiteral("格律和例句"), QStringLiteral("出处")});
    suiTabControl4->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    suiTabControl4->onChange = [this] { suiTabControl4Change(); };
    MAKE_BY(RichEdit12, readOnlyRich, suiTabControl4, QStringLiteral("格律和例句"));
    MAKE_BY(RichEdit13, readOnlyRich, suiTabControl4);
    RichEdit13->setVisible(false);
    imperialTabs->addPage(RichEdit12);
    imperialTabs->addPage(RichEdit13);
    for (ui::TabControl* tabs : {suiTabControl3, suiTabControl4}) new ThinTabStrip(tabs->bar());
    for (ui::RichEdit* e : {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6, RichEdit12, RichEdit13})
        showInSmallPlace(e);
    MAKE(Memo1, suiPanel7);
    Memo1->setHint(QStringLiteral("格律例子"));
    {
        // the imperial tabs lie in front of the pattern tabs; the favourite example in the same place
        auto* place = new QWidget;
        auto* s = new QStackedLayout(place);
        s->setStackingMode(QStackedLayout::StackAll);
        s->addWidget(Memo1->widget());
        s->addWidget(patternTabs->frame());
        s->addWidget(imperialTabs->frame());
        frameColumn->addWidget(place, 1);
    }
    patternTabs->setFront(imperialTabs);
    imperialTabs->setFront(imperialTabs);
    suiTabControl4->setVisible(false);
    Memo1->setVisible(false);
    suiPanel2->setCollapsible(144);
    setPatternFrameHeight(144);

    // Metre panel
    MAKE_BY(suiPanel3, layout::titled, Panel2, QStringLiteral("格律"));
    suiPanel3->setCollapsible(104);
    into->addWidget(suiPanel3->widget());
    MAKE(FlatEdit2, suiPanel3,
         QStringLiteral("平仄规格  ○平声 ●仄声 ◎可平可仄 △押平韵 ▲押仄韵"));
    FlatEdit2->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    FlatEdit2->setReadOnly(true);
    MAKE_BY(RichEdit7, readOnlyRich, suiPanel3);
    MAKE_BY(RichEdit8, readOnlyRich, suiPanel3, QStringLiteral("格律"));
    RichEdit8->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    RichEdit8->setVisible(false);
    // The panel is only 104 high: a flat legend, tight margins and lines no taller than the
    // text leave room for the lines of a four-line pattern without a half-cut line.
    FlatEdit2->lineEdit()->setFrame(false);
    layout::fixHeight(FlatEdit2, 16);
    for (ui::RichEdit* e : {RichEdit7, RichEdit8}) showInSmallPlace(e);
    layout::column(suiPanel3, 0, 0)->addWidget(FlatEdit2->widget());
    // The favourite's metre lies over the pattern metre: where both are shown (a restart in the
    // favourites view restores RichEdit8's visibility, and RichEdit7 keeps its own), the
    // favourite's is the one seen.
    layout::stack(suiPanel3, {RichEdit8, RichEdit7});
}

// The line-broken metre beside the drafts, and its spacer.
void TForm1::buildLineBrokenMetre(QBoxLayout* into)
{
    MAKE_BY(suiPanel9, layout::titled, Panel2, QStringLiteral("格律分行"));
    layout::fixWidth(suiPanel9, 200);
    MAKE(FlatEdit3, suiPanel9, QStringLiteral("○平 ●仄 ◎平仄 △平韵 ▲仄韵"));
    FlatEdit3->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    FlatEdit3->setReadOnly(true);
    MAKE(richedit9, suiPanel9);
    richedit9->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    richedit9->setHint(QStringLiteral("格律"));
    layout::column(suiPanel9)->addWidget(FlatEdit3->widget());
    layout::column(suiPanel9)->addWidget(richedit9->widget(), 1);
    into->addWidget(suiPanel9->widget());
    MAKE_BY(Panel4, layout::plain, Panel2);
    layout::fixWidth(Panel4, 6);
    into->addWidget(Panel4->widget());
    suiPanel9->setVisible(false);
    Panel4->setVisible(false);
}

void TForm1::buildRhymeBooks(QBoxLayout* into)
{
    MAKE(suiSideChannel2, suiTabSheet1, QStringLiteral("诗词韵部"),
         ui::SideChannel::Side::Right, 210);
    into->addWidget(suiSideChannel2->widget());
    auto* right = layout::column(suiSideChannel2, 0, 2);
    MAKE(suiTabControl1, suiSideChannel2,
         {QStringLiteral("平水"), QStringLiteral("词韵"), QStringLiteral("曲韵"),
          QStringLiteral("新韵")});
    suiTabControl1->onChange = [this] { suiTabControl1Change(); };
    right->addWidget(suiTabControl1->widget());
    auto rhymeCombo = [right](ui::ComboBox* c, metre::RhymeBookId book) {
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(9);
        c->combo()->setFont(f);
        c->combo()->setMaxVisibleItems(15);
        c->setItems(metre::rhymeCaptions(metre::rhymeBook(book)));
        right->addWidget(c->widget());
    };
    rhymeCombo(MAKE(s1, suiSideChannel2), metre::RhymeBookId::Pingshui);
    s1->onChange = [this] { s1Change(); };
    rhymeCombo(MAKE(s2, suiSideChannel2), metre::RhymeBookId::Ci);
    s2->onChange = [this] { s2Change(); };
    rhymeCombo(MAKE(s3, suiSideChannel2), metre::RhymeBookId::Qu);
    s3->onChange = [this] { s3Change(); };
    rhymeCombo(MAKE(s4, suiSideChannel2), metre::RhymeBookId::Xin);
    s4->onChange = [this] { s4Change(); };
    s2->setVisible(false);
    s3->setVisible(false);
    s4->setVisible(false);
    auto rhymeView = [](ui::Panel* panel, ui::RichEdit* view) {
        view->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(9);
        view->editor()->setFont(f);
        layout::column(panel)->addWidget(view->widget(), 1);
    };
    MAKE_BY(yun1, layout::titled, suiSideChannel2, QStringLiteral("平声"));
    rhymeView(yun1, MAKE_BY(pingsheng, readOnlyRich, yun1));
    MAKE_BY(yun3, layout::titled, suiSideChannel2, QStringLiteral("韵部"));
    rhymeView(yun3, MAKE_BY(yunbu, readOnlyRich, yun3));
    MAKE_BY(yun2, layout::titled, suiSideChannel2, QStringLiteral("仄声"));
    rhymeView(yun2, MAKE_BY(zesheng, readOnlyRich, yun2));
    layout::stack(suiSideChannel2, {yun1, yun3});
    layout::fixHeight(yun2, 241);
    right->addWidget(yun2->widget());
    yun1->setVisible(false);
    yun2->setVisible(false);
    MAKE_BY(Panel3, layout::plain, suiSideChannel2);
    // As high as its two rows of sizes, at whatever size the desktop draws text.
    Panel3->widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    right->addWidget(Panel3->widget());
    {
        // Each size is named beside its radio, so 10 points can be told from 25. Six named
        // radios do not fit the panel's width in one row: three equal columns of two rows, each
        // radio at the start of its column, so a number stands far from the next circle.
        auto* grid = new QGridLayout(Panel3->container());
        grid->setContentsMargins(4, 3, 4, 3);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        int placed = 0;
        // A click on the ticked size applies it again: a group loaded since shows the
        // document's own sizes.
        auto size = [grid, &placed](ui::RadioButton* rb, int points) {
            rb->clickWhenChecked = true;
            rb->setHint(QStringLiteral("选择字号大小：%1 磅").arg(points));
            grid->addWidget(rb->widget(), placed / 3, placed % 3, Qt::AlignLeft | Qt::AlignVCenter);
            grid->setColumnStretch(placed % 3, 1);
            ++placed;
        };
        size(MAKE(suiRadioButton4, Panel3, QStringLiteral("10"), true), 10);
        suiRadioButton4->onClick = [this] { suiRadioButton4Click(); };
        size(MAKE(suiRadioButton5, Panel3, QStringLiteral("13"), false), 13);
        suiRadioButton5->onClick = [this] { suiRadioButton5Click(); };
        size(MAKE(suiRadioButton6, Panel3, QStringLiteral("16"), false), 16);
        suiRadioButton6->onClick = [this] { suiRadioButton6Click(); };
        size(MAKE(suiRadioButton7, Panel3, QStringLiteral("19"), false), 19);
        suiRadioButton7->onClick = [this] { suiRadioButton7Click(); };
        size(MAKE(suiRadioButton8, Panel3, QStringLiteral("22"), false), 22);
        suiRadioButton8->onClick = [this] { suiRadioButton8Click(); };
        size(MAKE(suiRadioButton9, Panel3, QStringLiteral("25"), false), 25);
        suiRadioButton9->onClick = [this] { suiRadioButton9Click(); };
    }
}
