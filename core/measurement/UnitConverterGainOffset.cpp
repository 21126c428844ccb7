/*
 * Finds a row by target and source unit and applies gain * x + offset, to a bare number or to an
 * entity's text. convert and convertDifference both end in convertEntity and differ only in
 * whether the offset is added. Failures return before anything is written.
 */
#include "UnitConverterGainOffset.h"

#include "MeasurementEntity.h"

namespace Tamvorin {

const UnitConversionEntry *UnitConverterGainOffset::findEntry(int sourceUnit, int targetUnit) const
{
    for (auto it = m_table.constFind(targetUnit); it != m_table.cend() && it.key() == targetUnit; ++it) {
        if (it.value().sourceUnit == sourceUnit)
            return &it.value();
    }
    return nullptr;
}

bool UnitConverterGainOffset::convertValue(double &value, int sourceUnit, int targetUnit) const
{
    if (sourceUnit == targetUnit)
        return true;
    const UnitConversionEntry *entry = findEntry(sourceUnit, targetUnit);
    if (!entry)
        return false;
    value = entry->gain * value + entry->offset;
    return true;
}

bool UnitConverterGainOffset::convert(MeasurementEntity &entity, int targetUnit) const
{
    return convertEntity(entity, targetUnit, false);
}

bool UnitConverterGainOffset::convertDifference(MeasurementEntity &entity, int targetUnit) const
{
    return convertEntity(entity, targetUnit, true);
}

bool UnitConverterGainOffset::convertEntity(MeasurementEntity &entity, int targetUnit, bool gainOnly) const
{
    MeasurementValueDescription &description = entity.description;
    // Already in the target unit: succeeds and keeps the id as well.
    if (description.unit == targetUnit)
        return true;
    const UnitConversionEntry *entry = findEntry(description.unit, targetUnit);
    if (!entry)
        return false;

    bool isNumber = false;
    const double number = entity.value.toDouble(&isNumber);
    if (isNumber) {
        double converted = entry->gain * number;
        if (!gainOnly)
            converted += entry->offset;
        // Must precede the formatting, which uses the new decimals: "1013.25" hPa with 2 decimals
        // becomes "1.01325" bar with 5.
        description.precision.applyFactor(entry->gain);
        entity.value = QString::number(converted, 'f', description.precision.decimals());
    } else if (entity.value != missingValueText()) {
        // Any other text fails here, before the unit and id change.
        return false;
    }
    description.unit = targetUnit;
    description.id = -1;
    return true;
}

} // namespace Tamvorin
