/*
 * Builds the status bytes with sums and masks, and converts between battery step and percent
 * through one ascending table.
 */
#include "BcmStatus.h"

#include <QDebug>

#include <array>

namespace Tamvorin {

namespace {
constexpr std::array<int, BcmStatus::BatteryStepCount> batteryPercents = {0, 0, 17, 33, 50, 67, 83, 100};
} // namespace

// For example (3, 5, 2) gives low byte 0xB5 and high byte 0x20. Fields are added, not masked, so
// an oversized one carries into its neighbour.
BcmStatus::BcmStatus(int upperIndicator, int lowerIndicator, int sound)
    : m_low(quint8((0x80 + 16 * upperIndicator + lowerIndicator) & 0xFF))
    , m_high(quint8((16 * sound) & 0xFF))
{
}

void BcmStatus::setBatteryStep(int step)
{
    step = qBound(0, step, BatteryStepCount - 1);
    // 0xF1 keeps the sound and button bits; step 5 adds 0x0A.
    m_high = quint8((m_high & 0xF1) | (step << 1));
}

int BcmStatus::batteryPercentForStep(int step)
{
    if (step < 0 || step >= BatteryStepCount)
        return 0;
    return batteryPercents[std::size_t(step)];
}

int BcmStatus::batteryStepForPercent(int percent)
{
    if (percent <= 0)
        return 0;
    // Steps 0 and 1 share 0 percent, so any positive charge starts at 1; 60 percent ends at step
    // 4.
    int step = 1;
    for (int s = 2; s < BatteryStepCount; ++s) {
        if (batteryPercents[std::size_t(s)] <= percent)
            step = s;
    }
    return step;
}

QDebug operator<<(QDebug debug, const BcmStatus &status)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "BcmStatus(high 0x" << Qt::hex << uint(status.highByte()) << ", low 0x" << uint(status.lowByte())
                    << Qt::dec << ", button " << status.isButtonPressed() << ", battery step "
                    << status.batteryStep() << ", sound " << status.sound() << ')';
    return debug;
}

} // namespace Tamvorin
