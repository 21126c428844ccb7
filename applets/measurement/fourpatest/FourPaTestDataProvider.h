#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QDateTime>

namespace TamvorinUi {

// Data flow of the 4 Pa test: the differential pressure of one module (and
// the barometric pressure of a type 410 module), and, during a measurement,
// its time, minimum and maximum; after it also their difference.
//
// Rows by key: 0 measurement time (mm:ss), 1 current pressure, 2 barometric
// pressure (type 410 only), 4 minimum, 5 maximum, 6 maximum minus minimum.
// Rows 1 and 2 are there in every step; Measurement adds 0, 4, 5;
// PostMeasurement 0, 4, 5, 6 as they were at the end; Error 0.
//
// Minimum and maximum start from 0 with each measurement: the zero point is
// set with the window open, so 0 is the outside pressure the room is judged
// against. While the workflow is in Measurement every pass reports the whole
// seconds since the measurement's first sample (measurementProgress).
class FourPaTestDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    enum Row {
        MeasurementTimeRow = 0,
        CurrentPressureRow = 1,
        BarometricPressureRow = 2,
        MinimumPressureRow = 4,
        MaximumPressureRow = 5,
        PressureDifferenceRow = 6,
    };
    static constexpr int MeasurementTimeDataType = 210;

    explicit FourPaTestDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    int pressureUnit() const { return m_pressureUnit; }
    int barometerUnit() const { return m_barometerUnit; }
    int maximumMeasurementTime() const { return m_maximumMeasurementTime; }
    WorkflowStateType workflowState() const { return m_workflowState; }
    QDateTime measurementStart() const { return m_measurementStart; }

    // Keeps the unit and announces it (the loggers restart in it), also when unchanged.
    void setPressureUnit(int unit);
    void setMaximumMeasurementTime(int seconds) { m_maximumMeasurementTime = seconds; }
    // An unchanged state does nothing. Settings forgets the results,
    // Measurement starts the clock again at the next sample and clears the
    // loggers' minimum and maximum; then the current data are processed again.
    void setWorkflowState(WorkflowStateType state);

    // Maximum minus minimum: "----" when their combined status is missing, no
    // value when either is no number, no unit when their units differ.
    Tamvorin::MeasurementEntity pressureDifferenceEntity(const Tamvorin::MeasurementEntity &minimum,
                                                         const Tamvorin::MeasurementEntity &maximum) const;

signals:
    void measurementProgress(int seconds);

protected:
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    // The module's value with its text always a number ("----" reads as 0,
    // ±0.001 as 0), in the value's decimals.
    void updateCurrentPressure(const Tamvorin::MeasurementEntity &value);
    // row takes the current pressure; its number is the lower (or higher) of
    // the current and its own previous number, 0 when it had none.
    void updateExtreme(Tamvorin::MeasurementEntity &row, bool minimum, const QString &name);
    void updateMeasurementTime(const Tamvorin::MeasurementEntityMultiMap &data, qint64 seconds);

    int m_pressureUnit = 10;  // Pa
    int m_barometerUnit = 11; // hPa
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    QDateTime m_measurementStart;
    int m_maximumMeasurementTime = 0;
    Tamvorin::MeasurementEntity m_measurementTimeRow;
    Tamvorin::MeasurementEntity m_currentPressureRow;
    Tamvorin::MeasurementEntity m_minimumPressureRow;
    Tamvorin::MeasurementEntity m_maximumPressureRow;
    Tamvorin::MeasurementEntity m_pressureDifferenceRow;
};

} // namespace TamvorinUi
