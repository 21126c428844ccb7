import QtQuick
import QtQuick.Controls.impl
import TamvorinUi

// The leading icon of a text field of the project forms, centred on the
// field's text line.
IconImage {
    property string iconName
    readonly property var _field: parent
    x: 0
    y: _field ? _field.topPadding + (_field.height - _field.topPadding - _field.bottomPadding - height) / 2 : 0
    width: TvStyle.textField.iconSize
    height: width
    sourceSize.width: width
    sourceSize.height: height
    source: TvIcons.source(iconName)
    color: TvStyle.secondaryTextColor()
}
