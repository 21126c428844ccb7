import QtQuick

// Message box: a text (rich text allowed) that scrolls when it is long; a
// click on a link opens it with the system's handler.
TvDialogFlickable {
    id: control

    property alias text: messageLabel.text
    property alias textFormat: messageLabel.textFormat

    function showDialog(title, text) {
        control.title = title
        control.text = text
        open()
    }

    TvLabel {
        id: messageLabel
        objectName: "messageLabel"
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textFormat: Text.AutoText
        onLinkActivated: link => Qt.openUrlExternally(link)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: messageLabel.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
