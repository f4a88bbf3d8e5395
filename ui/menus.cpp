#include "ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace ui {

MenuItem::MenuItem(QObject* owner, const QString& name, const QString& caption, const QKeySequence& shortcut)
    : QObject(owner)
{
    setObjectName(name);
    action_ = new QAction(caption, this);
    action_->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action_->setShortcut(shortcut);
        action_->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action_, &QAction::triggered, this, [this] { click(); });
}

QString MenuItem::caption() const { return action_->text(); }
bool MenuItem::checked() const { return action_->isChecked(); }

void MenuItem::setChecked(bool checked)
{
    QSignalBlocker quiet(action_);
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::setCheckable(bool on) { action_->setCheckable(on); }
bool MenuItem::visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool v) { action_->setVisible(v); }
bool MenuItem::enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool e) { action_->setEnabled(e); }
void MenuItem::click() { dispatch(onClick); }

PopupMenu::PopupMenu(QObject* owner, const QString& name) : QObject(owner), menu_(new QMenu)
{
    setObjectName(name);
}

PopupMenu::~PopupMenu() { delete menu_; }

MenuItem* PopupMenu::addItem(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* item = new MenuItem(this, name, caption, shortcut);
    menu_->addAction(item->action());
    items_ << item;
    return item;
}

void PopupMenu::addSeparator() { menu_->addSeparator(); }

void PopupMenu::attachTo(Control* control)
{
    QWidget* w = control->widget();
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    for (MenuItem* item : items_) w->addAction(item->action()); // shortcuts work in the control
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& pos) {
        dispatch(onPopup);
        menu_->popup(w->mapToGlobal(pos));
    });
}

} // namespace ui
