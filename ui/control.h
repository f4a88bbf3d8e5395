#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

class QTextDocument;

namespace ui {

using Handler = std::function<void()>;

// The caption of the default exception box and of message dialogs ("Velmora", "Tonwick").
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Runs an event handler at a dispatch boundary: a file error (or any other exception)
// ends the handler where it failed and is shown in the default exception box.
// Returns false when the handler failed.
bool dispatch(const Handler& handler);

// Shows `message` followed by a full stop in the default exception box.
void showException(const QString& message);
// What the exception box says for `e`: a file error's message, or the text of any other.
QString exceptionMessage(const std::exception& e);

// A named component over one Qt widget. The component owns the state that handlers see
// and decides which handler a change runs; the widget only shows that state and reports
// what the user did.
class Control : public QObject {
    Q_OBJECT
public:
    Control(Control* parent, const QString& name, QWidget* widget);
    ~Control() override;

    QWidget* widget() const { return widget_; }
    // The widget that children of this control are placed in.
    virtual QWidget* container() const { return widget_; }
    Control* parentControl() const { return parent_; }
    QString name() const { return objectName(); }

    // The control's own flags, not the effective on-screen state.
    virtual bool visible() const;
    virtual void setVisible(bool v);
    bool enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool e);

    void setBounds(int left, int top, int width, int height);
    // The control's own colours: a background it fills, its box or field included (an invalid
    // colour leaves it see-through), and the colour of its text (an invalid one keeps the program's).
    void setColors(const QColor& background, const QColor& text);
    void setHint(const QString& hint);
    QString hint() const;
    void setFocus();

    // Any mouse button pressed on the control itself, not on one of its children.
    Handler onMouseDown;
    // The pointer moved over the control itself (a button held or not), not over a child
    // control: `at` in the control's own coordinates, or in its scrolled area's for a control
    // that scrolls (a list, an editor).
    std::function<void(QPoint at)> onMouseMove;

protected:
    // For controls whose widget is made after the base is constructed.
    void setWidget(QWidget* w);

private:
    void watchMouse();
    Control* parent_;
    QPointer<QWidget> widget_;
};

// Counts every change of `document`'s content from now on, by the user or by code: a count
// to compare with the one a saved state was taken at. It stays readable after the document
// is gone.
std::shared_ptr<const quint64> countChanges(QTextDocument* document);

} // namespace ui

// Creating a form's component: the member is named once and the component takes the member's
// name as its own, so `grep -n NAME` finds where it is made, with its handler wired on the
// next line. Each gives the new component, already stored in its member.
//   MAKE(m3, Panel23, QStringLiteral("锁定收藏内容"));            new ui::CheckBox(Panel23, "m3", …)
//   MAKE_BY(t2, layout::tool, Panel23, QStringLiteral("页面设置")); layout::tool(Panel23, "t2", …)
//   MAKE_ITEM(nn1, PopupMenu1, QStringLiteral("加粗"));           PopupMenu1->addItem("nn1", …)
//   MAKE_AS(PagedTabControl, suiTabControl3, suiPanel7, …);      a kind derived from the member's, given as that kind
#define MAKE(member, parent, ...)                                                                                      \
    (member = new std::remove_pointer_t<decltype(member)>(parent, QStringLiteral(#member) __VA_OPT__(, ) __VA_ARGS__))
#define MAKE_AS(type, member, parent, ...)                                                                             \
    static_cast<type*>(member = new type(parent, QStringLiteral(#member) __VA_OPT__(, ) __VA_ARGS__))
#define MAKE_BY(member, factory, parent, ...)                                                                          \
    (member = factory(parent, QStringLiteral(#member) __VA_OPT__(, ) __VA_ARGS__))
#define MAKE_ITEM(member, menu, ...) (member = (menu)->addItem(QStringLiteral(#member) __VA_OPT__(, ) __VA_ARGS__))
