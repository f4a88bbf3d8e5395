/*
 * Works out where a window opens from a stored top-left corner and size, using the available
 * geometry of every screen Qt reports. restoredPlace keeps a stored place that lies whole on a
 * screen; otherwise it gives the nearest screen's area to placeInto, which clamps the corner into
 * it. firstPlace also uses placeInto, on the primary screen. Right and bottom edges are taken one
 * past the last pixel, because QRect::right() and bottom() are the last pixel inside.
 */
#include "ui/screen_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <optional>

namespace ui {

bool titleBarOnScreen(qint64 left, qint64 top, int width, int titleHeight)
{
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        if (left >= a.left() && left + width <= qint64(a.right()) + 1 && top >= a.top() &&
            top + titleHeight <= qint64(a.bottom()) + 1)
            return true;
    }
    return false;
}

QPoint placeInto(qint64 left, qint64 top, QSize size, const QRect& area)
{
    // The upper bound is the last corner that keeps the window inside the area. std::max keeps
    // that bound from falling left of the area when the window is wider, so the corner still lands
    // on the area. Example: area 0..1919, width 800 and left 1500 give clamp(1500, 0, 1120) =
    // 1120.
    const qint64 x = std::clamp<qint64>(left, area.left(), std::max<qint64>(area.left(), qint64(area.right()) + 1 - size.width()));
    const qint64 y = std::clamp<qint64>(top, area.top(), std::max<qint64>(area.top(), qint64(area.bottom()) + 1 - size.height()));
    return QPoint(int(x), int(y));
}

QPoint restoredPlace(qint64 left, qint64 top, QSize size)
{
    const qint64 right = left + size.width(), bottom = top + size.height(); // one past the edge
    // How far the window reaches outside an area: horizontal plus vertical overshoot, zero when it
    // lies whole inside. Example: area 0,0 1920x1080 and a window at -100,50 of 800x600 give dx
    // 100, dy 0, distance 100.
    const auto distance = [&](const QRect& a) {
        const qint64 aRight = qint64(a.left()) + a.width(), aBottom = qint64(a.top()) + a.height();
        const qint64 dx = left < a.left() ? qint64(a.left()) - left : (right > aRight ? right - aRight : 0);
        const qint64 dy = top < a.top() ? qint64(a.top()) - top : (bottom > aBottom ? bottom - aBottom : 0);
        return dx + dy; // at most about 2^33: no overflow
    };
    std::optional<QRect> nearest;
    qint64 nearestDistance = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        const qint64 d = distance(a);
        if (d == 0) return QPoint(int(left), int(top)); // whole on this screen
        // Only a strictly smaller distance replaces the choice, so on a tie the earlier screen in
        // Qt's list wins.
        if (!nearest || d < nearestDistance) nearest = a, nearestDistance = d;
    }
    // No screens at all: the stored corner comes back, clamped into int range.
    if (!nearest) return QPoint(int(std::clamp<qint64>(left, INT_MIN, INT_MAX)), int(std::clamp<qint64>(top, INT_MIN, INT_MAX)));
    return placeInto(left, top, size, *nearest);
}

QPoint firstPlace(QSize size, Qt::Corner corner)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return QPoint(0, 0);
    const QRect area = screen->availableGeometry();
    const qint64 left = corner == Qt::BottomLeftCorner ? area.left() : qint64(area.right()) + 1 - size.width();
    return placeInto(left, qint64(area.bottom()) + 1 - size.height(), size, area);
}

} // namespace ui
