#include "DelayedTaskManager.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimer>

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
    interval = qMax(1, interval);
    emit taskScheduled(interval);
    if (interval < TimerThreshold) {
        QMetaObject::invokeMethod(this, [callback, args]() { run(callback, args); }, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(interval, Qt::PreciseTimer, this, [callback, args]() { run(callback, args); });
}

void DelayedTaskManager::run(QJSValue callback, const QJSValue &args)
{
    const QJSValue result = args.isUndefined() || args.isNull() ? callback.call()
                                                                : callback.call({args});
    if (result.isError())
        qWarning().noquote() << "callDelayedTask callback error" << result.toString()
                             << result.property(QStringLiteral("stack")).toString();
}

} // namespace TamvorinUi
