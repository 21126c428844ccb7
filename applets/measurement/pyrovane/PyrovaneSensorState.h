#pragma once

#include <QObject>

namespace TamvorinUi {

// The state of a flow and temperature module ("420", "421"), as the data
// provider reads it from the status byte of the module's flow value. Holds
// only the enumeration (QML: PyrovaneSensorState.SensorState_WaterInDevice, ...).
class PyrovaneSensorState : public QObject
{
    Q_OBJECT
public:
    enum SensorStateType {
        SensorState_None = 0,            // no data of a flow module
        SensorState_Measurement = 1,     // measuring
        SensorState_LowPower = 2,        // battery low (never reported by the module's flow value)
        SensorState_OutOfAngle = 3,      // held too far from vertical
        SensorState_TempSensorDefect = 4,
        SensorState_WaterInDevice = 5,   // water inside the housing
        SensorState_Overflow = 6,        // flow above the measuring range
        SensorState_ValueImplausible = 7,
    };
    Q_ENUM(SensorStateType)

    explicit PyrovaneSensorState(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace TamvorinUi
