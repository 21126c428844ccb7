/*
 * Collapses a burst of calls into one emission. trigger() and throttle() restart the same timer,
 * whose timeout runs fire() to hand out the stored value, while cancel() ends the burst without
 * emitting.
 */
#include "SignalDebouncer.h"

#include "core/connection/Scheduler.h"

namespace TamvorinUi {

SignalDebouncer::SignalDebouncer(int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_timeoutMs(timeoutMs)
    , m_timer(std::make_unique<Tamvorin::ScheduledTimer>(this, [this]() { fire(); }))
{
}

// Defined here because the header only forward-declares ScheduledTimer, and unique_ptr needs the
// complete type to delete it.
SignalDebouncer::~SignalDebouncer() = default;

void SignalDebouncer::setScheduler(Tamvorin::Scheduler *scheduler)
{
    const bool pending = m_timer->isActive();
    m_timer->setScheduler(scheduler);
    if (pending)
        m_timer->start(m_timeoutMs);
}

Tamvorin::Scheduler *SignalDebouncer::scheduler() const
{
    return m_timer->scheduler();
}

bool SignalDebouncer::isPending() const
{
    return m_timer->isActive();
}

void SignalDebouncer::throttle()
{
    m_timer->start(m_timeoutMs);
}

void SignalDebouncer::trigger(const QVariant &value)
{
    m_lastValue = value;
    m_timer->start(m_timeoutMs);
}

void SignalDebouncer::cancel()
{
    m_timer->stop();
    m_lastValue.clear();
}

void SignalDebouncer::fire()
{
    // The value goes out with this emission; the next burst starts empty.
    const QVariant value = std::move(m_lastValue);
    // Cleared before the emit, so a slot that calls trigger() keeps its new value.
    m_lastValue.clear();
    emit triggered(value);
}

} // namespace TamvorinUi
