#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace TamvorinUi {

// Where a restored window may go: a stored position from another screen
// set-up (a monitor unplugged, a lower resolution) must not leave the window
// where the user cannot grab it. The window's top edge is kept on the screen
// it overlaps most (the nearest one when it overlaps none), with at least
// GripWidth pixels of it inside horizontally and GripHeight pixels of it
// inside vertically. A position that already satisfies this is kept exactly,
// except on a side where the window is as large as the screen or larger (a
// size cut to the screen): there it starts at the screen's edge.
// `screens` are the available geometries of the screens; without screens the
// position is kept.
QPoint clampWindowPosition(const QPoint &position, const QSize &size, const QList<QRect> &screens);

// The size a restored window may have: a stored size from another screen set-up
// (or a damaged settings file) must not make a window larger than any screen,
// where its edges and controls cannot be reached. Each side is cut to the
// largest available side of the screens; a side that is not positive takes the
// fallback's. Without screens only that last rule applies.
QSize clampWindowSize(const QSize &size, const QSize &fallback, const QList<QRect> &screens);

constexpr int GripWidth = 120;
constexpr int GripHeight = 40;

} // namespace TamvorinUi
