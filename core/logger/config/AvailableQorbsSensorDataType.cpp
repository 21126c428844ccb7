/*
 * Holds one measured value of a module type together with the unit chosen for it. The constructor
 * fetches the units allowed for the base unit and selects the base unit; later choices, by id or
 * by index, all go through setCurrentUnitIndex, which keeps index, unit and symbol in step and
 * then signals.
 */
#include "AvailableQorbsSensorDataType.h"

#include "LoggerConfigUnitData.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace Tamvorin {

QString translatedQuantityName(const char *englishName)
{
    return QCoreApplication::translate("Tamvorin::DeviceDataType", englishName);
}

AvailableQorbsSensorDataType::AvailableQorbsSensorDataType(QObject *parent)
    : QObject(parent)
    , m_baseUnit(m_sensorValueDescription.unit)
    , m_selectedUnit(m_sensorValueDescription.unit)
{
}

AvailableQorbsSensorDataType::AvailableQorbsSensorDataType(const QorbsSensorValueDescription &description,
                                                           const QString &qorbsTypeId, QObject *parent)
    : QObject(parent)
    , m_sensorValueDescription(description)
    , m_sensorQuantityName(QCoreApplication::translate("Tamvorin::DeviceDataType", description.name.toUtf8().constData()))
    , m_sensorQuantityBaseUnit(unitSymbol(description.unit))
    , m_qorbsTypeId(qorbsTypeId)
    , m_allowedUnits(LoggerConfigUnitData().allowedUnitsFor(description.unit, qorbsTypeId))
    , m_baseUnit(description.unit)
    , m_selectedUnit(description.unit)
{
    if (m_allowedUnits.isEmpty())
        setAllowedUnitListVisible(false);
    // Also fills the selected unit's symbol, which the initializer list leaves empty. The signals
    // reach nobody yet, as nothing can be connected during construction.
    setCurrentUnitIndex(m_allowedUnits.indexOfUnit(m_baseUnit));
}

void AvailableQorbsSensorDataType::setCurrentUnitFromUnitId(int unitId)
{
    setCurrentUnitIndex(m_allowedUnits.indexOfUnit(unitId));
}

void AvailableQorbsSensorDataType::setCurrentUnitIndex(int index)
{
    // The index is kept as given, even when unitAt falls back to the base unit for it.
    m_currentUnitIndex = index;
    m_selectedUnit = m_allowedUnits.unitAt(index, m_baseUnit);
    m_sensorQuantitySelectedUnit = unitSymbol(m_selectedUnit);
    emit currentUnitIndexChanged(index);
    if (leadsUnitOfOthers())
        emit unitSelectionIndexChanged(index, m_sensorQuantityName, m_qorbsTypeId);
    emit sensorQuantitySelectedUnitChanged(m_sensorQuantitySelectedUnit);
}

void AvailableQorbsSensorDataType::setAllowedUnitListVisible(bool allowedUnitListVisible)
{
    if (m_allowedUnitListVisible == allowedUnitListVisible)
        return;
    m_allowedUnitListVisible = allowedUnitListVisible;
    emit allowedUnitListVisibleChanged(m_allowedUnitListVisible);
}

bool AvailableQorbsSensorDataType::leadsUnitOfOthers() const
{
    // The stored name is already translated, so the English names must go through the same
    // translation before comparing.
    return (m_qorbsTypeId == QLatin1String("211") && m_sensorQuantityName == translatedQuantityName("Temperature 1"))
            || (m_qorbsTypeId == QLatin1String("280") && m_sensorQuantityName == translatedQuantityName("Temperature"));
}

} // namespace Tamvorin
