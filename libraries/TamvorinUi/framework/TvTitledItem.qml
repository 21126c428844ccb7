import QtQuick
import TamvorinUi

// A title above one control, without frame and padding: the container of the
// titled combo box, spin box and checkable items. The content is the item's
// single child and fills its width.
TvGroupBox {
    id: control

    property int titleWrapMode: Text.WordWrap
    property int titleElideMode: Text.ElideRight

    font: TvStyle.textTheme.body2
    horizontalPadding: 0
    verticalPadding: 0
    borderWidth: 0

    label: TvLabel {
        objectName: "titledItemLabel"
        x: control.leftPadding + (control.inlineTitle ? control.verticalPadding : 0)
        width: Math.max(0, control.availableWidth - x)
        visible: control.title.length > 0
        text: control.title
        font: control.font
        color: !control.enabled ? TvStyle.disabledTextColor()
             : control.colorReversed ? TvStyle.primaryTextColorReversed()
             : TvStyle.primaryTextColor()
        elide: control.titleElideMode
        wrapMode: control.titleWrapMode
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
    }
}
