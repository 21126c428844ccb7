#pragma once

#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"

namespace TamvorinUi {

// Data flow of the thermal disinfection: the flow and temperature module's
// rows while measuring, plus how long the water has stayed at or above 70 °C
// without interruption (key 13, "Duration from 70 °C" in mm:ss). Up to eight
// samples below the threshold in a row are bridged and counted into the run;
// the ninth ends it. From 180 s on every pass asks for the measurement to be
// finished (stopMeasurementRequested). A run that reached 180 s is kept as
// the achieved time, also when the water cools down afterwards, until the
// next Settings. Results: "Temperature end", the average flow and the
// duration (no heat flow, none of the flow applet's other result rows).
class ThermalDisinfectionDataProvider : public PyrovaneDataProvider
{
    Q_OBJECT
public:
    static constexpr int KeyDuration = 13;
    static constexpr double ThresholdCelsius = 70.0;
    static constexpr qint64 RequiredSeconds = 180;
    // Cold samples bridged inside a run.
    static constexpr int BridgedSamples = 8;

    explicit ThermalDisinfectionDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state) override;

    // The threshold in a unit (70 when the unit has no conversion from °C).
    double threshold(int unit);
    bool isRunning() const { return m_running; }
    qint64 runDuration() const { return m_runDuration; }
    // The longest run that reached the required time; 0 before one did.
    qint64 achievedDuration() const { return m_achievedDuration; }
    // What the duration row shows: the current run, or the achieved time when that is longer.
    qint64 shownDuration() const { return qMax(m_runDuration, m_achievedDuration); }

signals:
    void stopMeasurementRequested();

private:
    Tamvorin::MeasurementEntity durationEntity(int status);
    void endRun();

    bool m_running = false;
    qint64 m_runStart = 0;    // elapsed whole seconds of the phase at the start of the run
    qint64 m_runDuration = 0; // seconds
    qint64 m_achievedDuration = 0;
    int m_belowCount = 0;
};

} // namespace TamvorinUi
