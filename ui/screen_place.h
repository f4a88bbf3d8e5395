#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Bringing a stored window place back onto the screens. The stored values may be anything
// a settings file holds, so the arithmetic is done in 64 bits.
namespace ui {

// Whether a title bar `width` wide and `titleHeight` high, its top-left corner at (left,
// top), lies whole on the free area of one of the screens.
bool titleBarOnScreen(qint64 left, qint64 top, int width, int titleHeight);

// The place nearest to (left, top) for a window of `size` in `area`: the whole window where
// it fits, at least its top-left corner.
QPoint placeInto(qint64 left, qint64 top, QSize size, const QRect& area);

} // namespace ui
