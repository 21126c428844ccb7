#pragma once

#include "PyrovaneSensorState.h"

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QDateTime>

namespace TamvorinUi {

// Data flow of the flow and temperature module ("420", "421") held under a
// tapping point: live volume flow and water temperature and, between Start
// and Stop, the measurement time, the temperatures at start and end and their
// difference, the volume that ran (the flow integrated over the samples'
// time stamps), the average flow and the heat flow. The module's status byte
// of the flow value becomes a PyrovaneSensorState for the controller.
//
// Keys of the published map (display order): 0 to 4 the project rows,
// 5 "Measurement Time", 6 water temperature (live), 7 "Temperature start",
// 8 "Temperature end", 9 "Temperature difference", 10 volume flow (live; in
// PostMeasurement the average flow), 11 "Volume", 12 "Q-flow". Providers
// built on this one use keys from 13 up and switch parts off (heatFlowEnabled,
// resultRowsEnabled).
class PyrovaneDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using SensorStateType = PyrovaneSensorState::SensorStateType;
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    // Flow samples with status byte HoldStatus show the last good value this many times.
    static constexpr int MaximumHoldCount = 10;
    static constexpr int HoldStatus = 130;

    enum Key {
        KeyMeasurementTime = 5,
        KeyTemperature = 6,
        KeyTemperatureStart = 7,
        KeyTemperatureEnd = 8,
        KeyTemperatureDifference = 9,
        KeyVolumeFlow = 10,
        KeyVolume = 11,
        KeyHeatFlow = 12,
    };

    explicit PyrovaneDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // The module's flow (position 1, key 10) and water temperature (position
    // 2, key 6); nothing for other modules and in PostMeasurement.
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    // Reports the state of the flow value's status byte (once per pass).
    void updateSensorState(Tamvorin::MeasurementEntityMultiMap &data) override;
    // The phase's rows while measuring, the result rows afterwards, the project rows.
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    // Flow into the flow unit, temperatures into the temperature unit, the
    // difference by the gain alone; other keys stay as they are.
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

    // A new state resets or starts the phase and runs a pass on the module's
    // latest data at once; the same state again does nothing.
    virtual void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    WorkflowStateType workflowState() const { return m_workflowState; }

    // Each stores the unit and emits unitChanged (the loggers restart), also when unchanged.
    void setTemperatureUnit(int unit);
    void setVolumeFlowUnit(int unit);
    int temperatureUnit() const { return m_temperatureUnit; }
    int volumeFlowUnit() const { return m_volumeFlowUnit; }

    // For the providers built on this one.
    qint64 elapsedMilliseconds() const { return m_elapsedMs; }
    Tamvorin::MeasurementEntity &measurementTimeEntity() { return m_measurementTime; }
    Tamvorin::MeasurementEntity &temperatureEndEntity() { return m_temperatureEnd; }
    Tamvorin::MeasurementEntity &volumeEntity() { return m_volume; }
    Tamvorin::MeasurementEntity &averageFlowEntity() { return m_averageFlow; }
    Tamvorin::MeasurementEntity temperatureEntity() const { return m_temperature; }
    bool isMeasurementValid() const { return m_measurementValid; }
    int holdCount() const { return m_holdCount; }

    // The heat flow in kW of an average flow in l/min and a temperature
    // difference in kelvin.
    static double heatFlowKilowatt(double litresPerMinute, double kelvin);

signals:
    void deviceSensorStateChanged(TamvorinUi::PyrovaneSensorState::SensorStateType sensorState,
                                  bool usePreError = true);

protected:
    bool heatFlowEnabled = true;
    bool resultRowsEnabled = true;

private:
    bool isMeasuring() const;
    // A derived row shows no value while the phase is spoilt or the flow is
    // held beyond its count.
    bool isInvalid(int status) const;
    void markInvalid(Tamvorin::MeasurementEntity &row) const;
    Tamvorin::MeasurementEntity volumeStep(const Tamvorin::MeasurementEntity &flow);
    Tamvorin::MeasurementEntity averageFlowStep(const Tamvorin::MeasurementEntity &volume) const;
    Tamvorin::MeasurementEntity differenceStep(const Tamvorin::MeasurementEntity &start,
                                               const Tamvorin::MeasurementEntity &end) const;
    Tamvorin::MeasurementEntity heatFlowStep(const Tamvorin::MeasurementEntity &averageFlow,
                                             const Tamvorin::MeasurementEntity &difference);
    // The first key-6 row of the shown data; a default row when there is none.
    Tamvorin::MeasurementEntity shownTemperature() const;
    void addProjectRows(Tamvorin::MeasurementEntityMultiMap &data);

    bool m_measurementValid = true;
    int m_holdCount = 0;
    SensorStateType m_lastErrorState = PyrovaneSensorState::SensorState_None;
    qint64 m_elapsedMs = 0;
    int m_temperatureUnit = 8; // °C
    int m_volumeFlowUnit = 31; // l/min
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    QDateTime m_startTime;
    Tamvorin::MeasurementEntity m_measurementTime;
    Tamvorin::MeasurementEntity m_temperature;
    Tamvorin::MeasurementEntity m_temperatureStart;
    Tamvorin::MeasurementEntity m_temperatureEnd;
    Tamvorin::MeasurementEntity m_temperatureDifference;
    Tamvorin::MeasurementEntity m_volumeFlow;
    Tamvorin::MeasurementEntity m_volume;
    Tamvorin::MeasurementEntity m_averageFlow;
    double m_volumeAccumulator = 0.0; // litres
    Tamvorin::MeasurementEntity m_heatFlow;
};

} // namespace TamvorinUi
