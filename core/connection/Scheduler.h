#pragma once

#include <QPointer>
#include <QtGlobal>

#include <functional>

class QObject;

namespace Tamvorin {

// Runs work later. Transports and protocols take their delays and time-outs from
// a scheduler rather than from their own QTimers, so that tests can advance time
// by hand instead of waiting. Used from the GUI thread only.
class Scheduler
{
public:
    using TaskId = quint64;
    using Task = std::function<void()>;

    virtual ~Scheduler();

    // Runs task after delayMs (0: on the next turn of the event loop), unless it was
    // cancelled or context was destroyed first. Ids are never 0.
    virtual TaskId schedule(int delayMs, QObject *context, Task task) = 0;
    // Forgets a task; unknown or finished ids are ignored.
    virtual void cancel(TaskId id) = 0;

    // The scheduler on QTimer that the program uses.
    static Scheduler *system();
};

// A QTimer-like timer on a Scheduler: single shot or repeating, restartable,
// with its interval kept between starts.
class ScheduledTimer
{
public:
    ScheduledTimer(QObject *context, Scheduler::Task onTimeout, bool repeating = false);
    ~ScheduledTimer();
    ScheduledTimer(const ScheduledTimer &) = delete;
    ScheduledTimer &operator=(const ScheduledTimer &) = delete;

    // Stops the timer and uses the given scheduler from then on.
    void setScheduler(Scheduler *scheduler);
    Scheduler *scheduler() const { return m_scheduler; }

    void setInterval(int intervalMs) { m_interval = intervalMs; }
    int interval() const { return m_interval; }

    // (Re)starts with the current interval, or with a new one that is kept.
    void start();
    void start(int intervalMs);
    void stop();
    bool isActive() const { return m_task != 0; }

private:
    void arm();
    void fire();

    QPointer<QObject> m_context;
    Scheduler *m_scheduler;
    Scheduler::Task m_onTimeout;
    bool m_repeating;
    int m_interval = 0;
    Scheduler::TaskId m_task = 0;
};

} // namespace Tamvorin
