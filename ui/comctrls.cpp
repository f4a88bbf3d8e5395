#include "ui/comctrls.h"
#include "ui/own_look.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionTab>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <optional>

namespace ui {
namespace {

// A tree that tells the user's own selections from focus, expansion and code changes.
class UserTreeWidget : public QTreeWidget {
public:
    // Without a header from the start: a header measures its captions (in bold) whenever
    // the tree's font changes, as it does when the tree is put into the window.
    UserTreeWidget() { setHeaderHidden(true); }
    std::function<void()> userChanged;

protected:
    void mousePressEvent(QMouseEvent* e) override { around([&] { QTreeWidget::mousePressEvent(e); }); }
    void keyPressEvent(QKeyEvent* e) override { around([&] { QTreeWidget::keyPressEvent(e); }); }

private:
    template <class F>
    void around(F&& f)
    {
        QTreeWidgetItem* before = currentItem();
        f();
        if (currentItem() != before && currentItem() && userChanged) userChanged();
    }
};

// A tab bar that draws its tabs in a window's own look, once it is given one; without one it
// is a plain tab bar. Painted here rather than by a style sheet: a sheet would send the bar
// through the style-sheet style, which costs time and memory in a window that starts often.
class LookTabBar : public QTabBar {
public:
    void setLook(const TabLook& look)
    {
        look_ = look;
        setAttribute(Qt::WA_Hover); // the tab under the mouse has its own fill
        QEvent remeasure(QEvent::StyleChange); // tabs already there take their new sizes
        changeEvent(&remeasure);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        if (!look_) return QTabBar::tabSizeHint(index);
        // Measured from the caption alone: a full style option would elide and shape it first.
        const QString caption = tabText(index);
        int captionWidth = fontMetrics().size(Qt::TextShowMnemonic, caption).width();
        if (index == currentIndex()) // the shown tab is as wide as its bold caption needs
            captionWidth = std::max(captionWidth, QFontMetrics(shownFont()).size(Qt::TextShowMnemonic, caption).width());
        const int indent = index == firstShownTab() ? look_->firstIndent : 0;
        return QSize(indent + 2 * (1 + look_->sidePadding) + captionWidth, look_->topGap + 1 + look_->height);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!look_) return QTabBar::paintEvent(event);
        QPainter p(this);
        p.fillRect(rect(), look_->strip);
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex()) paintTab(p, i);
        if (currentIndex() >= 0) paintTab(p, currentIndex()); // the shown tab last, over its neighbours
    }

private:
    int firstShownTab() const
    {
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i)) return i;
        return -1;
    }
    static bool isFirst(const QStyleOptionTab& tab)
    {
        return tab.position == QStyleOptionTab::Beginning || tab.position == QStyleOptionTab::OnlyOneTab;
    }
    QFont shownFont() const
    {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }

    void paintTab(QPainter& p, int index)
    {
        if (!isTabVisible(index)) return;
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        const bool shown = tab.state & QStyle::State_Selected;
        const QRect box = tab.rect.adjusted(isFirst(tab) ? look_->firstIndent : 0, look_->topGap, 0, 0);
        QBrush fill;
        if (shown) {
            fill = look_->shownFill;
        } else if (tab.state & QStyle::State_MouseOver) {
            fill = look_->hoverFill;
        } else {
            QLinearGradient shade(0, 0, 0, 1);
            shade.setCoordinateMode(QGradient::ObjectBoundingMode);
            shade.setColorAt(0, look_->shadeTop);
            shade.setColorAt(1, look_->shadeFoot);
            fill = shade;
        }
        paintBox(p, box, {.fill = fill, .line = look_->line, .radius = look_->radius, .openFoot = true});

        p.save();
        p.setFont(shown ? shownFont() : font());
        QPalette colours = tab.palette;
        colours.setColor(QPalette::WindowText, shown ? look_->shownText : look_->text);
        const QRect captionPlace = box.adjusted(1 + look_->sidePadding, 1, -1 - look_->sidePadding, 0);
        style()->drawItemText(&p, captionPlace, Qt::AlignCenter | Qt::TextShowMnemonic, colours,
                              tab.state & QStyle::State_Enabled, tab.text, QPalette::WindowText);
        p.restore();
    }

    std::optional<TabLook> look_;
};

} // namespace

// ---- TabControl
TabControl::TabControl(Control* parent, const QString& name, const QStringList& tabs)
    : Control(parent, name, new QTabBar)
{
    bar()->setExpanding(false);
    bar()->setDrawBase(true);
    setTabs(tabs);
    if (!tabs.isEmpty()) {
        index_ = 0;
        showIndex();
    }
    connect(bar(), &QTabBar::currentChanged, this, [this](int i) { setTabIndex(i); });
}

QTabBar* TabControl::bar() const { return static_cast<QTabBar*>(widget()); }

QStringList TabControl::tabs() const
{
    QStringList out;
    for (int i = 0; i < bar()->count(); ++i) out << bar()->tabText(i);
    return out;
}

void TabControl::setTabs(const QStringList& tabs)
{
    QSignalBlocker quiet(bar());
    while (bar()->count()) bar()->removeTab(0);
    for (const QString& t : tabs) bar()->addTab(t);
    if (index_ >= int(tabs.size())) index_ = tabs.isEmpty() ? -1 : int(tabs.size()) - 1;
    showIndex();
}

void TabControl::showIndex()
{
    QSignalBlocker quiet(bar());
    if (index_ >= 0) bar()->setCurrentIndex(index_);
}

void TabControl::setTabIndex(int index)
{
    // Only another of its tabs is a change; no tab (-1) or one past the ends is none.
    if (index < 0 || index >= bar()->count() || index == index_) {
        showIndex();
        return;
    }
    index_ = index;
    showIndex();
    dispatch(onChange);
}

// ---- TabSheet / PageControl
TabSheet::TabSheet(PageControl* owner, const QString& name, const QString& caption)
    : Control(owner, name, new QWidget), owner_(owner), caption_(caption)
{
    owner->addPage(this);
}

void TabSheet::setTabVisible(bool v)
{
    if (tabVisible_ == v) return;
    tabVisible_ = v;
    owner_->rebuildTabs();
}

PageControl::PageControl(Control* parent, const QString& name) : Control(parent, name, new QWidget)
{
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new LookTabBar;
    bar_->setExpanding(false);
    bar_->setDocumentMode(true);
    stack_ = new QStackedWidget;
    layout->addWidget(bar_);
    layout->addWidget(stack_, 1);
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab < 0) return;
        auto* page = bar_->tabData(tab).value<TabSheet*>();
        if (page == active_) return;
        setActivePage(page);
        dispatch(onChange);
    });
}

QWidget* PageControl::container() const { return stack_; }

void PageControl::setTabLook(const TabLook& look) { static_cast<LookTabBar*>(bar_)->setLook(look); }

// Every page has its tab in the bar, at the page's own index; a hidden tab is only not shown.
// A page whose tab is hidden is the bar's current one while it is shown, so that no shown tab
// stands out as current and a click on any shown tab goes to that tab's page.
void PageControl::addPage(TabSheet* page)
{
    pages_ << page;
    stack_->addWidget(page->widget());
    {
        QSignalBlocker quiet(bar_);
        bar_->setTabData(bar_->addTab(page->caption()), QVariant::fromValue(page));
    }
    if (!active_) active_ = page;
    rebuildTabs();
}

void PageControl::rebuildTabs()
{
    QSignalBlocker quiet(bar_);
    for (int i = 0; i < pages_.size(); ++i) {
        const bool shown = pages_[i]->tabVisible();
        bar_->setTabVisible(i, shown);
        // the bar draws its current tab even when it is hidden: a hidden one has no caption to draw
        bar_->setTabText(i, shown ? pages_[i]->caption() : QString());
    }
    setActivePage(active_);
}

void PageControl::setActivePage(TabSheet* page)
{
    if (!page) return;
    active_ = page;
    stack_->setCurrentWidget(page->widget());
    QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(int(pages_.indexOf(page)));
}

// ---- TreeView
TreeView::TreeView(Control* parent, const QString& name) : Control(parent, name, new UserTreeWidget)
{
    auto* t = static_cast<UserTreeWidget*>(widget());
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->userChanged = [this] { dispatch(onChange); };
}

QTreeWidget* TreeView::tree() const { return static_cast<QTreeWidget*>(widget()); }

QTreeWidgetItem* TreeView::addNode(QTreeWidgetItem* parentNode, const QString& text)
{
    QSignalBlocker quiet(tree());
    auto* item = parentNode ? new QTreeWidgetItem(parentNode, {text}) : new QTreeWidgetItem(tree(), {text});
    return item;
}

void TreeView::clear()
{
    QSignalBlocker quiet(tree());
    tree()->clear();
}

QTreeWidgetItem* TreeView::selected() const
{
    const auto items = tree()->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

QString TreeView::selectedText() const { return selected() ? selected()->text(0) : QString(); }

void TreeView::setSelected(QTreeWidgetItem* node)
{
    QSignalBlocker quiet(tree());
    tree()->setCurrentItem(node);
    if (!node) tree()->clearSelection();
}

// ---- StatusBar
StatusBar::StatusBar(Control* parent, const QString& name, const QList<int>& panelWidths)
    : Control(parent, name, new QStatusBar)
{
    auto* bar = static_cast<QStatusBar*>(widget());
    bar->setSizeGripEnabled(false);
    for (int w : panelWidths) {
        auto* l = new QLabel;
        l->setFixedWidth(w);
        l->setFrameShape(QFrame::StyledPanel);
        bar->addWidget(l);
        panels_ << l;
    }
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (panel >= 0 && panel < panels_.size()) panels_[panel]->setText(text);
}

QString StatusBar::panelText(int panel) const
{
    return panel >= 0 && panel < panels_.size() ? panels_[panel]->text() : QString();
}

// ---- Timer
Timer::Timer(QObject* owner, const QString& name, int intervalMs, bool enabled) : QObject(owner)
{
    setObjectName(name);
    timer_ = new QTimer(this);
    // Never before its time: a coarse timer may fire up to 5 % early, which a splash or a
    // delayed page would show as cut short.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { fire(); });
    if (enabled) timer_->start();
}

bool Timer::enabled() const { return timer_->isActive(); }
void Timer::setEnabled(bool enabled) { enabled ? timer_->start() : timer_->stop(); }
int Timer::interval() const { return timer_->interval(); }
void Timer::fire() { dispatch(onTimer); }

// ---- SideChannel
SideChannel::SideChannel(Control* parent, const QString& name, const QString& caption, Side side, int openWidth)
    : Control(parent, name, new QWidget), side_(side), openWidth_(openWidth)
{
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    handle_ = new QWidget;
    handle_->setFixedWidth(handleWidth);
    handle_->setAutoFillBackground(true);
    QPalette p = handle_->palette();
    p.setColor(QPalette::Window, QColor(0xE4, 0xE0, 0xD4));
    handle_->setPalette(p);
    auto* handleLayout = new QVBoxLayout(handle_);
    handleLayout->setContentsMargins(1, 2, 1, 2);
    pin_ = new QToolButton;
    pin_->setCheckable(true);
    pin_->setChecked(true);
    pin_->setAutoRaise(true);
    pin_->setText(QStringLiteral("◆"));
    pin_->setToolTip(QStringLiteral("固定"));
    pin_->setFocusPolicy(Qt::NoFocus); // the panel's chrome, like a title bar's buttons
    handleLayout->addWidget(pin_);
    QString vertical;
    for (QChar c : caption) vertical += QString(c) + '\n';
    auto* title = new QLabel(vertical.trimmed());
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    handleLayout->addWidget(title);
    handleLayout->addStretch();
    content_ = new QWidget;
    if (side == Side::Left) {
        layout->addWidget(content_, 1);
        layout->addWidget(handle_);
    } else {
        layout->addWidget(handle_);
        layout->addWidget(content_, 1);
    }
    handle_->installEventFilter(this);
    widget()->installEventFilter(this);
    // Unpinned by the user's click, the panel stays open under the mouse until it leaves.
    connect(pin_, &QToolButton::clicked, this, [this](bool on) { setPinState(on); });
    applyWidth(handleWidth + openWidth_);
}

void SideChannel::applyWidth(int width) { widget()->setFixedWidth(width); }

void SideChannel::setPinned(bool pinned)
{
    setPinState(pinned);
    setOpen(pinned);
}

void SideChannel::setPinState(bool pinned)
{
    pinned_ = pinned;
    {
        QSignalBlocker quiet(pin_);
        pin_->setChecked(pinned);
    }
    if (pinned) setOpen(true);
}

void SideChannel::setOpen(bool open)
{
    if (!open && pinned_) return;
    if (open == open_) return;
    open_ = open;
    content_->setVisible(open);
    const int target = handleWidth + (open ? openWidth_ : 0);
    if (animation_) animation_->stop();
    if (!animated_ || !widget()->isVisible()) {
        applyWidth(target);
        return;
    }
    if (!animation_) {
        animation_ = new QVariantAnimation(this);
        animation_->setDuration(180);
        connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { applyWidth(v.toInt()); });
    }
    animation_->setStartValue(widget()->width());
    animation_->setEndValue(target);
    animation_->start();
}

bool SideChannel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == handle_) {
        if (event->type() == QEvent::Enter && !openOnClick_) setOpen(true);
        if (event->type() == QEvent::MouseButtonPress && openOnClick_) setOpen(!open_);
    } else if (watched == widget() && event->type() == QEvent::Leave && !pinned_) {
        setOpen(false);
    }
    return Control::eventFilter(watched, event);
}

} // namespace ui
