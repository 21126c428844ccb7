/*
 * Makes the chart state enum known to Qt by name, so queued signals can carry it.
 */
#include "ChartState.h"

#include <QMetaType>

namespace TamvorinUi {

ChartState::ChartState(QObject *parent)
    : QObject(parent)
{
}

void ChartState::registerMetaTypes()
{
    qRegisterMetaType<ChartState::ChartStateType>();
    qRegisterMetaType<ChartState::ChartStateType>("ChartState::ChartStateType");
}

} // namespace TamvorinUi
