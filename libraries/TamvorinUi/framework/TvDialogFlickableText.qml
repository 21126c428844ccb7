import QtQuick

// Message box: a text that scrolls when it is long. The text is shown as it
// stands: names of instruments, memory cards, files and customers reach it,
// and markup in them must neither format the message nor load anything.
// Only the program's own rich text, marked by `richText`, is rendered; a
// click on a link of it opens the link with the system's handler when it is
// an https or mailto address.
TvDialogFlickable {
    id: control

    property alias text: messageLabel.text
    property bool richText: false

    // Whether a link may be opened outside the program.
    function isOpenableLink(link) {
        return /^(https:\/\/|mailto:)/i.test(String(link))
    }

    function showDialog(title, text, richText) {
        control.title = title
        control.richText = richText === true
        control.text = text
        open()
    }

    TvLabel {
        id: messageLabel
        objectName: "messageLabel"
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textFormat: control.richText ? Text.StyledText : Text.PlainText
        onLinkActivated: link => {
            if (control.isOpenableLink(link))
                Qt.openUrlExternally(link)
            else
                console.warn("A link of a message is not opened:", link)
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: messageLabel.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
