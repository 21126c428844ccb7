#pragma once

#include <QObject>

namespace TamvorinUi {

// Carries the states of an air-quality module's sensor to the meta-object
// system and to QML ("AirQualitySensorState" of "TamvorinTypes" 1.0; in
// signals under the meta-type name "AirQualitySensorState::SensorStateType").
class AirQualitySensorState : public QObject
{
    Q_OBJECT
public:
    enum SensorStateType {
        SensorState_None = 0,        // no data from the module
        SensorState_Measurement = 1, // the module measures
        SensorState_Warmup = 2,      // the module warms up
        SensorState_Calibration = 3, // the module calibrates
        SensorState_LowPower = 4,    // the module's battery is low
    };
    Q_ENUM(SensorStateType)

    explicit AirQualitySensorState(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace TamvorinUi
