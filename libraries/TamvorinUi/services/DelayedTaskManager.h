#pragma once

#include <QJSValue>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// Runs a QML callback once, later, in the GUI thread: the delayed tasks of
// the application window (callDelayedTask). Intervals of 16 ms and more go
// through a precise single-shot timer, so that a task never runs early;
// shorter ones (values below 2 count as 1) run at the next turn of the event
// loop. Pending tasks are dropped with the manager. A callback that throws is
// reported with its message; the other tasks run all the same.
//
// QML: DelayedTaskManager of the module TamvorinUi.Services, and of the
// program's module "TamvorinTypes" 1.0.
class DelayedTaskManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Tasks scheduled and not yet run; 0 when the user interface has settled.
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)

public:
    enum TaskStatus { Pending = 0, Finished = 1 };
    Q_ENUM(TaskStatus)

    // Shortest interval that goes through a timer.
    static constexpr int TimerThreshold = 16;

    explicit DelayedTaskManager(QObject *parent = nullptr);

    // Runs callback after interval milliseconds; args, when it is neither
    // undefined nor null, is passed as the single argument. A callback that
    // is not callable, or throws, writes a warning.
    Q_INVOKABLE void callDelayedTask(int interval, const QJSValue &callback,
                                     const QJSValue &args = QJSValue());

    // Whether the task of that identifier is scheduled and its callback has
    // not returned yet. Every task gets a fresh identifier (a UUID in braces),
    // which stays inside the manager: any other text answers false.
    Q_INVOKABLE bool isTaskPending(const QString &id) const { return m_pendingTasks.contains(id); }

    int pendingCount() const { return m_pendingCount; }

signals:
    // Every accepted request, with the interval used; for diagnostics and
    // tests that check the timing of a sequence.
    void taskScheduled(int interval);
    void pendingCountChanged(int pendingCount);

private:
    void run(const QString &id, QJSValue callback, const QJSValue &args);
    void setPendingCount(int count);

    int m_pendingCount = 0;
    QSet<QString> m_pendingTasks;
};

} // namespace TamvorinUi
