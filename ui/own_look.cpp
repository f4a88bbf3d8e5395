/*
 * Paints the window's own boxes and provides proxy styles that each change one measure of the
 * program's style. paintBox fills a rounded outline built by fillOutline, then draws each side as
 * a one-pixel rectangle and each corner as two halves drawn by arc. The check-box and frame styles
 * change spacing or padding. shared builds one of them per argument set and parents it to the
 * application, so it lives until the application goes.
 */
#include "ui/own_look.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <map>
#include <tuple>

namespace ui {
namespace {

// The outline the fill takes: half a line in from each lined side, each corner an arc.
QPainterPath fillOutline(const QRectF& r, qreal top, qreal bottom, int radius, int footRadius)
{
    // The side lines are one pixel wide, so the outline runs through their centres; top and bottom
    // are 1 or 0, depending on whether the box has that line.
    constexpr qreal side = 1;
    const qreal rightX = r.right() - side / 2;
    const qreal topY = r.y() + top / 2;
    const qreal footY = r.bottom() - bottom / 2;
    const qreal leftX = r.left() + side / 2;
    QPainterPath path;
    path.moveTo(r.x() + radius, topY);
    path.lineTo(r.right() - radius, topY);
    path.arcTo(rightX - 2 * radius + side, topY, radius * 2 - side, radius * 2 - top, 90, -90);
    path.lineTo(rightX, r.bottom() - footRadius);
    path.arcTo(rightX - 2 * footRadius + side, footY - 2 * footRadius + bottom, footRadius * 2 - side,
               footRadius * 2 - bottom, 0, -90);
    path.lineTo(r.x() + footRadius, footY);
    path.arcTo(leftX, r.bottom() - 2 * footRadius + bottom / 2, footRadius * 2 - side, footRadius * 2 - bottom, 270,
               -90);
    path.lineTo(leftX, r.top() + radius);
    path.arcTo(leftX, topY, radius * 2 - side, radius * 2 - top, 180, -90);
    path.closeSubpath();
    return path;
}

// A quarter of a corner's arc, drawn with the line's square-capped pen.
void arc(QPainter& p, qreal x, qreal y, int radius, int from, int sweep)
{
    // A square corner has no arc. The rectangle is moved and shrunk by half a pixel so the
    // one-pixel pen falls on whole pixels, and QPainter takes angles in sixteenths of a degree.
    if (radius <= 0) return;
    p.drawArc(QRectF(x + 0.5, y + 0.5, 2 * radius - 1, 2 * radius - 1), from * 16, sweep * 16);
}

} // namespace

void paintBox(QPainter& p, const QRect& box, const Box& look)
{
    if (box.isEmpty()) return;
    const QRectF r(box);
    // Corners round only where both sides meeting there fit two of them.
    int radius = look.radius;
    int footRadius = look.openFoot ? 0 : look.radius;
    // Example: a box 10 wide with radius 6 needs 12 across, so every corner goes square. An open
    // foot counts only the top radius against the height.
    if (2 * radius > box.width() || radius + footRadius > box.height()) radius = footRadius = 0;
    const int bottom = look.openFoot ? 0 : 1;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (radius > 0) p.fillPath(fillOutline(r, 1, bottom, radius, footRadius), look.fill);
    else p.fillRect(box, look.fill);

    // The sides, foot first and top last, each with its halves of the corners' arcs.
    QPen pen(QBrush(look.line), 1, Qt::SolidLine, Qt::SquareCap);
    const qreal x = r.x(), y = r.y(), right = r.x() + r.width(), foot = r.y() + r.height();
    // Each side is a filled rectangle with no pen, so it covers exactly its pixels. The
    // square-capped pen is set again afterwards for the arcs that follow.
    auto edge = [&](const QRectF& e) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.line);
        p.drawRect(e);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    };
    if (bottom) {
        edge(QRectF(x + footRadius, foot - 1, r.width() - 2 * footRadius, 1));
        // Each corner is drawn as two 45-degree halves, one with each side that meets there. With
        // an open foot, footRadius is 0, so the side lines' lower arcs draw nothing.
        arc(p, x, foot - 2 * footRadius, footRadius, -90, -45);
        arc(p, right - 2 * footRadius, foot - 2 * footRadius, footRadius, -90, 45);
    }
    edge(QRectF(right - 1, y + radius, 1, r.height() - radius - footRadius));
    arc(p, right - 2 * radius, y, radius, 45, -45);
    arc(p, right - 2 * footRadius, foot - 2 * footRadius, footRadius, 315, 45);
    edge(QRectF(x, y + radius, 1, r.height() - radius - footRadius));
    arc(p, x, y, radius, 135, 45);
    arc(p, x, foot - 2 * footRadius, footRadius, 180, 45);
    edge(QRectF(x + radius, y, r.width() - 2 * radius, 1));
    arc(p, x, y, radius, 135, -45);
    arc(p, right - 2 * radius, y, radius, 45, 45);
    p.restore();
}

namespace {

class CaptionSpacingStyle : public QProxyStyle {
public:
    explicit CaptionSpacingStyle(int spacing) : spacing_(spacing) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing) return spacing_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        if (type != CT_CheckBox) return QProxyStyle::sizeFromContents(type, option, contents, widget);
        const int boxWidth = pixelMetric(PM_IndicatorWidth, option, widget);
        const int boxHeight = pixelMetric(PM_IndicatorHeight, option, widget);
        // Example: a 40 by 14 caption beside a 13 by 13 box, with spacing 4, asks for 57 by 14.
        return QSize(contents.width() + boxWidth + spacing_, std::max(contents.height(), boxHeight));
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p, const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_CheckBox || !button) return QProxyStyle::drawControl(element, option, p, widget);
        // The box and its caption, each where this style places it.
        QStyleOptionButton part = *button;
        // These rectangles come from this style's own subElementRect, so the caption lands after
        // the spacing. The focus rectangle is drawn only while the box has the focus.
        part.rect = subElementRect(SE_CheckBoxIndicator, button, widget);
        drawPrimitive(PE_IndicatorCheckBox, &part, p, widget);
        part.rect = subElementRect(SE_CheckBoxContents, button, widget);
        drawControl(CE_CheckBoxLabel, &part, p, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(SE_CheckBoxFocusRect, button, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, p, widget);
        }
    }
    // The caption starts `spacing` pixels after the box's last column.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element != SE_CheckBoxContents) return QProxyStyle::subElementRect(element, option, widget);
        // visualRect maps to left-to-right and back, so in a right-to-left layout the caption
        // mirrors to the box's other side. Example: a 100-wide option with a 13-wide box at 0 and
        // spacing 4 gives a caption from 17, 83 wide.
        const QRect box = visualRect(option->direction, option->rect, subElementRect(SE_CheckBoxIndicator, option, widget));
        const QRect caption(box.left() + box.width() + spacing_, option->rect.y(),
                            option->rect.width() - box.width() - spacing_, option->rect.height());
        return visualRect(option->direction, option->rect, caption);
    }

private:
    int spacing_;
};

class PaddedFrameStyle : public QProxyStyle {
public:
    PaddedFrameStyle(int left, int top, int right, int bottom) : padding_(left, top, right, bottom) {}
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const QRect r = QProxyStyle::subElementRect(element, option, widget);
        // Only the contents rectangle shrinks, so the frame keeps its place while what it holds
        // sits further in by the padding.
        if (element != SE_ShapedFrameContents && element != SE_FrameContents) return r;
        return r.marginsRemoved(padding_);
    }

private:
    QMargins padding_;
};

// One style per setting for the whole run, owned by the application.
template <class Style, class... Args>
QStyle* shared(Args... args)
{
    // The map holds one style per argument tuple. A QPointer turns null when its style is
    // destroyed, and the next call then builds a new one. The application object must already
    // exist.
    static std::map<std::tuple<Args...>, QPointer<Style>> styles;
    QPointer<Style>& style = styles[std::make_tuple(args...)];
    if (!style) {
        style = new Style(args...);
        style->setParent(qApp);
    }
    return style;
}

} // namespace

QStyle* captionSpacingStyle(int spacing) { return shared<CaptionSpacingStyle>(spacing); }

QStyle* paddedFrameStyle(const QMargins& padding)
{
    // QMargins has no ordering that can serve as the map's key, so its four values go in as
    // separate ints.
    return shared<PaddedFrameStyle>(padding.left(), padding.top(), padding.right(), padding.bottom());
}

} // namespace ui
