#include "AirFlowDataProvider.h"

namespace TamvorinUi {

using Tamvorin::WorkflowState;

AirFlowDataProvider::AirFlowDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void AirFlowDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setVolumeFlowUnit(int unit)
{
    m_volumeFlowUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setAirFlowUnit(int unit)
{
    m_airFlowUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setCurrentTestObjectShape(int shape)
{
    const bool wasDefined = m_currentTestObjectShape > Shape_NotDefined;
    const bool isDefined = shape > Shape_NotDefined;
    if (wasDefined != isDefined)
        clearLoggedData();
    m_currentTestObjectShape = shape;
}

void AirFlowDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    onMeasurementDataChanged();
}

void AirFlowDataProvider::updateSensorState(Tamvorin::MeasurementEntityMultiMap &)
{
    if (m_workflowState == WorkflowState::Settings)
        emit useInternalPitotFactorChanged(deviceTypeCode() == QLatin1String(InternalPitotFactorModuleType));
}

} // namespace TamvorinUi
