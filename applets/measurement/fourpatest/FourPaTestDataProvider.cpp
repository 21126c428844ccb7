#include "FourPaTestDataProvider.h"

namespace TamvorinUi {

using Tamvorin::WorkflowState;

FourPaTestDataProvider::FourPaTestDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void FourPaTestDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

void FourPaTestDataProvider::setWorkflowState(WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    if (state == WorkflowState::Measurement) {
        m_measurementStart = QDateTime();
        resetMinMax();
    }
    onMeasurementDataChanged();
}

void FourPaTestDataProvider::postProcessData(Tamvorin::MeasurementEntityMultiMap &data)
{
    if (m_workflowState != WorkflowState::Measurement || data.isEmpty())
        return;
    const QDateTime sampleTime = data.cbegin().value().dateTime;
    if (!sampleTime.isValid())
        return;
    if (!m_measurementStart.isValid())
        m_measurementStart = sampleTime;
    emit measurementProgress(int(m_measurementStart.secsTo(sampleTime)));
}

} // namespace TamvorinUi
