#include "shell/paged_tabs.h"

#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

PagedTabControl::PagedTabControl(ui::Control* parent, const QString& name, const QStringList& tabs)
    : ui::TabControl(parent, name, tabs)
{
    frame_ = new QWidget(parent ? parent->container() : nullptr);
    frame_->setObjectName(name + QStringLiteral("Frame"));
    frame_->setAutoFillBackground(true); // covers whatever lies behind it, tab strip included
    column_ = new QVBoxLayout(frame_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(bar());
    pages_ = new QWidget;
    stack_ = new QStackedLayout(pages_);
    stack_->setStackingMode(QStackedLayout::StackAll);
    column_->addWidget(pages_, 1);
}

void PagedTabControl::setVisible(bool v)
{
    ui::TabControl::setVisible(v);
    frame_->setVisible(v);
    if (front_ && front_->visible()) front_->frame()->raise();
}

void PagedTabControl::addPage(ui::Control* page)
{
    const bool hidden = page->widget()->isHidden();
    stack_->addWidget(page->widget());
    page->widget()->setHidden(hidden);
}

void PagedTabControl::addBand(ui::Control* band)
{
    column_->insertWidget(1, band->widget());
}
