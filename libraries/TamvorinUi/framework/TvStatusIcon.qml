import QtQuick
import TamvorinUi

// Small state icon of the icon font: none, success, working (a turning
// hourglass), warning and error.
TvLabel {
    id: control

    // Both set here: a font member set alone would drop the label's font.
    font.family: GlobalVars.fontAwesome.name
    font.pixelSize: TvStyle.textTheme.body2.pixelSize
    state: "none"

    Behavior on color { ColorAnimation { } }

    // The hourglass turns half a turn every second while working and shown: a
    // hidden icon (on an applet or in a drawer not shown) would draw the
    // window's frames of each turn, showing nothing new.
    Behavior on rotation {
        enabled: control.state === "working"
        RotationAnimation { duration: 500; direction: RotationAnimation.Clockwise }
    }

    Timer {
        id: turnTimer
        objectName: "turnTimer"
        interval: 1000
        repeat: true
        running: control.state === "working" && control.visible
        onTriggered: control.rotation = control.rotation === 0 ? 180 : 0
    }

    states: [
        State {
            name: "none"
            PropertyChanges { target: control; text: ""; color: "transparent"; rotation: 0 }
        },
        State {
            name: "success"
            PropertyChanges { target: control; text: GlobalVars.fontIcon_Check; color: "green"; rotation: 0 }
        },
        State {
            name: "working"
            PropertyChanges { target: control; text: GlobalVars.fontIcon_Hourglass; color: "grey" }
        },
        State {
            name: "warning"
            PropertyChanges {
                target: control
                text: GlobalVars.fontIcon_ExclamationTriangle
                color: "orange"
                rotation: 0
            }
        },
        State {
            name: "error"
            PropertyChanges {
                target: control
                text: GlobalVars.fontIcon_ExclamationTriangle
                color: "red"
                rotation: 0
            }
        }
    ]
}
