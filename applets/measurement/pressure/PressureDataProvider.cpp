/*
 * Turns the values a pressure module delivers into the rows the applet shows. processDeviceData
 * replaces the incoming keys with display positions, and convertUnits picks the target unit by
 * those positions, so it needs data that has been processed first. Only the pressure row follows
 * setPressureUnit; the other two have unit members of their own.
 */
#include "PressureDataProvider.h"

using Tamvorin::MeasurementEntityMultiMap;

namespace TamvorinUi {

PressureDataProvider::PressureDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void PressureDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

// Returns -1 for a value to be dropped: type 410 keeps indexes 0, 1 and 2, type 333 keeps 0 and 2,
// type 310 only 0.
int PressureDataProvider::positionFor(int sensorType, int valueIndex)
{
    switch (valueIndex) {
    case 0:
        return PressurePosition;
    case 1:
        return sensorType == 410 ? TemperaturePosition : -1;
    case 2:
        return sensorType == 333 || sensorType == 335 || sensorType == 410 ? BarometricPressurePosition : -1;
    default:
        return -1;
    }
}

void PressureDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    // A module without a numeric type code shows its pressure only (type 0).
    const int sensorType = deviceTypeCode().toInt();
    MeasurementEntityMultiMap shown;
    int valueIndex = 0;
    // The index counts entries, not keys, and advances past dropped ones too, so the third value
    // of a 333 still arrives as index 2.
    for (auto it = data.cbegin(); it != data.cend(); ++it, ++valueIndex) {
        const int position = positionFor(sensorType, valueIndex);
        if (position >= 0)
            shown.insert(position, it.value());
    }
    data = shown;
}

void PressureDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    for (auto it = data.begin(); it != data.end(); ++it) {
        switch (it.key()) {
        case PressurePosition:
            unitConverter()->convertEntity(it.value(), m_pressureUnit, false);
            break;
        case BarometricPressurePosition:
            unitConverter()->convertEntity(it.value(), m_barometricPressureUnit, false);
            break;
        case TemperaturePosition:
            unitConverter()->convertEntity(it.value(), m_temperatureUnit, false);
            break;
        default:
            break;
        }
    }
}

} // namespace TamvorinUi
