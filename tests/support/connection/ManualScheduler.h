#pragma once

#include "core/connection/Scheduler.h"

#include <QPointer>

#include <vector>

namespace TamvorinTest {

// A scheduler whose time moves only when the test says so. advance() runs every task
// that falls due, in time order, and delivers posted events (queued signals) before
// and after each, as the event loop would; no test waits for a real time-out.
class ManualScheduler : public Tamvorin::Scheduler
{
public:
    TaskId schedule(int delayMs, QObject *context, Task task) override;
    void cancel(TaskId id) override;

    qint64 now() const { return m_now; }
    // Moves time forward by ms, running what falls due on the way.
    void advance(int ms);
    // Delivers posted events and runs tasks that are due now, without moving time.
    void settle() { advance(0); }
    // Advances to the next task and runs it (and what else is due then); false when none waits.
    bool runNext();
    // Delay from now to the next waiting task, or -1.
    qint64 nextDelay() const;
    int pendingTaskCount() const { return int(m_tasks.size()); }

    static void deliverPostedEvents();

private:
    struct Entry
    {
        qint64 due;
        TaskId id;
        bool hasContext;
        QPointer<QObject> context;
        Task task;
    };
    qint64 m_now = 0;
    TaskId m_nextId = 1;
    std::vector<Entry> m_tasks;
};

} // namespace TamvorinTest
