#pragma once

#include "AirQualitySensorState.h"

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"
#include "core/measurement/UnitConverterGasCO.h"
#include "core/measurement/UnitConverterGasCO2.h"

namespace TamvorinUi {

// Data flow of the indoor-air-quality applet (modules "120", "130", "135",
// "136"). Places the module's values at fixed keys, converts the gas values
// into the chosen unit (ppm or mg/m³) and the temperatures into the chosen
// temperature unit, derives the module's sensor state from the status byte
// of its main value and, for the "136" module, adds dew point and absolute
// humidity.
//
// Keys of the published map: 0 carbon dioxide ("120", "135", "136"), 1 total
// volatile organic compounds ("120"), 2 carbon monoxide ("130"), 3 relative
// humidity, 4 temperature, 5 dew point, 6 absolute humidity ("136").
// The live values follow the module in every step; dew point and absolute
// humidity stay at their last values after the measurement.
class AirQualityDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    enum Key {
        Key_CarbonDioxide = 0,
        Key_VolatileOrganicCompounds = 1,
        Key_CarbonMonoxide = 2,
        Key_Humidity = 3,
        Key_Temperature = 4,
        Key_DewPoint = 5,
        Key_AbsoluteHumidity = 6,
    };

    // Limits within which the humidity routines give a value (both ends
    // included, except a humidity of 0).
    static constexpr double HumidityRoutineMinimumTemperature = -40.0;
    static constexpr double HumidityRoutineMaximumTemperature = 125.0;

    explicit AirQualityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Each stores the unit and emits unitChanged.
    void setTemperatureUnit(int unit);
    void setGasUnit(int unit);
    int temperatureUnit() const { return m_temperatureUnit; }
    int gasUnit() const { return m_gasUnit; }

    // ppm to mg/m³ for carbon dioxide and carbon monoxide.
    const Tamvorin::UnitConverterGasCO2 &co2Converter() const { return m_co2Converter; }
    const Tamvorin::UnitConverterGasCO &coConverter() const { return m_coConverter; }

    // An unchanged state is ignored; otherwise the state is taken (None and
    // Settings forget the stored humidity values) and the device's current
    // data are processed again.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    Tamvorin::WorkflowState::WorkflowStateType workflowState() const { return m_workflowState; }

    // The state that a published map gives for a module type: Measurement
    // for a type that is no air-quality module (its map is empty); None for
    // an empty map of an air-quality module; else the status byte of the
    // watched value (key 1 of "120", key 2 of "130", key 0 of "135" and
    // "136"; a missing value counts as status 0). A pass without any data of
    // the module reports None whatever the type.
    static AirQualitySensorState::SensorStateType sensorStateOf(const Tamvorin::MeasurementEntityMultiMap &data,
                                                                const QString &typeCode);

    // Dew point and absolute humidity from a temperature (°C) and a relative
    // humidity (%). Status combined from both; a missing input gives "----"
    // with "Value Missing", an input that is no number or out of range
    // (humidity 0 or above 100 %, temperature outside -40 to 125 °C) gives
    // "----" with "Value invalid" and status 3. The value carries the smaller
    // decimals of the two inputs. The dew point is in the temperature's unit
    // and description, the absolute humidity in g/m³ with the humidity's.
    static Tamvorin::MeasurementEntity computeDewPointEntity(const Tamvorin::MeasurementEntity &temperature,
                                                             const Tamvorin::MeasurementEntity &humidity);
    static Tamvorin::MeasurementEntity computeAbsoluteHumidityEntity(const Tamvorin::MeasurementEntity &temperature,
                                                                     const Tamvorin::MeasurementEntity &humidity);

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void updateSensorState(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    void deviceSensorStateChanged(TamvorinUi::AirQualitySensorState::SensorStateType state);

private:
    int m_temperatureUnit = 8; // °C
    int m_gasUnit = 2;         // ppm
    Tamvorin::UnitConverterGasCO m_coConverter;
    Tamvorin::UnitConverterGasCO2 m_co2Converter;
    Tamvorin::WorkflowState::WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    bool m_hasDeviceData = false; // the pass's device map had entries
    Tamvorin::MeasurementEntity m_temperatureEntity;
    Tamvorin::MeasurementEntity m_dewPointEntity;
    Tamvorin::MeasurementEntity m_humidityEntity;
    Tamvorin::MeasurementEntity m_absoluteHumidityEntity;
};

} // namespace TamvorinUi
