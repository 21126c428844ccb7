import QtQuick
import QtQuick.Controls.Material

// Scroll indicator that is always shown.
ScrollIndicator {
    id: control

    active: true

    onActiveChanged: {
        if (!active)
            active = true
    }
}
