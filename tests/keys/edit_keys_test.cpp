// The edit keys a person presses (Ctrl+A, C, X, V, Z, Y and the Insert/Delete forms) sent to
// the shown windows of both programs, through the window as the desktop delivers them, where
// every shortcut of the window competes: each key acts on the editor that has the focus and
// on no other editor, shown or hidden.
#include "tests/assistant/support.h"
#include "tests/shell/form1_support.h"

#include "shell/notepad.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <functional>

namespace {

const QString kText = QStringLiteral("平平仄仄平");

// The text editors of a window, by their control's name: line boxes, plain-text boxes,
// viewers and rich edits (the boxes inside spin edits and combo boxes are numbers and picks).
QList<QWidget*> editorsOf(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            out << w;
        } else if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            out << w;
        }
    }
    return out;
}

QString textOf(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    return qobject_cast<const QPlainTextEdit*>(w)->toPlainText();
}

void setTextOf(QWidget* w, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(w)) rich->setPlainText(text);
    else qobject_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

bool readOnly(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->isReadOnly();
    return qobject_cast<const QPlainTextEdit*>(w)->isReadOnly();
}

QString nameOf(const QWidget* w) { return w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName(); }

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Key kSelectAll{"Ctrl+A", Qt::Key_A, Qt::ControlModifier};
const Key kCopy{"Ctrl+C", Qt::Key_C, Qt::ControlModifier};
const Key kCopyInsert{"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier};
const Key kCut{"Ctrl+X", Qt::Key_X, Qt::ControlModifier};
const Key kCutDelete{"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier};
const Key kPaste{"Ctrl+V", Qt::Key_V, Qt::ControlModifier};
const Key kPasteInsert{"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier};
const Key kUndo{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier};
const Key kRedo{"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier};

// Presses keys in a shown window as a person does and checks, after each, what the focused
// editor holds and that no other editor of the window changed.
class KeyPresser {
public:
    explicit KeyPresser(QWidget* window) : window_(window) {}

    // Tries every edit key on one editor; returns false where the editor could not be given
    // the focus (the caller reports it).
    void tryEditor(QWidget* editor)
    {
        SCOPED_TRACE(nameOf(editor).toStdString());
        window_->activateWindow();
        editor->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }, 2000))
            << "the focus stays on " << (QApplication::focusWidget() ? nameOf(QApplication::focusWidget()).toStdString() : "nothing");
        setTextOf(editor, kText);
        editor_ = editor;
        others_.clear();
        for (QWidget* w : editorsOf(window_))
            if (w != editor) others_.insert(w, textOf(w));

        press({kSelectAll, kCopy}, kText);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kText) << "Ctrl+A, Ctrl+C copies the box";
        QGuiApplication::clipboard()->clear();
        press({kSelectAll, kCopyInsert}, kText);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kText) << "Ctrl+Insert copies the box";

        if (readOnly(editor)) {
            press({kSelectAll, kCut}, kText);
            press({kPaste}, kText);
            press({kSelectAll, kCutDelete}, kText);
            return;
        }
        press({kSelectAll, kCut}, QString());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kText) << "Ctrl+X puts the cut text on the clipboard";
        press({kUndo}, kText);
        press({kRedo}, QString());
        press({kPaste}, kText);
        press({kSelectAll, kCutDelete}, QString());
        press({kPasteInsert}, kText);

        // Typing, then a paste of what another program put on the clipboard: one Ctrl+Z takes
        // back the paste alone, the next one the typing.
        setTextOf(editor, QString());
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_B}) QTest::keyClick(window_->windowHandle(), k);
        QGuiApplication::clipboard()->setText(QStringLiteral("外来"));
        press({kPaste}, QStringLiteral("ab外来"));
        press({kUndo}, QStringLiteral("ab"));
        press({kUndo}, QString());
    }

private:
    void press(std::initializer_list<Key> keys, const QString& expected)
    {
        QString sequence;
        for (const Key& k : keys) {
            QTest::keyClick(window_->windowHandle(), k.key, k.modifiers);
            sequence += QString::fromLatin1(k.name) + ' ';
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(textOf(editor_), expected) << "after " << sequence.toStdString();
        for (auto it = others_.cbegin(); it != others_.cend(); ++it)
            EXPECT_EQ(textOf(it.key()), it.value()) << sequence.toStdString() << "in " << nameOf(editor_).toStdString()
                                                    << " changed " << nameOf(it.key()).toStdString();
    }

    QWidget* window_;
    QWidget* editor_ = nullptr;
    QHash<QWidget*, QString> others_;
};

// Tries every editor that is shown now and was not tried yet.
void tryShownEditors(QWidget* window, QSet<QString>& tried)
{
    QCoreApplication::processEvents();
    for (QWidget* e : editorsOf(window)) {
        if (!e->isVisible() || !e->isEnabled() || tried.contains(nameOf(e))) continue;
        tried.insert(nameOf(e));
        KeyPresser(window).tryEditor(e);
    }
}

class MainWindowKeys : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ui::services().setClipboard(nullptr); // the desktop's clipboard, as a person uses it
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f->widget()));
    }
};

// Every section in turn, with the composition section's drafts and its seven views: each
// editor shown there takes the keys alone. The editors named below are the ones a person
// types into daily; each must have been reached.
TEST_F(MainWindowKeys, EveryEditKeyActsOnTheFocusedEditorOnly)
{
    QSet<QString> tried;
    for (int section = 0; section < f->suiPageControl1->pages().size(); ++section) {
        f->showSection(section);
        tryShownEditors(f->widget(), tried);
        if (section != 0) continue;
        for (int draft = 0; draft < 8; ++draft) {
            f->suiTabControl2->setTabIndex(draft);
            tryShownEditors(f->widget(), tried);
        }
        for (int mode = 0; mode < 7; ++mode) {
            f->showMode(mode);
            tryShownEditors(f->widget(), tried);
        }
    }
    const QStringList daily = {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "RichEdit10", "edit2", "RichEdit11",
                               "q1", "q14", "edit1", "Memo1", "RichEdit8", "Edit3", "Edit7", "Edit4", "Edit5", "Edit6",
                               "memo2", "memo3", "memo4", "memo5", "memo6", "memo7", "memo8", "memo9"};
    for (const QString& name : daily)
        EXPECT_TRUE(tried.contains(name)) << name.toStdString() << " was never shown; tried: "
                                          << QStringList(tried.values()).join(' ').toStdString();
}

// The notepad is a window of its own beside the main window: its keys stay in it.
TEST_F(MainWindowKeys, TheNotepadsKeysStayInTheNotepad)
{
    TForm18 notepad(wf.file(QStringLiteral("tcini.ini")));
    notepad.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(notepad.widget()));
    const QMap<QString, QString> drafts = [&] {
        QMap<QString, QString> m;
        for (ui::RichEdit* d : f->drafts()) m.insert(d->name(), d->plainText());
        return m;
    }();
    QSet<QString> tried;
    tryShownEditors(notepad.widget(), tried);
    EXPECT_FALSE(tried.isEmpty());
    for (ui::RichEdit* d : f->drafts()) EXPECT_EQ(d->plainText(), drafts.value(d->name())) << d->name().toStdString();
}

class TonwickKeys : public assistant_test::TonwickTest {};

// Tonwick's four panes and its search box, each book shown in turn.
TEST_F(TonwickKeys, EveryEditKeyActsOnTheFocusedEditorOnly)
{
    ui::services().setClipboard(nullptr);
    auto t = start();
    t->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t->widget()));
    QSet<QString> tried;
    for (int book = 0; book < t->zong->pages().size(); ++book) {
        t->zong->setActivePage(t->zong->pages().at(book));
        tryShownEditors(t->widget(), tried);
    }
    EXPECT_GE(tried.size(), 5) << QStringList(tried.values()).join(' ').toStdString();
}

// Tonwick's search box is a box of one line: a two-line clipboard gives it the same text by
// Ctrl+V, by its own menu's 粘贴 and by the window's 粘贴 (the clipboard's first line), and
// what it copies is plain text alone, with no empty rich text beside it.
TEST_F(TonwickKeys, TheSearchBoxPastesOneLineByEveryWayAndCopiesPlainTextOnly)
{
    ui::services().setClipboard(nullptr);
    auto t = start();
    t->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t->widget()));
    t->zong->setActivePage(t->zong->pages().at(2)); // 词谱, where the box is
    QLineEdit* box = t->Edit3->lineEdit();
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 2000));
    const QString twoLines = QStringLiteral("十六字令\r\n归字谣");
    // Chooses the item of the box's own menu that names `key`, as a person does.
    const auto fromBoxMenu = [box](QKeySequence::StandardKey key) {
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &menuAsked);
        QMenu* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) shown = menu;
        ASSERT_NE(shown, nullptr);
        QAction* item = nullptr;
        for (QAction* a : shown->actions())
            if (a->text().section('\t', 1) == QKeySequence(key).toString(QKeySequence::NativeText)) item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        shown->close();
    };
    const auto pressed = [&t](Qt::Key key) {
        return [&t, key] { QTest::keyClick(t->widget()->windowHandle(), key, Qt::ControlModifier); };
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+V", pressed(Qt::Key_V)},
        {"the box's own menu", [&] { fromBoxMenu(QKeySequence::Paste); }},
        {"the window's 粘贴", [&] { t->Paste1->click(); }},
    };
    for (const auto& [way, paste] : ways) {
        SCOPED_TRACE(way);
        t->Edit3->setText(QString());
        QGuiApplication::clipboard()->setText(twoLines);
        paste();
        QCoreApplication::processEvents();
        EXPECT_EQ(t->Edit3->text(), QStringLiteral("十六字令"));
    }

    const std::pair<const char*, std::function<void()>> copies[] = {
        {"Ctrl+C", pressed(Qt::Key_C)},
        {"the box's own menu", [&] { fromBoxMenu(QKeySequence::Copy); }},
        {"the window's 复制", [&] { t->N1->click(); }},
    };
    for (const auto& [way, copy] : copies) {
        SCOPED_TRACE(way);
        QGuiApplication::clipboard()->clear();
        box->selectAll();
        copy();
        QCoreApplication::processEvents();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), QStringLiteral("十六字令"));
        EXPECT_FALSE(data->hasFormat(QStringLiteral("text/rtf")));
        EXPECT_FALSE(data->hasFormat(QStringLiteral("application/rtf")));
    }
}

} // namespace

namespace {

// Tab moves on from every pane a person cannot type into, in every section, and the focus
// lands on a shown control: it never stays in a read-only pane.
TEST_F(MainWindowKeys, TabLeavesEveryReadOnlyPane)
{
    int tried = 0;
    for (int section = 0; section < f->suiPageControl1->pages().size(); ++section) {
        f->showSection(section);
        QCoreApplication::processEvents();
        for (QWidget* e : editorsOf(f->widget())) {
            if (!e->isVisible() || !e->isEnabled() || !readOnly(e) || !(e->focusPolicy() & Qt::TabFocus)) continue;
            ++tried;
            f->widget()->activateWindow();
            e->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == e; }, 2000)) << nameOf(e).toStdString();
            const QString before = textOf(e);
            QTest::keyClick(f->widget()->windowHandle(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            EXPECT_NE(now, e) << "Tab stays in " << nameOf(e).toStdString();
            if (now) { EXPECT_TRUE(now->isVisible()) << nameOf(now).toStdString(); }
            EXPECT_EQ(textOf(e), before) << "a tab typed into " << nameOf(e).toStdString();
        }
    }
    EXPECT_GT(tried, 3);
}

} // namespace
