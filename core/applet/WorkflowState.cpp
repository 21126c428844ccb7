/*
 * Registers the workflow step enumeration with Qt's run-time type system.
 */
#include "WorkflowState.h"

#include <QMetaType>

namespace Tamvorin {

WorkflowState::WorkflowState(QObject *parent)
    : QObject(parent)
{
}

void WorkflowState::registerMetaTypes()
{
    qRegisterMetaType<WorkflowState::WorkflowStateType>();
    // Lookups by a name without the namespace need this alias.
    qRegisterMetaType<WorkflowState::WorkflowStateType>("WorkflowState::WorkflowStateType");
}

} // namespace Tamvorin
