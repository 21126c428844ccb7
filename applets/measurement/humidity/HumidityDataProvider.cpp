#include "HumidityDataProvider.h"

namespace TamvorinUi {

HumidityDataProvider::HumidityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void HumidityDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

void HumidityDataProvider::setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    onMeasurementDataChanged();
}

} // namespace TamvorinUi
