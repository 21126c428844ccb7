import QtQuick
import QtQuick.Controls
import TamvorinUi

// Two turning wheels for hours and minutes. The mouse wheel turns a wheel by
// one entry per notch, upwards increasing, and wraps at both ends.
Rectangle {
    id: root

    // Entries of the wheels: 0 ... maxHours - 1 and 0 ... maxMinutes - 1.
    property int maxHours: 24
    property int maxMinutes: 60
    property alias hours: hoursTumbler.currentIndex
    property alias minutes: minutesTumbler.currentIndex
    // "hh:mm", each part with at least two digits ("07:05", "120:00").
    readonly property string time: twoDigits(hours) + ":" + twoDigits(minutes)

    readonly property alias hoursTumbler: hoursTumbler
    readonly property alias minutesTumbler: minutesTumbler

    readonly property int _wheelWidth: 1.5 * GlobalVars.space48 + 2 * GlobalVars.space6
    readonly property int _wheelHeight: 3 * GlobalVars.space48

    function twoDigits(value) {
        return value < 10 ? "0" + value : "" + value
    }

    // Moves a wheel by `steps` entries (negative: down), wrapping past either end.
    function turn(tumbler, steps) {
        const count = tumbler.count
        if (count <= 0 || steps === 0)
            return
        tumbler.currentIndex = ((tumbler.currentIndex + steps) % count + count) % count
    }

    implicitWidth: frame.implicitWidth + 10
    implicitHeight: frame.implicitHeight + 10
    color: TvStyle.backgroundColor

    Frame {
        id: frame
        anchors.centerIn: parent
        padding: 0
        topPadding: 0
        bottomPadding: 0

        Grid {
            columns: 2

            Rectangle {
                width: root._wheelWidth
                height: hoursLabel.implicitHeight + 2 * GlobalVars.appMediumSpacing
                color: "transparent"
                border.color: GlobalVars.colorShadow
                TvLabel {
                    id: hoursLabel
                    anchors.centerIn: parent
                    text: qsTranslate("TamvorinUi::TimePickerItem", "Hours")
                }
            }
            Rectangle {
                width: root._wheelWidth
                height: minutesLabel.implicitHeight + 2 * GlobalVars.appMediumSpacing
                color: "transparent"
                border.color: GlobalVars.colorShadow
                TvLabel {
                    id: minutesLabel
                    anchors.centerIn: parent
                    text: qsTranslate("TamvorinUi::TimePickerItem", "Minutes")
                }
            }

            Tumbler {
                id: hoursTumbler
                objectName: "hoursTumbler"
                width: root._wheelWidth
                height: root._wheelHeight
                model: root.maxHours
                delegate: wheelEntry
                background: Rectangle {
                    x: GlobalVars.space6
                    width: parent.width - 2 * GlobalVars.space6
                    height: parent.height
                    color: "transparent"
                    border.color: GlobalVars.colorShadow
                }
                WheelTurner { wheel: hoursTumbler }
            }
            Tumbler {
                id: minutesTumbler
                objectName: "minutesTumbler"
                width: root._wheelWidth
                height: root._wheelHeight
                model: root.maxMinutes
                delegate: wheelEntry
                background: Rectangle {
                    x: GlobalVars.space6
                    width: parent.width - 2 * GlobalVars.space6
                    height: parent.height
                    color: "transparent"
                    border.color: GlobalVars.colorShadow
                }
                WheelTurner { wheel: minutesTumbler }
            }
        }
    }

    // One notch (120) per entry; the rest of a finer wheel is kept for the next event.
    // The handler turns its wheel itself: it moves no item (target null).
    component WheelTurner: WheelHandler {
        property Tumbler wheel
        property real rest: 0
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => {
            rest += event.angleDelta.y / 120
            const steps = rest > 0 ? Math.floor(rest) : Math.ceil(rest)
            rest -= steps
            root.turn(wheel, steps)
        }
    }

    // The centre entry is the largest, darkest and fully opaque; towards the
    // edges the entries fade, shrink and turn lighter blue.
    Component {
        id: wheelEntry
        Text {
            id: entry
            required property int index
            required property int modelData
            readonly property real distance: Math.abs(Tumbler.displacement)
            readonly property int shown: Tumbler.tumbler ? Tumbler.tumbler.visibleItemCount : 5
            readonly property real basePixelSize: TvStyle.textTheme.body2.pixelSize
            readonly property real mix: Math.max(0, Math.min(1, 1 - distance / (shown / 3)))

            objectName: "wheelEntry"
            text: root.twoDigits(modelData)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1 - distance / (shown / 2)
            font.pixelSize: basePixelSize * (1 + shown / 3) / (1 + distance)
            color: Qt.rgba(mix * GlobalVars.colorSteelBlue.r + (1 - mix) * GlobalVars.colorSkyBlue.r,
                           mix * GlobalVars.colorSteelBlue.g + (1 - mix) * GlobalVars.colorSkyBlue.g,
                           mix * GlobalVars.colorSteelBlue.b + (1 - mix) * GlobalVars.colorSkyBlue.b,
                           1)
        }
    }
}
