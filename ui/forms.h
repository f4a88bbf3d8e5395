#pragma once
#include "ui/control.h"
#include "ui/stdctrls.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace ui {

class StatusBar;
enum class CloseAction { None, Hide, Free };

// The window a dialog or message box opened now belongs to: the modal dialog open at the
// moment, else the active window, else the window of this program that was active last.
// Null when the program shows no window.
QWidget* ownerWindow();

// Where a dialog of `size` (frame included) opens over the window `owner` on a screen whose
// free area is `area`: centred on the owner, or at `own` when the dialog placed itself;
// brought whole onto the area where it fits.
QPoint dialogPlace(QSize size, const QRect& owner, const QRect& area, std::optional<QPoint> own = {});

// A dialog or message box that is about to open comes up above every window of both
// programs: the notepad and Tonwick stay on top, and a window manager keeps any window that
// does not under them, whichever program it belongs to. So the dialog stays on top too while
// it is open (a modal dialog has to be answered before anything else of its program anyway).
void keepAboveEveryWindow(QWidget* dialog);

// Puts a dialog that is about to open where every dialog opens: centred on the window
// `owner` (on the screen when there is none), or at `own`, and whole on the screen, as
// large as its layout needs.
void placeDialog(QWidget* dialog, QWidget* owner, std::optional<QPoint> own = {});

// A window. Build its components in the constructor, then call create() to run its
// create handler: an error there is shown, the rest of the handler is skipped, and the
// window still exists and can be shown.
class Form : public Control {
    Q_OBJECT
public:
    // `parentWindow`: the window this one belongs to, which it stays in front of (a dialog of
    // it to the window system, shown modally or not), or none.
    explicit Form(const QString& name, QWidget* parentWindow = nullptr);
    ~Form() override;

    bool visible() const override;
    void setVisible(bool v) override;

    QString caption() const;
    void setCaption(const QString& caption);
    void setClientSize(int width, int height);
    // The window's outer size, its frame included: the client size is fitted to it once the
    // window system has framed the window (until then the frame is unknown and the size is
    // taken as the client size).
    void setOuterSize(int width, int height);
    void moveTo(int left, int top);
    void centreOnScreen();
    void maximise();
    bool maximised() const;

    void setBorderless(bool on);
    void setStayOnTop(bool on);
    void setOpacity(int alpha); // 0 to 255; 255 is opaque
    int opacity() const { return alpha_; }
    // Called from a mouse-down: the window follows the mouse while the button stays down, once
    // the pointer has travelled the drag distance (so that a double-click still reaches the
    // control), the grabbed point staying under the pointer. Releasing the button ends it.
    void startDrag();

    void create();
    void show();
    // Does ahead of the show what the show would do first: styles every control, lays the
    // window out at its size, gives the controls that will show their sizes (a text view lays
    // its text out then) and makes its native window; the show then only puts it on screen
    // (the main window is prepared while the splash shows).
    void prepareShow();
    // Shown modally, the window is a dialog of the window that opened it (ownerWindow()):
    // it has no task-bar entry of its own and comes up above every window of both programs,
    // those that stay on top included (the window manager keeps a window that does not stay
    // on top under those that do, whoever owns it). It opens centred on that window (on the
    // screen when there is none), or where moveTo() put it, and whole on the screen, as large
    // as its layout needs. The modal loop is Qt's own dialog loop; when the window is taken
    // down during it (the form deleted, or its owner), it ends and nothing of the form is
    // touched after.
    void showModal();
    // Puts the window on screen as showModal() shows it, without running its modal loop: a
    // later showModal() runs the loop on the same native window, so a click made on it in
    // between is taken then (a window shown non-modally first would be made anew as a dialog,
    // and what was clicked on the old one lost).
    void showAheadOfModal();
    // Buttons for Enter and Esc. Enter clicks the default button (a button that has the
    // focus takes Enter itself; Enter in a multi-line box is the box's own), Esc the cancel
    // button; without a cancel button Esc closes the window as the title bar's close button
    // does. A window shown non-modally has these keys only when it names its buttons here.
    void setDefaultButton(Button* button);
    void setCancelButton(Button* button) { cancelButton_ = button; }
    // Runs the close handler; it may refuse by setting the action to None or by failing.
    // Returns true when the window closed.
    bool close();
    bool isModal() const { return modal_; }

    // True from a close that succeeded until the window is shown again.
    bool hasClosed() const { return closed_; }
    // Closing this window ends the program: once its close handler has let it close, every
    // event loop ends (modal ones included) and none starts after, whatever other window is
    // open or would open.
    bool endsProgram = false;

    // Esc closes the window, as a close without a choice.
    bool closesOnEscape = false;
    // The hint of the control under the mouse shows in panel `panel` of `bar`.
    void showHintsIn(StatusBar* bar, int panel);

    Handler onCreate;
    std::function<void(CloseAction&)> onClose;
    Handler onActivate; // only when the focus comes from a non-modal window of this program
    Handler onShow;
    Handler onHide; // hidden by its close or from code; not when minimised

    // The activation rule, testable without a window system: `from` is the window that had
    // the focus before (null: another program).
    void activatedFrom(QWidget* from);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Window;
    void becomeDialogOf(QWidget* owner);
    void placeOver(QWidget* owner);
    void keepOwner();
    bool takesDialogKeys() const { return modal_ || defaultButton_ || cancelButton_; }
    bool enterClicksFocusedButton() const;
    void cancel();
    QPointer<Button> defaultButton_;
    QPointer<Button> cancelButton_;
    bool modal_ = false;
    bool activatedOnce_ = false;
    bool closed_ = false;
    int alpha_ = 255;
    QPointer<QObject> drag_; // the drag under way, if any
    QSize outerSize_;         // to fit once the window is framed
    std::optional<QPoint> ownPlace_; // set by moveTo()
    QPointer<QWidget> owner_;        // the window a modal dialog belongs to
};

} // namespace ui
