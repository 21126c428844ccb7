#pragma once

#include <QtQml/qqml.h>

#include <cstring>

namespace TamvorinUi {

// Applets' types for QML, creatable in "TamvorinTypes" 1.0 under their class
// names without namespace; the applet modules' registration tables are
// lists of these.
inline const char *unqualifiedClassName(const char *className)
{
    const char *colon = std::strrchr(className, ':');
    return colon ? colon + 1 : className;
}

template <typename... T>
void registerAppletTypes()
{
    (qmlRegisterType<T>("TamvorinTypes", 1, 0, unqualifiedClassName(T::staticMetaObject.className())), ...);
}

// Registers the applet controller bases and the chart model for QML,
// creatable in the module "TamvorinTypes" 1.0: "AppletControllerBase",
// "AppletControllerQorbs", "AppletControllerM6150", "ChartState",
// "ChartSettingsType", "ChartConfigurationType"; and the meta types their
// signals carry ("ChartState::ChartStateType", the chart settings list,
// "WorkflowState::WorkflowStateType", the measurement types). The program's
// one place of QML registration calls it besides registerDataViewQmlTypes();
// repeating it has no effect.
void registerControllerQmlTypes();

} // namespace TamvorinUi
