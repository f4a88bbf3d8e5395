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

// A component of the window: the member the page sets and the name it goes by.
template <class T>
struct Named {
    T* TForm1::*member = nullptr;
    const char* name = nullptr;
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
    void (TForm1::*sizeChange)();
    void (TForm1::*waterLinesClick)();
    void (TForm1::*fontClick)();
    void (TForm1::*colourClick)();
    int fontKey;                 // fontN, sizeN, colorN
    int captionKey;              // textN; 0: the caption is not kept
    bool waterLinesFollowOthers; // the novel page's viewer follows only its own box
    Named<ui::Button> previous = {}, next = {};
    void (TForm1::*previousClick)() = nullptr;
    void (TForm1::*nextClick)() = nullptr;
};

namespace {

#define C(component) Named<std::remove_pointer_t<decltype(TForm1::component)>>{&TForm1::component, #component}

// The nine pages in the order of their sections.
constexpr std::array<ViewerPage::Row, 9> kPages = {{
    {&TForm1::suiTabSheet3, C(suiPanel12), C(Panel25), C(memo2),
     C(FlatSpeedButton9), C(FlatSpeedButton10), C(FlatSpeedButton11), C(FlatSpeedButton12), C(FlatSpeedButton13),
     C(SpinEdit2), C(n33), C(n38), C(n39), C(n44), &TForm1::SpinEdit2Change, &TForm1::N44Click, &TForm1::FlatSpeedButton12Click, &TForm1::FlatSpeedButton13Click, 1, 1, true},
    {&TForm1::suiTabSheet6, C(suiPanel15), C(Panel43), C(memo3),
     C(FlatSpeedButton7), C(FlatSpeedButton14), C(FlatSpeedButton15), C(FlatSpeedButton16), C(FlatSpeedButton17),
     C(SpinEdit1), C(ra1), C(ra2), C(ra3), C(ra4), &TForm1::SpinEdit1Change, &TForm1::ra4Click, &TForm1::FlatSpeedButton16Click, &TForm1::FlatSpeedButton17Click, 2, 0, true},
    {&TForm1::suiTabSheet7, C(suiPanel17), C(Panel29), C(memo4),
     C(FlatSpeedButton18), C(FlatSpeedButton19), C(FlatSpeedButton20), C(FlatSpeedButton21), C(FlatSpeedButton22),
     C(SpinEdit3), C(rr1), C(rr2), C(rr3), C(rr4), &TForm1::SpinEdit3Change, &TForm1::rr4Click, &TForm1::FlatSpeedButton21Click, &TForm1::FlatSpeedButton22Click, 3, 0, true,
     C(FlatSpeedButton61), C(FlatSpeedButton60),
     &TForm1::FlatSpeedButton61Click, &TForm1::FlatSpeedButton60Click},
    {&TForm1::suiTabSheet8, C(suiPanel34), C(Panel31), C(memo8),
     C(FlatSpeedButton23), C(FlatSpeedButton24), C(FlatSpeedButton25), C(FlatSpeedButton31), C(FlatSpeedButton32),
     C(SpinEdit7), C(rrr1), C(rrr2), C(rrr3), C(rrr4), &TForm1::SpinEdit7Change, &TForm1::rrr4Click, &TForm1::FlatSpeedButton31Click, &TForm1::FlatSpeedButton32Click, 4, 2, true},
    {&TForm1::suiTabSheet9, C(suiPanel24), C(Panel33), C(memo6),
     C(FlatSpeedButton33), C(FlatSpeedButton34), C(FlatSpeedButton35), C(FlatSpeedButton36), C(FlatSpeedButton37),
     C(SpinEdit5), C(rw1), C(rw2), C(rw3), C(rw4), &TForm1::SpinEdit5Change, &TForm1::rw4Click, &TForm1::FlatSpeedButton36Click, &TForm1::FlatSpeedButton37Click, 5, 0, true,
     C(FlatSpeedButton63), C(FlatSpeedButton62),
     &TForm1::FlatSpeedButton63Click, &TForm1::FlatSpeedButton62Click},
    {&TForm1::suiTabSheet10, C(suiPanel43), C(Panel35), C(memo10),
     C(FlatSpeedButton38), C(FlatSpeedButton39), C(FlatSpeedButton40), C(FlatSpeedButton41), C(FlatSpeedButton42),
     C(SpinEdit9), C(rww1), C(rww2), C(rww3), C(rww4), &TForm1::SpinEdit9Change, &TForm1::rww4Click, &TForm1::FlatSpeedButton41Click, &TForm1::FlatSpeedButton42Click, 9, 0, false},
    {&TForm1::suiTabSheet11, C(suiPanel20), C(Panel37), C(memo5),
     C(FlatSpeedButton43), C(FlatSpeedButton44), C(FlatSpeedButton45), C(FlatSpeedButton46), C(FlatSpeedButton47),
     C(SpinEdit4), C(rd1), C(rd2), C(rd3), C(rd4), &TForm1::SpinEdit4Change, &TForm1::rd4Click, &TForm1::FlatSpeedButton46Click, &TForm1::FlatSpeedButton47Click, 7, 0, true,
     C(FlatSpeedButton67), C(FlatSpeedButton66),
     &TForm1::FlatSpeedButton67Click, &TForm1::FlatSpeedButton66Click},
    {&TForm1::suiTabSheet4, C(suiPanel39), C(Panel39), C(memo9),
     C(FlatSpeedButton48), C(FlatSpeedButton49), C(FlatSpeedButton50), C(FlatSpeedButton51), C(FlatSpeedButton52),
     C(SpinEdit8), C(rdd1), C(rdd2), C(rdd3), C(rdd4), &TForm1::SpinEdit8Change, &TForm1::rdd4Click, &TForm1::FlatSpeedButton51Click, &TForm1::FlatSpeedButton52Click, 8, 0, true},
    {&TForm1::suiTabSheet5, C(suiPanel31), C(Panel41), C(memo7),
     C(FlatSpeedButton53), C(FlatSpeedButton54), C(FlatSpeedButton55), C(FlatSpeedButton56), C(FlatSpeedButton57),
     C(SpinEdit6), C(rddd1), C(rddd2), C(rddd3), C(rddd4), &TForm1::SpinEdit6Change, &TForm1::rddd4Click, &TForm1::FlatSpeedButton56Click, &TForm1::FlatSpeedButton57Click, 6, 3, true,
     C(FlatSpeedButton69), C(FlatSpeedButton68),
     &TForm1::FlatSpeedButton69Click, &TForm1::FlatSpeedButton68Click},
}};

#undef C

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
        previous->onClick = [f, handler = row.previousClick] { (f->*handler)(); };
        next = tool(row.next, QStringLiteral("▶"), QStringLiteral("下一篇"));
        next->onClick = [f, handler = row.nextClick] { (f->*handler)(); };
    }
    cut = tool(row.cut, QStringLiteral("剪切"));
    cut->onClick = [f, this] { f->FlatSpeedButton9Click(toolbar); };
    copy = tool(row.copy, QStringLiteral("复制"));
    copy->onClick = [f, this] { f->FlatSpeedButton10Click(toolbar); };
    paste = tool(row.paste, QStringLiteral("粘贴"));
    paste->onClick = [f, this] { f->FlatSpeedButton11Click(toolbar); };
    font = tool(row.font, QStringLiteral("字体"));
    font->onClick = [f, handler = row.fontClick] { (f->*handler)(); };
    colour = tool(row.colour, QStringLiteral("字体颜色"));
    colour->onClick = [f, handler = row.colourClick] { (f->*handler)(); };

    size = make(form, row.size, toolbar, 9, 24, 11);
    size->onChange = [f, handler = row.sizeChange] { (f->*handler)(); };
    QFont sizeFont(QStringLiteral("宋体"));
    sizeFont.setPixelSize(14);
    size->widget()->setFont(sizeFont);
    size->setHint(QStringLiteral("字号"));
    r->addWidget(size->widget());
    single = make(form, row.single, toolbar, QStringLiteral("单倍行距"));
    single->onClick = [f] { f->N33Click(); };
    oneAndHalf = make(form, row.oneAndHalf, toolbar, QStringLiteral("1.5倍行距"));
    oneAndHalf->onClick = [f] { f->N38Click(); };
    twice = make(form, row.twice, toolbar, QStringLiteral("双倍行距"));
    twice->onClick = [f] { f->N39Click(); };
    waterLines = make(form, row.waterLines, toolbar, QStringLiteral("显示水线"));
    waterLines->onClick = [f, handler = row.waterLinesClick] { (f->*handler)(); };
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

bool ViewerPage::owns(const ui::Control* c) const
{
    for (const ui::Control* mine : std::initializer_list<const ui::Control*>{
             panel, toolbar, viewer, cut, copy, paste, font, colour, size, single, oneAndHalf, twice, waterLines,
             previous, next})
        if (mine && mine == c) return true;
    return false;
}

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

ViewerPage& TForm1::pageOf(const ui::Control* component) const
{
    for (ViewerPage* page : viewerPages_)
        if (page && page->owns(component)) return *page;
    Q_UNREACHABLE();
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
