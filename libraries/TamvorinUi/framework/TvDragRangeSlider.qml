import QtQuick
import TamvorinUi

// Range slider whose whole range can be dragged by the bar between the two
// handles, keeping the width of the range.
TvRangeSlider {
    id: control

    width: parent ? parent.width : implicitWidth
    from: 0
    to: 1000
    first.value: 0
    second.value: 1000

    Rectangle {
        id: rangeBar
        objectName: "rangeBar"

        anchors.left: control.first.handle.right
        anchors.right: control.second.handle.left
        anchors.leftMargin: -control.first.handle.implicitWidth
        anchors.rightMargin: -control.first.handle.implicitWidth
        anchors.verticalCenter: control.verticalCenter
        height: Math.floor(control.first.handle.height / 2)
        radius: height / 2
        color: dragArea.pressed ? GlobalVars.colorChromeHigh
             : dragArea.containsMouse ? TvStyle.dividersColor()
             : control.enabled ? TvStyle.accentColor : TvStyle.buttonDisabledColor
        opacity: !control.enabled ? 0.2 : dragArea.pressed ? 1.0 : 0.8
    }

    MouseArea {
        id: dragArea
        objectName: "dragArea"

        property real referenceX: 0

        anchors.left: control.first.handle.right
        anchors.right: control.second.handle.left
        anchors.verticalCenter: control.verticalCenter
        height: control.height
        hoverEnabled: true
        enabled: control.enabled

        onPressed: mouse => referenceX = mouse.x
        onPositionChanged: mouse => {
            if (!pressed || control.width <= 0)
                return
            let delta = (mouse.x - referenceX) / control.width * Math.abs(control.to - control.from)
            let clamped = false
            if (control.first.value + delta < control.from) {
                delta = control.from - control.first.value
                clamped = true
            }
            if (control.second.value + delta > control.to) {
                delta = control.to - control.second.value
                clamped = true
            }
            // Move the upper handle first when moving up, so that the lower one
            // never runs into it (and the other way round).
            if (delta > 0) {
                control.second.value += delta
                control.first.value += delta
            } else {
                control.first.value += delta
                control.second.value += delta
            }
            if (clamped)
                referenceX = mouse.x
        }
    }
}
