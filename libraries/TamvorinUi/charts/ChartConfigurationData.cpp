/*
 * Fills both axes of a chart record by the same route: the local helper converts the limits where
 * needed and builds a new axis, which then replaces the old one whole, so no earlier axis setting
 * survives.
 */
#include "ChartConfigurationData.h"

#include "core/measurement/UnitConverterGainOffset.h"

namespace TamvorinUi {

namespace {
AxisConfigurationData axis(const Tamvorin::UnitConverterGainOffset &converter, QList<int> selections, double minimum,
                           double maximum, int fromUnit, int toUnit, bool isQuantityGroupSelection)
{
    // The limits are the helper's own copies, so converting them in place leaves the caller's
    // values alone. Equal units bypass the converter and keep the limits exactly.
    if (fromUnit != toUnit) {
        // A pair the converter does not know leaves the value as it is.
        converter.convertValue(minimum, fromUnit, toUnit);
        converter.convertValue(maximum, fromUnit, toUnit);
    }
    return AxisConfigurationData(std::move(selections), minimum, maximum, fromUnit, isQuantityGroupSelection);
}
} // namespace

ChartConfigurationData::~ChartConfigurationData() = default;

void ChartConfigurationData::setConfiguration(int index, const Tamvorin::UnitConverterGainOffset &y1Converter,
                                              QList<int> y1Selections, double y1Minimum, double y1Maximum,
                                              int y1FromUnit, int y1ToUnit,
                                              const Tamvorin::UnitConverterGainOffset &y2Converter,
                                              QList<int> y2Selections, double y2Minimum, double y2Maximum,
                                              int y2FromUnit, int y2ToUnit, bool isQuantityGroupSelection)
{
    // The index is stored unchecked; a collection reads it later to choose between replacing and
    // appending.
    m_index = index;
    // Each axis has its own converter and unit pair, so one may be converted while the other
    // passes through unchanged.
    m_axisY1 = axis(y1Converter, std::move(y1Selections), y1Minimum, y1Maximum, y1FromUnit, y1ToUnit,
                    isQuantityGroupSelection);
    m_axisY2 = axis(y2Converter, std::move(y2Selections), y2Minimum, y2Maximum, y2FromUnit, y2ToUnit,
                    isQuantityGroupSelection);
}

} // namespace TamvorinUi
