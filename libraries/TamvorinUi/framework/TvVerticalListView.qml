import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Vertical list of the library with the scroll bar of the desktop or the
// scroll indicator of mobile systems and fixed highlight timings.
ListView {
    id: control

    // Height of the page that shows the list; for its users (some use it as
    // cache buffer), the list does not read it.
    property int pageHeight: 0
    property TvScrollIndicator scrollIndicator: TvScrollIndicator { }
    property TvScrollBar scrollBar: TvScrollBar { }

    clip: true
    orientation: ListView.Vertical
    highlightMoveDuration: 250
    highlightResizeDuration: 0
    ScrollBar.vertical: GlobalVars.isDesktopMode ? scrollBar : null
    ScrollIndicator.vertical: GlobalVars.isDesktopMode ? null : scrollIndicator
}
