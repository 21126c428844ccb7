#pragma once

#include "applets/measurement/leakagerate/VolDeterminationState.h"

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"
#include "core/measurement/MeasurementEntity.h"

#include <QString>

namespace TamvorinUi {

// Data flow of the leakage-rate applet, on a pressure sensor module: the
// gauge pressure of the gas line (the module's first value, shown at
// position 4 in the chosen pressure unit) and, while the measurement is set
// up, the barometric pressure (its third value, position 5, in the module's
// unit).
//
// The volume determination (workflow Settings) runs here: the controller
// hands every step over and gets back the start and end pressure, the line
// volume (litres, from the reference volume in millilitres by Boyle's law)
// and its validity, and Error when the pressure did not drop enough.
//
// The timed phases, the leakage and leakage-rate rows and the usability
// class are not part of this provider yet: it keeps the settings they need.
class LeakageRateDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using VolDeterminationStateType = VolDeterminationState::VolDeterminationStateType;
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    // Mark of a pressure or volume that has no value.
    static constexpr double NoValue = -10000.0;
    // Smallest pressure change between start and confirmation that lets the determination run.
    static constexpr double MinimumVolDetPressureDifference = 0.5;
    // Display positions.
    static constexpr int LivePressurePosition = 4;
    static constexpr int BarometricPressurePosition = 5;

    explicit LeakageRateDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    void setReferenceVolume(double millilitres) { m_referenceVolume = millilitres; }
    void setLineVolume(double litres);
    void setTestMedium(const QString &testMedium) { m_testMedium = testMedium; }
    // Position of the medium in the controller's list, -1 when it is not there.
    void setTestMediumIndex(int index) { m_testMediumIndex = index; }
    void setOperatingPressure(double hPa) { m_operatingPressure = hPa; }
    void setMaximumStabilizationTime(qint64 seconds) { m_maximumStabilizationTime = seconds; }
    void setMaximumMeasurementTime(qint64 seconds) { m_maximumMeasurementTime = seconds; }
    // Stores the unit the live pressure is converted to; the loggers restart.
    void setPressureUnit(int unit);
    // The applet's workflow state: Settings clears the phase values and
    // makes the line volume invalid. An unchanged state does nothing.
    void setWorkflowState(WorkflowStateType state);

    double referenceVolume() const { return m_referenceVolume; }
    double lineVolume() const { return m_lineVolume; }
    QString testMedium() const { return m_testMedium; }
    int testMediumIndex() const { return m_testMediumIndex; }
    double operatingPressure() const { return m_operatingPressure; }
    qint64 maximumStabilizationTime() const { return m_maximumStabilizationTime; }
    qint64 maximumMeasurementTime() const { return m_maximumMeasurementTime; }
    int pressureUnit() const { return m_pressureUnit; }
    WorkflowStateType workflowState() const { return m_workflowState; }
    VolDeterminationStateType volDeterminationState() const { return m_volDeterminationState; }
    double volDetStartPressure() const { return m_volDetStartPressure; }
    double volDetEndPressure() const { return m_volDetEndPressure; }
    double volDetThresholdPressure() const { return m_volDetThresholdPressure; }

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

public slots:
    // Records the step of the volume determination and acts on it.
    void setVolDeterminationState(TamvorinUi::VolDeterminationState::VolDeterminationStateType state);

signals:
    // Asks the controller for another step (Error when the pressure difference is too small).
    void changeVolDeterminationState(TamvorinUi::VolDeterminationState::VolDeterminationStateType state);
    void volDetStartPressureChanged(double volDetStartPressure);
    void volDetEndPressureChanged(double volDetEndPressure);
    // The determined line volume in litres.
    void lineVolumeChanged(double lineVolume);
    void lineVolumeValidChanged(bool lineVolumeValid);
    void measurementResultChanged(QString result);

private:
    // The value at a position of the current data read as a number; 0 when missing or no number.
    double currentValueAt(int position) const;
    void resetVolumeDetermination();

    int m_pressureUnit = 11;
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    VolDeterminationStateType m_volDeterminationState = VolDeterminationState::None;
    double m_referenceVolume = 0.0;
    double m_volDetStartPressure = NoValue;
    double m_volDetThresholdPressure = NoValue;
    double m_volDetEndPressure = NoValue;
    double m_lineVolume = NoValue;
    double m_operatingPressure = 0.0;
    int m_volDetPassCount = 0;
    QString m_testMedium;
    int m_testMediumIndex = -1;
    qint64 m_maximumStabilizationTime = 0;
    qint64 m_maximumMeasurementTime = 0;
    Tamvorin::MeasurementEntity m_ambientPressureEntity;
};

} // namespace TamvorinUi
