import QtQuick
import TamvorinUi

// The frame around a control that has the keyboard focus by Tab or the
// arrow keys (not by a click), so that a user at the keyboard sees where
// the next key goes. Declared inside the control it frames.
Rectangle {
    property Item control: parent

    objectName: "focusFrame"
    anchors.fill: parent
    anchors.margins: -2
    radius: 4
    z: 10
    color: "transparent"
    border.width: 2
    border.color: TvStyle.accentColor
    visible: !!control && control.visualFocus === true
}
