import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// Round action button of 72 pixels, or 48 when mini (accept and reject of
// the applet frame, camera capture, month arrows of the date picker).
RoundButton {
    id: control

    property bool mini: false
    readonly property int size: mini ? 48 : 72
    property color customHighlightColor: TvStyle.buttonAccentColor
    property color customForegroundColor: TvStyle.buttonTextColor
    // Named on hover and keyboard focus: a button that shows only its icon
    // says here what it does.
    property string toolTipText: ""
    ToolTip.visible: toolTipText.length > 0 && (hovered || visualFocus) && Window.window !== null
    ToolTip.delay: 600
    ToolTip.text: toolTipText

    property color foregroundColor: !enabled ? TvStyle.disabledTextColor()
                                  : flat && highlighted ? customHighlightColor
                                  : flat ? TvStyle.secondaryTextColor()
                                  : customForegroundColor
    property color backgroundColor: flat ? TvStyle.backgroundColor
                                  : !enabled ? TvStyle.buttonDisabledColor
                                  : highlighted ? customHighlightColor
                                  : TvStyle.buttonColor
    property int elevation: flat || !enabled ? 0 : down ? 12 : 6

    flat: false
    width: size
    height: size
    radius: size / 2
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    font: mini ? TvStyle.textTheme.headline5 : TvStyle.textTheme.headline4
    icon.color: foregroundColor
    icon.width: mini ? 24 : 32
    icon.height: mini ? 24 : 32

    contentItem: IconLabel {
        spacing: control.spacing
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.foregroundColor
    }

    background: Item {
        implicitWidth: control.size
        implicitHeight: control.size

        TvElevationEffect {
            anchors.fill: circle
            source: circle
            elevation: control.elevation
        }

        Rectangle {
            id: circle
            objectName: "fabFill"
            anchors.fill: parent
            radius: control.radius
            color: control.backgroundColor

            Ripple {
                clipRadius: circle.radius
                width: parent.width
                height: parent.height
                pressed: control.pressed
                anchor: control
                active: control.enabled && (control.down || control.visualFocus || control.hovered)
                color: TvStyle.rippleColor(TvStyle.RippleBackground.Primary)
            }
        }
    }
}
