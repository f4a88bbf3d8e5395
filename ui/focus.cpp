#include "ui/focus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QVariant>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace ui {
namespace {

using Widgets = QList<QWidget*>;

// Two controls that overlap by less than this stand apart (frames touch, margins overlap).
constexpr int kOverlap = 3;

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && !w->focusProxy();
}

// The groups `items` fall into where a line across the window (or down it) crosses none of
// them, in order from the top (or the left).
QList<Widgets> split(Widgets items, bool across)
{
    const auto low = [across](const QWidget* w) { return across ? w->y() : w->x(); };
    const auto high = [across](const QWidget* w) { return across ? w->y() + w->height() : w->x() + w->width(); };
    std::stable_sort(items.begin(), items.end(), [&](const QWidget* a, const QWidget* b) { return low(a) < low(b); });
    QList<Widgets> groups;
    int end = INT_MIN;
    for (QWidget* w : items) {
        if (groups.isEmpty() || low(w) > end - kOverlap) {
            groups.append(Widgets());
            end = high(w);
        } else {
            end = std::max(end, high(w));
        }
        groups.last().append(w);
    }
    return groups;
}

// Rows first, then the columns of a row, each read whole before the next.
void readingOrder(const Widgets& items, Widgets& out)
{
    if (items.size() <= 1) {
        out += items;
        return;
    }
    for (const bool across : {true, false}) {
        const QList<Widgets> groups = split(items, across);
        if (groups.size() > 1) {
            for (const Widgets& g : groups) readingOrder(g, out);
            return;
        }
    }
    Widgets tangled = items; // no line divides them: top to bottom, then left to right
    std::stable_sort(tangled.begin(), tangled.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    out += tangled;
}

// Whether a sibling in front of `w` (later among the parent's children) hides it whole, as
// the front list of a stack hides the lists behind it. The focus mark lets everything show.
bool hiddenBehindSibling(const QWidget* w, const Widgets& siblings)
{
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        const QWidget* front = siblings[i];
        if (!front->testAttribute(Qt::WA_TransparentForMouseEvents) && front->geometry().contains(w->geometry()))
            return true;
    }
    return false;
}

void collect(QWidget* parent, QWidget* window, Widgets& out)
{
    if (qobject_cast<QTabBar*>(parent)) return; // a tab bar's scroll buttons are the bar's own
    Widgets siblings;
    for (QObject* o : parent->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() && w->isVisibleTo(window) && !w->size().isEmpty()) siblings.append(w);
    }
    Widgets shown;
    for (QWidget* w : siblings)
        if (!hiddenBehindSibling(w, siblings)) shown.append(w);
    Widgets ordered;
    readingOrder(shown, ordered);
    for (QWidget* w : ordered) {
        if (takesTab(w)) out.append(w);
        collect(w, window, out);
    }
}

// The mark is a frame in the highlight colour over the focused control's edge, in a child of
// the control's window that lies above every other and lets the mouse through.
class Mark : public QWidget {
public:
    explicit Mark(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    // Beside a web page the window's controls get native windows, and the mark may get one too:
    // a native window takes the clicks over it whatever Qt's attribute says, so the window
    // system is told that the mark takes no input and clicks reach the control under it.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WinIdChange && windowHandle())
            windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Follows the focus across the program's windows and keeps the mark on the focused control
// while it moves, is resized, shown or hidden.
class FocusWatch : public QObject {
public:
    FocusWatch() : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType()) place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow(QWidget* w)
    {
        for (const QPointer<QWidget>& p : std::as_const(watched_))
            if (p) p->removeEventFilter(this);
        watched_.clear();
        if (mark_) mark_->hide();
        target_ = w;
        QWidget* window = w ? w->window() : nullptr;
        if (!w || w == window || !window->property("ui_form").isValid()) return;
        for (QWidget* p = w; p; p = p->parentWidget()) {
            p->installEventFilter(this);
            watched_.append(p);
            if (p == window) break;
        }
        // Mark has no meta-object of its own: found by its name, never by its type
        mark_ = dynamic_cast<Mark*>(window->findChild<QWidget*>(QStringLiteral("focusMark"), Qt::FindDirectChildrenOnly));
        if (!mark_) mark_ = new Mark(window);
        place();
    }

    // Over the part of the control its parents let show.
    void place()
    {
        if (!mark_) return;
        QWidget* w = target_;
        if (!w || !w->isVisible() || w->window() != mark_->parentWidget()) {
            mark_->hide();
            return;
        }
        QWidget* window = w->window();
        QRect r(w->mapTo(window, QPoint()), w->size());
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            r &= QRect(p->mapTo(window, QPoint()), p->size());
        if (r.width() < 6 || r.height() < 6) {
            mark_->hide();
            return;
        }
        mark_->setGeometry(r);
        mark_->raise();
        mark_->show();
    }

    QPointer<QWidget> target_;
    QPointer<Mark> mark_;
    QList<QPointer<QWidget>> watched_;
};

} // namespace

QList<QWidget*> tabChain(QWidget* window)
{
    Widgets chain;
    if (window) collect(window, window, chain);
    return chain;
}

bool moveFocusInReadingOrder(QWidget* window, bool next, QWidget* from)
{
    const Widgets chain = tabChain(window);
    if (chain.isEmpty()) return false;
    qsizetype at = -1;
    for (QWidget* w = from ? from : QApplication::focusWidget(); w && at < 0; w = w->parentWidget()) {
        at = chain.indexOf(w);
        if (w == window) break;
    }
    const qsizetype n = chain.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    QWidget* target = chain[to];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* p = target->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(target);
    return true;
}

void markFocus()
{
    static QPointer<FocusWatch> watch;
    if (!watch && qApp) watch = new FocusWatch;
}

} // namespace ui
