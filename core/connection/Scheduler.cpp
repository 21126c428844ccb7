/*
 * Runs delayed tasks on single-shot QTimers and builds a restartable timer on top of that. The
 * system scheduler files each pending timer under an id; the context object owns the timer, so
 * destroying the context also drops the task. ScheduledTimer keeps one pending id, 0 when idle:
 * starting first stops and then arms it, and firing clears the id before the handler is called.
 */
#include "Scheduler.h"

#include <QHash>
#include <QObject>
#include <QTimer>

namespace Tamvorin {

namespace {
class SystemScheduler final : public Scheduler
{
public:
    TaskId schedule(int delayMs, QObject *context, Task task) override
    {
        const TaskId id = m_nextId++;
        // Timers that died with their context leave null entries behind; drop them now and then.
        if (m_timers.size() > 256)
            m_timers.removeIf([](TimerTable::iterator it) { return it.value().isNull(); });
        auto *timer = new QTimer(context);
        timer->setSingleShot(true);
        m_timers.insert(id, timer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, task = std::move(task)]() {
            // Entry and timer are given up before the task runs, so the task may schedule or
            // cancel freely. deleteLater is needed because the timer is still emitting.
            m_timers.remove(id);
            timer->deleteLater();
            task();
        });
        timer->start(qMax(0, delayMs));
        return id;
    }

    void cancel(TaskId id) override
    {
        const QPointer<QTimer> timer = m_timers.take(id);
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }

private:
    using TimerTable = QHash<TaskId, QPointer<QTimer>>;
    TimerTable m_timers;
    TaskId m_nextId = 1;
};
} // namespace

Scheduler::~Scheduler() = default;

Scheduler *Scheduler::system()
{
    static SystemScheduler scheduler;
    return &scheduler;
}

ScheduledTimer::ScheduledTimer(QObject *context, Scheduler::Task onTimeout, bool repeating)
    : m_context(context)
    , m_scheduler(Scheduler::system())
    , m_onTimeout(std::move(onTimeout))
    , m_repeating(repeating)
{
}

ScheduledTimer::~ScheduledTimer()
{
    // The scheduled lambda captures this, so it must not run after destruction.
    stop();
}

void ScheduledTimer::setScheduler(Scheduler *scheduler)
{
    // The pending id means something only to the old scheduler, so it is cancelled there before
    // the switch.
    stop();
    m_scheduler = scheduler ? scheduler : Scheduler::system();
}

void ScheduledTimer::start()
{
    stop();
    arm();
}

void ScheduledTimer::start(int intervalMs)
{
    m_interval = intervalMs;
    start();
}

void ScheduledTimer::stop()
{
    if (m_task != 0) {
        m_scheduler->cancel(m_task);
        m_task = 0;
    }
}

void ScheduledTimer::arm()
{
    m_task = m_scheduler->schedule(m_interval, m_context, [this]() { fire(); });
}

void ScheduledTimer::fire()
{
    m_task = 0;
    // A repeating timer is re-armed before its handler runs, as QTimer does, so the
    // handler may stop or restart it.
    if (m_repeating)
        arm();
    m_onTimeout();
}

} // namespace Tamvorin
