import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// "Details" of the firmware pages: the tool's log. It follows the end of the
// log while the user has not scrolled away from it.
TvSubSectionClean {
    id: section

    property string text
    readonly property alias flickable: flickable

    // Takes the new log; keeps the view at its end when it stood there.
    function updateText(newText) {
        const atEnd = flickable.contentY >= flickable.contentHeight - flickable.height - 2
        label.text = newText
        if (atEnd)
            Qt.callLater(flickable.scrollToEnd)
    }

    title: qsTranslate("Applet::FirmwareUpdateTools", "Details")
    collapsible: true
    collapsed: true
    onTextChanged: updateText(text)

    TvFlickable {
        id: flickable
        objectName: "statusDetailsFlickable"
        width: parent ? parent.width : 0
        height: 200
        pageHeight: height
        clip: true
        contentWidth: width
        contentHeight: label.implicitHeight

        TvLabel {
            id: label
            objectName: "statusDetailsLabel"
            width: flickable.width
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            font.family: "monospace"
        }
    }
}
