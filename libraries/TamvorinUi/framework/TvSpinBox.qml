import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// Numeric input between two limits: minus button at the left, plus button at
// the right, the value centred between them, an underline that thickens on
// hover and an accent line while the control has focus. Callers that need
// decimals, units or texts give their own textFromValue/valueFromText (and
// validator); the value itself stays an integer.
T.SpinBox {
    id: control

    property real backgroundBorderHeight: TvStyle.textField.backgroundBorderHeight
    property color backgroundColor: TvStyle.hintTextColor()
    property color backgroundHighlightColor: TvStyle.accentColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentItem.implicitWidth
                            + up.implicitIndicatorWidth + down.implicitIndicatorWidth)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight,
                             up.implicitIndicatorHeight,
                             down.implicitIndicatorHeight)

    font: TvStyle.textTheme.body2
    spacing: 6
    topPadding: 8
    bottomPadding: 16
    leftPadding: control.mirrored ? (up.indicator ? up.indicator.width : 0)
                                  : (down.indicator ? down.indicator.width : 0)
    rightPadding: control.mirrored ? (down.indicator ? down.indicator.width : 0)
                                   : (up.indicator ? up.indicator.width : 0)

    // Limits in either order ("from 1440 to 0" accepts 0..1440).
    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        objectName: "valueInput"
        text: control.displayText
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        selectionColor: control.Material.textSelectionColor
        selectedTextColor: control.Material.foreground
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        cursorDelegate: TvCursorDelegate { }
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
    }

    up.indicator: Item {
        objectName: "plusIndicator"
        x: control.mirrored ? 0 : control.width - width
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height

        Ripple {
            anchors.centerIn: parent
            width: parent.width - TvStyle.rawButton.cornerRadius
            height: parent.height - TvStyle.rawButton.cornerRadius
            clipRadius: TvStyle.rawButton.cornerRadius
            pressed: control.up.pressed
            active: control.up.pressed || control.up.hovered
            color: TvStyle.rippleColor(TvStyle.RippleBackground.AccentLight)
        }

        readonly property real signLength: Math.min(width / 3, height / 3)
        readonly property color signColor: enabled ? control.Material.foreground
                                                   : control.Material.spinBoxDisabledIconColor
        Rectangle {
            objectName: "plusBar"
            anchors.centerIn: parent
            width: parent.signLength
            height: 2
            color: parent.signColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: parent.signLength
            color: parent.signColor
        }
    }

    down.indicator: Item {
        objectName: "minusIndicator"
        x: control.mirrored ? control.width - width : 0
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height

        Ripple {
            anchors.centerIn: parent
            width: parent.width - TvStyle.rawButton.cornerRadius
            height: parent.height - TvStyle.rawButton.cornerRadius
            clipRadius: TvStyle.rawButton.cornerRadius
            pressed: control.down.pressed
            active: control.down.pressed || control.down.hovered
            color: TvStyle.rippleColor(TvStyle.RippleBackground.AccentLight)
        }

        Rectangle {
            objectName: "minusBar"
            anchors.centerIn: parent
            width: parent.width / 3
            height: 2
            color: enabled ? control.Material.foreground : control.Material.spinBoxDisabledIconColor
        }
    }

    // The underline lies 8 pixels above the bottom edge (half the bottom padding).
    background: Rectangle {
        objectName: "underline"
        implicitWidth: TvStyle.textField.implicitWidth
        x: (control.width - width) / 2
        y: control.height - height - control.bottomPadding + 8
        width: control.availableWidth
        height: control.activeFocus || control.hovered ? control.backgroundBorderHeight : 1
        color: control.backgroundColor

        Rectangle {
            objectName: "accentLine"
            height: control.backgroundBorderHeight
            x: control.activeFocus ? 0 : parent.width / 2
            width: control.activeFocus ? parent.width : 0
            color: control.backgroundHighlightColor

            // Animated only while shrinking away after focus is lost.
            Behavior on width {
                enabled: !control.activeFocus
                NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
            }
            Behavior on x {
                enabled: !control.activeFocus
                NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
            }
        }
    }
}
