import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The label of the control set: body text in the theme's text colour.
Label {
    font: TvStyle.textTheme.body2
    color: enabled ? TvStyle.primaryTextColor() : TvStyle.disabledTextColor()
    linkColor: TvStyle.accentColor
}
