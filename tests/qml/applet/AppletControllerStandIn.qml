import QtQuick

// Stands in for TamvorinUi::AppletControllerBase with the property and
// method names the applet frame, the status view and the data views use.
// Like the real controller, the editable data mode holds the data and makes
// the editable interface editable.
QtObject {
    property int compatibleSelectableDevice: 5
    property bool isVisible: false
    property bool isConnected: false
    property bool hasDeviceData: false
    property bool isCompatible: false
    property bool hasMeasurementData: false
    property bool isHold: false
    property bool expertMode: false
    property var compatibleDeviceNames: ["No Restrictions"]
    property int workflowState: 0
    property bool useEditableDataMode: false
    property bool showEditableDataView: false
    property var dataViewInterface: null
    property var editableDataViewInterface: null
    property real currentMeasurementTime: 0
    property bool isCustomerSignatureRequested: false

    // What the frame and the views asked of it, for the tests.
    property var applicationController: null
    property int resetMinMaxCalls: 0
    property int resetAvgCalls: 0
    property var visibleHistory: []

    function setApplicationController(controller) { applicationController = controller }
    function resetMinMax() { ++resetMinMaxCalls }
    function resetAvg() { ++resetAvgCalls }

    // A connected instrument that suits the applet and sends values; the
    // flags change in the order the controller base changes them.
    function deliverData() {
        isConnected = true
        isCompatible = true
        hasDeviceData = true
        hasMeasurementData = true
    }

    function disconnect() {
        isConnected = false
        isCompatible = false
        hasMeasurementData = false
    }

    onIsVisibleChanged: visibleHistory = visibleHistory.concat([isVisible])
    onUseEditableDataModeChanged: {
        isHold = useEditableDataMode
        if (editableDataViewInterface)
            editableDataViewInterface.isEditable = useEditableDataMode
    }
}
