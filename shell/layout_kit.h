#pragma once
#include "ui/control.h"

#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace ui {
class Panel;
class Button;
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
// Several controls filling the same place, one shown at a time.
void stack(ui::Control* area, std::initializer_list<ui::Control*> controls);

void fixHeight(ui::Control* c, int height);
void fixWidth(ui::Control* c, int width);

// A flat tool button with a caption and a hint.
ui::Button* tool(ui::Control* parent, const QString& name, const QString& caption, const QString& hint = QString());

} // namespace layout
