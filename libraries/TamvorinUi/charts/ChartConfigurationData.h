#pragma once

#include "AxisConfigurationData.h"

#include <QList>

namespace Tamvorin {
class UnitConverterGainOffset;
}

namespace TamvorinUi {

// One chart of an applet: its position (0 = first chart) and its two axes.
class ChartConfigurationData
{
public:
    ChartConfigurationData() = default;
    ChartConfigurationData(const ChartConfigurationData &) = default;
    ChartConfigurationData &operator=(const ChartConfigurationData &) = default;
    virtual ~ChartConfigurationData();

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    AxisConfigurationData axisY1() const { return m_axisY1; }
    AxisConfigurationData axisY2() const { return m_axisY2; }
    void setAxisY1(const AxisConfigurationData &axis) { m_axisY1 = axis; }
    void setAxisY2(const AxisConfigurationData &axis) { m_axisY2 = axis; }

    // Fills the record in one call. The ranges are converted from the "from"
    // to the "to" unit by the axis's converter only when the two units differ
    // (minimum first); the axis keeps the "from" unit. Both axes take the
    // selection mode of the last argument.
    void setConfiguration(int index, const Tamvorin::UnitConverterGainOffset &y1Converter, QList<int> y1Selections,
                          double y1Minimum, double y1Maximum, int y1FromUnit, int y1ToUnit,
                          const Tamvorin::UnitConverterGainOffset &y2Converter, QList<int> y2Selections,
                          double y2Minimum, double y2Maximum, int y2FromUnit, int y2ToUnit,
                          bool isQuantityGroupSelection);

private:
    int m_index = 0;
    AxisConfigurationData m_axisY1;
    AxisConfigurationData m_axisY2;
};

} // namespace TamvorinUi
