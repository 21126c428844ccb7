import QtQuick
import QtQuick.Controls.Material

// A radio group whose checked button is unchecked by clicking it again: at
// most one member is checked, possibly none.
ButtonGroup {
    id: group

    exclusive: false

    onClicked: button => {
        if (group.checkedButton === button) {
            group.checkedButton = null
            group.checkState = Qt.Unchecked
            return
        }
        for (let i = 0; i < group.buttons.length; ++i) {
            if (group.buttons[i] !== button)
                group.buttons[i].checked = false
        }
        button.checked = true
        group.checkedButton = button
    }
}
