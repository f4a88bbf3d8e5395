#pragma once
#include "ui/control.h"

#include <QPoint>

class QEventLoop;

namespace ui {

enum class CloseAction { None, Hide, Free };

// A window. Build its components in the constructor, then call create() to run its
// create handler: an error there is shown, the rest of the handler is skipped, and the
// window still exists and can be shown.
class Form : public Control {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parentWindow = nullptr);
    ~Form() override;

    bool visible() const override;
    void setVisible(bool v) override;

    QString caption() const;
    void setCaption(const QString& caption);
    void setClientSize(int width, int height);
    void moveTo(int left, int top);
    void centreOnScreen();
    void maximise();
    bool maximised() const;

    void setBorderless(bool on);
    void setStayOnTop(bool on);
    void setOpacity(int alpha); // 0 to 255; 255 is opaque
    int opacity() const { return alpha_; }
    // Moves the window with the mouse while the left button is down (borderless windows).
    void startDrag();

    void create();
    void show();
    int showModal(); // returns modalResult()
    // Runs the close handler; it may refuse by setting the action to None or by failing.
    // Returns true when the window closed.
    bool close();
    bool isModal() const { return modal_; }
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }

    Handler onCreate;
    std::function<void(CloseAction&)> onClose;
    Handler onActivate; // only when the focus comes from a non-modal window of this program
    Handler onShow;

    // The activation rule, testable without a window system: `from` is the window that had
    // the focus before (null: another program).
    void activatedFrom(QWidget* from);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEventLoop* loop_ = nullptr;
    bool modal_ = false;
    bool activatedOnce_ = false;
    int modalResult_ = 0;
    int alpha_ = 255;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace ui
