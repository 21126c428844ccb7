#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QDateTime>

namespace TamvorinUi {

// Data flow of the 4 Pa test: the differential pressure of one module in Pa
// and the time of the running measurement. While the workflow is in
// Measurement every processed sample reports the whole seconds since the
// measurement's first sample (measurementProgress); the first sample after
// the step into Measurement reports 0.
//
// Kept here for the controller: unit, maximum measurement time and workflow
// state. The result rows and the unit conversion are the provider's
// measuring chain.
class FourPaTestDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    explicit FourPaTestDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    int pressureUnit() const { return m_pressureUnit; }
    int maximumMeasurementTime() const { return m_maximumMeasurementTime; }
    WorkflowStateType workflowState() const { return m_workflowState; }

    // Keeps the unit and announces it (the loggers restart in it), also when unchanged.
    void setPressureUnit(int unit);
    void setMaximumMeasurementTime(int seconds) { m_maximumMeasurementTime = seconds; }
    // An unchanged state does nothing. Measurement starts the clock again at
    // the next sample and clears minimum and maximum; then the current data
    // are processed again.
    void setWorkflowState(WorkflowStateType state);

    void postProcessData(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    void measurementProgress(int seconds);

private:
    int m_pressureUnit = 10; // Pa
    int m_maximumMeasurementTime = 0;
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    QDateTime m_measurementStart;
};

} // namespace TamvorinUi
