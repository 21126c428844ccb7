#pragma once

namespace Tamvorin {

// Number of decimals a value is shown with, and how it follows unit
// conversions: the decimals track the product of all gains applied since the
// decimals were last set, so hPa -> bar adds three decimals and bar -> hPa
// takes them away again.
class ValuePrecision
{
public:
    // More decimals than a double carries are never shown; the bound also
    // keeps a corrupt stored precision from building a gigantic value text.
    static constexpr int MaxDecimals = 20;

    ValuePrecision() = default;

    // Decimals of the value in the unit it was delivered in (bounded to 0 to
    // MaxDecimals); resets the gain.
    void setDecimals(int decimals);

    // Decimals currently used to format the value (the only figure stored in JSON).
    int decimals() const { return m_decimals; }
    int baseDecimals() const { return m_baseDecimals; }
    double factor() const { return m_factor; }

    // Scales by a conversion gain: decimals = base - round(log10(product of gains)),
    // at least 0 and at most MaxDecimals.
    void applyFactor(double gain);

    bool operator==(const ValuePrecision &other) const
    {
        return m_baseDecimals == other.m_baseDecimals && m_decimals == other.m_decimals
                && m_factor == other.m_factor;
    }
    bool operator!=(const ValuePrecision &other) const { return !(*this == other); }

private:
    int m_baseDecimals = 2;
    int m_decimals = 2;
    double m_factor = 1.0;
};

} // namespace Tamvorin
