import QtQuick
import QtQuick.Controls
import TamvorinUi

// A battery symbol whose filling shows the charge in percent (value 0 ... 100):
// red below 20, green from 20 on. The device buttons show it in their corner.
ProgressBar {
    id: control

    // Red while the charge is below this.
    readonly property int lowLevel: 20
    readonly property color fillColor: value < lowLevel ? "red" : "green"

    from: 0
    to: 100
    implicitWidth: 29
    implicitHeight: 14
    padding: 2
    rightPadding: 3

    background: Item {
        // Body and contact in the theme's text colour.
        Rectangle {
            objectName: "batteryBody"
            width: 28
            height: 14
            color: "transparent"
            border.width: 1
            border.color: TvStyle.foregroundColor
        }
        Rectangle {
            objectName: "batteryContact"
            x: 28
            y: 3
            width: 1
            height: 8
            color: TvStyle.foregroundColor
        }
    }

    contentItem: Item {
        Rectangle {
            objectName: "batteryFill"
            width: 24 * control.position
            height: 10
            color: control.fillColor
        }
    }
}
