#pragma once
#include <QList>

class QWidget;

namespace ui {

// The controls Tab reaches in `window`, in reading order: what stands above comes first, what
// stands side by side goes left to right, and a group of controls (a panel, a column, a side
// panel) is read whole before the next one, as a reader takes in the window. Only shown,
// enabled controls that take the focus by Tab count.
QList<QWidget*> tabChain(QWidget* window);

// Moves the focus of `window` to the control after (or before) `from` (the focused control
// when null) in its tab chain, wrapping at either end, and scrolls it into view. Returns
// false when the window has no control to take it.
bool moveFocusInReadingOrder(QWidget* window, bool next, QWidget* from = nullptr);

// A mark around the control that has the focus in a window of the program, drawn over any
// style or style sheet that leaves a focused control looking like the others. Installed once;
// every form does it.
void markFocus();

} // namespace ui
