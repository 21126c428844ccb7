import QtQuick
import QtQuick.Controls.Material

// Small square icon button of the project lists' rows (check, edit, delete):
// flat, drawn in the accent colour while highlighted.
ToolButton {
    id: control

    property int size: GlobalVars.iconButtonWidth
    // Named on hover and keyboard focus: a button that shows only its icon
    // says here what it does.
    property string toolTipText: ""
    ToolTip.visible: toolTipText.length > 0 && (hovered || visualFocus) && Window.window !== null
    ToolTip.delay: 600
    ToolTip.text: toolTipText

    implicitWidth: size
    implicitHeight: size
    padding: 0
    flat: true
    icon.width: 24
    icon.height: 24
    icon.color: !enabled ? TvStyle.disabledTextColor()
              : highlighted ? TvStyle.accentColor : TvStyle.secondaryTextColor()
    focusPolicy: Qt.NoFocus
}
