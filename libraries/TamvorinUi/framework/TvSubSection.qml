import QtQuick
import TamvorinUi

// Smaller titled card that groups fields inside a section, dialog or wizard
// page; collapses like a section. At elevation 0 its whole background (fill
// and shadow) is hidden.
TvCollapsibleCard {
    id: control

    elevation: GlobalVars.elevation2
    color: TvStyle.backgroundColor
    backgroundColor: "transparent"
    _titlePadding: GlobalVars.space3
    _titleFont: TvStyle.textTheme.subtitle2
}
