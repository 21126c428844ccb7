import QtQuick
import QtQuick.Controls.Material

// The text cursor of the text controls, drawn as the Material style draws it:
// an accent-coloured bar of 2 px, shown while the text has the focus and no
// selection, blinking with the platform's cursor flash time. Unlike the
// style's own cursor it blinks only while it is shown: a focused field with
// selected text (a dialog that opens with its text selected), or on a hidden
// page, kept blinking an invisible cursor, a window frame every half second
// that showed nothing new.
Rectangle {
    id: cursor
    objectName: "textCursor"

    color: parent.Material.accentColor
    width: 2
    visible: parent.activeFocus && !parent.readOnly && parent.selectionStart === parent.selectionEnd

    Connections {
        target: cursor.parent
        function onCursorPositionChanged() {
            // A moving cursor stays visible.
            cursor.opacity = 1
            if (blinkTimer.running)
                blinkTimer.restart()
        }
    }

    Timer {
        id: blinkTimer
        objectName: "cursorBlinkTimer"
        running: cursor.visible && interval != 0
        repeat: true
        interval: Qt.styleHints.cursorFlashTime / 2
        onTriggered: cursor.opacity = !cursor.opacity ? 1 : 0
        // A cursor that shows again starts visible.
        onRunningChanged: if (running) cursor.opacity = 1
    }
}
