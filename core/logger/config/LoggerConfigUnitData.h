#pragma once

#include "core/measurement/AllowedUnitList.h"

#include <QObject>
#include <QString>

namespace Tamvorin {

// The units a logger profile may store a value in, by the value's base unit.
// Made on the stack wherever a unit choice is needed.
class LoggerConfigUnitData : public QObject
{
    Q_OBJECT

public:
    explicit LoggerConfigUnitData(QObject *parent = nullptr);

    // hPa and bar values: pressureUnits; °C: temperatureUnits; m/s:
    // velocityUnits; ppm: gasUnits, except for the type "120", whose gas value
    // has a fixed unit; every other base unit: an empty list (no choice).
    AllowedUnitList allowedUnitsFor(int baseUnit, const QString &qorbsTypeId) const;

    AllowedUnitList pressureUnits;
    AllowedUnitList temperatureUnits;
    AllowedUnitList velocityUnits;
    AllowedUnitList gasUnits;
};

} // namespace Tamvorin
