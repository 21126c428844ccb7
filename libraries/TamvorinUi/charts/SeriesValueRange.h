#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace TamvorinUi {

// Running minimum and maximum of one series, so that automatic scaling costs
// O(1) per new sample instead of a scan of every point. Removing a value that
// sits on an extreme makes the range stale; the owner rebuilds it from the
// remaining points (rare: only when the oldest point is evicted or replaced).
// Non-finite values are not part of the range.
class SeriesValueRange
{
public:
    void reset()
    {
        m_min = std::numeric_limits<double>::infinity();
        m_max = -std::numeric_limits<double>::infinity();
        m_stale = false;
    }
    void add(double value)
    {
        if (!std::isfinite(value))
            return;
        m_min = std::min(m_min, value);
        m_max = std::max(m_max, value);
    }
    void remove(double value)
    {
        if (std::isfinite(value) && (value <= m_min || value >= m_max))
            m_stale = true;
    }
    void markStale() { m_stale = true; }
    bool isStale() const { return m_stale; }
    // Rebuilds from the values of [begin, end); `valueOf` maps an element to its value.
    template <class It, class ValueOf>
    void rebuild(It begin, It end, ValueOf valueOf)
    {
        reset();
        for (It it = begin; it != end; ++it)
            add(valueOf(*it));
    }
    bool isValid() const { return m_min <= m_max; }
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }

private:
    double m_min = std::numeric_limits<double>::infinity();
    double m_max = -std::numeric_limits<double>::infinity();
    bool m_stale = false;
};

} // namespace TamvorinUi
