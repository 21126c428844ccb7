import QtQuick
import Qt5Compat.GraphicalEffects

// Marks the scan area over a live camera picture: corner marks, a scan line
// running up and down with a glow, and the caption. Draws only.
Item {
    id: root

    // The scan area, in the overlay's own pixels.
    property rect captureRect: Qt.rect(0, 0, width, height)
    readonly property color markColor: "#218165"
    readonly property alias scanLine: scanLine
    readonly property alias scanAnimation: scanAnimation
    readonly property alias area: area

    // The line follows a resized area.
    function _restartScan() {
        toTop.to = 5
        toBottom.to = area.height - 10
        scanAnimation.restart()
    }

    onWidthChanged: _restartScan()
    onHeightChanged: _restartScan()

    Item {
        id: area
        objectName: "scanArea"
        x: root.captureRect.x
        y: root.captureRect.y
        width: root.captureRect.width
        height: root.captureRect.height

        Repeater {
            // Corners: [x side, y side] (0 = left/top, 1 = right/bottom).
            model: [[0, 0], [1, 0], [0, 1], [1, 1]]
            delegate: Item {
                required property var modelData
                anchors.fill: parent
                Rectangle {
                    width: 20; height: 5; radius: 2.5
                    color: root.markColor
                    x: parent.modelData[0] ? parent.width - width : 0
                    y: parent.modelData[1] ? parent.height - height : 0
                }
                Rectangle {
                    width: 5; height: 20; radius: 2.5
                    color: root.markColor
                    x: parent.modelData[0] ? parent.width - width : 0
                    y: parent.modelData[1] ? parent.height - height : 0
                }
            }
        }

        RectangularGlow {
            anchors.centerIn: scanLine
            width: scanLine.width / 2
            height: scanLine.height
            glowRadius: 50
            spread: 0.2
            cornerRadius: 50
            color: root.markColor
        }

        Rectangle {
            id: scanLine
            objectName: "scanLine"
            width: parent.width
            height: 1
            anchors.horizontalCenter: parent.horizontalCenter
            color: root.markColor
        }

        SequentialAnimation {
            id: scanAnimation
            loops: Animation.Infinite
            NumberAnimation { id: toTop; target: scanLine; property: "y"; to: 5; duration: 2000 }
            NumberAnimation { id: toBottom; target: scanLine; property: "y"; to: 0; duration: 2000 }
        }

        Text {
            objectName: "scanCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            text: qsTr("Scan barcode")
            color: "black"
        }
    }
}
