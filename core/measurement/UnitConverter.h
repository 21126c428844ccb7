#pragma once

namespace Tamvorin {

class MeasurementEntity;

// One row of a conversion table: a value x in sourceUnit becomes gain * x + offset.
struct UnitConversionEntry
{
    int sourceUnit = 0;
    double gain = 1.0;
    double offset = 0.0;
};

// Converts values and entities to another unit.
class UnitConverter
{
public:
    virtual ~UnitConverter() = default;

    // Converts value in place from sourceUnit to targetUnit; false (value
    // untouched) when the conversion is not possible.
    virtual bool convertValue(double &value, int sourceUnit, int targetUnit) const = 0;
    // Converts an entity's value text, precision and unit; false (entity untouched) on failure.
    virtual bool convert(MeasurementEntity &entity, int targetUnit) const = 0;

protected:
    UnitConverter() = default;
    UnitConverter(const UnitConverter &) = default;
    UnitConverter &operator=(const UnitConverter &) = default;
};

} // namespace Tamvorin
