import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinUi.Components.ConnectionDrawer
import TamvorinUi.Components.DeviceInfo

// The connection drawer with the program's controllers beside the device
// information, as the drawer shows them on a phone-sized strip.
ApplicationWindow {
    id: window

    property bool connectionDrawerEnabled: true
    property int applicationColumns: 1
    property var measurementApplets: []
    property QtObject currentApplet: QtObject {
        property string title: "Live data"
        property QtObject appletController: QtObject { property bool isConnected: true }
    }
    readonly property alias drawer: drawerContent

    width: 900
    height: 1000
    visible: true
    title: "Connection drawer"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            Layout.fillHeight: true
            Layout.fillWidth: true
            padding: GlobalVars.appLargeSpacing
            TvSectionClean {
                width: parent.width
                title: "Device information"
                DeviceDataView {
                    objectName: "deviceDataView"
                    width: parent ? parent.width : 0
                }
            }
        }
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: "#d0d0d0"
        }
        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: GlobalVars.drawerWidth + 40
            ConnectionDrawerContent {
                id: drawerContent
            }
        }
    }
}
