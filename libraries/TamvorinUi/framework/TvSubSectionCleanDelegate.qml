import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TamvorinUi

// Subsection as the delegate of a list of choices: its title is a clickable
// row that emits clicked() and shows the current choice highlighted; the list
// decides which delegate is expanded.
TvSubSectionClean {
    id: control

    property alias isHoverEnabled: titleItem.hoverEnabled
    property alias titleFont: titleItem.font
    property alias titleAlignment: titleItem.alignment
    property alias titleContentItem: titleItem.contentItem
    readonly property alias titleDelegateItem: titleItem
    readonly property alias chevron: chevronButton

    signal clicked()

    collapseControlButtonContentItem: chevronButton.contentItem

    label: TvItemDelegate {
        id: titleItem
        objectName: "titleDelegate"

        width: control.width
        radius: control.backgroundRadius
        highlighted: control.highlighted
        padding: GlobalVars.space9
        verticalPadding: GlobalVars.space9
        rightPadding: chevronButton.visible ? chevronButton.width + GlobalVars.space9 : GlobalVars.space9
        leftPadding: rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        font: TvStyle.textTheme.subtitle2
        alignment: Qt.AlignCenter
        text: control.title
        drawSeparator: false
        onClicked: control.clicked()

        contentItem: TvLabel {
            text: titleItem.text
            font: titleItem.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            color: titleItem.enabled ? TvStyle.primaryTextColor() : TvStyle.disabledTextColor()
        }

        // Accent fill while highlighted; while expanded the lower half squares
        // the bottom corners so that the title joins the content.
        background: Item {
            objectName: "titleBackground"
            opacity: titleItem.highlighted ? 0.2 : 0.75
            layer.enabled: true

            readonly property color fillColor: titleItem.highlighted ? TvStyle.accentColor : "transparent"

            Rectangle {
                anchors.fill: parent
                radius: titleItem.radius
                color: parent.fillColor
            }
            Rectangle {
                visible: !control.collapsed
                y: parent.height / 2
                width: parent.width
                height: parent.height - y
                color: parent.fillColor
                border.width: control.titleBorderWidth
                border.color: control.titleBorderColor
            }
            Ripple {
                clipRadius: titleItem.radius
                width: parent.width
                height: parent.height
                pressed: titleItem.pressed
                anchor: titleItem
                active: titleItem.enabled && (titleItem.down || titleItem.visualFocus || titleItem.hovered)
                color: TvStyle.rippleColor(TvStyle.RippleBackground.Primary)
            }
        }

        Rectangle {
            objectName: "titleDivider"
            z: -1
            x: GlobalVars.space4
            width: parent.width - 2 * GlobalVars.space4
            height: 1
            anchors.bottom: parent.bottom
            color: TvStyle.disabledDividersColor()
            visible: !control.collapsed
        }

        ToolButton {
            id: chevronButton
            objectName: "chevron"
            ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Show or hide")
            anchors.right: parent.right
            width: GlobalVars.space24
            height: parent.height
            padding: 0
            topInset: 0
            bottomInset: 0
            checkable: false
            visible: control.collapsible
            opacity: enabled ? 1.0 : 0.2
            icon.source: TvIcons.chevronDown
            icon.color: TvStyle.primaryTextColor()
            icon.width: 20
            icon.height: 20
            onClicked: control.toggleCollapsed()

            background: Rectangle {
                implicitWidth: GlobalVars.space24
                radius: control.backgroundRadius
                color: chevronButton.enabled && (chevronButton.highlighted || chevronButton.checked)
                       ? TvStyle.accentColor : "transparent"
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    visible: chevronButton.pressed || chevronButton.hovered
                    color: chevronButton.pressed ? GlobalVars.colorListMedium : GlobalVars.colorListLow
                }
            }
        }
    }
}
