/*
 * Queues script callbacks for a later turn of the event loop. callDelayedTask() records a task in
 * both the id set and the counter, then hands it to a queued call or a timer; run() takes it off
 * both again, at different moments.
 */
#include "DelayedTaskManager.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimer>
#include <QUuid>

namespace TamvorinUi {

DelayedTaskManager::DelayedTaskManager(QObject *parent)
    : QObject(parent)
{
}

void DelayedTaskManager::callDelayedTask(int interval, const QJSValue &callback, const QJSValue &args)
{
    if (!callback.isCallable()) {
        qWarning() << "callDelayedTask: Invalid callback function provided";
        return;
    }
    // Zero and negative intervals become 1, which is also the value taskScheduled reports.
    interval = qMax(1, interval);
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
    m_pendingTasks.insert(id);
    setPendingCount(m_pendingCount + 1);
    emit taskScheduled(interval);
    // An interval of 15 is queued without any timed wait, 16 gets a timer.
    if (interval < TimerThreshold) {
        QMetaObject::invokeMethod(this, [this, id, callback, args]() { run(id, callback, args); }, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(interval, Qt::PreciseTimer, this, [this, id, callback, args]() { run(id, callback, args); });
}

void DelayedTaskManager::setPendingCount(int count)
{
    if (m_pendingCount == count)
        return;
    m_pendingCount = count;
    emit pendingCountChanged(count);
}

void DelayedTaskManager::run(const QString &id, QJSValue callback, const QJSValue &args)
{
    // Counted as run before it runs: a task that schedules the next step
    // keeps the count above 0.
    setPendingCount(m_pendingCount - 1);
    const QJSValue result = args.isUndefined() || args.isNull() ? callback.call()
                                                                : callback.call({args});
    if (result.isError())
        qWarning().noquote() << "callDelayedTask callback error" << result.toString()
                             << result.property(QStringLiteral("stack")).toString();
    // Removed only after the callback returns, so the id still counts as pending during the call
    // although pendingCount has already dropped.
    m_pendingTasks.remove(id);
}

} // namespace TamvorinUi
