import QtQuick
import QtQuick.Layouts
import TamvorinUi
import TamvorinUi.Components.ConnectionControl
import TamvorinUi.Components.DeviceControl

// Content of the connection drawer: the found instruments above the choice
// of transports, scrolling when taller than the drawer.
TvFlickable {
    id: content

    readonly property alias deviceControl: deviceControl
    readonly property alias connectionControl: connectionControl

    anchors.fill: parent
    pageHeight: parent ? parent.height : 0
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * GlobalVars.appLargeSpacing + column.spacing)

    ColumnLayout {
        id: column
        width: content.width
        height: Math.max(content.height - GlobalVars.appLargeSpacing, implicitHeight)
        spacing: GlobalVars.appLargeSpacing

        DeviceControl {
            id: deviceControl
            objectName: "deviceControl"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.topMargin: GlobalVars.appLargeSpacing
            Layout.leftMargin: GlobalVars.appLargeSpacing
            Layout.rightMargin: GlobalVars.appLargeSpacing
        }

        Item {
            Layout.fillHeight: true
        }

        ConnectionControl {
            id: connectionControl
            objectName: "connectionControl"
            Layout.alignment: Qt.AlignBottom
            Layout.fillWidth: true
            Layout.leftMargin: GlobalVars.appLargeSpacing
            Layout.rightMargin: GlobalVars.appLargeSpacing
            Layout.bottomMargin: GlobalVars.appLargeSpacing
        }
    }
}
