import QtQuick
import TamvorinUi

// The photo just taken, with "back" and (once the file is saved) "accept".
Item {
    id: root

    property alias source: picture.source
    property bool previewAvailable: false
    readonly property alias closeButton: closeButton
    readonly property alias acceptButton: acceptButton
    readonly property alias picture: picture

    signal closed()
    signal accepted()

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: buttonColumn.width + 16
        color: Qt.rgba(0.08, 0.08, 0.08, 0.2)

        Column {
            id: buttonColumn
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            spacing: 8

            TvElevatedButton {
                id: closeButton
                objectName: "previewCloseButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Close")
                width: GlobalVars.iconButtonWidth
                outlined: true
                icon.source: TvIcons.source("exit-to-app")
                onClicked: root.closed()
            }
            TvElevatedButton {
                id: acceptButton
                objectName: "previewAcceptButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Use this picture")
                width: GlobalVars.iconButtonWidth
                outlined: true
                icon.source: TvIcons.checkboxMarked
                visible: root.previewAvailable
                onClicked: root.accepted()
            }
        }
    }
}
