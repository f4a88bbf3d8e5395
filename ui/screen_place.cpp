#include "ui/screen_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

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
    const qint64 x = std::clamp<qint64>(left, area.left(), std::max<qint64>(area.left(), qint64(area.right()) + 1 - size.width()));
    const qint64 y = std::clamp<qint64>(top, area.top(), std::max<qint64>(area.top(), qint64(area.bottom()) + 1 - size.height()));
    return QPoint(int(x), int(y));
}

} // namespace ui
