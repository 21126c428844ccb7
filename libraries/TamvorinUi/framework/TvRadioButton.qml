import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Radio button whose long texts wrap instead of being elided.
RadioButton {
    id: control

    font: TvStyle.textTheme.body2

    Component.onCompleted: {
        if (control.contentItem && control.contentItem.wrapMode !== undefined) {
            control.contentItem.wrapMode = Text.WordWrap
            control.contentItem.elide = Text.ElideNone
        }
    }

    // Where the keyboard focus is.
    TvFocusFrame { }
}
