/*
 * Finds and judges the items of a live Qt Quick window, so that a driver can tell what a user
 * could really press or type into. Searches walk the visual child tree and compare class names
 * through the meta-object chain. The button and input lists then keep what is enabled, has a
 * reachable centre and lies under no open popup. Those popup checks depend on openPopupItems()
 * returning its list from bottom to top. Nothing is cached, so each result describes only the
 * moment of the call.
 */
#include "SoakItems.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

namespace TamvorinSoak {

namespace {

// Parents come before their children in the result, and a match is still searched for further
// matches inside it.
void collect(QQuickItem *item, const char *className, QList<QQuickItem *> *found)
{
    if (!item)
        return;
    if (inherits(item, className))
        found->append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, className, found);
}

bool effectivelyOpaque(const QQuickItem *item)
{
    // An item's own opacity doesn't show that an ancestor is faded out, so the whole parent chain
    // is checked.
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (it->opacity() <= 0.01)
            return false;
    }
    return true;
}

QObject *popupOf(const QQuickItem *popupItem)
{
    // This is the QObject parent, not parentItem(): the popup object owns its item but isn't an
    // item itself.
    return popupItem ? popupItem->parent() : nullptr;
}

} // namespace

// Compares names so that Qt's private classes can be tested without their headers. A type extended
// in QML has a generated class name, but its C++ base is still met further up the chain. A null
// object gives false.
bool inherits(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object ? object->metaObject() : nullptr; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

bool isReachable(const QQuickItem *item)
{
    if (!item || !item->window() || !item->isVisible() || item->width() < 2 || item->height() < 2)
        return false;
    if (!effectivelyOpaque(item))
        return false;
    // Only the centre counts, the same point centreOf() returns. The right and bottom edges are
    // exclusive: in a window 640 wide, x = 639 passes and 640 doesn't.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QQuickWindow *window = item->window();
    if (centre.x() < 0 || centre.y() < 0 || centre.x() >= window->width() || centre.y() >= window->height())
        return false;
    // An item scrolled out of a clipping view stays visible to Qt, so each clipping ancestor must
    // contain the centre too. Popups on top are not considered here; coveringPopups() does that.
    for (const QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->clip())
            continue;
        const QPointF local = ancestor->mapFromScene(centre);
        if (!ancestor->contains(local))
            return false;
    }
    return true;
}

namespace {

QList<QQuickItem *> coveringPopups(const QQuickItem *item, const QList<QQuickItem *> &popups)
{
    QList<QQuickItem *> covering;
    if (!item || !item->window())
        return covering;
    // The popup the item belongs to (if any): only those above it count.
    qsizetype own = -1;
    // Stays -1 for an item outside every popup, so the loop below starts at 0 and tests them all.
    // With a drawer at 0 and a dialog at 1, an item in the drawer is tested against the dialog
    // only.
    for (const QQuickItem *it = item; it && own < 0; it = it->parentItem())
        own = popups.indexOf(const_cast<QQuickItem *>(it));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (qsizetype i = own + 1; i < popups.size(); ++i) {
        QQuickItem *popupItem = popups.at(i);
        const QObject *popup = popupOf(popupItem);
        // A modal popup blocks the whole window wherever it lies; another one covers only what is
        // beneath it.
        if ((popup && popup->property("modal").toBool()) || popupItem->contains(popupItem->mapFromScene(centre)))
            covering.append(popupItem);
    }
    return covering;
}

} // namespace

QList<QQuickItem *> coveringPopups(const QQuickItem *item)
{
    return coveringPopups(item, item ? openPopupItems(item->window()) : QList<QQuickItem *>());
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so it is evaluated at least once even with ms =
    // 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() alone can leave deleteLater() objects pending. Because they are
        // destroyed here, a raw item pointer taken before a wait may dangle after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return true;
}

QQuickItem *findReachable(QQuickItem *root, const QString &objectName,
                          const std::function<bool(QQuickItem *)> &accept)
{
    // Needs a non-null root. An invisible item is skipped with its subtree, but one that merely
    // fails isReachable() is still descended, as its children may extend beyond it.
    QList<QQuickItem *> stack{root};
    while (!stack.isEmpty()) {
        QQuickItem *item = stack.takeLast();
        if (!item->isVisible())
            continue;
        if (item->objectName() == objectName && (!accept || accept(item)) && isReachable(item))
            return item;
        const QList<QQuickItem *> children = item->childItems();
        // Pushed in reverse, so that the first child is popped first and the search follows child
        // order.
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append(*it);
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QList<QQuickItem *> itemsOfClass(QQuickItem *root, const char *className)
{
    QList<QQuickItem *> found;
    collect(root, className, &found);
    return found;
}

// Sorted from bottom to top; the stable sort keeps tree order among equal z, so z values 1, 0, 0
// put the last two first in their old order. Tooltips are left out and therefore never count as
// covering anything.
QList<QQuickItem *> openPopupItems(QQuickWindow *window)
{
    QList<QQuickItem *> open;
    if (!window)
        return open;
    const QList<QQuickItem *> popupItems = itemsOfClass(window->contentItem(), "QQuickPopupItem");
    for (QQuickItem *item : popupItems) {
        if (!item->isVisible() || inherits(popupOf(item), "QQuickToolTip"))
            continue;
        open.append(item);
    }
    // The overlay stacks its popups by z, then by order.
    std::stable_sort(open.begin(), open.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return open;
}

bool isDrawer(const QQuickItem *popupItem)
{
    return inherits(popupOf(popupItem), "QQuickDrawer");
}

// Drawers are ruled out first, since a modal one would otherwise pass the last test. Dialogs and
// menus count even when they aren't modal.
bool asksForAnswer(const QQuickItem *popupItem)
{
    const QObject *popup = popupOf(popupItem);
    if (!popup || inherits(popup, "QQuickDrawer") || inherits(popup, "QQuickToolTip"))
        return false;
    return inherits(popup, "QQuickDialog") || inherits(popup, "QQuickMenu") || popup->property("modal").toBool();
}

QList<QQuickItem *> pressableButtons(QQuickItem *root)
{
    QList<QQuickItem *> buttons;
    if (!root)
        return buttons;
    const QList<QQuickItem *> all = itemsOfClass(root, "QQuickAbstractButton");
    // Fetched once for the whole list, which spares a walk of the window's tree per button.
    const QList<QQuickItem *> popups = openPopupItems(root->window());
    for (QQuickItem *button : all) {
        if (button->isEnabled() && isReachable(button) && coveringPopups(button, popups).isEmpty())
            buttons.append(button);
    }
    return buttons;
}

QList<QQuickItem *> editableTextInputs(QQuickItem *root)
{
    QList<QQuickItem *> inputs;
    if (!root)
        return inputs;
    QList<QQuickItem *> all = itemsOfClass(root, "QQuickTextInput");
    // Single-line inputs come first, then multi-line ones, whatever their order on screen.
    all += itemsOfClass(root, "QQuickTextEdit");
    const QList<QQuickItem *> popups = openPopupItems(root->window());
    for (QQuickItem *input : all) {
        if (input->isEnabled() && !input->property("readOnly").toBool() && isReachable(input)
                && coveringPopups(input, popups).isEmpty())
            inputs.append(input);
    }
    return inputs;
}

QString describe(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(gone)");
    // simplified() folds line breaks into spaces, keeping the description on one line.
    const QString text = item->property("text").toString().simplified();
    const QString name = item->objectName();
    if (!text.isEmpty() && !name.isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(name, text.left(40));
    if (!text.isEmpty())
        return QLatin1Char('"') + text.left(40) + QLatin1Char('"');
    if (!name.isEmpty())
        return name;
    return QString::fromLatin1(item->metaObject()->className());
}

} // namespace TamvorinSoak
