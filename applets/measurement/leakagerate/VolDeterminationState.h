#pragma once

#include <QObject>

namespace TamvorinUi {

// The steps of the leakage-rate applet's volume determination, for QML
// ("VolDeterminationState.Settings", ...). Numbered unlike the workflow
// states: None (no automatic determination, the line volume is typed in)
// comes last.
class VolDeterminationState : public QObject
{
    Q_OBJECT
public:
    enum VolDeterminationStateType {
        Settings = 0,        // automatic determination chosen, not running
        PreMeasurement = 1,  // the start pressure is taken
        Measurement = 2,     // the pressure drop runs
        PostMeasurement = 3, // end pressure taken, line volume computed, waiting for acceptance
        Error = 4,           // the pressure difference was too small
        None = 5,            // no automatic determination
    };
    Q_ENUM(VolDeterminationStateType)

    explicit VolDeterminationState(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace TamvorinUi
