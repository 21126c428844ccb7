import QtQuick
import TamvorinTypes 1.0

// Stands in for the root view: its bindings are evaluated while it loads, so
// they show what the view has published before loading the root file.
Item {
    readonly property bool controllerSeen: ApplicationController !== null
    readonly property int selectedDeviceAtLoad: ApplicationController.selectedDevice
    readonly property bool skarvethSelected: ApplicationController.selectedDevice === SelectableDevice.DeviceType_Skarveth
    readonly property bool serviceModeAtLoad: ApplicationController.serviceMode
    readonly property var internalFeatures: enableInternalFeatures
    readonly property string appPathAtLoad: appPath
    readonly property string qrCodeItemFileAtLoad: qrCodeItemFile
    readonly property bool dbActionsSeen: dbActionsInterface !== null
    readonly property bool connectionControllerSeen: ConnectionController !== null
    readonly property bool deviceControllerSeen: DeviceController !== null
    readonly property bool statusViewControllerSeen: StatusViewController !== null
    readonly property int orderKeyAtLoad: projectInterface.currentOrder.orderKey
    readonly property int roomKeyAtLoad: projectInterface.currentRoom.measlocKey
    readonly property int customerKeyAtLoad: customerInterface.currentCustomer.customerKey
    readonly property string measurementTypeAtLoad: measurementInterface.measurementType
    readonly property bool measurementModelSeen: measurementInterface.measurementModel !== null
                                                 && measurementDataController.measurementObjectModel !== null
    readonly property string serviceLogoAtLoad: serviceInterface.getServiceCompanyLogo()
    property QtObject measurements: MeasurementDataModel {}
    property QtObject room: RoomType {}
    property QtObject location: MeasLocationType {}
    property QtObject tasks: DelayedTaskManager {}
    property QtObject workflow: WorkflowState {}
    property QtObject settings: DeviceSettings {}
    property int lastSelectedDevice: -1

    Connections {
        target: ApplicationController
        function onSelectedDeviceChanged(device) { lastSelectedDevice = device }
    }
}
