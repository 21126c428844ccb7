import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The tabs of an applet's pages in its footer: one TvAppletTabButton per
// page. At most three tabs share the bar; with fewer each is at least a push
// button wide, so that a narrow bar scrolls. The current tab is marked by an
// accent bar and kept in view.
ListView {
    id: tabBar

    property var pages: []
    property var appletController: null
    // Tab to bring into view when the scroll timer fires, -1 none.
    property int pendingScrollIndex: -1

    readonly property int maxVisibleTabs: 3
    readonly property real buttonWidth: count === 0 ? width
                                      : count >= maxVisibleTabs ? width / maxVisibleTabs
                                      : Math.max(GlobalVars.pushButtonWidth, width / count)
    readonly property real _halfButtonWidth: buttonWidth / 2
    readonly property real _halfWidth: width / 2

    signal tabClicked(int index)

    // Brings the tab into view 50 ms later; a burst of calls scrolls once,
    // to the last index asked for.
    function ensureVisible(index) {
        if (index < 0 || index >= count)
            return
        pendingScrollIndex = index
        scrollTimer.restart()
    }

    // Scrolls at once, just far enough that the tab is fully visible.
    function performScrollToIndex(index) {
        if (index < 0 || index >= count)
            return
        const from = contentX
        let tab = itemAtIndex(index)
        if (!tab) {
            // A tab beyond the view's buffer, or one still being made in it,
            // has no item yet: positioning the view makes it.
            positionViewAtIndex(index, ListView.Contain)
            tab = itemAtIndex(index)
            if (!tab)
                return
        }
        if (tab.x < from)
            contentX = Math.max(0, tab.x - _halfButtonWidth)
        else if (tab.x + tab.width > from + width)
            contentX = Math.max(0, tab.x + tab.width - width + _halfButtonWidth)
        else
            contentX = from
    }

    orientation: ListView.Horizontal
    currentIndex: -1
    spacing: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    snapMode: ListView.SnapToItem
    implicitHeight: TvStyle.toolBarHeight
    model: pages ? pages.length : 0

    // Keeps the current tab in the middle of the bar; the first one at the start.
    highlightRangeMode: ListView.ApplyRange
    preferredHighlightBegin: currentIndex > 0 ? Math.max(0, _halfWidth - _halfButtonWidth) : 0
    preferredHighlightEnd: currentIndex > 0 ? Math.max(buttonWidth, _halfWidth + _halfButtonWidth) : buttonWidth
    highlightFollowsCurrentItem: true
    highlightMoveDuration: 200
    highlightResizeDuration: 0

    highlight: Item {
        objectName: "tabHighlight"
        z: 2
        width: tabBar.buttonWidth
        height: tabBar.height
        visible: tabBar.enabled

        Rectangle {
            objectName: "tabHighlightBar"
            y: 0
            width: parent.width
            height: 2
            color: TvStyle.accentColor
        }
    }

    delegate: TvAppletTabButton {
        required property int index
        readonly property var page: tabBar.pages[index]
        pageTitle: page && page.title !== undefined ? page.title : ""
        pageIconSource: page && page.iconSource !== undefined ? page.iconSource : ""
        pageShowMeasurementState: page && page.showMeasurementState !== undefined ? page.showMeasurementState : false
        pageTabBarIconState: page && page.tabBarIconState !== undefined ? page.tabBarIconState : "none"
        boundAppletController: tabBar.appletController
        isCurrent: tabBar.currentIndex === index
        tabButtonWidth: tabBar.buttonWidth
        tabIndex: index
        onTabClicked: tabBar.tabClicked(index)
    }

    Timer {
        id: scrollTimer
        objectName: "tabScrollTimer"
        interval: 50
        onTriggered: {
            const index = tabBar.pendingScrollIndex
            if (index >= 0 && index < tabBar.count) {
                tabBar.performScrollToIndex(index)
                tabBar.pendingScrollIndex = -1
            }
        }
    }
}
