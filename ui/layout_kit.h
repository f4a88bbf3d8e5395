#pragma once
#include "ui/control.h"

#include <QColor>
#include <QLayout>
#include <QList>
#include <QObject>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace ui {
class Panel;
class Button;
class Label;
} // namespace ui

// Small helpers the section builders share: captioned panels with a title bar, box layouts
// on a control's container, fixed sizes.
namespace layout {

// A panel whose caption is a title bar along its top edge; children go below it.
ui::Panel* titled(ui::Control* parent, const QString& name, const QString& caption);
// A plain panel without frame or caption.
ui::Panel* plain(ui::Control* parent, const QString& name);

QVBoxLayout* column(ui::Control* c, int margin = 0, int spacing = 0);
QHBoxLayout* row(ui::Control* c, int margin = 0, int spacing = 0);
// Several controls filling the same place, one shown at a time; where two are shown, the
// first in the list is the one in front.
void stack(ui::Control* area, std::initializer_list<ui::Control*> controls);

// A row of tools that wraps onto further rows when the window is too narrow for it, as a
// desktop toolbar does, so that every tool stays reachable on a small screen.
class FlowRow : public QLayout {
public:
    explicit FlowRow(QWidget* parent, int margin = 0, int spacing = 0);
    ~FlowRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const;
    QList<QLayoutItem*> items_;
};
FlowRow* flowRow(ui::Control* c, int margin = 0, int spacing = 0);

void fixHeight(ui::Control* c, int height);
void fixWidth(ui::Control* c, int width);

// A flat tool button with a caption and a hint.
ui::Button* tool(ui::Control* parent, const QString& name, const QString& caption, const QString& hint = QString());
// A tool button of a rich-text toolbar, whose hint repeats its caption.
ui::Button* captionTool(ui::Control* parent, const QString& name, const QString& caption);

// The version badge of the splash and the about box: white 12-pixel Arial on `background`
// colour, as large as its text, its top-left corner at (x, y).
ui::Label* versionBadge(ui::Control* parent, const QString& name, const QString& text, const QColor& background, int x,
                        int y);

} // namespace layout
