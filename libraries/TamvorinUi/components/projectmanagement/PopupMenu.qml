import QtQuick
import QtQuick.Controls.Material

// A small popup of buttons in a row, opened at a point of its parent (the
// long-press menu of the project lists).
Popup {
    id: control

    default property alias menuContent: row.data

    padding: 4
    spacing: 8
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Opens the menu with its top centre at (x, y) of the parent.
    function openAt(x, y) {
        control.x = Math.round(x - implicitWidth / 2)
        control.y = Math.round(y)
        open()
    }

    background: Rectangle {
        radius: TvStyle.card.radius
        color: TvStyle.backgroundColor
        border.width: 1
        border.color: TvStyle.dividersColor()
    }

    contentItem: Row {
        id: row
        spacing: control.spacing
    }
}
