import QtQuick

// Zoom by dragging: upwards over the whole height multiplies the zoom by 5,
// downwards divides it; zoomTo(value) asks the owner to apply it. The bar on
// the left shows the zoom between 1 and maximumZoom.
Item {
    id: root

    property real currentZoom: 1
    property real maximumZoom: 1
    // Height of the fill, 0 ... 1 of the bar; no fill when there is no range.
    readonly property real fillFraction: maximumZoom > 1
                                         ? Math.max(0, Math.min(1, (currentZoom - 1) / (maximumZoom - 1))) : 0

    signal zoomTo(real value)

    // The zoom for a drag from y0 (at zoom z0) to y, clamped to 1 ... maximumZoom.
    function zoomForDrag(z0, y0, y) {
        const z = z0 * Math.pow(5, (y0 - y) / Math.max(1, height))
        return Math.max(1, Math.min(Math.max(1, maximumZoom), z))
    }

    visible: false

    MouseArea {
        id: dragArea
        property real startY: 0
        property real startZoom: 1
        anchors.fill: parent
        onPressed: (mouse) => {
            startY = mouse.y
            startZoom = root.currentZoom
        }
        onPositionChanged: (mouse) => {
            if (pressed)
                root.zoomTo(root.zoomForDrag(startZoom, startY, mouse.y))
        }
    }

    Rectangle {
        id: bar
        objectName: "zoomBar"
        x: 16
        y: parent.height / 4
        width: 24
        height: parent.height / 2
        color: Qt.rgba(0, 0, 0, 0.3)
        border.color: "white"
        border.width: 2
        radius: 8

        Rectangle {
            id: fill
            objectName: "zoomFill"
            width: parent.width
            y: parent.height * (1 - root.fillFraction)
            height: parent.height - y
            visible: root.fillFraction > 0
            color: "white"
            opacity: 0.5
            radius: 8
        }
    }

    Text {
        objectName: "zoomLabel"
        x: bar.x + bar.width + 16
        y: Math.max(bar.y, Math.min(bar.y + bar.height - height, bar.y + fill.y - height / 2))
        text: "x" + Math.round(root.currentZoom * 100) / 100
        font.bold: true
        font.pixelSize: 18
        color: "white"
        style: Text.Raised
        styleColor: "black"
        opacity: 0.85
    }
}
