import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Scrolling container of pages and dialogs: clipped, with a scroll bar on the
// desktop (shown while the content is taller than pageHeight) and a scroll
// indicator on mobile systems.
Flickable {
    id: control

    // Height of the page that shows the flickable; pages bind it to their own.
    property int pageHeight: 0
    property TvScrollIndicator scrollIndicator: TvScrollIndicator { }
    property TvScrollBar scrollBar: TvScrollBar {
        policy: control.contentHeight > control.pageHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        enabled: control.enabled
    }

    clip: true
    ScrollBar.vertical: GlobalVars.isDesktopMode ? scrollBar : null
    ScrollIndicator.vertical: GlobalVars.isDesktopMode ? null : scrollIndicator

    function currPos() {
        return contentY
    }

    function setPos(pos) {
        contentY = pos
    }

    // The contentY at which the end of the content is in view (0 when it fits).
    function getEndPos() {
        return contentHeight * (1.0 - visibleArea.heightRatio)
    }

    function scrollToEnd() {
        contentY = getEndPos()
    }

    function scrollToBegin() {
        contentY = 0
    }
}
