import QtQuick

// A spin box with its title above it.
TvTitledItem {
    id: control

    property alias spinBox: spinBox

    TvSpinBox {
        id: spinBox
        width: control.availableWidth
    }
}
