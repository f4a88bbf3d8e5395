#include "shell/layout_kit.h"

#include "ui/stdctrls.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>

namespace layout {
namespace {

constexpr int titleHeight = 20;

QLabel* captionLabelOf(ui::Panel* panel)
{
    return panel->widget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Keeps the title band across the top of its panel as the panel is laid out.
class TitleBand : public QObject {
public:
    TitleBand(QWidget* frame, QWidget* band) : QObject(frame), band_(band) { frame->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) band_->setGeometry(0, 0, static_cast<QWidget*>(watched)->width(), titleHeight);
        return false;
    }

private:
    QWidget* band_;
};

ui::Panel* titled(ui::Control* parent, const QString& name, const QString& caption)
{
    auto* panel = new ui::Panel(parent, name, caption);
    auto* frame = static_cast<QFrame*>(panel->widget());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setObjectName(name);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid #a9b4c6; background: #f7f5ef; }").arg(name));
    auto* band = new QWidget(frame);
    band->setObjectName(QStringLiteral("titleBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("QWidget#titleBand { border: none; border-bottom: 1px solid #a9b4c6;"
                                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef2f9, stop:1 #c9d5e8); }"));
    band->setGeometry(0, 0, frame->width(), titleHeight);
    new TitleBand(frame, band);
    if (QLabel* label = captionLabelOf(panel)) {
        label->setAlignment(Qt::AlignCenter);
        label->setMaximumHeight(titleHeight);
        label->setStyleSheet(QStringLiteral("QLabel { color: #203050; font-weight: bold; background: transparent; }"));
        label->raise();
    }
    auto* l = new QVBoxLayout(frame);
    l->setContentsMargins(1, titleHeight + 1, 1, 1);
    l->setSpacing(2);
    return panel;
}

Collapser::Collapser(ui::Panel* panel, int openHeight)
    : QObject(panel), panel_(panel), openHeight_(openHeight)
{
    auto* button = new QToolButton(panel->widget());
    button->setAutoRaise(true);
    button->setToolTip(QStringLiteral("折叠"));
    button->setFixedSize(titleHeight - 2, titleHeight - 2);
    button_ = button;
    // keep it at the right end of the title band
    struct Place : QObject {
        QWidget* b;
        bool eventFilter(QObject* w, QEvent* e) override
        {
            if (e->type() == QEvent::Resize) b->move(static_cast<QWidget*>(w)->width() - b->width() - 2, 1);
            return false;
        }
    };
    auto* place = new Place;
    place->b = button;
    place->setParent(this);
    panel->widget()->installEventFilter(place);
    button->raise();
    connect(button, &QToolButton::clicked, this, [this] { setCollapsed(!collapsed_); });
    apply();
}

void Collapser::setOpenHeight(int height)
{
    openHeight_ = std::max(height, titleHeight + 2);
    apply();
}

void Collapser::setCollapsed(bool collapsed)
{
    collapsed_ = collapsed;
    apply();
}

void Collapser::apply()
{
    panel_->widget()->setFixedHeight(collapsed_ ? titleHeight + 2 : openHeight_);
    static_cast<QToolButton*>(button_)->setText(collapsed_ ? QStringLiteral("▼") : QStringLiteral("▲"));
    static_cast<QToolButton*>(button_)->setToolTip(collapsed_ ? QStringLiteral("展开") : QStringLiteral("折叠"));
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

} // namespace layout
