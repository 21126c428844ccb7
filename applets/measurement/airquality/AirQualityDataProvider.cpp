#include "AirQualityDataProvider.h"

#include <iterator>

namespace TamvorinUi {

using Tamvorin::WorkflowState;
using AirState = AirQualitySensorState;

AirQualityDataProvider::AirQualityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void AirQualityDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

void AirQualityDataProvider::setGasUnit(int unit)
{
    m_gasUnit = unit;
    emit unitChanged();
}

void AirQualityDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    onMeasurementDataChanged();
}

AirQualitySensorState::SensorStateType AirQualityDataProvider::sensorStateOf(
        const Tamvorin::MeasurementEntityMultiMap &data, const QString &typeCode)
{
    if (data.isEmpty())
        return AirState::SensorState_None;

    bool ok = false;
    const int type = typeCode.toInt(&ok, 10);
    int watchedPosition = -1;
    switch (ok ? type : 0) {
    case 120:
        watchedPosition = 1;
        break;
    case 130:
        watchedPosition = 2;
        break;
    case 135:
    case 136:
        watchedPosition = 0;
        break;
    default:
        return AirState::SensorState_Measurement;
    }

    // The module's values in position order, counted from 0.
    int sensorStatus = 0;
    if (watchedPosition < data.size())
        sensorStatus = std::next(data.cbegin(), watchedPosition)->sensorStatus;

    switch (sensorStatus) {
    case 14:
    case 15:
        return AirState::SensorState_Warmup;
    case 22:
    case 23:
        return AirState::SensorState_LowPower;
    case 130:
    case 131:
        return type == 130 ? AirState::SensorState_Calibration : AirState::SensorState_Measurement;
    case 132:
    case 133:
        return type == 135 || type == 136 ? AirState::SensorState_Calibration : AirState::SensorState_Measurement;
    default:
        return AirState::SensorState_Measurement;
    }
}

void AirQualityDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    // The watched value is counted among all the module's values, shown or not.
    m_passSensorState = sensorStateOf(data, deviceTypeCode());
    Tamvorin::DataProvider::processDeviceData(data);
}

void AirQualityDataProvider::updateSensorState(Tamvorin::MeasurementEntityMultiMap &)
{
    emit deviceSensorStateChanged(m_passSensorState);
}

} // namespace TamvorinUi
