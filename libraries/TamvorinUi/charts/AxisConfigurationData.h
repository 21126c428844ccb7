#pragma once

#include <QList>

namespace TamvorinUi {

// What one value axis of a chart shows and the range it starts with.
// The selections are either indices into the chart configuration's available
// channels (-1: nothing) or, in group mode, measured-quantity groups of which
// only the first entry counts (62: no group).
class AxisConfigurationData
{
public:
    static constexpr double DefaultMinimum = -100000.0;
    static constexpr double DefaultMaximum = 100000.0;
    static constexpr int NoSelection = -1;

    AxisConfigurationData() = default;
    AxisConfigurationData(QList<int> selections, double minimum, double maximum, int unit,
                          bool isQuantityGroupSelection);
    AxisConfigurationData(const AxisConfigurationData &) = default;
    AxisConfigurationData &operator=(const AxisConfigurationData &) = default;
    virtual ~AxisConfigurationData();

    QList<int> selections() const { return m_selections; }
    void setSelections(QList<int> selections) { m_selections = std::move(selections); }
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum) { m_minimum = minimum; }
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    int unit() const { return m_unit; }
    void setUnit(int unit) { m_unit = unit; }
    bool isQuantityGroupSelection() const { return m_isQuantityGroupSelection; }
    void setIsQuantityGroupSelection(bool isQuantityGroupSelection)
    {
        m_isQuantityGroupSelection = isQuantityGroupSelection;
    }

    // The quantity group the axis stands for: its first selection mapped to a
    // group (0..61 kept, anything else 62); 62 without selection.
    int group() const;

    bool operator==(const AxisConfigurationData &other) const;
    bool operator!=(const AxisConfigurationData &other) const { return !(*this == other); }

private:
    QList<int> m_selections;
    double m_minimum = DefaultMinimum;
    double m_maximum = DefaultMaximum;
    int m_unit = 0;
    bool m_isQuantityGroupSelection = false;
};

} // namespace TamvorinUi
