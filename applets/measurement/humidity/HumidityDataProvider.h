#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

namespace TamvorinUi {

// Data flow of the humidity applet: the relative humidity and the
// temperatures of a humidity module, the temperatures in the chosen unit.
//
// So far only what the controller hands over is kept here (temperature unit,
// workflow step); the measuring chain of the applet is not part of it yet.
class HumidityDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    static constexpr int DefaultTemperatureUnit = 8; // °C

    explicit HumidityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Stores the unit the temperatures are shown in and announces it
    // (unitChanged), also when it is the unit in use.
    void setTemperatureUnit(int unit);
    int temperatureUnit() const { return m_temperatureUnit; }

    // The applet's step: an unchanged step is ignored; a new one is kept and
    // the current data of the module run through the chain again.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    Tamvorin::WorkflowState::WorkflowStateType workflowState() const { return m_workflowState; }

private:
    int m_temperatureUnit = DefaultTemperatureUnit;
    Tamvorin::WorkflowState::WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
};

} // namespace TamvorinUi
