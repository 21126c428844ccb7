import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// List row of the library: an optional icon (on a round of roundColor), the
// text and a secondary text below it, a ripple and an optional separator.
ItemDelegate {
    id: control

    property string secondaryText
    property int radius: 0
    // Callers may set it; the row's drawing does not change with it.
    property int alignment: Qt.AlignLeft
    property font textFont: TvStyle.textTheme.body2
    property font secondaryTextFont: TvStyle.textTheme.caption
    property int textWrapMode: Text.WordWrap
    // Icon shown instead of icon.source while the row is highlighted.
    property url highlightedIcon
    property color roundColor: "transparent"
    property bool drawSeparator: false
    property bool forceDrawSeparator: false
    readonly property int lines: secondaryText.length > 0 ? 2 : 1
    // Drawn as disabled; a dimmed row that stays enabled still takes the
    // pointer (to tell why it cannot be chosen).
    property bool dimmed: !enabled

    font: textFont
    padding: GlobalVars.space12
    verticalPadding: GlobalVars.space8
    spacing: GlobalVars.space16
    icon.width: 24
    icon.height: 24
    icon.color: highlighted ? TvStyle.accentColor : TvStyle.secondaryTextColor()

    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, lines > 1 ? 64 : 48)

    contentItem: RowLayout {
        spacing: control.spacing

        Item {
            objectName: "iconRound"
            // Follows the icon the row is given, also when it is set after
            // the row was created (rows of a list bound to their model).
            visible: String(control.icon.source).length > 0
                     || (control.highlighted && String(control.highlightedIcon).length > 0)
            Layout.preferredWidth: control.roundColor.a > 0 ? 40 : control.icon.width
            Layout.preferredHeight: Layout.preferredWidth
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: control.roundColor
                visible: control.roundColor.a > 0
            }
            IconImage {
                id: iconImage
                anchors.centerIn: parent
                source: control.highlighted && String(control.highlightedIcon).length > 0
                        ? control.highlightedIcon : control.icon.source
                sourceSize.width: control.icon.width
                sourceSize.height: control.icon.height
                color: control.icon.color
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            TvLabel {
                objectName: "itemText"
                Layout.fillWidth: true
                text: control.text
                font: control.font
                wrapMode: control.textWrapMode
                color: control.dimmed ? TvStyle.disabledTextColor()
                     : control.highlighted ? TvStyle.accentColor : TvStyle.primaryTextColor()
                visible: text.length > 0
            }
            TvLabel {
                objectName: "itemSecondaryText"
                Layout.fillWidth: true
                text: control.secondaryText
                font: control.secondaryTextFont
                wrapMode: control.textWrapMode
                color: !control.dimmed ? TvStyle.secondaryTextColor() : TvStyle.disabledTextColor()
                visible: text.length > 0
            }
        }
    }

    background: Rectangle {
        implicitHeight: 48
        radius: control.radius
        color: control.highlighted ? GlobalVars.setColorAlpha(TvStyle.accentColor, 0.12) : "transparent"

        Ripple {
            clipRadius: control.radius
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control
            active: !control.dimmed && (control.down || control.visualFocus || control.hovered)
            color: TvStyle.rippleColor(TvStyle.RippleBackground.Primary)
        }

        Rectangle {
            objectName: "separator"
            anchors.bottom: parent.bottom
            x: control.leftPadding
            width: parent.width - control.leftPadding - control.rightPadding
            height: 1
            color: TvStyle.dividersColor()
            visible: control.drawSeparator || control.forceDrawSeparator
        }
    }

    // Where the keyboard focus is.
    TvFocusFrame { }
}
