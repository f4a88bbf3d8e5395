#include "ui/control.h"

#include "common/fileerror.h"
#include "ui/services.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QTextDocument>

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
    r.buttons = {QStringLiteral("确定")};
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
        watchMouse();
    }
}

Control::~Control() = default;

void Control::setWidget(QWidget* w)
{
    widget_ = w;
    w->setObjectName(objectName());
    if (parent_ && !w->parentWidget()) w->setParent(parent_->container());
    watchMouse();
}

namespace {

// Turns the mouse events of the control's own widget into the control's events: a press on
// it (not on a child, whose press may travel up to it) into mouse-down, a move over it or
// over its scrolled area (not over a child control) into mouse-move. Moves without a button
// reach a widget only while it tracks the mouse, which a control with a mouse-move handler
// turns on before it is first shown (or, for a handler set later, when the pointer enters).
class MouseWatch : public QObject {
public:
    MouseWatch(Control* control, QWidget* widget) : QObject(control), control_(control), widget_(widget)
    {
        widget->setProperty("ui_control", true);
        widget->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            viewport_ = area->viewport();
            viewport_->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != widget_ && watched != viewport_) return false;
        switch (e->type()) {
        case QEvent::Polish:
        case QEvent::Enter:
            if (control_->onMouseMove) track();
            return false;
        case QEvent::MouseButtonPress:
            if (watched != widget_ || !control_->onMouseDown) return false;
            if (widget_->childAt(static_cast<QMouseEvent*>(e)->position().toPoint())) return false;
            dispatch(control_->onMouseDown);
            return true;
        case QEvent::MouseMove: {
            if (!control_->onMouseMove) return false;
            const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (overChildControl(static_cast<QWidget*>(watched), at)) return false;
            dispatch([&] { control_->onMouseMove(at); });
            return false;
        }
        default:
            return false;
        }
    }

private:
    void track()
    {
        widget_->setMouseTracking(true);
        if (viewport_) viewport_->setMouseTracking(true);
    }
    // A move that a child passed on up belongs to the child when the child is a control of
    // its own (or the scrolled area, which reports it itself).
    bool overChildControl(QWidget* watched, QPoint at) const
    {
        for (QWidget* w = watched->childAt(at); w && w != watched; w = w->parentWidget())
            if (w == viewport_ || w->property("ui_control").toBool()) return true;
        return false;
    }
    Control* control_;
    QWidget* widget_;
    QPointer<QWidget> viewport_;
};

} // namespace

std::shared_ptr<const quint64> countChanges(QTextDocument* document)
{
    auto count = std::make_shared<quint64>(0);
    if (document) QObject::connect(document, &QTextDocument::contentsChanged, document, [count] { ++*count; });
    return count;
}

void Control::watchMouse() { new MouseWatch(this, widget_); }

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

void Control::setColors(const QColor& background, const QColor& text)
{
    if (!widget_) return;
    QPalette colours = widget_->palette();
    if (background.isValid()) // a box or field of the control is filled with it too
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            colours.setColor(role, background);
    if (text.isValid())
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            colours.setColor(role, text);
    widget_->setPalette(colours);
    widget_->setAutoFillBackground(background.isValid());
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
