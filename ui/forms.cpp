#include "ui/forms.h"

#include "ui/comctrls.h"
#include "ui/focus.h"
#include "ui/screen_place.h"
#include "ui/services.h"
#include "ui/stdctrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QAbstractButton>
#include <QLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

namespace ui {
namespace {

QWidget* ownerOf(QWidget* window)
{
    if (QWidget* parent = window->parentWidget()) return parent->window();
    const QWindow* handle = window->windowHandle();
    const QWindow* transientParent = handle ? handle->transientParent() : nullptr;
    if (!transientParent) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == transientParent) return w;
    return nullptr;
}

// Which top-level window of this program had the focus before the current one.
class ActivationWatch : public QObject {
public:
    static ActivationWatch& instance()
    {
        static ActivationWatch* w = [] {
            auto* watch = new ActivationWatch;
            qApp->installEventFilter(watch);
            connect(qApp, &QGuiApplication::applicationStateChanged, watch, [watch](Qt::ApplicationState s) {
                if (s != Qt::ApplicationActive) watch->current_ = nullptr; // the user went to another program
            });
            return watch;
        }();
        return *w;
    }
    QWidget* previous() const { return previous_; }
    // The window of this program that was active last; when that was a dialog that has
    // closed since, the window it belonged to.
    QWidget* lastActive() const
    {
        for (auto it = history_.crbegin(); it != history_.crend(); ++it) {
            QWidget* w = *it;
            while (w && !w->isVisible()) w = ownerOf(w);
            if (w) return w;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            auto* w = static_cast<QWidget*>(o);
            if (w != current_) {
                previous_ = current_;
                current_ = w;
            }
            history_.removeAll(QPointer<QWidget>(w));
            history_.removeAll(QPointer<QWidget>());
            history_.append(w);
            if (history_.size() > 16) history_.removeFirst();
        }
        return false;
    }

private:
    QPointer<QWidget> previous_;
    QPointer<QWidget> current_;
    QList<QPointer<QWidget>> history_; // the windows activated, the last one last; kept while the user is in another program
};

// Shows the hint of the widget the mouse enters, when it is one of the form's, in a panel of
// the form's status bar.
class HintLine : public QObject {
public:
    HintLine(QWidget* window, StatusBar* bar, int panel) : QObject(bar), window_(window), bar_(bar), panel_(panel)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Enter && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->window() == window_) bar_->setPanelText(panel_, w->toolTip());
        }
        return false;
    }

private:
    QWidget* window_;
    StatusBar* bar_;
    int panel_;
};

// The window following the pointer from a press on it until the button is released: it starts
// once the pointer has travelled the drag distance, and keeps the grabbed point under it.
class DragGesture : public QObject {
public:
    explicit DragGesture(QWidget* window)
        : QObject(window), window_(window), pressedAt_(QCursor::pos()), windowAt_(window->pos())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (done_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
        if (e->type() == QEvent::MouseButtonRelease) {
            finish();
        } else if (e->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(e);
            if (mouse->buttons() == Qt::NoButton) { // released where the window could not see it
                finish();
                return false;
            }
            const QPoint at = mouse->globalPosition().toPoint();
            if (!moving_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return false;
            moving_ = true;
            window_->move(windowAt_ + at - pressedAt_);
        }
        return false;
    }

private:
    void finish()
    {
        done_ = true;
        deleteLater();
    }
    QWidget* window_;
    QPoint pressedAt_;
    QPoint windowAt_;
    bool moving_ = false;
    bool done_ = false;
};

Form* formOf(QWidget* w)
{
    return w ? w->property("ui_form").value<Form*>() : nullptr;
}

} // namespace

// A form's window. It is a dialog to Qt, so that a modal form runs in Qt's own dialog loop
// and Enter finds the default button as in every dialog; to the window system it is a
// window until it is shown modally. Tab and Shift+Tab go through its controls in reading order.
class Form::Window : public QDialog {
public:
    // A window with an owner window is a dialog of it to the window system: the window
    // manager keeps it in front of its owner (a click on the owner does not send it behind),
    // and it has no task-bar entry of its own. A window of its own is a plain window.
    explicit Window(QWidget* owner) : QDialog(owner, owner ? Qt::Dialog : Qt::Window) {}

protected:
    bool focusNextPrevChild(bool next) override { return moveFocusInReadingOrder(this, next); }
    // The form places itself; a dialog's own placing would move a window never moved.
    void showEvent(QShowEvent* e) override { QWidget::showEvent(e); }
    // The keys the focused control left unused. Enter and Esc are dialog keys only where the
    // form is modal or names its buttons; elsewhere (the main window) they do nothing.
    void keyPressEvent(QKeyEvent* e) override
    {
        Form* form = formOf(this);
        if (!form || !form->takesDialogKeys()) return QWidget::keyPressEvent(e);
        const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
        if (enter && enterIsTheFocusedControls()) return QWidget::keyPressEvent(e);
        if (enter && form->enterClicksFocusedButton()) return;
        QDialog::keyPressEvent(e); // Enter: the default button; Esc: reject()
    }
    // Esc, as Qt's dialogs take it: the form's cancel button, or its close.
    void reject() override
    {
        if (Form* form = formOf(this)) form->cancel();
    }

private:
    // Enter in a multi-line box is the box's own, even where the box leaves it unused.
    bool enterIsTheFocusedControls() const
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != this) return false;
        const auto multiLine = [](QWidget* w) { return qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); };
        return multiLine(focus) || multiLine(focus->parentWidget());
    }
};

void placeDialog(QWidget* w, QWidget* owner, std::optional<QPoint> own)
{
    if (owner) owner = owner->window();
    if (owner == w || (owner && !owner->isVisible())) owner = nullptr;
    // The size the layout asks for, before the window first shows.
    w->ensurePolished();
    if (QLayout* layout = w->layout()) layout->activate();
    w->resize(w->size().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize()));
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager adds, as it adds it to the owner.
    const QMargins frame = owner ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                                            owner->geometry().top() - owner->frameGeometry().top(),
                                            owner->frameGeometry().right() - owner->geometry().right(),
                                            owner->frameGeometry().bottom() - owner->geometry().bottom())
                                 : QMargins();
    const QSize outer = w->size().grownBy(frame);
    const QRect over = owner ? owner->frameGeometry() : area;
    QPoint at = dialogPlace(outer, over, area, own); // the frame's top-left corner
    // A native window made but never framed takes a move as its client area's place, not
    // its frame's: it would open a title bar's height too high.
    if (w->testAttribute(Qt::WA_WState_Created) && w->frameGeometry() == w->geometry())
        at += QPoint(frame.left(), frame.top());
    w->move(at);
}

void keepAboveEveryWindow(QWidget* dialog) { dialog->setWindowFlag(Qt::WindowStaysOnTopHint); }

QWidget* ownerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return ActivationWatch::instance().lastActive();
}

Form::Form(const QString& name, QWidget* parentWindow) : Control(nullptr, name, new Window(parentWindow))
{
    markFocus();
    widget()->setProperty("ui_form", QVariant::fromValue(this));
    widget()->installEventFilter(this);
    widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    ActivationWatch::instance();
}

// Taking the window down ends a modal loop it runs (Qt's dialog hides itself as it goes).
Form::~Form()
{
    if (QWidget* w = widget()) {
        w->removeEventFilter(this); // taking the window down is not a hide or a close
        delete w;
    }
}

bool Form::visible() const { return widget() && widget()->isVisible(); }

void Form::setVisible(bool v)
{
    if (v) show();
    else widget()->hide();
}

QString Form::caption() const { return widget()->windowTitle(); }
void Form::setCaption(const QString& caption) { widget()->setWindowTitle(caption); }
void Form::setClientSize(int width, int height) { widget()->resize(width, height); }

void Form::setOuterSize(int width, int height)
{
    outerSize_ = QSize(width, height);
    setClientSize(width, height);
}

void Form::moveTo(int left, int top)
{
    widget()->move(left, top);
    ownPlace_ = QPoint(left, top);
}

void Form::centreOnScreen()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        widget()->move(s->availableGeometry().center() - widget()->rect().center());
}

void Form::maximise()
{
    // Without a window manager the maximised state alone changes nothing: fill the screen too.
    if (QScreen* s = widget()->screen()) widget()->setGeometry(s->availableGeometry());
    widget()->setWindowState(widget()->windowState() | Qt::WindowMaximized);
}
bool Form::maximised() const { return widget()->windowState() & Qt::WindowMaximized; }

void Form::setBorderless(bool on) { widget()->setWindowFlag(Qt::FramelessWindowHint, on); }
void Form::setStayOnTop(bool on) { widget()->setWindowFlag(Qt::WindowStaysOnTopHint, on); }

void Form::setOpacity(int alpha)
{
    alpha_ = std::clamp(alpha, 0, 255);
    widget()->setWindowOpacity(alpha_ / 255.0);
}

void Form::startDrag()
{
    delete drag_;
    drag_ = new DragGesture(widget());
}

void Form::create() { dispatch(onCreate); }

namespace {

// The size (and place) events a widget that will show would get as it shows, given now: a
// text view lays its text out for its width then, which is then done before the window is
// shown rather than while it is. A hidden widget, and all inside it, keeps them for its own show.
void sendPendingGeometry(QWidget* w)
{
    if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent e(w->pos(), w->pos());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    for (QObject* child : w->children())
        if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow() && !c->isHidden()) sendPendingGeometry(c);
}

} // namespace

void Form::prepareShow()
{
    QWidget* w = widget();
    w->ensurePolished();
    if (QLayout* l = w->layout()) l->activate();
    w->winId();
    sendPendingGeometry(w);
}

void Form::show()
{
    closed_ = false;
    widget()->show();
    widget()->raise();
    widget()->activateWindow();
    dispatch(onShow);
}

void Form::showModal()
{
    modal_ = true;
    widget()->setProperty("ui_wasModal", true);
    if (const auto& responder = services().modalResponder()) {
        placeOver(ownerWindow());
        const QPointer<Form> alive(this);
        responder(*this);
        if (!alive) return;
        if (widget()) widget()->hide();
        modal_ = false;
        return;
    }
    QWidget* owner = ownerWindow();
    becomeDialogOf(owner);
    widget()->setWindowModality(Qt::ApplicationModal);
    placeOver(owner);
    const QPointer<Form> alive(this);
    show();
    // The show handler may have closed it, or taken it down.
    if (alive && widget() && widget()->isVisible()) static_cast<QDialog*>(widget())->exec();
    if (!alive || !widget()) return;
    widget()->setWindowModality(Qt::NonModal);
    modal_ = false;
    owner_ = nullptr;
}

void Form::showAheadOfModal()
{
    QWidget* owner = ownerWindow();
    becomeDialogOf(owner);
    widget()->setWindowModality(Qt::ApplicationModal);
    placeOver(owner);
    show();
}

void Form::setDefaultButton(Button* button)
{
    if (defaultButton_)
        if (auto* push = qobject_cast<QPushButton*>(defaultButton_->widget())) push->setDefault(false);
    defaultButton_ = button;
    if (button)
        if (auto* push = qobject_cast<QPushButton*>(button->widget())) push->setDefault(true);
}

void Form::becomeDialogOf(QWidget* owner)
{
    QWidget* w = widget();
    if (owner) owner = owner->window();
    if (owner == w) owner = nullptr;
    const Qt::WindowFlags flags = w->windowFlags();
    Qt::WindowFlags dialog = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    dialog |= Qt::WindowStaysOnTopHint; // above every window, see keepAboveEveryWindow()
    if (dialog != flags) w->setWindowFlags(dialog);
    // A window with a parent widget of its own keeps it; any other belongs to its owner
    // for the window system only, so the owner never deletes it.
    owner_ = owner;
    if (!w->parentWidget() && owner) {
        w->winId();
        keepOwner();
    }
}

// The window system's side of the ownership, given again to a native window made anew (Qt
// makes a window anew when a widget drawn through the graphics stack first comes into it;
// the web views have native windows of their own for that reason, but any other such widget
// would still do it).
void Form::keepOwner()
{
    QWindow* handle = widget()->windowHandle();
    if (!handle || widget()->parentWidget() || !owner_) return;
    handle->setTransientParent(owner_->windowHandle());
    if (modal_) handle->setModality(Qt::ApplicationModal);
}

QPoint dialogPlace(QSize size, const QRect& owner, const QRect& area, std::optional<QPoint> own)
{
    const QPoint wanted = own ? *own : owner.center() - QRect(QPoint(), size).center();
    return placeInto(wanted.x(), wanted.y(), size, area);
}

void Form::placeOver(QWidget* owner) { placeDialog(widget(), owner, ownPlace_); }

// A button of the window that has the focus takes Enter, as Space; true when one did.
bool Form::enterClicksFocusedButton() const
{
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!focused || focused->window() != widget()) return false;
    focused->click();
    return true;
}

void Form::cancel()
{
    Button* b = cancelButton_;
    if (b && b->widget()->isVisibleTo(widget()) && b->widget()->isEnabled()) static_cast<QAbstractButton*>(b->widget())->click();
    else close();
}

bool Form::close()
{
    CloseAction action = CloseAction::Hide;
    if (onClose && !dispatch([&] { onClose(action); })) return false;
    if (action == CloseAction::None) return false;
    closed_ = true;
    widget()->hide(); // ends the modal loop
    if (endsProgram) QCoreApplication::exit(0);
    return true;
}

void Form::activatedFrom(QWidget* from)
{
    const bool first = !activatedOnce_;
    activatedOnce_ = true;
    if (!first) {
        Form* previous = formOf(from);
        // returns from a modal dialog, a message box or another program run nothing
        if (!previous || previous == this || previous->isModal() || previous->widget()->property("ui_wasModal").toBool()) return;
    }
    dispatch(onActivate);
}

void Form::showHintsIn(StatusBar* bar, int panel) { new HintLine(widget(), bar, panel); }

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget()) return Control::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close: {
        event->ignore();
        close();
        return true;
    }
    case QEvent::KeyPress: {
        // keys the focused control left unused reach the window
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (closesOnEscape && key == Qt::Key_Escape) {
            close();
            return true;
        }
        break; // Enter and Esc of a dialog: the window's own key handling
    }
    case QEvent::Hide:
        if (!event->spontaneous()) dispatch(onHide); // minimising is the window system's
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (outerSize_.isValid()) {
            const QSize frame = widget()->frameGeometry().size() - widget()->size();
            if (frame.width() > 0 || frame.height() > 0) {
                widget()->resize(outerSize_ - frame);
                outerSize_ = QSize();
            }
        }
        break;
    case QEvent::WinIdChange:
        keepOwner();
        break;
    case QEvent::WindowActivate:
        if (onActivate) activatedFrom(ActivationWatch::instance().previous());
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
