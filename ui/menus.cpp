#include "ui/menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>

namespace ui {
namespace {

struct EditKey {
    EditCommand command;
    QKeySequence::StandardKey key;
};
constexpr EditKey kEditKeys[] = {
    {EditCommand::Cut, QKeySequence::Cut},         {EditCommand::Copy, QKeySequence::Copy},
    {EditCommand::Paste, QKeySequence::Paste},     {EditCommand::SelectAll, QKeySequence::SelectAll},
    {EditCommand::Undo, QKeySequence::Undo},
};

class EditKeyRouter : public QObject {
public:
    EditKeyRouter(QWidget* editor, std::function<void(EditCommand)> own) : QObject(editor), editor_(editor), own_(std::move(own))
    {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != editor_ || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        for (const EditKey& k : kEditKeys) {
            if (!key->matches(k.key)) continue;
            if (event->type() == QEvent::ShortcutOverride) {
                key->accept(); // the editor gets the key, not a shortcut of the window
                return true;
            }
            run(k);
            return true;
        }
        return false;
    }

private:
    void run(const EditKey& k)
    {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(k.key);
        // the editor's own items first, then those of any control of its window that
        // answer the key anywhere in the window
        QList<QAction*> actions = editor_->actions();
        for (QWidget* w : editor_->window()->findChildren<QWidget*>())
            for (QAction* a : w->actions())
                if (a->shortcutContext() != Qt::WidgetShortcut && a->shortcutContext() != Qt::WidgetWithChildrenShortcut)
                    actions << a;
        for (QAction* action : actions) {
            if (!keys.contains(action->shortcut())) continue;
            if (auto* item = qobject_cast<MenuItem*>(action->parent()))
                if (auto* menu = qobject_cast<PopupMenu*>(item->parent())) dispatch(menu->onPopup);
            if (action->isEnabled()) action->trigger();
            return;
        }
        dispatch([&] { own_(k.command); });
    }
    QWidget* editor_;
    std::function<void(EditCommand)> own_;
};

} // namespace

void routeEditKeys(QWidget* editor, std::function<void(EditCommand)> own) { new EditKeyRouter(editor, std::move(own)); }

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
