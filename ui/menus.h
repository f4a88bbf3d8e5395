#pragma once
#include "ui/control.h"

#include <QKeySequence>

class QMenu;
class QAction;
class QLineEdit;
class QPlainTextEdit;
class QTextCursor;

namespace ui {

// The standard edit commands and their keys (Ctrl+X, C, V, A, Z, Y and their equivalents).
enum class EditCommand { Cut, Copy, Paste, SelectAll, Undo, Redo };

// An editor's standard edit keys run what the menu attached to it runs: the item that
// carries the same shortcut, as choosing it would (its menu first sets the items' states,
// and a disabled item runs nothing). Without such an item they run `own`, the editor's own
// command, never the one Qt's editor would run by itself. The keys act on this editor only,
// and only while it has the focus.
void routeEditKeys(QWidget* editor, std::function<void(EditCommand)> own);

// A standard edit command on a plain editor of its own (a line, plain-text or viewer box).
// Cut, copy and paste go through the one clipboard of the programs, as the rich edits' do.
void runEditCommand(QLineEdit* editor, EditCommand command);
void runEditCommand(QPlainTextEdit* editor, EditCommand command);

// Inserts pasted or dropped text at `cursor` as one undo step of its own, never merged into
// the typing before it.
void insertAsOneStep(QTextCursor cursor, const QString& text);

// The routing above for such an editor, whose own commands are the editor's.
template <class Editor>
void routeEditKeys(Editor* editor)
{
    routeEditKeys(editor, [editor](EditCommand command) { runEditCommand(editor, command); });
}

class MenuItem : public QObject {
    Q_OBJECT
public:
    MenuItem(QObject* owner, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    QAction* action() const { return action_; }
    QString caption() const;
    bool checked() const;
    // Ticks or unticks the item; runs nothing.
    void setChecked(bool checked);
    void setCheckable(bool on);
    bool visible() const;
    void setVisible(bool v);
    bool enabled() const;
    void setEnabled(bool e);
    void click(); // runs the handler, as the user's choice does
    Handler onClick;

private:
    QAction* action_;
};

// A context menu. Attached to controls, it opens on their right click.
class PopupMenu : public QObject {
    Q_OBJECT
public:
    PopupMenu(QObject* owner, const QString& name);
    ~PopupMenu() override;
    QMenu* menu() const { return menu_; }
    MenuItem* addItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void addSeparator();
    void attachTo(Control* control);
    QList<MenuItem*> items() const { return items_; }
    Handler onPopup; // before the menu opens, however it is opened: the owner sets its items' states

private:
    QMenu* menu_;
    QList<MenuItem*> items_;
};

} // namespace ui
