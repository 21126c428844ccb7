#pragma once

#include <QMetaType>
#include <QtGlobal>

class QDebug;

namespace Tamvorin {

// The two-byte status word of a sensor module: sent after the values of every
// value record and written back in control packets to drive the module's
// indicator and sound.
//
//   high byte: bit 0 button pressed, bits 3..1 battery step 0..7, bits 7..4 sound 0..15
//   low byte:  bit 7 indicator on, bits 6..4 upper indicator field 0..7,
//              bits 3..0 lower indicator field 0..15
class BcmStatus
{
public:
    static constexpr int BatteryStepCount = 8;

    constexpr BcmStatus() = default;
    constexpr BcmStatus(quint8 lowByte, quint8 highByte) : m_low(lowByte), m_high(highByte) {}
    // Indicator on with the two fields, sound s; button and battery bits 0.
    // Every argument is taken modulo 256 after being put in place, as the
    // module reads the byte.
    BcmStatus(int upperIndicator, int lowerIndicator, int sound);

    quint8 highByte() const { return m_high; }
    quint8 lowByte() const { return m_low; }

    bool isButtonPressed() const { return m_high & 0x01; }
    int batteryStep() const { return (m_high >> 1) & 0x07; }
    int sound() const { return (m_high >> 4) & 0x0F; }
    bool isIndicatorOn() const { return m_low & 0x80; }
    int upperIndicator() const { return (m_low >> 4) & 0x07; }
    int lowerIndicator() const { return m_low & 0x0F; }

    // Battery charge of the current step: 0, 0, 17, 33, 50, 67, 83, 100 percent.
    int batteryPercent() const { return batteryPercentForStep(batteryStep()); }

    void setBytes(quint8 lowByte, quint8 highByte)
    {
        m_low = lowByte;
        m_high = highByte;
    }
    void clear() { setBytes(0, 0); }
    // Replaces bit 0 of the high byte, keeps the rest.
    void setButtonPressed(bool pressed) { m_high = quint8((m_high & 0xFE) | (pressed ? 1 : 0)); }
    // Replaces bits 3..1 of the high byte by the step (0..7, others are clamped).
    void setBatteryStep(int step);
    // Replaces bits 7..4 of the high byte by s (its low four bits), keeps bits 3..0.
    void setSound(int sound) { m_high = quint8((m_high & 0x0F) | ((sound & 0x0F) << 4)); }
    // Low byte = 128 * on + 16 * a + b, modulo 256; the high byte stays.
    void setIndicator(int upperIndicator, int lowerIndicator, bool on)
    {
        m_low = quint8(((on ? 0x80 : 0) + 16 * upperIndicator + lowerIndicator) & 0xFF);
    }

    // Percent of a battery step; steps outside 0..7 give 0.
    static int batteryPercentForStep(int step);
    // The step a module would report for a charge: 0 for 0 percent or less,
    // otherwise the highest step whose percent does not exceed the charge
    // (at least 1); 100 percent and more give 7.
    static int batteryStepForPercent(int percent);

    friend constexpr bool operator==(const BcmStatus &a, const BcmStatus &b)
    {
        return a.m_low == b.m_low && a.m_high == b.m_high;
    }
    friend constexpr bool operator!=(const BcmStatus &a, const BcmStatus &b) { return !(a == b); }

private:
    quint8 m_low = 0;
    quint8 m_high = 0;
};

QDebug operator<<(QDebug debug, const BcmStatus &status);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::BcmStatus)
