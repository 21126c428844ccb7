import QtQuick
import TamvorinUi

// Stands in for the project-management collection of the project pages
// (ProjectManagementCollection) with what its dialog uses.
Rectangle {
    property var appletController: null
    property var sharePage: null
    property bool storeProjectManagement: false
    property bool measurementStored: false
    property int currentStackSelectionPageIndex: 0
    property int shareCalls: 0
    property int saveCalls: 0
    readonly property alias projectManagement: projectManagement

    signal inspectionSelected()

    function shareProjectManagement() { ++shareCalls }
    function saveCurrentProjectMeasurement() {
        ++saveCalls
        measurementStored = true
    }

    color: "#eef7e8"

    QtObject {
        id: projectManagement
        property Component projectWorkflowDialog: Component {
            TvDialogFlickableText {
                objectName: "projectWorkflowDialog"
                title: "Project workflow"
                text: "Customer, order, location, room, measuring point, measurement."
            }
        }
    }

    Text {
        anchors.centerIn: parent
        text: "Project page " + parent.currentStackSelectionPageIndex
    }
}
