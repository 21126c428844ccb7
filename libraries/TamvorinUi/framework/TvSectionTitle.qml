import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Title bar of sections and subsections: the centred title over a tinted
// fill, a divider under it while expanded, a chevron while collapsible, and a
// click area over all of it that collapses and expands the card.
TvLabel {
    id: titleBar

    // The TvSection or TvSubSection that owns the bar
    required property Item section
    property int basePadding: GlobalVars.space6
    readonly property alias chevron: chevronButton
    readonly property alias fill: fillRect

    width: section.width
    padding: basePadding
    rightPadding: chevronButton.visible ? chevronButton.width + basePadding : basePadding
    leftPadding: rightPadding
    text: section.title
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    opacity: !enabled ? 0.2 : section.collapsed ? 0.75 : 1.0

    // The fill is one layer, so that its overlapping parts do not add up.
    Rectangle {
        id: fillRect
        objectName: "titleFill"
        z: -1
        anchors.fill: parent
        layer.enabled: true
        opacity: titleBar.section.titleBackgroundOpacity
        color: titleBar.section.color
        radius: titleBar.section.titleRadius
        border.width: titleBar.section.titleBorderWidth
        border.color: titleBar.section.titleBorderColor

        // While expanded the lower half squares the bottom corners, so that the
        // bar joins the content below, and the strip covers the border line
        // where the two halves meet.
        Rectangle {
            visible: !titleBar.section.collapsed
            y: parent.height / 2
            width: parent.width
            height: parent.height - y
            color: titleBar.section.color
            border.width: titleBar.section.titleBorderWidth
            border.color: titleBar.section.titleBorderColor
        }
        Rectangle {
            visible: !titleBar.section.collapsed
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 1
            width: parent.width - 2
            height: 2
            color: titleBar.section.color
        }
    }

    Rectangle {
        objectName: "titleDivider"
        x: GlobalVars.space4
        width: parent.width - 2 * GlobalVars.space4
        height: 1
        anchors.bottom: parent.bottom
        color: TvStyle.disabledDividersColor()
        visible: titleBar.section.titleBottomLine && !titleBar.section.collapsed
    }

    FontMetrics {
        id: oneLine
        font: titleBar.font
    }

    ToolButton {
        id: chevronButton
        objectName: "chevron"
        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Show or hide")
        anchors.right: parent.right
        height: parent.height
        // As wide as a bar of one line is high: a title that wraps beside
        // the chevron makes the bar higher, not the chevron wider (its width
        // is the room the title wraps in, so the two would wait on each other).
        width: Math.max(GlobalVars.width32, Math.ceil(oneLine.height) + titleBar.topPadding + titleBar.bottomPadding)
        padding: 0
        topInset: 0
        bottomInset: 0
        checkable: false
        visible: titleBar.section.collapsible
        opacity: enabled ? 1.0 : 0.2
        icon.source: TvIcons.chevronDown
        icon.color: TvStyle.primaryTextColor()
        icon.width: 24
        icon.height: 24
        onClicked: titleBar.section.toggleCollapsed()
    }

    // Above the chevron too: a click anywhere on the bar toggles once.
    MouseArea {
        objectName: "titleClickArea"
        anchors.fill: parent
        z: 2
        onClicked: titleBar.section.toggleCollapsed()
    }
}
