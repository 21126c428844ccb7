#pragma once

#include "UnitConverter.h"

#include <QMultiMap>

namespace Tamvorin {

// Converts by a table of gain/offset entries keyed by target unit. Built
// directly it has an empty table; the subclasses fill theirs. Copies share
// the table.
class UnitConverterGainOffset : public UnitConverter
{
public:
    UnitConverterGainOffset() = default;
    ~UnitConverterGainOffset() override = default;

    bool convertValue(double &value, int sourceUnit, int targetUnit) const override;
    // An absolute value: gain and offset.
    bool convert(MeasurementEntity &entity, int targetUnit) const override;
    // A difference of two values: the gain only (a difference in °F is 1.8
    // times the one in °C, without the 32).
    virtual bool convertDifference(MeasurementEntity &entity, int targetUnit) const;
    // A numeric value text is converted and rewritten with the precision
    // scaled by the gain; "----" only takes the new unit. The unit becomes
    // targetUnit and the id -1, since the data type id named the old unit.
    virtual bool convertEntity(MeasurementEntity &entity, int targetUnit, bool gainOnly) const;

    // Entries by target unit; the newest entry of a target comes first.
    const QMultiMap<int, UnitConversionEntry> &table() const { return m_table; }

protected:
    // The first entry of targetUnit whose source is sourceUnit, or null.
    const UnitConversionEntry *findEntry(int sourceUnit, int targetUnit) const;

    QMultiMap<int, UnitConversionEntry> m_table;
};

} // namespace Tamvorin
