#pragma once

namespace TamvorinUi {

// Registers the applet framework's value and view types for QML, creatable in
// the module "TamvorinTypes" 1.0 under their class names without namespace:
// "WorkflowState", "DataViewData", "DataViewInterface",
// "EditableDataViewInterface", "FilterDataViewInterface",
// "DeviceDataViewInterface", "RawDataViewInterface"; and the meta types that
// their signals carry ("WorkflowState::WorkflowStateType", the measurement
// maps). The program's one place of QML registration calls it before loading
// QML; repeating it has no effect.
void registerDataViewQmlTypes();

} // namespace TamvorinUi
