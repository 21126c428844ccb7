#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace Tamvorin {
class Scheduler;
class ScheduledTimer;
} // namespace Tamvorin

namespace TamvorinUi {

// Trailing debounce of a burst of notifications: every trigger keeps its value
// and restarts the timeout; when the timeout runs out without a further
// trigger, triggered() is emitted once with the last value.
//
// The timeout runs on a Tamvorin::Scheduler, so tests advance time by hand
// (setScheduler) instead of waiting. GUI thread only.
class SignalDebouncer : public QObject
{
    Q_OBJECT
public:
    explicit SignalDebouncer(int timeoutMs, QObject *parent = nullptr);
    ~SignalDebouncer() override;

    int timeout() const { return m_timeoutMs; }
    // Applies from the next trigger on.
    void setTimeout(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // Null restores the program's scheduler. A pending emission moves to the
    // new scheduler with a full timeout.
    void setScheduler(Tamvorin::Scheduler *scheduler);
    Tamvorin::Scheduler *scheduler() const;

    bool isPending() const;

public slots:
    // Without a value: the emission carries an invalid QVariant (or the value
    // of an earlier trigger of the same burst).
    void throttle();
    void trigger(const QVariant &value);
    // Drops a pending emission.
    void cancel();

signals:
    void triggered(QVariant value);

private:
    void fire();

    int m_timeoutMs;
    QVariant m_lastValue;
    std::unique_ptr<Tamvorin::ScheduledTimer> m_timer;
};

} // namespace TamvorinUi
