#include "ui/layout_kit.h"

#include "ui/stdctrls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QStackedLayout>
#include <algorithm>

namespace layout {

ui::Panel* titled(ui::Control* parent, const QString& name, const QString& caption)
{
    auto* panel = new ui::Panel(parent, name, caption);
    panel->showTitleBand();
    auto* l = new QVBoxLayout(panel->widget());
    l->setContentsMargins(1, ui::Panel::titleBandHeight() + 1, 1, 1);
    l->setSpacing(2);
    return panel;
}

ui::Panel* plain(ui::Control* parent, const QString& name)
{
    auto* panel = new ui::Panel(parent, name);
    static_cast<QFrame*>(panel->widget())->setFrameShape(QFrame::NoFrame);
    return panel;
}

QVBoxLayout* column(ui::Control* c, int margin, int spacing)
{
    QWidget* w = c->container();
    if (auto* v = qobject_cast<QVBoxLayout*>(w->layout())) {
        if (margin > 0) {
            const QMargins m = v->contentsMargins();
            v->setContentsMargins(margin, std::max(m.top(), margin), margin, margin);
        }
        v->setSpacing(spacing);
        return v;
    }
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(spacing);
    return l;
}

QHBoxLayout* row(ui::Control* c, int margin, int spacing)
{
    auto* l = new QHBoxLayout(c->container());
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(spacing);
    return l;
}

FlowRow::FlowRow(QWidget* parent, int margin, int spacing) : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(spacing);
}

FlowRow::~FlowRow()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowRow::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowRow::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize FlowRow::sizeHint() const
{
    // One row of everything: the width the tools would like.
    const QMargins m = contentsMargins();
    int width = 0, height = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += (width ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize FlowRow::minimumSize() const
{
    // As narrow as its widest tool: the rest wraps.
    const QMargins m = contentsMargins();
    QSize size;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x(), y = area.y(), rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        if (x > area.x() && x + hint.width() > area.right() + 1) { // wrap
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (place) item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + spacing();
        rowHeight = std::max(rowHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    return y + rowHeight - rect.y() + m.bottom();
}

FlowRow* flowRow(ui::Control* c, int margin, int spacing) { return new FlowRow(c->container(), margin, spacing); }

void stack(ui::Control* area, std::initializer_list<ui::Control*> controls)
{
    // A stacked layout in "all" mode lets each control keep its own visibility: the one that
    // is visible and in front shows.
    QWidget* holder = new QWidget;
    auto* s = new QStackedLayout(holder);
    s->setStackingMode(QStackedLayout::StackAll);
    for (ui::Control* c : controls) {
        const bool wasHidden = c->widget()->isHidden();
        s->addWidget(c->widget());
        c->widget()->setHidden(wasHidden);
    }
    if (auto* l = qobject_cast<QBoxLayout*>(area->container()->layout()))
        l->addWidget(holder, 1);
    else
        column(area)->addWidget(holder, 1);
}

void fixHeight(ui::Control* c, int height) { c->widget()->setFixedHeight(height); }
void fixWidth(ui::Control* c, int width) { c->widget()->setFixedWidth(width); }

ui::Button* tool(ui::Control* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new ui::Button(parent, name, caption, ui::ButtonStyle::Tool);
    if (!hint.isEmpty()) b->setHint(hint);
    return b;
}

ui::Button* captionTool(ui::Control* parent, const QString& name, const QString& caption)
{
    return tool(parent, name, caption, caption);
}

ui::Label* versionBadge(ui::Control* parent, const QString& name, const QString& text, const QColor& background, int x,
                        int y)
{
    auto* l = new ui::Label(parent, name, text);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    l->label()->setFont(arial);
    l->setColors(background, Qt::white);
    l->label()->adjustSize();
    l->setBounds(x, y, l->label()->width(), l->label()->height());
    return l;
}

} // namespace layout
