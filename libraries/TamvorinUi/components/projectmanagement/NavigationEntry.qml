import QtQuick
import TamvorinUi

// One way on from an entry form: a line with a round icon, an optional
// secondary text and a separator.
TvItemDelegate {
    property string iconName
    width: parent ? parent.width : 0
    icon.source: TvIcons.source(iconName)
    roundColor: GlobalVars.colorAltMediumLow
    drawSeparator: true
    textFont: TvStyle.textTheme.subtitle1
}
