import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Text area; fontMetrics lets callers size it in lines of text.
TextArea {
    id: control

    readonly property alias fontMetrics: metrics

    font: TvStyle.textTheme.body2
    cursorDelegate: TvCursorDelegate { }

    FontMetrics {
        id: metrics
        font: control.font
    }
}
