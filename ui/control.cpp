#include "ui/control.h"

#include "common/fileerror.h"
#include "ui/services.h"

#include <QMouseEvent>

namespace ui {
namespace {
QString& titleStore()
{
    static QString title = QStringLiteral("Velmora");
    return title;
}
} // namespace

void setApplicationTitle(const QString& title) { titleStore() = title; }
QString applicationTitle() { return titleStore(); }

void showException(const QString& message)
{
    MessageRequest r;
    r.caption = applicationTitle();
    r.text = message + '.';
    r.icon = MessageIcon::Error;
    r.buttons = {QStringLiteral("OK")};
    r.isException = true;
    services().messages().show(r);
}

QString exceptionMessage(const std::exception& e)
{
    if (const auto* file = dynamic_cast<const FileError*>(&e)) return file->message();
    return QString::fromUtf8(e.what());
}

bool dispatch(const Handler& handler)
{
    if (!handler) return true;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showException(exceptionMessage(e));
    }
    return false;
}

Control::Control(Control* parent, const QString& name, QWidget* widget)
    : QObject(parent), parent_(parent), widget_(widget)
{
    setObjectName(name);
    if (widget_) {
        widget_->setObjectName(name);
        if (parent && !widget_->parentWidget()) widget_->setParent(parent->container());
        watchMouseDown();
    }
}

Control::~Control() = default;

void Control::setWidget(QWidget* w)
{
    widget_ = w;
    w->setObjectName(objectName());
    if (parent_ && !w->parentWidget()) w->setParent(parent_->container());
    watchMouseDown();
}

namespace {

// Turns a press on the control's own widget (not on a child, whose press may travel up to
// it) into the control's mouse-down event.
class MouseDownWatch : public QObject {
public:
    MouseDownWatch(Control* control, QWidget* widget) : QObject(control), control_(control), widget_(widget)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != widget_ || e->type() != QEvent::MouseButtonPress || !control_->onMouseDown) return false;
        if (widget_->childAt(static_cast<QMouseEvent*>(e)->position().toPoint())) return false;
        dispatch(control_->onMouseDown);
        return true;
    }

private:
    Control* control_;
    QWidget* widget_;
};

} // namespace

void Control::watchMouseDown() { new MouseDownWatch(this, widget_); }

bool Control::visible() const
{
    // A child that was never hidden counts as visible even before its window is shown.
    if (!widget_) return false;
    if (!widget_->testAttribute(Qt::WA_WState_ExplicitShowHide)) return true;
    return !widget_->isHidden();
}

void Control::setVisible(bool v)
{
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool e)
{
    if (widget_) widget_->setEnabled(e);
}

void Control::setBounds(int left, int top, int width, int height)
{
    if (widget_) widget_->setGeometry(left, top, width, height);
}

void Control::setHint(const QString& hint)
{
    if (widget_) widget_->setToolTip(hint);
}

QString Control::hint() const { return widget_ ? widget_->toolTip() : QString(); }

void Control::setFocus()
{
    if (widget_) widget_->setFocus();
}

} // namespace ui
