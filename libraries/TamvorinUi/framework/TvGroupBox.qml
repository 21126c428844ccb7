import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TamvorinUi

// Framed group with a title. A title always sits inline, in the frame's top
// line, which is interrupted behind it; without a title the frame is closed
// and filled with the box's colour.
T.GroupBox {
    id: control

    property bool inlineTitle: title.length > 0
    property color borderColor: TvStyle.dividersColor()
    property int borderWidth: 1
    property color color: "transparent"
    // The title on a primary-coloured surface; the program's primary colours
    // take the normal text colour, so only colorReversed changes it.
    property bool onPrimary: false
    property bool colorReversed: false

    readonly property real _labelHeight: title.length > 0 && label ? implicitLabelHeight : 0
    readonly property real _labelContentWidth: title.length > 0 && label && label.contentWidth !== undefined
                                               ? label.contentWidth : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitLabelWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    font: TvStyle.textTheme.subtitle2
    spacing: 6
    padding: 12
    topPadding: verticalPadding + (inlineTitle ? _labelHeight
                                               : _labelHeight > 0 ? _labelHeight + spacing : 0)
    bottomPadding: verticalPadding

    label: TvLabel {
        objectName: "groupTitle"
        x: control.leftPadding + (control.inlineTitle ? control.verticalPadding : 0)
        width: Math.max(0, control.availableWidth - x)
        visible: control.title.length > 0
        text: control.title
        font: control.font
        color: !control.enabled ? TvStyle.disabledTextColor()
             : control.colorReversed ? TvStyle.primaryTextColorReversed()
             : TvStyle.primaryTextColor()
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
    }

    // With an inline title the frame runs through the middle of the title and
    // is cut open behind it (the title's width plus the vertical padding on
    // either side).
    background: TvOutlineFrame {
        objectName: "groupFrame"
        y: control.inlineTitle ? control._labelHeight / 2 : control.topPadding - control.bottomPadding
        width: control.width
        height: control.height - y
        radius: TvStyle.card.radius
        borderWidth: control.borderWidth
        borderColor: control.borderColor
        color: control.inlineTitle ? "transparent" : control.color
        gapStart: control.inlineTitle && control._labelContentWidth > 0 ? control.leftPadding : 0
        gapEnd: control.inlineTitle && control._labelContentWidth > 0
                ? control.leftPadding + control._labelContentWidth + 2 * control.verticalPadding : 0
    }
}
