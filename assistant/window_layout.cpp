// The layout of Tonwick's window: title bar, the four pattern pages, the two options and
// the context menu of the panes.
#include "assistant/tonwick_form.h"

#include "common/paths.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegion>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace tonwick {
namespace {

constexpr int kPageTop = 33;     // the see-through gap lies between title bar and pages
constexpr int kPageHeight = 398; // rows 33 to 430; the strip below is see-through
constexpr int kTabBarHeight = 35;
constexpr int kOptionTop = 118; // on the caption strip of the "内容" panel
constexpr int kOptionHeight = 17;
constexpr int kOptionGap = 6;    // between the two options
constexpr int kOptionMargin = 4; // to the window's right edge

const QString kPaneHint = QStringLiteral("○平声 ●仄声  ⊙◎可平可仄 △押平韵 ▲押仄韵");
const QString kLegend = QStringLiteral("○平 ●仄 ◎平仄 △平韵 ▲仄韵");

QFont songti(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The window's colours. No control of the window has a style sheet: a sheet sends its
// control, and every control inside it, through the style-sheet style, which costs the
// small window much of its start-up time and memory; the controls paint these instead.
const QColor kStrip(242, 242, 242);   // title bar, caption strips, options
const QColor kCaption(0, 64, 128);    // captions on the strips
const QColor kPageGround(231, 231, 231);

// A caption strip at the top of a page's panel.
ui::Label* captionStrip(ui::Control* panel, const QString& caption)
{
    auto* strip = new ui::Label(panel, QStringLiteral("captionStrip"), caption);
    strip->widget()->setContentsMargins(6, 0, 0, 0);
    strip->setColors(kStrip, kCaption);
    strip->setFootLine(QColor(214, 214, 214));
    return strip;
}

} // namespace

TForm1::TForm1(const QString& settingsFile)
    : ui::Form(QStringLiteral("Form1")),
      settingsFile_(settingsFile.isEmpty() ? paths::programFile(QStringLiteral("shiwen.ini")) : settingsFile)
{
    setCaption(QStringLiteral("Tonwick"));
    setBorderless(true);
    setStayOnTop(true); // a window flag set once its native window exists makes Qt build that window again
    setClientSize(kWidth, kHeight);
    moveTo(235, 201); // replaced by the stored position at start
    widget()->setFont(songti(12));
    // The form colour is the see-through colour; only title bar and pages are shown. It is
    // the form's palette, not a style sheet: a sheet on the form would style every control
    // in it through the sheet, which costs each of them time and memory at start.
    widget()->setObjectName(QStringLiteral("Form1"));
    widget()->setAutoFillBackground(true);
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, QColor(128, 0, 0));
    widget()->setPalette(p);

    buildTitleBar();
    buildPages();
    buildMenu();
    applyWindowMask();

    onCreate = [this] { FormCreate(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    create();
}

TForm1::~TForm1() = default;

void TForm1::buildTitleBar()
{
    MAKE(Shape2, this, new QFrame);
    static_cast<QFrame*>(Shape2->widget())->setFrameStyle(QFrame::Box | QFrame::Plain); // a black line round it
    Shape2->setColors(kStrip, Qt::black);
    Shape2->setBounds(0, 0, kWidth, kTitleHeight);

    MAKE(Label1, this, QStringLiteral("Tonwick 2.1"));
    Label1->widget()->setFont(songti(12, true));
    Label1->setColors(QColor(), Qt::black);
    Label1->setBounds(8, 6, 100, 14);

    // Two empty picture boxes over the whole title bar take its mouse input; the upper
    // one rolls the window up, the lower one unrolls it.
    MAKE(Image2, this);
    Image2->setBounds(0, 0, 233, kTitleHeight);
    MAKE(Image1, this);
    Image1->setBounds(0, 0, 225, kTitleHeight);
    Image2->onDblClick = [this] { Image2DblClick(); };
    Image1->onDblClick = [this] { Image1DblClick(); };
    // A press anywhere on the title bar moves the window.
    for (ui::Control* c : {Shape2, static_cast<ui::Control*>(Label1), static_cast<ui::Control*>(Image2),
                           static_cast<ui::Control*>(Image1)})
        c->onMouseDown = [this] { Shape2MouseDown(); };

    MAKE(FlatSpeedButton1, this, QStringLiteral("×"), ui::ButtonStyle::Flat);
    FlatSpeedButton1->setBounds(181, 6, 12, 12);
    FlatSpeedButton1->setHint(QStringLiteral("关闭"));
    FlatSpeedButton1->widget()->setFont(songti(11, true));
    FlatSpeedButton1->setLook({.rest = {Qt::white, Qt::black},
                               .hover = {Qt::red, Qt::white},
                               .down = {Qt::blue, Qt::white},
                               .line = Qt::black});
    FlatSpeedButton1->onClick = [this] { FlatSpeedButton1Click(); };
    FlatSpeedButton1->widget()->raise();
}

void TForm1::buildPages()
{
    MAKE(zong, this);
    zong->setBounds(0, kPageTop, kWidth, kPageHeight);
    zong->widget()->setObjectName(QStringLiteral("zong"));
    zong->widget()->setAutoFillBackground(true);
    QPalette p = zong->widget()->palette();
    p.setColor(QPalette::Window, kPageGround);
    zong->widget()->setPalette(p);
    if (QTabBar* bar = zong->tabBar()) {
        bar->setFixedHeight(kTabBarHeight);
        bar->setDrawBase(false);
    }
    zong->setTabLook({.strip = kPageGround,
                      .text = QColor(60, 60, 60),
                      .line = QColor(160, 160, 160),
                      .shadeTop = QColor(0xfb, 0xfb, 0xfb),
                      .shadeFoot = QColor(0xd9, 0xd9, 0xd9),
                      .shownFill = Qt::white,
                      .shownText = Qt::black,
                      .hoverFill = QColor(0xf4, 0xf4, 0xf4)});

    MAKE_BY(suiTabSheet1, buildPage, Book::Couplets, QStringLiteral("联谱"));
    MAKE_BY(suiTabSheet2, buildPage, Book::Verse, QStringLiteral("诗谱"));
    MAKE_BY(suiTabSheet3, buildPage, Book::Ci, QStringLiteral("词谱"));
    MAKE_BY(suiTabSheet4, buildPage, Book::Qu, QStringLiteral("曲谱"));
    c1 = combos_[0], c2 = combos_[1], c3 = combos_[2], c4 = combos_[3];
    RichEdit1 = panes_[0], RichEdit2 = panes_[1], RichEdit3 = panes_[2], RichEdit4 = panes_[3];
    c1->onChange = [this] { c1Change(); };
    c2->onChange = [this] { c2Change(); };
    c3->onChange = [this] { c3Change(); };
    c4->onChange = [this] { c4Change(); };
    zong->setActivePage(suiTabSheet4); // every start shows 曲谱

    // The options lie over the caption strip of the "内容" panel, whichever tab is shown.
    MAKE(CheckBox2, this, QStringLiteral("隐藏标题"));
    MAKE(CheckBox1, this, QStringLiteral("半透效果"));
    for (ui::CheckBox* box : {CheckBox2, CheckBox1}) {
        box->setCaptionSpacing(3);
        box->setColors(kStrip, kCaption);
        box->widget()->setFont(songti(12));
        box->widget()->setFocusPolicy(Qt::TabFocus); // reached by Tab, ticked by Space
        box->widget()->raise();
        box->widget()->ensurePolished(); // measured with its style and font
    }
    // Side by side at the right end of the strip, each as wide as its caption needs in
    // the font it is drawn with, apart from each other and from the window's edge.
    const int translucencyWidth = CheckBox1->widget()->sizeHint().width();
    const int hideTitleWidth = CheckBox2->widget()->sizeHint().width();
    const int translucencyLeft = kWidth - kOptionMargin - translucencyWidth;
    CheckBox1->setBounds(translucencyLeft, kOptionTop, translucencyWidth, kOptionHeight);
    CheckBox2->setBounds(translucencyLeft - kOptionGap - hideTitleWidth, kOptionTop, hideTitleWidth, kOptionHeight);
    CheckBox1->onClick = [this] { CheckBox1Click(); };
    CheckBox2->onClick = [this] { CheckBox2Click(); };

}

ui::TabSheet* TForm1::buildPage(Book book, const QString& name, const QString& caption)
{
    const int i = static_cast<int>(book);
    auto* sheet = new ui::TabSheet(zong, name, caption);
    QWidget* page = sheet->container();
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // "列表": the book's entries
    auto* listPanel = new ui::Panel(sheet, QStringLiteral("listPanel%1").arg(i + 1));
    listPanel->setColor(Qt::white);
    static_cast<QFrame*>(listPanel->widget())->setFrameShape(QFrame::NoFrame);
    listPanel->widget()->setFixedHeight(43);
    captionStrip(listPanel, QStringLiteral("列表"))->setBounds(0, 0, kWidth, 20);
    combos_[i] = new ui::ComboBox(listPanel, QStringLiteral("c%1").arg(i + 1));
    combos_[i]->setBounds(1, 22, 192, 20);
    combos_[i]->widget()->setPalette(QGuiApplication::palette()); // the program's colours, not the white panel's
    combos_[i]->setDropDownCount(15);
    column->addWidget(listPanel->widget());

    auto* separator = new QFrame(page);
    separator->setFixedHeight(3);
    QPalette ground = separator->palette();
    ground.setColor(QPalette::Window, QColor(240, 240, 240));
    separator->setPalette(ground);
    separator->setAutoFillBackground(true);
    column->addWidget(separator);

    // "内容": the pattern pane (and, on 词谱, the search strip below it)
    auto* contentPanel = new ui::Panel(sheet, QStringLiteral("contentPanel%1").arg(i + 1));
    contentPanel->setColor(Qt::white);
    static_cast<QFrame*>(contentPanel->widget())->setFrameShape(QFrame::NoFrame);
    auto* content = new QVBoxLayout(contentPanel->container());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    QWidget* strip = captionStrip(contentPanel, QStringLiteral("内容"))->widget();
    strip->setFixedHeight(25);
    content->addWidget(strip);

    panes_[i] = new ui::RichEdit(contentPanel, QStringLiteral("RichEdit%1").arg(i + 1));
    QTextEdit* editor = panes_[i]->editor();
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setFont(songti(12));
    editor->document()->setDefaultFont(songti(12));
    editor->setPalette(QGuiApplication::palette()); // the program's colours, not the white panel's
    panes_[i]->setPadding(4, 2);
    panes_[i]->setHint(kPaneHint);
    content->addWidget(editor, 1);

    if (book == Book::Ci) {
        auto* strip = new ui::Panel(contentPanel, QStringLiteral("searchStrip"));
        static_cast<QFrame*>(strip->widget())->setFrameShape(QFrame::NoFrame);
        strip->setColor(Qt::white);
        strip->setTopLine(QColor(224, 224, 224));
        QWidget* searchStrip = strip->widget();
        searchStrip->setFixedHeight(31);
        MAKE(Edit3, contentPanel);
        MAKE(suiButton1, contentPanel, QStringLiteral("查找"), ui::ButtonStyle::Flat);
        suiButton1->onClick = [this] { suiButton1Click(); };
        auto* row = new QHBoxLayout(searchStrip);
        row->setContentsMargins(6, 4, 6, 4);
        row->setSpacing(6);
        QFont editFont = songti(14);
        Edit3->widget()->setFont(editFont);
        Edit3->widget()->setFixedSize(121, 22);
        Edit3->widget()->setPalette(QGuiApplication::palette()); // the program's colours, not the white panel's
        Edit3->setHint(QStringLiteral("查找词谱"));
        suiButton1->widget()->setFixedSize(52, 22);
        suiButton1->widget()->setFocusPolicy(Qt::TabFocus); // after the box it searches with, pressed by Space
        suiButton1->setLook({.rest = {kStrip, kCaption},
                             .hover = {Qt::white, kCaption},
                             .down = {QColor(220, 220, 220), kCaption},
                             .line = QColor(150, 150, 150),
                             .radius = 3});
        row->addWidget(Edit3->widget());
        row->addWidget(suiButton1->widget());
        row->addStretch(1);
        content->addWidget(searchStrip);
        Edit3->setSearchButton(suiButton1); // Enter: focus moves on, then the search runs
    }
    column->addWidget(contentPanel->widget(), 1);

    auto* legend = new ui::Label(sheet, QStringLiteral("legend%1").arg(i + 1), kLegend);
    legend->widget()->setFixedHeight(book == Book::Couplets ? 34 : 31);
    static_cast<QLabel*>(legend->widget())->setAlignment(Qt::AlignCenter);
    legend->setColors(kPageGround, QColor(79, 79, 79));
    column->addWidget(legend->widget());
    legends[i] = legend;
    return sheet;
}

void TForm1::buildMenu()
{
    MAKE(PopupMenu1, this);
    MAKE_ITEM(Cut1, PopupMenu1, QStringLiteral("剪切(&X)"), QKeySequence(QStringLiteral("Ctrl+X")));
    MAKE_ITEM(N1, PopupMenu1, QStringLiteral("复制(&C)"), QKeySequence(QStringLiteral("Ctrl+C")));
    MAKE_ITEM(Paste1, PopupMenu1, QStringLiteral("粘贴(&V)"), QKeySequence(QStringLiteral("Ctrl+V")));
    PopupMenu1->addSeparator();
    MAKE_ITEM(N3, PopupMenu1, QStringLiteral("查看平水韵(&P)"));
    MAKE_ITEM(O1, PopupMenu1, QStringLiteral("查看诗韵新编(&S)"));
    MAKE_ITEM(O2, PopupMenu1, QStringLiteral("查看词韵简编(&J)"));
    MAKE_ITEM(O3, PopupMenu1, QStringLiteral("查看红袖曲韵(&H)"));
    MAKE_ITEM(O4, PopupMenu1, QStringLiteral("查看中华新韵(&Z)"));
    PopupMenu1->addSeparator();
    MAKE_ITEM(A1, PopupMenu1, QStringLiteral("关于(&A)"));

    Cut1->onClick = [this] { editCommand(EditCommand::Cut); };
    N1->onClick = [this] { editCommand(EditCommand::Copy); };
    Paste1->onClick = [this] { editCommand(EditCommand::Paste); };
    N3->onClick = [this] { N3Click(); };
    O1->onClick = [this] { O1Click(); };
    O2->onClick = [this] { O2Click(); };
    O3->onClick = [this] { O3Click(); };
    O4->onClick = [this] { O4Click(); };
    A1->onClick = [this] { A1Click(); };
    // The panes' and the search box's edit keys run these items, as every editor's do.
    for (ui::RichEdit* pane : panes_) PopupMenu1->attachTo(pane);

    // 剪切 and 复制 are offered only while the focused pane or search box has a selection.
    PopupMenu1->onPopup = [this] { updateEditItems(); };
    for (ui::RichEdit* pane : panes_) pane->onSelectionChange = [this] { updateEditItems(); };
    Edit3->onSelectionChange = [this] { updateEditItems(); };
    updateEditItems();
}

void TForm1::applyWindowMask()
{
    // Only the title bar and the page control are painted and take the mouse; the gap
    // between them and the strip below let clicks through to the window underneath.
    QRegion shown(0, 0, kWidth, kTitleHeight);
    shown += QRegion(0, kPageTop, kWidth, kPageHeight);
    widget()->setMask(shown);
}

} // namespace tonwick
