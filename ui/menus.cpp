#include "ui/menus.h"

#include "ui/services.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace ui {
namespace {

// Every key a person uses for the standard edit commands, whatever the desktop's key scheme:
// the Windows-era keys (Shift+Delete, Ctrl+Insert, Shift+Insert, Ctrl+Y) beside the usual ones.
struct EditKey {
    EditCommand command;
    QKeyCombination keys[2];
};
constexpr EditKey kEditKeys[] = {
    {EditCommand::Cut, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}},
    {EditCommand::Copy, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}},
    {EditCommand::Paste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}},
    {EditCommand::SelectAll, {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_A}},
    {EditCommand::Undo, {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z}},
    {EditCommand::Redo, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
};

bool matches(const EditKey& k, const QKeyEvent* event)
{
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    return pressed == k.keys[0] || pressed == k.keys[1];
}

bool standsFor(const EditKey& k, const QKeySequence& shortcut)
{
    return shortcut.count() == 1 && (shortcut[0] == k.keys[0] || shortcut[0] == k.keys[1]);
}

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
            if (!matches(k, key)) continue;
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
    // Only the items of the editor's own menu stand for its keys: a menu of another editor,
    // shown or hidden, never receives them.
    void run(const EditKey& k)
    {
        for (QAction* action : editor_->actions()) {
            if (!standsFor(k, action->shortcut())) continue;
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

void runEditCommand(QLineEdit* editor, EditCommand command)
{
    ClipboardService& clipboard = services().clipboard();
    switch (command) {
    case EditCommand::Cut:
    case EditCommand::Copy:
        if (!editor->hasSelectedText() || editor->echoMode() != QLineEdit::Normal) return;
        clipboard.set({}, editor->selectedText());
        if (command == EditCommand::Cut && !editor->isReadOnly()) editor->del();
        break;
    case EditCommand::Paste:
        if (editor->isReadOnly()) break;
        // A paste is an undo step of its own, never part of what was typed just before: the
        // box closes its typing step when its cursor moves.
        if (!editor->hasSelectedText() && !editor->text().isEmpty()) {
            const int at = editor->cursorPosition();
            editor->setCursorPosition(at == 0 ? 1 : 0);
            editor->setCursorPosition(at);
        }
        // one line: a box of one line takes the clipboard's first line
        editor->insert(clipboard.text().section('\n', 0, 0).remove('\r'));
        break;
    case EditCommand::SelectAll: editor->selectAll(); break;
    case EditCommand::Undo: editor->undo(); break;
    case EditCommand::Redo: editor->redo(); break;
    }
}

void insertAsOneStep(QTextCursor cursor, const QString& text)
{
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
}

void runEditCommand(QPlainTextEdit* editor, EditCommand command)
{
    ClipboardService& clipboard = services().clipboard();
    QTextCursor cursor = editor->textCursor();
    switch (command) {
    case EditCommand::Cut:
    case EditCommand::Copy:
        if (!cursor.hasSelection()) return;
        clipboard.set({}, cursor.selectedText().replace(QChar::ParagraphSeparator, '\n'));
        if (command == EditCommand::Cut && !editor->isReadOnly()) editor->textCursor().removeSelectedText();
        break;
    case EditCommand::Paste:
        if (!editor->isReadOnly()) insertAsOneStep(cursor, clipboard.text().remove('\r'));
        break;
    case EditCommand::SelectAll: editor->selectAll(); break;
    case EditCommand::Undo:
        if (!editor->isReadOnly()) editor->undo();
        break;
    case EditCommand::Redo:
        if (!editor->isReadOnly()) editor->redo();
        break;
    }
}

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
    connect(menu_, &QMenu::aboutToShow, this, [this] { dispatch(onPopup); });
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
    // The items' keys belong to the controls the menu is attached to: they act only while one
    // of them has the focus, never from elsewhere in the window.
    for (MenuItem* item : items_) {
        item->action()->setShortcutContext(Qt::WidgetShortcut);
        w->addAction(item->action());
    }
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { menu_->popup(w->mapToGlobal(pos)); });
    // Shift+F10 asks for the menu as the Menu key does: at the text cursor of the focused
    // control, else in its middle.
    auto* keyboardMenu = new QAction(w);
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(keyboardMenu, &QAction::triggered, w, [w] {
        QWidget* target = QApplication::focusWidget();
        if (!target || (target != w && !w->isAncestorOf(target))) target = w;
        const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = cursor.isValid() ? cursor.center() : target->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &request);
    });
    w->addAction(keyboardMenu);
}

} // namespace ui
