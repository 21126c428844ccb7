import QtQuick

// A combo box with its title above it.
TvTitledItem {
    id: control

    property alias comboBox: comboBox

    TvComboBox {
        id: comboBox
        width: control.availableWidth
    }
}
