import QtQuick
import TamvorinUi

// The section as the pages show it: rounded corners of 6, the title bar tinted
// with the accent colour and a thin accent border while expanded.
TvSection {
    id: control

    readonly property color _accentBorder: Qt.rgba(TvStyle.accentColor.r, TvStyle.accentColor.g,
                                                   TvStyle.accentColor.b, 0.75)

    color: collapsed ? TvStyle.backgroundColor : TvStyle.accentColor
    titleRadius: GlobalVars.space6
    titleBottomLine: true
    titleBorderColor: collapsed ? "transparent" : _accentBorder
    titleBackgroundOpacity: 0.2
    backgroundRadius: GlobalVars.space6
    backgroundBorderWidth: collapsed ? 0 : 1
    backgroundBorderColor: collapsed ? "transparent" : _accentBorder

    Behavior on color {
        ColorAnimation { duration: 200; easing.type: Easing.OutCubic }
    }
    Behavior on backgroundBorderColor {
        ColorAnimation { duration: 200; easing.type: Easing.OutCubic }
    }
}
