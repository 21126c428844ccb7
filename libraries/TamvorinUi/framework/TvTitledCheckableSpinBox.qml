import QtQuick

// A spin box under a check box that carries the title. The check box does not
// enable or disable the spin box by itself: callers bind spinBox.enabled to
// checked where they want that.
TvTitledItem {
    id: control

    property alias checked: checkBox.checked
    property alias checkBox: checkBox
    property alias editable: spinBox.editable
    property alias from: spinBox.from
    property alias to: spinBox.to
    property alias value: spinBox.value
    property alias spinBox: spinBox

    label: TvCheckBox {
        id: checkBox
        objectName: "titleCheckBox"
        x: control.leftPadding
        width: control.availableWidth
        leftPadding: 0
        text: control.title
    }

    TvSpinBox {
        id: spinBox
        width: control.availableWidth
    }
}
