/*
 * Adds the scheduler's time and the accumulated lag to a fixed start; without a scheduler only the
 * lag counts.
 */
#include "ManualClock.h"

#include "connection/ManualScheduler.h"

namespace TamvorinTest {

ManualClock::ManualClock(const ManualScheduler *scheduler, QDateTime start)
    : m_scheduler(scheduler)
    , m_start(std::move(start))
{
}

QDateTime ManualClock::now() const
{
    return m_start.addMSecs((m_scheduler ? m_scheduler->now() : 0) + m_lag);
}

} // namespace TamvorinTest
