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

// Where a window of `size` whose stored top-left corner is (left, top) opens: there when
// the whole window lies on one of the screens; otherwise on the screen nearest to that place,
// as near to it as lets the whole window lie on that screen's free area (its top-left corner
// at least, where the window is larger). With no screen at all, where it was stored.
QPoint restoredPlace(qint64 left, qint64 top, QSize size);

// Where a window of `size` opens that has no stored place yet: in the given lower corner
// (Qt::BottomLeftCorner or Qt::BottomRightCorner) of the primary screen's free area, below
// the section tabs and toolbars a maximised main window keeps along its top. With no screen
// at all, at the origin.
QPoint firstPlace(QSize size, Qt::Corner corner);

} // namespace ui
