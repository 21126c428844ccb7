#pragma once

#include <QObject>

namespace TamvorinUi {

// What the water-quality applet measures: the states of its measurement flow,
// as the controller and its pages name them (QML:
// WqMeasurementStates.MEASUREMENT_STATE_ec_ph, ...). Holds only the enumeration.
class WqMeasurementStates : public QObject
{
    Q_OBJECT
public:
    enum MeasurementStateType {
        MEASUREMENT_STATE_none = 0,     // nothing selected
        MEASUREMENT_STATE_ec_ph = 1,    // conductivity and pH in turn, 60 s each
        MEASUREMENT_STATE_ec = 2,       // conductivity only
        MEASUREMENT_STATE_ec_error = 3, // for the pages; the controller never enters it
        MEASUREMENT_STATE_ph = 4,       // pH only
        MEASUREMENT_STATE_ph_error = 5, // for the pages; the controller never enters it
        MEASUREMENT_STATE_finished = 6, // a single automatic measurement has ended
    };
    Q_ENUM(MeasurementStateType)

    explicit WqMeasurementStates(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

// The steps of a sensor calibration of the water-quality module: the chosen
// point, the module's reports about it and the result (QML:
// WqCalibrationStates.CALIBRATION_STATE_ec1413, ...). Holds only the enumeration.
class WqCalibrationStates : public QObject
{
    Q_OBJECT
public:
    enum CalibrationStateType {
        CALIBRATION_STATE_none = 0,
        CALIBRATION_STATE_ec1288 = 1, // conductivity reference 12880 µS/cm
        CALIBRATION_STATE_ec1413 = 2, // conductivity reference 1413 µS/cm
        CALIBRATION_STATE_ec_wait = 3,
        CALIBRATION_STATE_ec_stable = 4,
        CALIBRATION_STATE_ec_unstable = 5,
        CALIBRATION_STATE_ec_ok = 6,
        CALIBRATION_STATE_ec_error = 7,
        CALIBRATION_STATE_ec_sensor_error = 8,
        CALIBRATION_STATE_ec_reference_error = 9,
        CALIBRATION_STATE_ec_temp_error = 10,
        CALIBRATION_STATE_ec_finished = 11,
        CALIBRATION_STATE_ph7 = 12,  // buffer pH 7.00
        CALIBRATION_STATE_ph4 = 13,  // buffer pH 4.01
        CALIBRATION_STATE_ph10 = 14, // buffer pH 10.01
        CALIBRATION_STATE_ph_wait = 15,
        CALIBRATION_STATE_ph_stable = 16,
        CALIBRATION_STATE_ph_unstable = 17,
        CALIBRATION_STATE_ph_ok = 18,
        CALIBRATION_STATE_ph_error = 19,
        CALIBRATION_STATE_ph_sensor_error = 20,
        CALIBRATION_STATE_ph_reference_error = 21,
        CALIBRATION_STATE_ph_temp_error = 22,
        CALIBRATION_STATE_ph_finished = 23,
        CALIBRATION_STATE_ec_not_calibrated = 24, // "Value not calibrated" outside a calibration
        CALIBRATION_STATE_ph_not_calibrated = 25,
    };
    Q_ENUM(CalibrationStateType)

    explicit WqCalibrationStates(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace TamvorinUi
