import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// The push button of the whole user interface. Its text and fill follow fixed
// rules; the primary action of a page or dialog is highlighted in violet.
Button {
    id: control

    property bool outlined: false
    property bool accentRipple: true
    property bool colorReversed: false
    property color customHighlightColor: GlobalVars.colorSignalViolet
    property color customFlatColor: "transparent"
    // Named on hover and keyboard focus: a button that shows only its icon
    // says here what it does.
    property string toolTipText: ""
    ToolTip.visible: toolTipText.length > 0 && (hovered || visualFocus) && Window.window !== null
    ToolTip.delay: 600
    ToolTip.text: toolTipText

    property color _computedForegroundColor: !enabled ? TvStyle.disabledTextColor()
                                           : flat && highlighted ? TvStyle.colorTheme.accent
                                           : highlighted || checked ? "white"
                                           : colorReversed ? TvStyle.primaryTextColorReversed()
                                           : TvStyle.primaryTextColor()
    property color _computedBackgroundColor: !enabled ? TvStyle.buttonDisabledColor
                                           : flat ? (pressed ? TvStyle.backgroundColor : customFlatColor)
                                           : checked ? TvStyle.dividersColor()
                                           : highlighted ? customHighlightColor
                                           : TvStyle.buttonColor
    property color foregroundColor: _computedForegroundColor
    property color backgroundColor: _computedBackgroundColor
    property int elevation: flat || outlined || !enabled ? GlobalVars.elevation0
                          : down ? GlobalVars.elevation8 : GlobalVars.elevation2

    font: TvStyle.textTheme.body2
    icon.color: foregroundColor
    icon.width: 20
    icon.height: 20

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.foregroundColor
    }

    background: Item {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight

        TvElevationEffect {
            anchors.fill: fill
            source: fill
            elevation: control.elevation
        }

        Rectangle {
            id: fill
            objectName: "buttonFill"
            anchors.fill: parent
            radius: TvStyle.rawButton.cornerRadius
            color: control.backgroundColor
            border.width: control.outlined ? 1 : 0
            border.color: control.enabled ? TvStyle.dividersColor() : TvStyle.buttonDisabledColor

            Ripple {
                clipRadius: fill.radius
                width: parent.width
                height: parent.height
                pressed: control.pressed
                anchor: control
                active: control.enabled && (control.down || control.visualFocus || control.hovered)
                color: control.accentRipple && !control.highlighted
                       ? TvStyle.rippleColor(TvStyle.RippleBackground.AccentLight)
                       : TvStyle.rippleColor(TvStyle.RippleBackground.Primary)
            }
        }
    }

    // Where the keyboard focus is.
    TvFocusFrame { }
}
