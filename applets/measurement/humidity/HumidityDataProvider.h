#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

namespace TamvorinUi {

// Data flow of the humidity applet: relative humidity and air temperature of
// a humidity module ("280") or of the air-quality module that measures them
// too ("136"), with the dew point and the absolute humidity computed from
// them (the air-quality applet's routines).
//
// Keys of the published map: 0 relative humidity (%), 1 temperature and
// 2 dew point (both in the chosen unit), 3 absolute humidity (g/m³). After
// the measurement, dew point and absolute humidity stay at their last values
// while humidity and temperature follow the module.
class HumidityDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    static constexpr int DefaultTemperatureUnit = 8; // °C

    enum Key { Key_Humidity = 0, Key_Temperature = 1, Key_DewPoint = 2, Key_AbsoluteHumidity = 3 };

    explicit HumidityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Stores the unit the temperatures are shown in and announces it
    // (unitChanged), also when it is the unit in use.
    void setTemperatureUnit(int unit);
    int temperatureUnit() const { return m_temperatureUnit; }

    // The applet's step: an unchanged step is ignored; a new one is kept
    // (None and Settings forget the stored values) and the current data of
    // the module run through the chain again.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    Tamvorin::WorkflowState::WorkflowStateType workflowState() const { return m_workflowState; }

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    int m_temperatureUnit = DefaultTemperatureUnit;
    Tamvorin::WorkflowState::WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    Tamvorin::MeasurementEntity m_temperatureEntity;
    Tamvorin::MeasurementEntity m_dewPointEntity;
    Tamvorin::MeasurementEntity m_humidityEntity;
    Tamvorin::MeasurementEntity m_absoluteHumidityEntity;
};

} // namespace TamvorinUi
