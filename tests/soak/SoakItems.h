#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <functional>

// What the soak driver finds in a window's visual tree: the items a user
// can press, type into or has open (popups), told apart by their Qt Quick
// class names, so that the driver needs no private Qt headers.
namespace TamvorinSoak {

// True when the item's class or one of its base classes has that name
// ("QQuickAbstractButton").
bool inherits(const QObject *object, const char *className);

// Shown to the user: visible, not transparent, with a size, its centre
// inside the window and inside every clipping ancestor.
bool isReachable(const QQuickItem *item);

// The open popups (dialogs, menus, drawers) above the item that take a
// press at its centre: a modal one it is not in, or one over its centre.
// Empty when a press at its centre reaches the item (or its own popup).
QList<QQuickItem *> coveringPopups(const QQuickItem *item);
inline bool isOnTop(const QQuickItem *item) { return coveringPopups(item).isEmpty(); }

// Runs the event loop until the condition holds or the time is up, and
// deletes what the window let go meanwhile, as the program's own loop would.
bool waitFor(const std::function<bool()> &condition, int ms);

// The first item of that name below root (root included), in the order the
// user reads them, that is reachable and that `accept` (if given) takes.
// Pages beside the shown one stay visible in their swipe view: only what
// the user can reach counts.
QQuickItem *findReachable(QQuickItem *root, const QString &objectName,
                          const std::function<bool(QQuickItem *)> &accept = {});

// The centre of the item in window coordinates.
QPoint centreOf(const QQuickItem *item);

// Items below root (root included) of the class, shown or not.
QList<QQuickItem *> itemsOfClass(QQuickItem *root, const char *className);

// The popups' items now open over the window (dialogs, menus, drawers), in
// stacking order, the top one last. Tool tips are left out.
QList<QQuickItem *> openPopupItems(QQuickWindow *window);

// Whether a popup item belongs to a drawer (the application and connection
// drawers stay open beside the page on wide windows).
bool isDrawer(const QQuickItem *popupItem);

// Whether a popup item waits for the user: a dialog, a menu or a modal
// popup (not a drawer, a tool tip or a passing message).
bool asksForAnswer(const QQuickItem *popupItem);

// Buttons (anything derived from AbstractButton) below root that the user
// can press now: reachable, on top and enabled.
QList<QQuickItem *> pressableButtons(QQuickItem *root);

// Text inputs below root that the user can type into now (reachable, on
// top, enabled, not read-only).
QList<QQuickItem *> editableTextInputs(QQuickItem *root);

// The text of a button, or its object name when it has none.
QString describe(const QQuickItem *item);

} // namespace TamvorinSoak
