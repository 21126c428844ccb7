import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Short message near the bottom of its parent that closes itself after three
// seconds, on a click or on Escape. The side margins keep it between the tool
// buttons of the application.
Popup {
    id: toast

    property string text
    readonly property alias closeTimer: closeTimer
    readonly property alias fadeInAnimation: fadeIn
    readonly property alias fadeOutAnimation: fadeOut

    // Closes a toast that is still open and shows the new text for the full
    // three seconds.
    function show(text_parameter) {
        if (toast.opened)
            toast.close()
        toast.text = text_parameter
        toast.open()
        closeTimer.restart()
    }

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    // Above the 48-pixel footer of an applet page, with 16 pixels of margin.
    y: parent ? parent.height - implicitHeight - 64 : 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    margins: 8
    leftMargin: parent && parent.width < GlobalVars.maxPhoneWidth ? GlobalVars.width48 : GlobalVars.width68
    rightMargin: leftMargin
    padding: 8
    topPadding: 8 - 3
    bottomPadding: 8 - 1
    closePolicy: Popup.CloseOnEscape
    font: TvStyle.textTheme.body2

    Timer {
        id: closeTimer
        interval: 3000
        repeat: false
        onTriggered: toast.close()
    }

    enter: Transition {
        NumberAnimation { id: fadeIn; property: "opacity"; from: 0.0; to: 1.0; duration: 600; easing.type: Easing.OutQuad }
    }
    exit: Transition {
        NumberAnimation { id: fadeOut; property: "opacity"; from: 1.0; to: 0.0; duration: 600; easing.type: Easing.InQuad }
    }

    contentItem: Label {
        objectName: "toastText"
        text: toast.text
        font: toast.font
        color: TvStyle.foregroundColor
        wrapMode: Label.Wrap
        opacity: enabled ? 1.0 : 0.2
    }

    background: Rectangle {
        color: TvStyle.dividersColor()
        border.width: 1
        border.color: TvStyle.disabledDividersColor()
        radius: 2
        opacity: 0.9

        MouseArea {
            objectName: "toastClickArea"
            anchors.fill: parent
            onClicked: toast.close()
        }
    }
}
