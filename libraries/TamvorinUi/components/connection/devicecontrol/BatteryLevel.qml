import QtQuick
import TamvorinUi

// A small battery gauge: the outline with a fill for the level in percent
// (red below 20, orange below 50, else green) and the number beside it.
Row {
    id: gauge

    property int value: 0
    readonly property int _level: Math.max(0, Math.min(100, value))
    readonly property color _fillColor: _level < 20 ? "#e53935" : _level < 50 ? "#fb8c00" : "#43a047"

    spacing: GlobalVars.appSmallSpacing

    TvLabel {
        objectName: "batteryText"
        anchors.verticalCenter: parent.verticalCenter
        text: gauge._level + " %"
        font.pixelSize: GlobalVars.fontSizeXS
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 12

        Rectangle {
            id: body
            width: 21
            height: parent.height
            radius: 2
            color: "transparent"
            border.width: 1
            border.color: TvStyle.foregroundColor
        }
        Rectangle {
            objectName: "batteryFill"
            x: 2
            y: 2
            width: Math.round((body.width - 4) * gauge._level / 100)
            height: body.height - 4
            radius: 1
            color: gauge._fillColor
        }
        Rectangle {
            x: body.width
            anchors.verticalCenter: body.verticalCenter
            width: 2
            height: 5
            color: TvStyle.foregroundColor
        }
    }
}
