import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// A grid of choices for one camera property (white balance, ...): each entry
// of `model` has a `symbol` (icon URL), a `value` and a `text` (caption, a
// source text of the context "TamvorinUi::Application"). Fades in and out with
// toggle(); a click chooses the entry and emits selected(value).
Rectangle {
    id: root

    property alias model: grid.model
    property var currentValue
    readonly property var currentItem: _entry(grid.currentIndex)
    property int itemWidth: 100
    property int itemHeight: 70
    property int columns: 2
    readonly property alias grid: grid

    signal selected(var value)

    // Index of the first entry whose value equals `value` (loosely); 0 when none does.
    function indexForValue(value) {
        const count = _count()
        for (let i = 0; i < count; ++i) {
            const entry = _entry(i)
            // Loose equality on purpose: enumeration values arrive as numbers or texts.
            if (entry && entry.value == value)
                return i
        }
        return 0
    }

    function toggle() {
        state = state === "visible" ? "invisible" : "visible"
    }

    function _count() {
        const m = grid.model
        if (!m)
            return 0
        if (typeof m === "number")
            return m
        if (m.length !== undefined)
            return m.length
        return m.count !== undefined ? m.count : 0
    }

    function _entry(index) {
        const m = grid.model
        if (!m || index < 0 || index >= _count())
            return null
        if (m.length !== undefined)
            return m[index]
        return typeof m.get === "function" ? m.get(index) : null
    }

    width: columns * itemWidth + 10
    height: Math.ceil(_count() / Math.max(1, columns)) * itemHeight + 10 + 25
    radius: 5
    color: "#5e5e5e"
    border.color: "#000000"
    border.width: 2

    state: "invisible"
    states: [
        State { name: "invisible"; PropertyChanges { target: root; opacity: 0 } },
        State { name: "visible"; PropertyChanges { target: root; opacity: 1.0 } }
    ]
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 100 }
    }

    GridView {
        id: grid
        anchors.fill: parent
        anchors.margins: 5
        anchors.bottomMargin: 5 + 25
        cellWidth: root.itemWidth
        cellHeight: root.itemHeight
        snapMode: GridView.SnapOneRow
        interactive: false
        currentIndex: root.indexForValue(root.currentValue)
        highlight: Rectangle { color: "grey"; radius: 5 }
        highlightFollowsCurrentItem: true

        delegate: Item {
            id: cell
            required property int index
            required property var modelData
            width: root.itemWidth
            height: root.itemHeight
            objectName: "camPropertyCell" + index

            IconImage {
                anchors.centerIn: parent
                width: 32
                height: 32
                sourceSize: Qt.size(32, 32)
                source: cell.modelData ? cell.modelData.symbol : ""
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.currentValue = cell.modelData.value
                    root.selected(cell.modelData.value)
                }
            }
        }
    }

    Text {
        objectName: "camPropertyCaption"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: root.currentItem ? qsTranslate("TamvorinUi::Application", root.currentItem.text) : ""
        color: "white"
        font.bold: true
        font.pixelSize: 14
        style: Text.Raised
        styleColor: "black"
    }
}
