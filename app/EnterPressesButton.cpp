/*
 * Replays a plain Return or Enter as Space on the focused button; an event that fails a check goes
 * on its normal way.
 */
#include "EnterPressesButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace TamvorinApplication {

namespace {
QQuickItem *focusedButton(QObject *watched)
{
    auto *window = qobject_cast<QQuickWindow *>(watched);
    QQuickItem *item = window ? window->activeFocusItem() : nullptr;
    // Button, ToolButton, RoundButton and DelayButton; check boxes, switches
    // and menu items keep their own keys.
    if (!item || !item->inherits("QQuickButton") || !item->isEnabled() || !item->isVisible())
        return nullptr;
    return item;
}
} // namespace

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad carries KeypadModifier, so that one is masked out; Ctrl+Enter or
    // Shift+Enter still passes through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QQuickItem *button = focusedButton(watched);
    if (!button)
        return false;
    // Tested only once a button is found, so held Enter still repeats in other items.
    if (key->isAutoRepeat())
        return true;
    // Space fails the key test above, so these events cannot start another replay.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &release);
    return true;
}

} // namespace TamvorinApplication
