#pragma once

#include <QObject>

namespace TamvorinUi {

// The state of the gas sensor of a gas-leakage module, as the data provider
// reads it from the sensor status byte of the module's gas value. Holds only
// the enumeration (QML: GasLeakageSensorState.SensorState_Overload, ...).
class GasLeakageSensorState : public QObject
{
    Q_OBJECT
public:
    enum SensorStateType {
        SensorState_None = 0,        // no measurement data
        SensorState_Measurement = 1, // status 1: measuring
        SensorState_Warmup = 2,      // status 14 or 15: warming up
        SensorState_OutOfRange = 3,  // status 20 or 21
        SensorState_Overload = 4,    // status 130 or 131
        SensorState_Error = 5,       // any other status
    };
    Q_ENUM(SensorStateType)

    explicit GasLeakageSensorState(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace TamvorinUi
