#pragma once

#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/UnitConverterGainOffset.h"

#include <QList>
#include <QString>

namespace ChartTest {

// A channel of the given data type id (pressure 11..20, temperature 1 5/6,
// temperature 2 7/8, O2 26, CO 27..31).
inline Tamvorin::MeasurementValueDescription channel(int id, const QString &name, int unit = 3)
{
    Tamvorin::MeasurementValueDescription description;
    description.id = id;
    description.name = name;
    description.unit = unit;
    description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    return description;
}

// A converter that multiplies by ten and counts its conversions.
class CountingConverter : public Tamvorin::UnitConverterGainOffset
{
public:
    bool convertValue(double &value, int sourceUnit, int targetUnit) const override
    {
        Q_UNUSED(sourceUnit)
        Q_UNUSED(targetUnit)
        ++calls;
        value *= 10.0;
        return true;
    }
    mutable int calls = 0;
};

} // namespace ChartTest
