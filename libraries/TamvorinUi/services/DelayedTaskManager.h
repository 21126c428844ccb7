#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// Runs a QML callback once, later, in the GUI thread: the delayed tasks of
// the application window (callDelayedTask). Intervals of 16 ms and more go
// through a precise single-shot timer, so that a task never runs early;
// shorter ones (values below 2 count as 1) run at the next turn of the event
// loop. Pending tasks are dropped with the manager.
//
// QML: DelayedTaskManager of the module TamvorinUi.Services.
class DelayedTaskManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Tasks scheduled and not yet run; 0 when the user interface has settled.
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)

public:
    // Shortest interval that goes through a timer.
    static constexpr int TimerThreshold = 16;

    explicit DelayedTaskManager(QObject *parent = nullptr);

    // Runs callback after interval milliseconds; args, when it is neither
    // undefined nor null, is passed as the single argument. A callback that
    // is not callable, or throws, writes a warning.
    Q_INVOKABLE void callDelayedTask(int interval, const QJSValue &callback,
                                     const QJSValue &args = QJSValue());

    int pendingCount() const { return m_pendingCount; }

signals:
    // Every accepted request, with the interval used; for diagnostics and
    // tests that check the timing of a sequence.
    void taskScheduled(int interval);
    void pendingCountChanged(int pendingCount);

private:
    void run(QJSValue callback, const QJSValue &args);
    void setPendingCount(int count);

    int m_pendingCount = 0;
};

} // namespace TamvorinUi
