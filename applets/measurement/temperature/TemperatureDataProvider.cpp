/*
 * Reduces a module's values to its temperatures and, for the two-channel probe, adds their
 * difference. Each step rewrites the same map and relies on the keys the previous one left:
 * processDeviceData renumbers the chosen channels from 0, addCalculatedValues needs keys 0 and 1
 * to form key 2, and convertUnits tells temperatures from the difference by key alone. The
 * difference therefore has to be formed before the conversion, while T1 and T2 are still as
 * delivered.
 */
#include "TemperatureDataProvider.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;

TemperatureDataProvider::TemperatureDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void TemperatureDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

int TemperatureDataProvider::sensorType() const
{
    // A code that is not a number gives 0, which temperaturePosition treats like a probe with its
    // temperature first.
    return deviceTypeCode().toInt();
}

int TemperatureDataProvider::temperaturePosition(int sensorType)
{
    switch (sensorType) {
    case 280: // humidity module: humidity, temperature, dew point
    case 410: // pressure module with temperature
        return 1;
    case 420: // flow and temperature sensors
    case 421:
        return 2;
    default:
        return 0;
    }
}

void TemperatureDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    const int type = sensorType();
    const int first = type == TwoChannelProbeType ? 0 : temperaturePosition(type);
    const int last = type == TwoChannelProbeType ? 1 : first;
    MeasurementEntityMultiMap selected;
    int position = 0;
    // Counts places in iteration order and ignores the incoming keys. For type 420 first and last
    // are both 2, so two values are passed over and the third is stored under key 0; for the
    // two-channel probe places 0 and 1 keep their numbers. A module that delivers fewer values
    // leaves the map empty.
    for (auto it = data.cbegin(); it != data.cend() && position <= last; ++it, ++position) {
        if (position >= first)
            selected.insert(position - first, it.value());
    }
    data = selected;
}

void TemperatureDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    if (sensorType() != TwoChannelProbeType || !data.contains(0) || !data.contains(1))
        return;
    const MeasurementEntity t1 = data.value(0);
    const MeasurementEntity t2 = data.value(1);

    MeasurementEntity difference;
    difference.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    difference.description.title = t2.description.title;
    difference.description.name =
            QCoreApplication::translate("Tamvorin::DeviceDataType",
                                        "Temperature difference")
            + QLatin1Char(' ')
            + QCoreApplication::translate("Applet::Temperature", "(T2 - T1)");
    // With different units the row is still published under key 2, but without unit or value,
    // because subtracting would mix scales.
    if (t1.description.unit == t2.description.unit) {
        const int unit = t1.description.unit;
        difference.description.unit = unit;
        if (unit == Tamvorin::UNIT_TEMP_celsius)
            difference.description.id = 9;
        else if (unit == Tamvorin::UNIT_TEMP_fahrenheit)
            difference.description.id = 10;
        difference.status = Tamvorin::combineEntityStatus(t1.status, t2.status);
        difference.dateTime = now();
        if (difference.status == MeasurementEntity::EntityStatus_Missing) {
            difference.value = Tamvorin::missingValueText();
            difference.info = QCoreApplication::translate(
                    "Applet::Temperature", "Value Missing");
        } else {
            bool t1IsNumber = false;
            bool t2IsNumber = false;
            const double v1 = t1.value.toDouble(&t1IsNumber);
            const double v2 = t2.value.toDouble(&t2IsNumber);
            if (t1IsNumber && t2IsNumber) {
                // The difference is shown no finer than the coarser channel: 21.53 and 24.1 differ
                // by 2.57, which is written with one decimal as 2.6. If either text is not a
                // number the value stays unset.
                const int decimals = qMin(t2.description.precision.decimals(), t1.description.precision.decimals());
                difference.description.precision.setDecimals(decimals);
                difference.value = QString::number(v2 - v1, 'f', decimals);
            }
        }
    }
    data.insert(2, difference);
}

void TemperatureDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    for (auto it = data.begin(); it != data.end(); ++it) {
        // An offset would falsify a difference: 20 and 30 °C become 68 and 86 °F, 18 apart, while
        // converting the 10 as a temperature would give 50.
        if (it.key() == 0 || it.key() == 1)
            converter->convert(it.value(), m_temperatureUnit);
        else if (it.key() == 2)
            converter->convertDifference(it.value(), m_temperatureUnit);
    }
}

} // namespace TamvorinUi
