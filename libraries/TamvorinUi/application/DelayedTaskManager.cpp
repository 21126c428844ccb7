/*
 * Runs script callbacks later on the event loop. Both entry points end in the three-argument
 * callDelayedTask, which files a Pending entry under a fresh id and then hands the work to a
 * single-shot timer or a queued call. Either way runTask makes the call, reports a script error
 * and drops the entry, so m_tasks holds just the tasks still to finish.
 */
#include "DelayedTaskManager.h"

#include <QDebug>
#include <QJSValueList>
#include <QTimer>
#include <QUuid>

DelayedTaskManager::DelayedTaskManager(QObject *parent)
    : QObject(parent)
{
}

DelayedTaskManager::~DelayedTaskManager() = default;

void DelayedTaskManager::callDelayedTask(int interval, const QJSValue &callback)
{
    // Undefined stands for "no argument": runTask turns it into an empty argument list.
    callDelayedTask(interval, callback, QJSValue(QJSValue::UndefinedValue));
}

void DelayedTaskManager::callDelayedTask(int interval, const QJSValue &callback, const QJSValue &args)
{
    if (!callback.isCallable()) {
        qWarning("callDelayedTask: Invalid callback function provided");
        return;
    }
    interval = qMax(interval, 1);
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);

    // With the limit at 16, a delay of 16 gets a timer, while 15 is not waited out but runs on a
    // coming event loop turn.
    if (interval >= ImmediateLimitMs) {
        auto *timer = new QTimer(this);
        m_tasks.insert(id, DelayedTask{ timer, callback, args, Pending });
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this,
                [this, timer, callback, args, id]() { runTask(id, callback, args, timer); });
        timer->start(interval);
        return;
    }

    // A short delay only has to wait for the current event to be handled: a
    // posted call, no timer. It is dropped when the manager goes first.
    m_tasks.insert(id, DelayedTask{ nullptr, callback, args, Pending });
    QMetaObject::invokeMethod(
        this, [this, callback, args, id]() { runTask(id, callback, args, nullptr); }, Qt::QueuedConnection);
}

// Callback and arguments come from the lambda's own copies, not from m_tasks, so a callback may
// schedule further tasks while it runs. Its own entry is still Pending during the call and is
// counted by pendingTaskCount.
void DelayedTaskManager::runTask(const QString &id, const QJSValue &callback, const QJSValue &args, QTimer *timer)
{
    QJSValue callable = callback;
    try {
        const QJSValueList arguments = args.isUndefined() || args.isNull() ? QJSValueList() : QJSValueList{ args };
        const QJSValue result = callable.call(arguments);
        if (result.isError()) {
            // A script error comes back as the call's value: say what failed and where.
            const QString file = result.property(QStringLiteral("fileName")).toString();
            const int line = result.property(QStringLiteral("lineNumber")).toInt();
            QString where;
            if (!file.isEmpty())
                where = QStringLiteral(" (%1:%2)").arg(file).arg(line);
            qWarning().noquote() << QStringLiteral("callDelayedTask callback error: %1%2").arg(result.toString(), where);
        }
    } catch (...) {
        qWarning("callDelayedTask callback error");
    }
    // The timer is still emitting timeout, and its connection holds the running lambda with this
    // id, so it must outlive the call.
    if (timer)
        timer->deleteLater();
    m_tasks[id].status = Finished;
    m_tasks.remove(id);
}

bool DelayedTaskManager::isTaskPending(const QString &id) const
{
    const auto it = m_tasks.constFind(id);
    return it != m_tasks.constEnd() && it->status == Pending;
}

int DelayedTaskManager::pendingTaskCount() const
{
    int count = 0;
    for (const DelayedTask &task : m_tasks) {
        if (task.status == Pending)
            ++count;
    }
    return count;
}
