#include "ValuePrecision.h"

#include <algorithm>
#include <cmath>

namespace Tamvorin {

void ValuePrecision::setDecimals(int decimals)
{
    m_baseDecimals = std::clamp(decimals, 0, MaxDecimals);
    m_decimals = m_baseDecimals;
    m_factor = 1.0;
}

void ValuePrecision::applyFactor(double gain)
{
    m_factor *= gain;
    // The magnitude of the gain decides the decimals. A zero, infinite or NaN
    // product has no order of magnitude (and would make the cast below
    // undefined), so it keeps the base decimals.
    const double magnitude = std::log10(std::fabs(m_factor));
    if (!std::isfinite(magnitude)) {
        m_decimals = m_baseDecimals;
        return;
    }
    const double shift = std::round(magnitude); // halves away from zero
    const double decimals = double(m_baseDecimals) - shift;
    m_decimals = int(std::clamp(decimals, 0.0, double(MaxDecimals)));
}

} // namespace Tamvorin
