#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;

// Runs a script callback of the QML user interface once, after a delay, with
// an optional argument. Delays below ImmediateLimitMs skip the timer and run
// on the next turn of the event loop; longer ones get a single-shot timer
// each. Tasks cannot be cancelled; a task that has run is forgotten, and
// destroying the manager drops the tasks that have not run. A callback that
// throws is reported with its message; other tasks are not affected.
class DelayedTaskManager : public QObject
{
    Q_OBJECT
public:
    enum TaskStatus { Pending = 0, Finished = 1 };
    Q_ENUM(TaskStatus)

    static constexpr int ImmediateLimitMs = 16;

    explicit DelayedTaskManager(QObject *parent = nullptr);
    ~DelayedTaskManager() override;

    // Calls `callback` once after `interval` ms with `args` as its only
    // argument (no argument when args is undefined or null; arrays are not
    // spread). A callback that is not a function is refused with a warning.
    Q_INVOKABLE void callDelayedTask(int interval, const QJSValue &callback, const QJSValue &args);
    Q_INVOKABLE void callDelayedTask(int interval, const QJSValue &callback);
    Q_INVOKABLE bool isTaskPending(const QString &id) const;

    // Tasks that have not run yet.
    int pendingTaskCount() const;

private:
    struct DelayedTask
    {
        QPointer<QTimer> timer;
        QJSValue callback;
        QJSValue args;
        TaskStatus status = Pending;
    };

    void runTask(const QString &id, const QJSValue &callback, const QJSValue &args, QTimer *timer);

    QHash<QString, DelayedTask> m_tasks;
};
