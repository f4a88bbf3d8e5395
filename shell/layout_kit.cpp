/*
 * Builds panels and box layouts on a control's container for the section builders. titled installs
 * a column whose top margin clears the title band, and column reuses that layout rather than
 * replacing it; stack then places a holder into whichever box layout the area already has, or into
 * a new column.
 */
#include "shell/layout_kit.h"

#include "ui/stdctrls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QStackedLayout>

namespace layout {

ui::Panel* titled(ui::Control* parent, const QString& name, const QString& caption)
{
    auto* panel = new ui::Panel(parent, name, caption);
    panel->showTitleBand();
    auto* l = new QVBoxLayout(panel->widget());
    // The top margin keeps children below the title band drawn along the panel's top edge.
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
    // A column already on the container is reused: with a band of 20 its top margin is 21, and
    // column(c, 4) gives (4, 21, 4, 4), so the band stays clear. A margin of 0 leaves the margins
    // as they were.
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

void stack(ui::Control* area, std::initializer_list<ui::Control*> controls)
{
    // A stacked layout in "all" mode lets each control keep its own visibility: the one that
    // is visible and in front shows.
    QWidget* holder = new QWidget;
    auto* s = new QStackedLayout(holder);
    s->setStackingMode(QStackedLayout::StackAll);
    for (ui::Control* c : controls) {
        // Visibility is read before adding and restored after, since adding a widget to the
        // stacked layout can change it.
        const bool wasHidden = c->widget()->isHidden();
        s->addWidget(c->widget());
        c->widget()->setHidden(wasHidden);
    }
    // The holder takes stretch 1, so it fills the space the area's other children leave.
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

} // namespace layout
