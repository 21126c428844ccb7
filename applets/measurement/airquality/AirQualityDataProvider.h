#pragma once

#include "AirQualitySensorState.h"

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"
#include "core/measurement/UnitConverterGasCO.h"
#include "core/measurement/UnitConverterGasCO2.h"

namespace TamvorinUi {

// Data flow of the indoor-air-quality applet (modules "120", "130", "135",
// "136"). Holds the chosen temperature and gas units and the gas converters,
// and derives the module's sensor state from the status byte of the value it
// watches for the module's type. The gas and humidity values are not prepared
// yet: it shows the module's values as the base selects them.
class AirQualityDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    explicit AirQualityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Each stores the unit and emits unitChanged.
    void setTemperatureUnit(int unit);
    void setGasUnit(int unit);
    int temperatureUnit() const { return m_temperatureUnit; }
    int gasUnit() const { return m_gasUnit; }

    // ppm to mg/m³ for carbon dioxide and carbon monoxide.
    const Tamvorin::UnitConverterGasCO2 &co2Converter() const { return m_co2Converter; }
    const Tamvorin::UnitConverterGasCO &coConverter() const { return m_coConverter; }

    // An unchanged state is ignored; otherwise the state is taken and the
    // device's current data are processed again.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    Tamvorin::WorkflowState::WorkflowStateType workflowState() const { return m_workflowState; }

    // The state that the module's data (all its values in position order)
    // give for a module type: None without data; for the air-quality types
    // the status byte of the watched value (the second of "120", the third of
    // "130", the first of "135" and "136"; a missing value counts as status
    // 0); Measurement for any other type.
    static AirQualitySensorState::SensorStateType sensorStateOf(const Tamvorin::MeasurementEntityMultiMap &data,
                                                                const QString &typeCode);

    // Takes the sensor state from the pass's data before the visible values
    // are selected; the state stage reports it.
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void updateSensorState(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    void deviceSensorStateChanged(TamvorinUi::AirQualitySensorState::SensorStateType state);

private:
    int m_temperatureUnit = 8; // °C
    int m_gasUnit = 2;         // ppm
    Tamvorin::UnitConverterGasCO m_coConverter;
    Tamvorin::UnitConverterGasCO2 m_co2Converter;
    Tamvorin::WorkflowState::WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    AirQualitySensorState::SensorStateType m_passSensorState = AirQualitySensorState::SensorState_None;
};

} // namespace TamvorinUi
