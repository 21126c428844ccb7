#pragma once

#include "applets/measurement/leakagerate/VolDeterminationState.h"

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"
#include "core/measurement/MeasurementEntity.h"

#include <QDateTime>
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
// Then the timed phases: an optional stabilisation (PreMeasurement) and the
// measurement, each with its elapsed and maximum time, that ask for the next
// workflow step at their maximum time. The measurement's pressure drop gives
// the leakage (litres, scaled to the reference operating pressure; air counts
// 1.68 times) and the leakage rate (litres per hour), whose usability class
// is the measurement's result text.
//
// Leakage, line volume and the waiting threshold are computed from pressures
// in hPa, whatever unit the rows show.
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
    static constexpr int MeasurementTimePosition = 0;
    static constexpr int MaximumMeasurementTimePosition = 1;
    static constexpr int StabilizationTimePosition = 2;
    static constexpr int MaximumStabilizationTimePosition = 3;
    static constexpr int LivePressurePosition = 4;
    static constexpr int BarometricPressurePosition = 5;
    static constexpr int StartPressurePosition = 6;
    static constexpr int EndPressurePosition = 7;
    static constexpr int LeakagePosition = 8;
    static constexpr int LeakageRatePosition = 9;
    static constexpr int TestMediumPosition = 10;
    static constexpr int OperatingPressurePosition = 11;
    static constexpr int LineVolumePosition = 12;
    // Ids of the elapsed-time rows.
    static constexpr int StabilizationTimeId = 209;
    static constexpr int MeasurementTimeId = 210;
    // Passes the waiting step of the determination runs before the pressure may end it.
    static constexpr int VolDetMinimumPasses = 10;
    // Below a pressure that rose on confirmation, the waiting ends this much lower.
    static constexpr double VolDetRiseMargin = 0.3;
    // Air leaks this much more than natural gas through the same opening.
    static constexpr double AirFactor = 1.68;
    // Leakage rates (l/h) from which the usability is reduced, and none.
    static constexpr double ReducedUsabilityRate = 1.0;
    static constexpr double NoUsabilityRate = 5.0;

    // The usability class of a leakage rate in litres per hour (translated).
    static QString usabilityClass(double litresPerHour);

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

    const Tamvorin::MeasurementEntity &measurementStartPressure() const { return m_measurementStartPressure; }
    const Tamvorin::MeasurementEntity &measurementEndPressure() const { return m_measurementEndPressure; }
    const Tamvorin::MeasurementEntity &stabilizationStartPressure() const { return m_stabilizationStartPressure; }
    const Tamvorin::MeasurementEntity &stabilizationEndPressure() const { return m_stabilizationEndPressure; }
    const Tamvorin::MeasurementEntity &leakage() const { return m_leakage; }
    const Tamvorin::MeasurementEntity &leakageRate() const { return m_leakageRate; }

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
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
    // The live pressure of the last pass in hPa; 0 without one.
    double livePressureHpa() const;
    void resetVolumeDetermination();
    // The live entity of the last pass (position 4, in the chosen unit), or a default entity.
    Tamvorin::MeasurementEntity shownPressure() const;
    // A phase pressure: the entity under a new name, in the chosen unit.
    Tamvorin::MeasurementEntity phasePressure(const Tamvorin::MeasurementEntity &pressure, const char *name);
    // The value of an entity in hPa; false when it has none or its unit is no pressure.
    bool valueInHpa(const Tamvorin::MeasurementEntity &entity, double &hPa) const;
    qint64 elapsedSeconds(const Tamvorin::MeasurementEntity &pressure);
    Tamvorin::MeasurementEntity computeLeakageEntity(const Tamvorin::MeasurementEntity &start,
                                                     const Tamvorin::MeasurementEntity &end);
    Tamvorin::MeasurementEntity computeLeakageRateEntity(const Tamvorin::MeasurementEntity &leakage) const;
    Tamvorin::MeasurementEntity timeEntity(qint64 seconds, const char *name, int id) const;
    void updateStabilizationTimeEntity(qint64 seconds);
    void updateMeasurementTimeEntity(qint64 seconds);
    void updateMaximumStabilizationTimeEntity();
    void updateMaximumMeasurementTimeEntity();
    void addResultRows(Tamvorin::MeasurementEntityMultiMap &data, const Tamvorin::MeasurementEntity &live);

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
    QDateTime m_phaseStartTime;
    // The live pressure of the last pass as the module gave it (no unit conversion).
    Tamvorin::MeasurementEntity m_liveRaw;
    QString m_testMedium;
    int m_testMediumIndex = -1;
    qint64 m_maximumStabilizationTime = 0;
    qint64 m_maximumMeasurementTime = 0;
    Tamvorin::MeasurementEntity m_stabilizationTimeEntity;
    Tamvorin::MeasurementEntity m_maximumStabilizationTimeEntity;
    Tamvorin::MeasurementEntity m_measurementTimeEntity;
    Tamvorin::MeasurementEntity m_maximumMeasurementTimeEntity;
    Tamvorin::MeasurementEntity m_ambientPressureEntity;
    Tamvorin::MeasurementEntity m_stabilizationStartPressure;
    Tamvorin::MeasurementEntity m_stabilizationEndPressure;
    Tamvorin::MeasurementEntity m_measurementStartPressure;
    Tamvorin::MeasurementEntity m_measurementEndPressure;
    // The measurement's start and end pressure as the module gave them (for the hPa formulas).
    Tamvorin::MeasurementEntity m_measurementStartRaw;
    Tamvorin::MeasurementEntity m_measurementEndRaw;
    Tamvorin::MeasurementEntity m_leakage;
    Tamvorin::MeasurementEntity m_leakageRate;
};

} // namespace TamvorinUi
