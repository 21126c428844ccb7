/*
 * Keeps delayed tasks in a list and runs them against a clock that moves only on request.
 * advance() does the work: it delivers posted events, picks the earliest due task, sets the clock
 * to its due time and runs it, until none is left within the span. runNext() uses nextDelay() to
 * find how far to advance.
 */
#include "ManualScheduler.h"

#include <QCoreApplication>

#include <algorithm>

namespace TamvorinTest {

ManualScheduler::TaskId ManualScheduler::schedule(int delayMs, QObject *context, Task task)
{
    const TaskId id = m_nextId++;
    m_tasks.push_back({m_now + qMax(0, delayMs), id, context != nullptr, context, std::move(task)});
    return id;
}

void ManualScheduler::cancel(TaskId id)
{
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), [id](const Entry &e) { return e.id == id; }),
                  m_tasks.end());
}

void ManualScheduler::deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
}

// Tasks scheduled while it runs count too. From 100, advance(50) runs a task due at 120; if that
// schedules another with delay 30, it is due at 150 and also runs, while one due at 151 waits.
void ManualScheduler::advance(int ms)
{
    const qint64 target = m_now + qMax(0, ms);
    for (;;) {
        deliverPostedEvents();
        auto next = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Entry &a, const Entry &b) {
            // Equal due times run in order of scheduling, as ids only grow.
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        if (next == m_tasks.end() || next->due > target)
            break;
        // Moved out and erased before it runs, because the task may schedule or cancel others and
        // so invalidate the iterator.
        Entry entry = std::move(*next);
        m_tasks.erase(next);
        m_now = entry.due;
        // A context destroyed in the meantime leaves a null pointer, and its task is dropped; a
        // task scheduled without a context still runs.
        if (!entry.hasContext || entry.context)
            entry.task();
    }
    m_now = target;
}

qint64 ManualScheduler::nextDelay() const
{
    if (m_tasks.empty())
        return -1;
    qint64 due = m_tasks.front().due;
    for (const Entry &e : m_tasks)
        due = qMin(due, e.due);
    return due - m_now;
}

bool ManualScheduler::runNext()
{
    // Delivered first, since a queued slot may schedule the very task to run next.
    deliverPostedEvents();
    const qint64 delay = nextDelay();
    if (delay < 0)
        return false;
    advance(int(delay));
    return true;
}

} // namespace TamvorinTest
