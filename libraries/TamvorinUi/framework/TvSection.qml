import QtQuick
import TamvorinUi

// Titled card that structures the pages: title bar, optional header and
// footer (as a rule tool bars), content below; collapsible on request.
// Children declared inside become the content of the inner page.
TvCollapsibleCard {
    id: control

    color: TvStyle.accentColor
    backgroundColor: TvStyle.backgroundColor
    _titlePadding: GlobalVars.space6
    _titleFont: TvStyle.textTheme.subtitle1
}
