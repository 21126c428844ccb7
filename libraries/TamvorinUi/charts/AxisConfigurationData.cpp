/*
 * Holds one axis's settings as a plain value, derives its quantity group from the first selection
 * on request and compares field by field.
 */
#include "AxisConfigurationData.h"

#include "core/measurement/DeviceDataTypeGroupMap.h"

namespace TamvorinUi {

AxisConfigurationData::AxisConfigurationData(QList<int> selections, double minimum, double maximum, int unit,
                                             bool isQuantityGroupSelection)
    : m_selections(std::move(selections))
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_unit(unit)
    , m_isQuantityGroupSelection(isQuantityGroupSelection)
{
}

AxisConfigurationData::~AxisConfigurationData() = default;

int AxisConfigurationData::group() const
{
    // first() must not be called on an empty list, so this check has to stay ahead of it.
    if (m_selections.isEmpty())
        return Tamvorin::DeviceDataTypeGroupNone;
    return Tamvorin::toDeviceDataTypeGroup(m_selections.first());
}

bool AxisConfigurationData::operator==(const AxisConfigurationData &other) const
{
    // The order of the selections counts, and the limits are compared exactly, so ranges that
    // differ only by rounding are unequal.
    return m_selections == other.m_selections && m_minimum == other.m_minimum && m_maximum == other.m_maximum
        && m_unit == other.m_unit && m_isQuantityGroupSelection == other.m_isQuantityGroupSelection;
}

} // namespace TamvorinUi
