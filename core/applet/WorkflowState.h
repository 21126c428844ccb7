#pragma once

#include <QObject>

namespace Tamvorin {

// Carries the steps of an applet's guided measurement to the meta-object
// system and to QML. The numeric order matters: pages test ranges of steps
// (at least PreMeasurement and at most PostMeasurement).
//
// QML: the central registrar registers this class as the creatable type
// "WorkflowState" of "TamvorinTypes" 1.0 (TamvorinUi::registerDataViewQmlTypes
// does it); the enumeration travels in signals under the meta-type name
// "WorkflowState::WorkflowStateType" (registerMetaTypes).
class WorkflowState : public QObject
{
    Q_OBJECT
public:
    enum WorkflowStateType {
        None = 0,           // no workflow active
        Settings = 1,       // the user sets the measurement up
        PreMeasurement = 2, // a preliminary measurement runs
        Measurement = 3,    // the measurement runs
        PostMeasurement = 4, // finished; results held, ready to store or share
        Error = 5,          // a preliminary measurement or measurement failed
    };
    Q_ENUM(WorkflowStateType)

    explicit WorkflowState(QObject *parent = nullptr);

    // Registers WorkflowStateType under "WorkflowState::WorkflowStateType" (and
    // its full name). Repeating it has no effect.
    static void registerMetaTypes();
};

} // namespace Tamvorin
