import QtQuick
import QtQuick.Controls

// The parts of the application window that the drawer pages read.
ApplicationWindow {
    property bool connectionDrawerEnabled: true
    property int applicationColumns: 1
    property var measurementApplets: []
    property QtObject currentApplet: QtObject {
        property string title: "Start"
        property QtObject appletController: QtObject {
            property bool isConnected: true
        }
    }

    width: 420
    height: 900
    visible: true
}
