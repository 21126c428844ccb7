import QtQuick
import QtQuick.Controls.Material

// The tabs of an applet's pages in its footer: one TvAppletTabButton per
// page, a third of the bar wide each from three tabs on (the bar scrolls),
// else sharing the bar.
ListView {
    id: tabBar

    property var pages: []
    property var appletController: null
    readonly property real buttonWidth: count === 0 ? width
                                      : count >= 3 ? width / 3
                                      : Math.max(GlobalVars.pushButtonWidth, width / count)

    signal tabClicked(int index)

    // Scrolls the tab into view once the bar has settled.
    function ensureVisible(index) {
        _ensureVisibleTimer.index = index
        _ensureVisibleTimer.restart()
    }

    orientation: ListView.Horizontal
    currentIndex: -1
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    highlightFollowsCurrentItem: false
    implicitHeight: TvStyle.toolBarHeight
    model: pages ? pages.length : 0

    delegate: TvAppletTabButton {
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
        id: _ensureVisibleTimer
        property int index: 0
        interval: 50
        onTriggered: {
            if (index >= 0 && index < tabBar.count)
                tabBar.positionViewAtIndex(index, ListView.Contain)
        }
    }
}
