#include "TightnessDataProvider.h"

namespace TamvorinUi {

TightnessDataProvider::TightnessDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void TightnessDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

void TightnessDataProvider::setWorkflowState(WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
}

} // namespace TamvorinUi
