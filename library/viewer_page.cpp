#include "library/viewer_page.h"

#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "ui/services.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <array>
#include <type_traits>

namespace {

// A component of the window: the member the page sets, the name it goes by and, for a button
// whose click the window handles, the window's handler.
template <class T>
struct Named {
    T* TForm1::*member = nullptr;
    const char* name = nullptr;
    void (TForm1::*click)() = nullptr;
};

} // namespace

struct ViewerPage::Row {
    ui::TabSheet* TForm1::*sheet;
    Named<ui::Panel> panel, toolbar;
    Named<ui::Viewer> viewer;
    Named<ui::Button> cut, copy, paste, font, colour;
    Named<ui::SpinEdit> size;
    Named<ui::RadioButton> single, oneAndHalf, twice;
    Named<ui::CheckBox> waterLines;
    int fontKey;                        // fontN, sizeN, colorN
    int captionKey = 0;                 // textN; 0: the caption is not kept
    bool waterLinesFollowOthers = true; // the novel page's viewer follows only its own box
    Named<ui::Button> previous = {}, next = {};
};

namespace {

#define C(component) Named<std::remove_pointer_t<decltype(TForm1::component)>>{&TForm1::component, #component}
#define CLICK(component, handler)                                                                                      \
    Named<std::remove_pointer_t<decltype(TForm1::component)>>{&TForm1::component, #component, &TForm1::handler}

// The nine pages in the order of their sections.
constexpr std::array<ViewerPage::Row, 9> kPages = {{
    {.sheet = &TForm1::suiTabSheet3, .panel = C(suiPanel12), .toolbar = C(Panel25), .viewer = C(memo2),
     .cut = C(FlatSpeedButton9), .copy = C(FlatSpeedButton10), .paste = C(FlatSpeedButton11),
     .font = C(FlatSpeedButton12), .colour = C(FlatSpeedButton13), .size = C(SpinEdit2),
     .single = CLICK(n33, N33Click), .oneAndHalf = CLICK(n38, N38Click), .twice = CLICK(n39, N39Click),
     .waterLines = C(n44), .fontKey = 1, .captionKey = 1},
    {.sheet = &TForm1::suiTabSheet6, .panel = C(suiPanel15), .toolbar = C(Panel43), .viewer = C(memo3),
     .cut = C(FlatSpeedButton7), .copy = C(FlatSpeedButton14), .paste = C(FlatSpeedButton15),
     .font = C(FlatSpeedButton16), .colour = C(FlatSpeedButton17), .size = C(SpinEdit1),
     .single = CLICK(ra1, N33Click), .oneAndHalf = CLICK(ra2, N38Click), .twice = CLICK(ra3, N39Click),
     .waterLines = C(ra4), .fontKey = 2},
    {.sheet = &TForm1::suiTabSheet7, .panel = C(suiPanel17), .toolbar = C(Panel29), .viewer = C(memo4),
     .cut = C(FlatSpeedButton18), .copy = C(FlatSpeedButton19), .paste = C(FlatSpeedButton20),
     .font = C(FlatSpeedButton21), .colour = C(FlatSpeedButton22), .size = C(SpinEdit3),
     .single = CLICK(rr1, N33Click), .oneAndHalf = CLICK(rr2, N38Click), .twice = CLICK(rr3, N39Click),
     .waterLines = C(rr4), .fontKey = 3,
     .previous = CLICK(FlatSpeedButton61, FlatSpeedButton61Click),
     .next = CLICK(FlatSpeedButton60, FlatSpeedButton60Click)},
    {.sheet = &TForm1::suiTabSheet8, .panel = C(suiPanel34), .toolbar = C(Panel31), .viewer = C(memo8),
     .cut = C(FlatSpeedButton23), .copy = C(FlatSpeedButton24), .paste = C(FlatSpeedButton25),
     .font = C(FlatSpeedButton31), .colour = C(FlatSpeedButton32), .size = C(SpinEdit7),
     .single = CLICK(rrr1, N33Click), .oneAndHalf = CLICK(rrr2, N38Click), .twice = CLICK(rrr3, N39Click),
     .waterLines = C(rrr4), .fontKey = 4, .captionKey = 2},
    {.sheet = &TForm1::suiTabSheet9, .panel = C(suiPanel24), .toolbar = C(Panel33), .viewer = C(memo6),
     .cut = C(FlatSpeedButton33), .copy = C(FlatSpeedButton34), .paste = C(FlatSpeedButton35),
     .font = C(FlatSpeedButton36), .colour = C(FlatSpeedButton37), .size = C(SpinEdit5),
     .single = CLICK(rw1, N33Click), .oneAndHalf = CLICK(rw2, N38Click), .twice = CLICK(rw3, N39Click),
     .waterLines = C(rw4), .fontKey = 5,
     .previous = CLICK(FlatSpeedButton63, FlatSpeedButton63Click),
     .next = CLICK(FlatSpeedButton62, FlatSpeedButton62Click)},
    {.sheet = &TForm1::suiTabSheet10, .panel = C(suiPanel43), .toolbar = C(Panel35), .viewer = C(memo10),
     .cut = C(FlatSpeedButton38), .copy = C(FlatSpeedButton39), .paste = C(FlatSpeedButton40),
     .font = C(FlatSpeedButton41), .colour = C(FlatSpeedButton42), .size = C(SpinEdit9),
     .single = CLICK(rww1, N33Click), .oneAndHalf = CLICK(rww2, N38Click), .twice = CLICK(rww3, N39Click),
     .waterLines = C(rww4), .fontKey = 9, .waterLinesFollowOthers = false},
    {.sheet = &TForm1::suiTabSheet11, .panel = C(suiPanel20), .toolbar = C(Panel37), .viewer = C(memo5),
     .cut = C(FlatSpeedButton43), .copy = C(FlatSpeedButton44), .paste = C(FlatSpeedButton45),
     .font = C(FlatSpeedButton46), .colour = C(FlatSpeedButton47), .size = C(SpinEdit4),
     .single = CLICK(rd1, N33Click), .oneAndHalf = CLICK(rd2, N38Click), .twice = CLICK(rd3, N39Click),
     .waterLines = C(rd4), .fontKey = 7,
     .previous = CLICK(FlatSpeedButton67, FlatSpeedButton67Click),
     .next = CLICK(FlatSpeedButton66, FlatSpeedButton66Click)},
    {.sheet = &TForm1::suiTabSheet4, .panel = C(suiPanel39), .toolbar = C(Panel39), .viewer = C(memo9),
     .cut = C(FlatSpeedButton48), .copy = C(FlatSpeedButton49), .paste = C(FlatSpeedButton50),
     .font = C(FlatSpeedButton51), .colour = C(FlatSpeedButton52), .size = C(SpinEdit8),
     .single = CLICK(rdd1, N33Click), .oneAndHalf = CLICK(rdd2, N38Click), .twice = CLICK(rdd3, N39Click),
     .waterLines = C(rdd4), .fontKey = 8},
    {.sheet = &TForm1::suiTabSheet5, .panel = C(suiPanel31), .toolbar = C(Panel41), .viewer = C(memo7),
     .cut = C(FlatSpeedButton53), .copy = C(FlatSpeedButton54), .paste = C(FlatSpeedButton55),
     .font = C(FlatSpeedButton56), .colour = C(FlatSpeedButton57), .size = C(SpinEdit6),
     .single = CLICK(rddd1, N33Click), .oneAndHalf = CLICK(rddd2, N38Click), .twice = CLICK(rddd3, N39Click),
     .waterLines = C(rddd4), .fontKey = 6, .captionKey = 3,
     .previous = CLICK(FlatSpeedButton69, FlatSpeedButton69Click),
     .next = CLICK(FlatSpeedButton68, FlatSpeedButton68Click)},
}};

#undef C
#undef CLICK

// Creates the component `c` under `parent` and sets the window's member to it.
template <class T, class... Args>
T* make(TForm1& form, const Named<T>& c, ui::Control* parent, Args&&... args)
{
    return form.*c.member = new T(parent, QString::fromLatin1(c.name), std::forward<Args>(args)...);
}

} // namespace

ViewerPage::ViewerPage(TForm1& form, const Row& row) : row_(row)
{
    TForm1* f = &form;
    panel = form.*row.panel.member = layout::titled(form.*row.sheet, QString::fromLatin1(row.panel.name), QString());
    auto* column = layout::column(panel);
    toolbar = form.*row.toolbar.member = layout::plain(panel, QString::fromLatin1(row.toolbar.name));
    auto* r = layout::row(toolbar, 2, 2);
    auto tool = [&](const Named<ui::Button>& c, const QString& caption, const QString& hint = QString()) {
        ui::Button* b = form.*c.member = layout::tool(toolbar, QString::fromLatin1(c.name), caption, hint);
        r->addWidget(b->widget());
        return b;
    };
    if (row.previous.member) {
        previous = tool(row.previous, QStringLiteral("◀"), QStringLiteral("上一篇"));
        previous->onClick = [f, handler = row.previous.click] { (f->*handler)(); };
        next = tool(row.next, QStringLiteral("▶"), QStringLiteral("下一篇"));
        next->onClick = [f, handler = row.next.click] { (f->*handler)(); };
    }
    cut = tool(row.cut, QStringLiteral("剪切"));
    cut->onClick = [this] { cutClicked(); };
    copy = tool(row.copy, QStringLiteral("复制"));
    copy->onClick = [this] { copyClicked(); };
    paste = tool(row.paste, QStringLiteral("粘贴"));
    paste->onClick = [this] { pasteClicked(); };
    font = tool(row.font, QStringLiteral("字体"));
    font->onClick = [this] { fontClicked(); };
    colour = tool(row.colour, QStringLiteral("字体颜色"));
    colour->onClick = [this] { colourClicked(); };

    size = make(form, row.size, toolbar, 9, 24, 11);
    size->onChange = [this] { sizeChanged(); };
    QFont sizeFont(QStringLiteral("宋体"));
    sizeFont.setPixelSize(14);
    size->widget()->setFont(sizeFont);
    size->setHint(QStringLiteral("字号"));
    r->addWidget(size->widget());
    single = make(form, row.single, toolbar, QStringLiteral("单倍行距"));
    single->onClick = [f, handler = row.single.click] { (f->*handler)(); };
    oneAndHalf = make(form, row.oneAndHalf, toolbar, QStringLiteral("1.5倍行距"));
    oneAndHalf->onClick = [f, handler = row.oneAndHalf.click] { (f->*handler)(); };
    twice = make(form, row.twice, toolbar, QStringLiteral("双倍行距"));
    twice->onClick = [f, handler = row.twice.click] { (f->*handler)(); };
    waterLines = make(form, row.waterLines, toolbar, QStringLiteral("显示水线"));
    waterLines->onClick = [f, this] { waterLinesClicked(f->viewerPages()); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{single, oneAndHalf, twice, waterLines})
        r->addWidget(c->widget());
    r->addStretch(1);
    column->addWidget(toolbar->widget());

    viewer = make(form, row.viewer, panel);
    viewer->editor()->setFrameShape(QFrame::NoFrame);
    column->addWidget(viewer->widget(), 1);
}

int ViewerPage::fontKey() const { return row_.fontKey; }
int ViewerPage::captionKey() const { return row_.captionKey; }

void ViewerPage::sizeChanged() { viewer->setFontSize(size->value()); }

void ViewerPage::fontClicked()
{
    // The dialog opens with the last font chosen in it on any toolbar; at first its own.
    ui::FontChoice choice;
    choice.font = QFont(QStringLiteral("宋体"));
    choice.font.setPixelSize(14);
    choice.color = Qt::black;
    if (!ui::services().dialogs().chooseFont(choice)) return;
    QFont chosen = choice.font;
    if (chosen.pointSize() <= 0) chosen.setPointSize(qMax(1, qRound(chosen.pixelSize() * 72.0 / 96.0)));
    viewer->setFont(chosen);
    viewer->setFontColor(choice.color);
    // A size outside the box's range is brought into it, and the viewer shows what the box
    // shows, whether or not the box changed.
    size->setValue(chosen.pointSize());
    viewer->setFontSize(size->value());
}

void ViewerPage::colourClicked()
{
    QColor colour = Qt::black;
    if (ui::services().dialogs().chooseColor(colour)) viewer->setFontColor(colour);
}

void ViewerPage::cutClicked() const { viewer->cut(); }
void ViewerPage::copyClicked() const { viewer->copy(); }
void ViewerPage::pasteClicked() const { viewer->paste(); }

void ViewerPage::spacingChosen(const QList<ViewerPage*>& pages, int which)
{
    for (ViewerPage* p : pages) {
        ui::RadioButton* radios[3] = {p->single, p->oneAndHalf, p->twice};
        radios[which]->setChecked(true);
    }
    const ui::LineSpacing spacing[3] = {ui::LineSpacing::Single, ui::LineSpacing::OneAndHalf, ui::LineSpacing::Double};
    for (ViewerPage* p : pages) p->viewer->setLineSpacing(spacing[which]);
}

void ViewerPage::waterLinesClicked(const QList<ViewerPage*>& pages)
{
    const bool on = waterLines->checked();
    for (ViewerPage* p : pages) p->waterLines->setChecked(on);
    for (ViewerPage* p : pages)
        if (p == this || p->row_.waterLinesFollowOthers) p->viewer->setWaterLines(on);
}

void ViewerPage::followToolbar(const ViewerPage& master)
{
    single->setChecked(master.single->checked());
    oneAndHalf->setChecked(master.oneAndHalf->checked());
    twice->setChecked(master.twice->checked());
    waterLines->setChecked(master.waterLines->checked());
}

ViewerPage* TForm1::buildViewerPage(ui::TabSheet* sheet)
{
    if (viewerPages_.isEmpty()) viewerPages_.resize(int(kPages.size()), nullptr);
    for (int i = 0; i < int(kPages.size()); ++i)
        if (this->*kPages[i].sheet == sheet) return viewerPages_[i] = new ViewerPage(*this, kPages[i]);
    return nullptr;
}

void TForm1::settleViewerPages()
{
    for (ViewerPage* page : viewerPages_)
        page->size->setValue(page->settingsSize > 0 ? page->viewer->fontSize() : page->settingsSize);
    for (ViewerPage* page : viewerPages_.mid(1)) page->followToolbar(*viewerPages_.first());
}

void TForm1::deleteViewerPages()
{
    qDeleteAll(viewerPages_);
    viewerPages_.clear();
}

QList<TForm1::ViewerPageState> TForm1::viewerPageStates() const
{
    QList<ViewerPageState> out;
    for (ViewerPage* page : viewerPages_)
        out << ViewerPageState{page->viewer, page->panel, &page->settingsSize, page->fontKey(), page->captionKey()};
    return out;
}

QList<ui::Viewer*> TForm1::viewers() const
{
    QList<ui::Viewer*> out;
    for (const ViewerPage* page : viewerPages_) out << page->viewer;
    return out;
}

QList<TForm1::TwinSet> TForm1::twinSets() const
{
    QList<TwinSet> out;
    for (const ViewerPage* page : viewerPages_.mid(1))
        out << TwinSet{page->single, page->oneAndHalf, page->twice, page->waterLines};
    return out;
}
