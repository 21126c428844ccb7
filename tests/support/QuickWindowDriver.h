#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <functional>

// For the programs that drive the real views and take screenshots: finding
// and pressing items by object name, waiting, checks and screenshots. The
// search follows the visual tree: delegates of a repeater are not QObject
// children of the window.
namespace TamvorinTest {

inline void collectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> *found, bool visibleOnly = true)
{
    if (!item || (visibleOnly && !item->isVisible()))
        return;
    if (item->objectName() == name)
        found->append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectItems(child, name, found, visibleOnly);
}

// Visible items of that name below `root`.
inline QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collectItems(root, name, &found, true);
    return found;
}

// The first item of that name below `root`, shown or not.
inline QQuickItem *anyItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collectItems(root, name, &found, false);
    return found.value(0);
}

// A left click in the middle of the item; none without an item (a list
// rebuilt in between), which the caller's next check then notices.
inline void click(QQuickWindow *window, QQuickItem *item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    return condition();
}

// Waits until the item is shown, enabled and no longer moving (a page that
// slides in on a busy machine would take the click somewhere else).
inline bool waitUntilSteady(QQuickItem *item, int timeoutMs)
{
    if (!item)
        return false;
    QPointF last(-1e9, -1e9);
    int steady = 0;
    return waitFor(
        [&]() {
            if (!item->isVisible() || !item->isEnabled()) {
                steady = 0;
                return false;
            }
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            steady = centre == last ? steady + 1 : 0;
            last = centre;
            return steady >= 3;
        },
        timeoutMs);
}

// Checks of a showcase program: each prints one line, the failed ones are
// counted for its exit code.
inline int showcaseFailures = 0;

inline void check(bool ok, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++showcaseFailures;
}

// Saves what the window shows once fades and animations have settled.
inline void grab(QQuickWindow *window, const QString &path)
{
    QTest::qWait(600);
    check(window->grabWindow().save(path), QStringLiteral("screenshot ") + path);
}

} // namespace TamvorinTest
