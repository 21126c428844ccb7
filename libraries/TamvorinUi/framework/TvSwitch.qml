import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Switch whose long texts wrap instead of being elided.
Switch {
    id: control

    font: TvStyle.textTheme.body2

    Component.onCompleted: {
        if (control.contentItem && control.contentItem.wrapMode !== undefined) {
            control.contentItem.wrapMode = Text.WordWrap
            control.contentItem.elide = Text.ElideNone
        }
    }
}
