/*
 * Fills four fixed unit lists in the constructor and picks one of them by a value's base unit, so
 * an object is ready for lookups as soon as it exists.
 */
#include "LoggerConfigUnitData.h"

#include "core/measurement/Units.h"

namespace Tamvorin {

LoggerConfigUnitData::LoggerConfigUnitData(QObject *parent)
    : QObject(parent)
{
    pressureUnits.setUnits({ UNIT_PRESSURE_hPa, UNIT_PRESSURE_mbar, UNIT_PRESSURE_kPa, UNIT_PRESSURE_Pa,
                             UNIT_PRESSURE_mmH2O, UNIT_PRESSURE_mmHG, UNIT_PRESSURE_bar, UNIT_PRESSURE_inchHG,
                             UNIT_PRESSURE_PSI });
    temperatureUnits.setUnits({ UNIT_TEMP_celsius, UNIT_TEMP_fahrenheit });
    velocityUnits.setUnits({ UNIT_VELOC_m_per_s, UNIT_VELOC_km_per_h });
    gasUnits.setUnits({ UNIT_REL_ppm, UNIT_REL_mg_per_m3 });
}

AllowedUnitList LoggerConfigUnitData::allowedUnitsFor(int baseUnit, const QString &qorbsTypeId) const
{
    switch (baseUnit) {
    // Both pressure base units share one list, which contains each of them, so a value can also
    // stay in its own unit.
    case UNIT_PRESSURE_hPa:
    case UNIT_PRESSURE_bar:
        return pressureUnits;
    case UNIT_TEMP_celsius:
        return temperatureUnits;
    case UNIT_VELOC_m_per_s:
        return velocityUnits;
    case UNIT_REL_ppm:
        // The CO2 module reports its gas value in one unit only.
        return qorbsTypeId == QLatin1String("120") ? AllowedUnitList() : gasUnits;
    default:
        return AllowedUnitList();
    }
}

} // namespace Tamvorin
