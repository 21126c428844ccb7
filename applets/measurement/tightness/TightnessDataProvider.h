#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QDateTime>
#include <QString>

namespace TamvorinUi {

// Data flow of the tightness and load test applets. The module's first value
// (its pressure) is shown at position 2 in the selected pressure unit. The
// test runs in two timed phases, stabilization (PreMeasurement, optional) and
// measurement: each records the pressure at its start, follows the latest
// pressure, counts the time from its first value on and shows end minus
// start pressure. Once a phase has lasted its maximum time the provider
// asks, at the end of that pass, for the next workflow step. After the
// measurement (PostMeasurement) only the frozen result rows remain, with the
// test object, test medium and line-volume class the user chose; the
// measured difference and the allowed loss are shown side by side, without
// a verdict.
//
// Rows by display position:
//   0 measurement time, 1 stabilization time, 2 live pressure,
//   3 start pressure (stabilization), 4 start pressure (measurement),
//   6 end pressure (measurement), 9 difference (stabilization),
//   10 difference (measurement), 11 allowed loss, 12 maximum measurement
//   time, 13 maximum stabilization time, 14 test object, 15 test medium,
//   17 line volume. 5, 7, 8 and 16 are free for derived providers.
//
// The normative pressure tests derive from it: the four virtual operations
// below are theirs to extend, and the rows of this class are built through
// them.
class TightnessDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    static constexpr int DefaultPressureUnit = 11; // hPa

    enum RowPosition {
        MeasurementTimeRow = 0,
        StabilizationTimeRow = 1,
        PressureRow = 2,
        StabilizationStartPressureRow = 3,
        MeasurementStartPressureRow = 4,
        MeasurementEndPressureRow = 6,
        StabilizationDifferenceRow = 9,
        MeasurementDifferenceRow = 10,
        AllowedPressureLossRow = 11,
        MaximumMeasurementTimeRow = 12,
        MaximumStabilizationTimeRow = 13,
        TestObjectRow = 14,
        TestMediumRow = 15,
        LineVolumeRow = 17,
    };

    // Data type ids of the elapsed-time rows.
    static constexpr int StabilizationTimeId = 209;
    static constexpr int MeasurementTimeId = 210;

    explicit TightnessDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // The unit pressures are shown in; emits unitChanged (which restarts the loggers).
    void setPressureUnit(int unit);
    int pressureUnit() const { return m_pressureUnit; }

    // In the selected pressure unit; shown in the result, never converted.
    void setAllowedPressureLoss(double loss) { m_allowedPressureLoss = loss; }
    double allowedPressureLoss() const { return m_allowedPressureLoss; }
    // Seconds after which the stabilization (pre-measurement) and the
    // measurement end.
    void setMaximumStabilizationTime(qint64 seconds) { m_maximumStabilizationTime = seconds; }
    qint64 maximumStabilizationTime() const { return m_maximumStabilizationTime; }
    void setMaximumMeasurementTime(qint64 seconds) { m_maximumMeasurementTime = seconds; }
    qint64 maximumMeasurementTime() const { return m_maximumMeasurementTime; }

    // The texts of the result rows, as shown to the user.
    QString testObject() const { return m_testObject; }
    QString testMedium() const { return m_testMedium; }
    QString lineVolume() const { return m_lineVolume; }

    WorkflowStateType workflowState() const { return m_workflowState; }

    // The phase rows as they stand (default entities before their phase).
    const Tamvorin::MeasurementEntity &stabilizationStartPressure() const { return m_stabilizationStartPressure; }
    const Tamvorin::MeasurementEntity &stabilizationEndPressure() const { return m_stabilizationEndPressure; }
    const Tamvorin::MeasurementEntity &measurementStartPressure() const { return m_measurementStartPressure; }
    const Tamvorin::MeasurementEntity &measurementEndPressure() const { return m_measurementEndPressure; }
    const Tamvorin::MeasurementEntity &allowedPressureLossEntity() const { return m_allowedPressureLossEntity; }
    const Tamvorin::MeasurementEntity &maximumStabilizationTimeEntity() const { return m_maximumStabilizationTimeEntity; }
    const Tamvorin::MeasurementEntity &maximumMeasurementTimeEntity() const { return m_maximumMeasurementTimeEntity; }

    // The result for the CSV export, ';'-separated lines ending in "\n":
    // "phase;name;value;unit" for the start and end pressure and the
    // difference of each phase that ran (stabilization only when it did),
    // then ";name;value;unit" for every other result row in display order.
    // Empty before a measurement ended (outside PostMeasurement).
    QString resultCsvContent() const;

    // End minus start pressure, titled as the end. Different units give a
    // row without value; a missing input "----" with "Value Missing"; a text
    // that is no number an empty value. Decimals: the fewer of the two.
    Tamvorin::MeasurementEntity pressureDifferenceEntity(const Tamvorin::MeasurementEntity &start,
                                                         const Tamvorin::MeasurementEntity &end) const;

public slots:
    void setTestObject(const QString &text) { m_testObject = text; }
    void setTestMedium(const QString &text) { m_testMedium = text; }
    void setLineVolume(const QString &text) { m_lineVolume = text; }

public:
    // The applet's workflow step, passed on by the controller after it
    // changed its own. An unchanged step is ignored. Settings forgets both
    // phases; entering a phase takes its start pressure from the shown
    // pressure and restarts its clock. The rows of the new step are then
    // published at once by a pass over the device's latest data.
    virtual void setWorkflowState(WorkflowStateType state);
    // Rebuilds the allowed-loss row: the loss with the decimals and unit of
    // the shown pressure.
    virtual void updateAllowedPressureLossEntity();
    // The "Additional information" rows of the test object and test medium.
    virtual Tamvorin::MeasurementEntity testObjectEntity();
    virtual Tamvorin::MeasurementEntity testMediumEntity();

protected:
    // Keeps the module's first value at position 2; nothing in PostMeasurement.
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    // The phase rows of the current step.
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    // The pressure at position 2 into the selected unit.
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

    // The entry at position 2 of the shown data, or a default entity.
    Tamvorin::MeasurementEntity shownPressure() const;

private:
    // "Additional information" row named name with value text.
    Tamvorin::MeasurementEntity informationEntity(const char *name, const QString &text) const;
    // A copy of pressure named name, in the pressure unit.
    Tamvorin::MeasurementEntity phasePressure(const Tamvorin::MeasurementEntity &pressure, const char *name);
    Tamvorin::MeasurementEntity timeEntity(qint64 seconds, const char *name, int id) const;
    void updateStabilizationTimeEntity(qint64 elapsed);
    void updateMeasurementTimeEntity(qint64 elapsed);
    void updateMaximumStabilizationTimeEntity();
    void updateMaximumMeasurementTimeEntity();
    bool isAllowedPressureLossShown() const;
    // Elapsed seconds of the running phase at the time of pressure.
    qint64 elapsedSeconds(const Tamvorin::MeasurementEntity &pressure);

    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    int m_pressureUnit = DefaultPressureUnit;
    Tamvorin::MeasurementEntity m_allowedPressureLossEntity;
    Tamvorin::MeasurementEntity m_measurementPressureDifference;
    Tamvorin::MeasurementEntity m_stabilizationPressureDifference;
    qint64 m_maximumStabilizationTime = 0;
    qint64 m_maximumMeasurementTime = 0;
    Tamvorin::MeasurementEntity m_maximumStabilizationTimeEntity;
    Tamvorin::MeasurementEntity m_maximumMeasurementTimeEntity;
    QDateTime m_phaseStartTime;
    QString m_testObject;
    QString m_testMedium;
    QString m_lineVolume;
    double m_allowedPressureLoss = 0.0;
    Tamvorin::MeasurementEntity m_stabilizationTime;
    Tamvorin::MeasurementEntity m_measurementTime;
    Tamvorin::MeasurementEntity m_stabilizationStartPressure;
    Tamvorin::MeasurementEntity m_stabilizationEndPressure;
    Tamvorin::MeasurementEntity m_measurementStartPressure;
    Tamvorin::MeasurementEntity m_measurementEndPressure;
};

} // namespace TamvorinUi
