#pragma once
#include "ui/forms.h"
#include "ui/stdctrls.h"

#include <QBoxLayout>

// What the dialogs of the works and favourites share: a row of buttons at the bottom right,
// Enter and Esc as their buttons say, and the main window as their owner.
namespace dialogkit {

ui::Button* button(ui::Form* form, const QString& name, const QString& caption);
// A row that takes the buttons right-aligned.
QHBoxLayout* buttonRow(QBoxLayout* into);
// Enter clicks `enter` (outside multi-line boxes), Esc clicks `escape`.
void bindKeys(ui::Form* form, ui::Button* enter, ui::Button* escape);
// A label over a box, in the dialogs' own font.
ui::Label* caption(ui::Form* form, const QString& name, const QString& text);

} // namespace dialogkit
