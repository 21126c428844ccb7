import QtQuick

// Stands in for the measurement collection of the project pages
// (MeasurementDataCollection) with what its dialog uses: the applet's
// controller, the depth of its page stack and storing the current
// measurement (which, like the real one, shows the list after the location).
Rectangle {
    property var appletController: null
    property int stackViewDepth: 1
    property int saveCalls: 0

    function saveCurrentMeasurement() {
        ++saveCalls
        stackViewDepth = 2
    }

    color: "#e8eef7"

    Text {
        anchors.centerIn: parent
        text: "Stored measurements (" + parent.stackViewDepth + ")"
    }
}
