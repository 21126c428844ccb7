pragma Singleton
import QtQuick

// The values of the program's C++ enumerations that the control set compares
// with, so that the library's files need not import the program's own types
// (they are registered by the program, not by the library).
QtObject {
    // Tamvorin::SelectableDevice::SelectableDeviceType
    readonly property int deviceTypeNone: 0
    readonly property int deviceTypeSkarveth: 1
    readonly property int deviceTypeQorbsDeviceUsb: 2
    readonly property int deviceTypeQorbsDeviceBt: 3
    readonly property int deviceTypeQorbsModule: 4
    readonly property int deviceTypeUnspecified: 5

    // Tamvorin::WorkflowState::WorkflowStateType
    readonly property int workflowNone: 0
    readonly property int workflowSettings: 1
    readonly property int workflowPreMeasurement: 2
    readonly property int workflowMeasurement: 3
    readonly property int workflowPostMeasurement: 4
    readonly property int workflowError: 5

    // The two families of Bluetooth sensor modules, which share the applets.
    function isSensorModuleFamily(deviceType) {
        return deviceType === deviceTypeQorbsModule || deviceType === deviceTypeQorbsDeviceBt
    }
}
