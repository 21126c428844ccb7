import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The applet's tab bar: tab widths, bringing a tab into view, the tabs'
// own indexes and the measurement state they show.
Item {
    id: root
    width: 800
    height: 200

    Component {
        id: pageComponent
        Item {
            property string title
            property string iconSource
            property bool showMeasurementState: false
            property string tabBarIconState: "none"
        }
    }

    Component {
        id: controllerComponent
        QtObject {
            property double currentMeasurementTime: 0
            property int workflowState: TvEnums.workflowNone
        }
    }

    Component {
        id: barComponent
        AppletTabBar {
            height: 48
        }
    }

    SignalSpy { id: clickSpy; signalName: "tabClicked" }

    TestCase {
        name: "AppletTabBar"
        when: windowShown

        function pages(count, titles) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push(createTemporaryObject(pageComponent, root, { title: titles ? titles[i] : "Page " + i }))
            return list
        }

        function bar(count, width, titles) {
            const tabBar = createTemporaryObject(barComponent, root, { width: width, pages: pages(count, titles) })
            waitForRendering(tabBar)
            return tabBar
        }

        function test_tabWidth_data() {
            return [
                { tag: "no tab takes the whole bar", count: 0, width: 300, tab: 300 },
                { tag: "one tab on 300", count: 1, width: 300, tab: 300 },
                { tag: "two tabs on 200 are push-button wide", count: 2, width: 200, tab: 132 },
                { tag: "two tabs on 600 share it", count: 2, width: 600, tab: 300 },
                { tag: "three tabs a third each", count: 3, width: 600, tab: 200 },
                { tag: "five tabs a third each", count: 5, width: 600, tab: 200 }
            ]
        }

        function test_tabWidth(data) {
            const tabBar = bar(data.count, data.width)
            compare(tabBar.buttonWidth, data.tab)
            if (data.count > 0)
                compare(tabBar.itemAtIndex(0).width, data.tab)
        }

        function test_twoNarrowTabsMakeTheBarScroll() {
            const tabBar = bar(2, 200)
            compare(tabBar.contentWidth, 264)
            verify(tabBar.interactive)
            verify(!bar(3, 600).interactive)
        }

        function test_tabsKnowTheirIndexAndClicksAreReported() {
            const tabBar = bar(3, 600, ["Values", "", "Chart"])
            compare(tabBar.itemAtIndex(0).tabIndex, 0)
            compare(tabBar.itemAtIndex(2).tabIndex, 2)
            // An untitled page is named by its position.
            compare(tabBar.itemAtIndex(1).text, "Page 2")
            clickSpy.target = tabBar
            clickSpy.clear()
            mouseClick(tabBar.itemAtIndex(2))
            compare(clickSpy.count, 1)
            compare(clickSpy.signalArguments[0][0], 2)
        }

        function test_currentTabIsMarked() {
            const tabBar = bar(3, 600)
            tabBar.currentIndex = 1
            verify(tabBar.itemAtIndex(1).isCurrent)
            verify(!tabBar.itemAtIndex(0).isCurrent)
            const highlight = tabBar.highlightItem
            verify(highlight && highlight.visible)
            tryCompare(highlight, "x", 200)
            compare(highlight.width, 200)
            tabBar.enabled = false
            verify(!highlight.visible)
        }

        function test_ensureVisibleIgnoresIndexesOutsideTheTabs_data() {
            return [ { tag: "minus one", index: -1 }, { tag: "the count", index: 5 } ]
        }

        function test_ensureVisibleIgnoresIndexesOutsideTheTabs(data) {
            const tabBar = bar(5, 300)
            tabBar.ensureVisible(data.index)
            compare(tabBar.pendingScrollIndex, -1)
            verify(!findChild(tabBar, "tabScrollTimer").running)
        }

        function test_burstOfRequestsScrollsOnceToTheLast() {
            const tabBar = bar(6, 300)
            let scrolls = 0
            tabBar.contentXChanged.connect(function() { ++scrolls })
            tabBar.ensureVisible(1)
            tabBar.ensureVisible(4)
            tabBar.ensureVisible(3)
            compare(tabBar.pendingScrollIndex, 3)
            compare(tabBar.contentX, 0)
            tryCompare(tabBar, "pendingScrollIndex", -1)
            // Tab 3 (300..400) lay beyond the 300-pixel view: it shows with half a tab after it.
            compare(tabBar.contentX, 150)
            compare(scrolls, 1)
        }

        function test_scrollToATab_data() {
            return [
                { tag: "already in view stays", from: 100, index: 2, to: 100 },
                { tag: "right of the view", from: 0, index: 4, to: 250 },
                { tag: "left of the view", from: 300, index: 1, to: 50 },
                { tag: "first tab never below zero", from: 30, index: 0, to: 0 },
                // Beyond the view and its buffer: the tab has no item yet.
                { tag: "far right of the view", count: 20, from: 0, index: 18, to: 1650 },
                { tag: "far left of the view", count: 20, from: 1700, index: 1, to: 50 }
            ]
        }

        function test_scrollToATab(data) {
            // Tabs of 100 on a 300-pixel bar, six unless the row says.
            const tabBar = bar(data.count || 6, 300)
            tabBar.contentX = data.from
            waitForRendering(tabBar)
            tabBar.performScrollToIndex(data.index)
            compare(tabBar.contentX, data.to)
        }

        function test_tabShowsTheWorkflowStateOfItsPage() {
            const controller = createTemporaryObject(controllerComponent, root)
            const tabBar = bar(2, 600, ["Settings", "Measurement"])
            tabBar.appletController = controller
            const page = tabBar.pages[1]
            page.showMeasurementState = true
            page.tabBarIconState = "working"
            const tab = tabBar.itemAtIndex(1)
            compare(tab.pageShowMeasurementState, true)
            compare(findChild(tab, "tabStatusIcon").state, "working")
            controller.currentMeasurementTime = (25 * 3600 + 60 + 1) * 1000
            compare(findChild(tab, "tabTimeLabel").text, "25:01:01")
            page.tabBarIconState = "success"
            compare(findChild(tab, "tabStatusIcon").state, "success")
            controller.currentMeasurementTime = 5000
            // Not working: the clock stands still.
            compare(findChild(tab, "tabTimeLabel").text, "25:01:01")
            // The first tab has no measurement state.
            compare(findChild(tabBar.itemAtIndex(0), "tabStateRow").height, 0)
        }
    }
}
