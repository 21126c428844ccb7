#pragma once

#include "core/device/Clock.h"

#include <QDateTime>

namespace TamvorinTest {

class ManualScheduler;

// A device clock that moves with a ManualScheduler: now = start + the scheduler's
// time + whatever holdUp() added. holdUp() moves only the clock, as when the event
// loop was held up and timer ticks come late.
class ManualClock : public Tamvorin::Clock
{
public:
    explicit ManualClock(const ManualScheduler *scheduler,
                         QDateTime start = QDateTime(QDate(2024, 3, 1), QTime(9, 0)));

    QDateTime now() const override;
    void holdUp(qint64 ms) { m_lag += ms; }
    QDateTime start() const { return m_start; }

private:
    const ManualScheduler *m_scheduler;
    QDateTime m_start;
    qint64 m_lag = 0;
};

} // namespace TamvorinTest
