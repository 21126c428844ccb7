#pragma once

namespace TamvorinUi {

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
