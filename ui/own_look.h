#pragma once
// The window's own look, drawn by the controls themselves rather than by style sheets: a style
// sheet sends its control, and every control inside it, through the style-sheet style, which
// costs a window time and memory at every start.
#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QRect>

class QPainter;
class QStyle;

namespace ui {

// A box of the window's own look: a fill, a one-pixel line round it and rounded corners,
// their edges smoothed. The fill reaches under the line; an open foot has no line, and its
// corners stay square.
struct Box {
    QBrush fill;
    QColor line;
    int radius = 0;
    bool openFoot = false;
};

void paintBox(QPainter& p, const QRect& box, const Box& look);

// The program's style with `spacing` pixels between a check box and its caption, the box as
// wide as box, spacing and caption.
QStyle* captionSpacingStyle(int spacing);
// The program's style with `padding` inside a frame: a scrolled view keeps its text and
// scroll bars that far from its edges.
QStyle* paddedFrameStyle(const QMargins& padding);

} // namespace ui
