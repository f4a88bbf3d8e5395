// 诗词创作, the parts whose handlers are in this folder: the pattern browser (left side
// panel), the pattern frame and metre panels (centre), the rhyme books (right side panel).
#include "metre/tables/rhyme_books.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "shell/paged_tabs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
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
    suiSideChannel1 = new ui::SideChannel(suiTabSheet1, QStringLiteral("suiSideChannel1"), QStringLiteral("格律图谱"),
                                          ui::SideChannel::Side::Left, 190);
    into->addWidget(suiSideChannel1->widget());
    auto* left = layout::column(suiSideChannel1, 0, 2);
    suiPanel5 = layout::titled(suiSideChannel1, QStringLiteral("suiPanel5"), QStringLiteral("创作分类"));
    layout::fixHeight(suiPanel5, 56);
    suiComboBox1 = new ui::ComboBox(suiPanel5, QStringLiteral("suiComboBox1"));
    suiComboBox1->onChange = [this] { suiComboBox1Change(); };
    suiComboBox1->setItems({QStringLiteral("对联格律"), QStringLiteral("绝句律诗"), QStringLiteral("常用词谱"),
                            QStringLiteral("钦定词谱（卷1-20）"), QStringLiteral("钦定词谱（卷21-30）"),
                            QStringLiteral("常用曲谱"), QStringLiteral("我的收藏")});
    suiComboBox1->setItemIndex(0);
    suiComboBox1->setHint(QStringLiteral("创作分类"));
    layout::column(suiPanel5, 3)->addWidget(suiComboBox1->widget());
    left->addWidget(suiPanel5->widget());

    suiPanel6 = layout::titled(suiSideChannel1, QStringLiteral("suiPanel6"), QStringLiteral("分类列表"));
    left->addWidget(suiPanel6->widget(), 1);
    auto* pictures = new QHBoxLayout;
    pictures->setContentsMargins(0, 0, 2, 0);
    pictures->addStretch(1);
    Image1 = new ui::Image(suiPanel6, QStringLiteral("Image1"), QStringLiteral(":/writing/images/add.jpg"));
    Image1->onMouseMove = [this](QPoint) { Image1MouseMove(); };
    Image2 = new ui::Image(suiPanel6, QStringLiteral("Image2"), QStringLiteral(":/writing/images/add_hover.jpg"));
    Image2->onClick = [this] { Image2Click(); };
    for (ui::Image* i : {Image1, Image2}) i->setHint(QStringLiteral("添加收藏"));
    // The hover picture lies over the add-favourite picture, in the same place; the place
    // takes no room while neither picture is shown.
    pictures->addWidget(ui::stackPictures(suiPanel6->container(), QSize(13, 12), {Image1, Image2}));
    Image2->setVisible(false);
    layout::column(suiPanel6, 0, 0)->addLayout(pictures);
    suiListBox1 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox1"));
    suiListBox1->onClick = [this] { suiListBox1Click(); };
    suiListBox1->onDblClick = [this] { suiListBox1DblClick(); };
    suiListBox10 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox10"));
    suiListBox10->onClick = [this] { suiListBox10Click(); };
    suiListBox11 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox11"));
    suiListBox11->onClick = [this] { suiListBox11Click(); };
    suiListBox12 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox12"));
    suiListBox12->onClick = [this] { suiListBox12Click(); };
    suiListBox13 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox13"));
    suiListBox13->onClick = [this] { suiListBox13Click(); };
    suiListBox14 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox14"));
    suiListBox14->onClick = [this] { suiListBox14Click(); };
    suiListBox14->onDblClick = [this] { suiListBox14DblClick(); };
    suiListBox15 = new ui::ListBox(suiPanel6, QStringLiteral("suiListBox15"));
    suiListBox15->onClick = [this] { suiListBox15Click(); };
    suiListBox15->onDblClick = [this] { suiListBox15DblClick(); };
    layout::stack(suiPanel6, {suiListBox1, suiListBox10, suiListBox11, suiListBox12, suiListBox13, suiListBox14,
                              suiListBox15});
    Button7 = new ui::Button(suiPanel6, QStringLiteral("Button7"), QStringLiteral("Button7"));
    Button7->onClick = [this] { Button7Click(); };
    Button8 = new ui::Button(suiPanel6, QStringLiteral("Button8"), QStringLiteral("Button8"));
    Button8->onClick = [this] { Button8Click(); };
    Button7->setVisible(false);
    Button8->setVisible(false);

    suiPanel41 = layout::titled(suiSideChannel1, QStringLiteral("suiPanel41"), QStringLiteral("查找钦定词谱"));
    layout::fixHeight(suiPanel41, 79);
    {
        auto* c = layout::column(suiPanel41, 3, 2);
        auto* r = new QHBoxLayout;
        Edit7 = new ui::Edit(suiPanel41, QStringLiteral("Edit7"));
        FlatButton7 = new ui::Button(suiPanel41, QStringLiteral("FlatButton7"), QStringLiteral("查找"), ui::ButtonStyle::Flat);
        FlatButton7->onClick = [this] { FlatButton7Click(); };
        Edit7->setSearchButton(FlatButton7); // Enter searches every volume, as the visible button does
        FlatButton5 = new ui::Button(suiPanel41, QStringLiteral("FlatButton5"), QStringLiteral("查找"), ui::ButtonStyle::Flat);
        FlatButton5->onClick = [this] { FlatButton5Click(); };
        FlatButton5->setVisible(false);
        r->addWidget(Edit7->widget(), 1);
        r->addWidget(FlatButton7->widget());
        c->addLayout(r);
        suiCheckBox1 = new ui::CheckBox(suiPanel41, QStringLiteral("suiCheckBox1"), QStringLiteral("双击显示出处"));
        c->addWidget(suiCheckBox1->widget());
    }
    left->addWidget(suiPanel41->widget());

    suiPanel4 = layout::titled(suiSideChannel1, QStringLiteral("suiPanel4"), QStringLiteral("查找常用词谱"));
    layout::fixHeight(suiPanel4, 56);
    {
        auto* r = new QHBoxLayout;
        Edit3 = new ui::Edit(suiPanel4, QStringLiteral("Edit3"));
        suiButton1 = new ui::Button(suiPanel4, QStringLiteral("suiButton1"), QStringLiteral("查找"));
        suiButton1->onClick = [this] { suiButton1Click(); };
        Edit3->setSearchButton(suiButton1);
        r->addWidget(Edit3->widget(), 1);
        r->addWidget(suiButton1->widget());
        layout::column(suiPanel4, 3)->addLayout(r);
    }
    left->addWidget(suiPanel4->widget());


    // what the two searches say when they find nothing
    suiMessageDialog3 = new ui::MessageDialog(this, QStringLiteral("suiMessageDialog3"),
        QStringLiteral("抱歉，您所输入的词牌名暂时没有在钦定词谱中收藏。"), ui::MessageIcon::Warning);
    suiMessageDialog4 = new ui::MessageDialog(this, QStringLiteral("suiMessageDialog4"),
        QStringLiteral("抱歉，您所输入的词牌名暂时没有在“常用词谱”中收藏！"), ui::MessageIcon::Warning);
    suiMessageDialog3->caption = suiMessageDialog4->caption = QStringLiteral("Velmora");
}

void TForm1::buildPatternFrame(QBoxLayout* into)
{
    suiPanel2 = layout::titled(Panel2, QStringLiteral("suiPanel2"), QStringLiteral("格律图谱"));
    into->addWidget(suiPanel2->widget());
    suiPanel7 = layout::plain(suiPanel2, QStringLiteral("suiPanel7"));
    layout::column(suiPanel2)->addWidget(suiPanel7->widget(), 1);
    auto* frameColumn = layout::column(suiPanel7, 0, 0);
    FlatEdit1 = new ui::Edit(suiPanel7, QStringLiteral("FlatEdit1"));
    FlatEdit1->setReadOnly(true);
    FlatEdit1->lineEdit()->setAlignment(Qt::AlignCenter);
    FlatEdit1->lineEdit()->setFrame(false);
    layout::fixHeight(FlatEdit1, kTitleLineHeight);
    edit1 = new ui::Memo(suiPanel7, QStringLiteral("edit1"));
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
    auto* patternTabs = new PagedTabControl(suiPanel7, QStringLiteral("suiTabControl3"),
        {QStringLiteral("释疑"), QStringLiteral("例一"), QStringLiteral("例二"), QStringLiteral("例三"),
         QStringLiteral("例四"), QStringLiteral("例五")});
    suiTabControl3 = patternTabs;
    suiTabControl3->onChange = [this] { suiTabControl3Change(); };
    RichEdit1 = readOnlyRich(suiTabControl3, QStringLiteral("RichEdit1"));
    RichEdit2 = readOnlyRich(suiTabControl3, QStringLiteral("RichEdit2"));
    RichEdit3 = readOnlyRich(suiTabControl3, QStringLiteral("RichEdit3"));
    RichEdit4 = readOnlyRich(suiTabControl3, QStringLiteral("RichEdit4"));
    RichEdit5 = readOnlyRich(suiTabControl3, QStringLiteral("RichEdit5"));
    RichEdit6 = readOnlyRich(suiTabControl3, QStringLiteral("RichEdit6"));
    for (ui::RichEdit* e : {RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6}) e->setVisible(false);
    for (ui::RichEdit* e : {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6}) patternTabs->addPage(e);
    auto* imperialTabs = new PagedTabControl(suiPanel7, QStringLiteral("suiTabControl4"),
                                             {QStringLiteral("格律和例句"), QStringLiteral("出处")});
    suiTabControl4 = imperialTabs;
    suiTabControl4->onChange = [this] { suiTabControl4Change(); };
    RichEdit12 = readOnlyRich(suiTabControl4, QStringLiteral("RichEdit12"), QStringLiteral("格律和例句"));
    RichEdit13 = readOnlyRich(suiTabControl4, QStringLiteral("RichEdit13"));
    RichEdit13->setVisible(false);
    imperialTabs->addPage(RichEdit12);
    imperialTabs->addPage(RichEdit13);
    for (ui::TabControl* tabs : {suiTabControl3, suiTabControl4}) new ThinTabStrip(tabs->bar());
    for (ui::RichEdit* e : {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6, RichEdit12, RichEdit13})
        showInSmallPlace(e);
    Memo1 = new ui::Memo(suiPanel7, QStringLiteral("Memo1"));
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
    suiPanel3 = layout::titled(Panel2, QStringLiteral("suiPanel3"), QStringLiteral("格律"));
    suiPanel3->setCollapsible(104);
    into->addWidget(suiPanel3->widget());
    FlatEdit2 = new ui::Edit(suiPanel3, QStringLiteral("FlatEdit2"),
                             QStringLiteral("平仄规格  ○平声 ●仄声 ◎可平可仄 △押平韵 ▲押仄韵"));
    FlatEdit2->setReadOnly(true);
    RichEdit7 = readOnlyRich(suiPanel3, QStringLiteral("RichEdit7"));
    RichEdit8 = readOnlyRich(suiPanel3, QStringLiteral("RichEdit8"), QStringLiteral("格律"));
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
    suiPanel9 = layout::titled(Panel2, QStringLiteral("suiPanel9"), QStringLiteral("格律分行"));
    layout::fixWidth(suiPanel9, 200);
    FlatEdit3 = new ui::Edit(suiPanel9, QStringLiteral("FlatEdit3"), QStringLiteral("○平 ●仄 ◎平仄 △平韵 ▲仄韵"));
    FlatEdit3->setReadOnly(true);
    richedit9 = new ui::RichEdit(suiPanel9, QStringLiteral("richedit9"));
    richedit9->setHint(QStringLiteral("格律"));
    layout::column(suiPanel9)->addWidget(FlatEdit3->widget());
    layout::column(suiPanel9)->addWidget(richedit9->widget(), 1);
    into->addWidget(suiPanel9->widget());
    Panel4 = layout::plain(Panel2, QStringLiteral("Panel4"));
    layout::fixWidth(Panel4, 6);
    into->addWidget(Panel4->widget());
    suiPanel9->setVisible(false);
    Panel4->setVisible(false);
}

void TForm1::buildRhymeBooks(QBoxLayout* into)
{
    suiSideChannel2 = new ui::SideChannel(suiTabSheet1, QStringLiteral("suiSideChannel2"), QStringLiteral("诗词韵部"),
                                          ui::SideChannel::Side::Right, 210);
    into->addWidget(suiSideChannel2->widget());
    auto* right = layout::column(suiSideChannel2, 0, 2);
    suiTabControl1 = new ui::TabControl(suiSideChannel2, QStringLiteral("suiTabControl1"),
                                        {QStringLiteral("平水"), QStringLiteral("词韵"), QStringLiteral("曲韵"),
                                         QStringLiteral("新韵")});
    suiTabControl1->onChange = [this] { suiTabControl1Change(); };
    right->addWidget(suiTabControl1->widget());
    auto rhymeCombo = [this, right](const char* name, metre::RhymeBookId book) {
        auto* c = new ui::ComboBox(suiSideChannel2, QString::fromLatin1(name));
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(9);
        c->combo()->setFont(f);
        c->combo()->setMaxVisibleItems(15);
        c->setItems(metre::rhymeCaptions(metre::rhymeBook(book)));
        right->addWidget(c->widget());
        return c;
    };
    s1 = rhymeCombo("s1", metre::RhymeBookId::Pingshui);
    s1->onChange = [this] { s1Change(); };
    s2 = rhymeCombo("s2", metre::RhymeBookId::Ci);
    s2->onChange = [this] { s2Change(); };
    s3 = rhymeCombo("s3", metre::RhymeBookId::Qu);
    s3->onChange = [this] { s3Change(); };
    s4 = rhymeCombo("s4", metre::RhymeBookId::Xin);
    s4->onChange = [this] { s4Change(); };
    s2->setVisible(false);
    s3->setVisible(false);
    s4->setVisible(false);
    auto rhymeView = [this](ui::Panel*& panel, ui::RichEdit*& view, const char* panelName, const QString& caption,
                            const char* viewName) {
        panel = layout::titled(suiSideChannel2, QString::fromLatin1(panelName), caption);
        view = readOnlyRich(panel, QString::fromLatin1(viewName));
        view->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(9);
        view->editor()->setFont(f);
        layout::column(panel)->addWidget(view->widget(), 1);
    };
    rhymeView(yun1, pingsheng, "yun1", QStringLiteral("平声"), "pingsheng");
    rhymeView(yun3, yunbu, "yun3", QStringLiteral("韵部"), "yunbu");
    rhymeView(yun2, zesheng, "yun2", QStringLiteral("仄声"), "zesheng");
    layout::stack(suiSideChannel2, {yun1, yun3});
    layout::fixHeight(yun2, 241);
    right->addWidget(yun2->widget());
    yun1->setVisible(false);
    yun2->setVisible(false);
    Panel3 = layout::plain(suiSideChannel2, QStringLiteral("Panel3"));
    layout::fixHeight(Panel3, 34);
    right->addWidget(Panel3->widget());
    {
        auto* r = layout::row(Panel3, 4, 2);
        ui::RadioButton** radios[] = {&suiRadioButton4, &suiRadioButton5, &suiRadioButton6,
                                      &suiRadioButton7, &suiRadioButton8, &suiRadioButton9};
        void (TForm1::*clicks[])() = {&TForm1::suiRadioButton4Click, &TForm1::suiRadioButton5Click,
                                      &TForm1::suiRadioButton6Click, &TForm1::suiRadioButton7Click,
                                      &TForm1::suiRadioButton8Click, &TForm1::suiRadioButton9Click};
        // Each size is named beside its radio, so 10 points can be told from 25.
        static constexpr int points[] = {10, 13, 16, 19, 22, 25};
        for (int i = 0; i < 6; ++i) {
            auto* rb = new ui::RadioButton(Panel3, QStringLiteral("suiRadioButton%1").arg(i + 4), QString::number(points[i]), i == 0);
            rb->onClick = [this, click = clicks[i]] { (this->*click)(); };
            // A click on the ticked size applies it again: a group loaded since shows the
            // document's own sizes.
            rb->clickWhenChecked = true;
            rb->setHint(QStringLiteral("选择字号大小：%1 磅").arg(points[i]));
            r->addWidget(rb->widget());
            *radios[i] = rb;
        }
        r->addStretch(1);
    }
}
