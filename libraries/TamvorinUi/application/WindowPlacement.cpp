/*
 * Works purely on the rectangles passed in and keeps no state. clampWindowPosition picks one
 * target screen for the window's top strip and bounds x and y against it, while the two size
 * functions measure against the largest width and height found among the screens. The position
 * limits depend on the window's size, so settle the size with clampWindowSize before clamping the
 * position.
 */
#include "WindowPlacement.h"

#include <QtGlobal>

#include <limits>

namespace TamvorinUi {

namespace {
qint64 area(const QRect &rect)
{
    // Screens that do not meet the strip give an invalid intersection, which counts as 0. One
    // factor is widened first so that the product cannot overflow int.
    return rect.isValid() ? qint64(rect.width()) * rect.height() : 0;
}

qint64 squaredDistance(const QPoint &point, const QRect &rect)
{
    // right() and bottom() are the last pixels inside, so a point within the rectangle gets
    // distance 0.
    const qint64 dx = point.x() < rect.left() ? rect.left() - point.x()
                    : point.x() > rect.right() ? point.x() - rect.right() : 0;
    const qint64 dy = point.y() < rect.top() ? rect.top() - point.y()
                    : point.y() > rect.bottom() ? point.y() - rect.bottom() : 0;
    return dx * dx + dy * dy;
}
} // namespace

QPoint clampWindowPosition(const QPoint &position, const QSize &size, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return position;

    // An empty size is treated as one pixel; otherwise the strip would be invalid and overlap no
    // screen.
    const int width = qMax(size.width(), 1);
    const int height = qMax(size.height(), 1);
    const QRect topEdge(position, QSize(width, qMin(height, GripHeight)));

    // The screen the window's top edge overlaps most, else the nearest.
    const QRect *target = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect &screen : screens) {
        const qint64 overlap = area(screen.intersected(topEdge));
        // Strictly greater: on a tie the earlier screen in the list wins, and a zero overlap
        // leaves target null for the search by distance.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            target = &screen;
        }
    }
    if (!target) {
        qint64 bestDistance = std::numeric_limits<qint64>::max();
        for (const QRect &screen : screens) {
            const qint64 distance = squaredDistance(topEdge.center(), screen);
            if (distance < bestDistance) {
                bestDistance = distance;
                target = &screen;
            }
        }
    }

    const int gripWidth = qMin(width, GripWidth);
    const int gripHeight = qMin(height, GripHeight);
    // For a window 800 wide on a screen from 0 to 1920, x may run from -680 to 1800, which leaves
    // 120 pixels visible at either end. A window narrower than the grip counts with its full
    // width.
    const int minX = target->left() - width + gripWidth;
    // qBound needs its lower limit not to exceed the upper. A window 120 wide on a screen 100 wide
    // at 0 gives minX 0 and an upper limit of -20, which is raised to 0.
    const int maxX = qMax(minX, target->left() + target->width() - gripWidth);
    const int minY = target->top();
    const int maxY = qMax(minY, target->top() + target->height() - gripHeight);
    QPoint clamped(qBound(minX, position.x(), maxX), qBound(minY, position.y(), maxY));
    // A window as large as the screen on one side (a size cut to the screen)
    // can only lie on it whole from the screen's start on that side.
    if (width >= target->width())
        clamped.setX(target->left());
    if (height >= target->height())
        clamped.setY(target->top());
    return clamped;
}

// The sides are taken independently: 1920 x 1080 beside 1080 x 1920 gives 1920 x 1920. A side of 0
// means no usable screen, and the callers then skip their cut.
static QSize largestAvailableSides(const QList<QRect> &screens)
{
    int maxWidth = 0;
    int maxHeight = 0;
    for (const QRect &screen : screens) {
        if (!screen.isValid())
            continue;
        maxWidth = qMax(maxWidth, screen.width());
        maxHeight = qMax(maxHeight, screen.height());
    }
    return QSize(maxWidth, maxHeight);
}

QSize clampWindowSize(const QSize &size, const QSize &fallback, const QList<QRect> &screens, const QSize &minimum)
{
    int width = size.width() > 0 ? size.width() : fallback.width();
    int height = size.height() > 0 ? size.height() : fallback.height();
    // The default minimum has sides of -1 and so raises no positive side. Cutting comes after
    // raising, so the screen wins: a minimum of 900 with a largest width of 800 ends at 800.
    width = qMax(width, minimum.width());
    height = qMax(height, minimum.height());
    const QSize largest = largestAvailableSides(screens);
    if (largest.width() > 0)
        width = qMin(width, largest.width());
    if (largest.height() > 0)
        height = qMin(height, largest.height());
    return QSize(width, height);
}

QSize fittingMinimumSize(const QSize &wanted, const QList<QRect> &screens)
{
    const QSize largest = largestAvailableSides(screens);
    int width = wanted.width();
    int height = wanted.height();
    // A side no larger than the frame is left uncut, since the subtraction would give zero or
    // less. A largest width of 800 allows 784.
    if (largest.width() > FrameWidth)
        width = qMin(width, largest.width() - FrameWidth);
    if (largest.height() > FrameHeight)
        height = qMin(height, largest.height() - FrameHeight);
    return QSize(width, height);
}

} // namespace TamvorinUi
