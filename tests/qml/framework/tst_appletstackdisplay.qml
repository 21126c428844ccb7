import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The footer display of an applet's stack pages: title, icon, and the
// running time and state of a measurement page.
Item {
    id: root
    width: 400
    height: 60

    Component {
        id: pageComponent
        Item {
            property string title
            property string iconSource
            property bool showMeasurementState: false
            property string tabBarIconState: "none"
        }
    }

    // A page of another kind: none of the page properties.
    Component {
        id: plainItemComponent
        Item { }
    }

    Component {
        id: controllerComponent
        QtObject {
            property double currentMeasurementTime: 0
        }
    }

    Component {
        id: holderComponent
        Item {
            width: 400
            height: 60
            property alias display: display
            AppletStackSelectionDisplay { id: display }
        }
    }

    TestCase {
        name: "AppletStackSelectionDisplay"
        when: windowShown

        property var controller: null
        property var display: null
        property var pages: []

        function init() {
            controller = createTemporaryObject(controllerComponent, root)
            pages = [
                createTemporaryObject(pageComponent, root, { title: "Customer", iconSource: TvIcons.source("pencil") }),
                createTemporaryObject(pageComponent, root, { title: "Measurement", showMeasurementState: true,
                                                             tabBarIconState: "working" }),
                createTemporaryObject(pageComponent, root, { title: "" })
            ]
            const holder = createTemporaryObject(holderComponent, root)
            display = holder.display
            display.stackSelectionPages = pages
            display.appletController = controller
        }

        function title() {
            return findChild(display, "stackPageTitle")
        }

        function test_titleAndIconOfTheShownPage() {
            display.currentStackSelectionPageIndex = 0
            verify(display.hasPages)
            compare(display.currentPage, pages[0])
            compare(title().text, "Customer")
            verify(findChild(display, "stackPageIcon").visible)
            verify(!display.showMeasurementState)
            compare(findChild(display, "stackStateRow").height, 0)
            tryCompare(title(), "height", display.height)
        }

        function test_untitledPageIsNumbered() {
            display.currentStackSelectionPageIndex = 2
            compare(title().text, "Page 3")
            verify(!findChild(display, "stackPageIcon").visible)
        }

        function test_indexOutsideThePagesShowsNoPage_data() {
            return [ { tag: "beyond", index: 5, text: "Page 6" }, { tag: "negative", index: -1, text: "Page 0" } ]
        }

        function test_indexOutsideThePagesShowsNoPage(data) {
            display.currentStackSelectionPageIndex = data.index
            compare(display.currentPage, null)
            compare(title().text, data.text)
            compare(display.currentIconSource, "")
            verify(!display.showMeasurementState)
            compare(display.currentTabBarIconState, "none")
        }

        function test_pageWithoutThePagePropertiesHasDefaults() {
            display.stackSelectionPages = [createTemporaryObject(plainItemComponent, root)]
            display.currentStackSelectionPageIndex = 0
            verify(!display.showMeasurementState)
            compare(display.currentTitle, "")
            compare(display.currentTabBarIconState, "none")
            compare(title().text, "Page 1")
        }

        // The running time counts total hours: a day and more does not start at 00 again.
        function test_runningTimeWhileWorking_data() {
            return [
                { tag: "zero", ms: 0, text: "00:00:00" },
                { tag: "1 h 2 min 3 s", ms: (3600 + 120 + 3) * 1000, text: "01:02:03" },
                { tag: "23 h 59 min 59 s", ms: (23 * 3600 + 59 * 60 + 59) * 1000 + 999, text: "23:59:59" },
                { tag: "25 h 1 min 1 s", ms: (25 * 3600 + 60 + 1) * 1000, text: "25:01:01" },
                { tag: "100 h", ms: 100 * 3600 * 1000, text: "100:00:00" }
            ]
        }

        function test_runningTimeWhileWorking(data) {
            display.currentStackSelectionPageIndex = 1
            verify(display.showMeasurementState)
            controller.currentMeasurementTime = 1
            controller.currentMeasurementTime = data.ms
            compare(display.timeText, data.text)
            compare(findChild(display, "stackTimeLabel").text, data.text)
            compare(findChild(display, "stackStatusIcon").state, "working")
            tryCompare(findChild(display, "stackStateRow"), "height", 2 * display.height / 3)
        }

        function test_timeStandsStillOnceThePageStopsWorking() {
            display.currentStackSelectionPageIndex = 1
            controller.currentMeasurementTime = 3723000
            compare(display.timeText, "01:02:03")
            pages[1].tabBarIconState = "success"
            controller.currentMeasurementTime = 7200000
            compare(display.timeText, "01:02:03")
            compare(findChild(display, "stackStatusIcon").state, "success")
            // Another page: no state row and the time waits as well.
            pages[1].tabBarIconState = "working"
            display.currentStackSelectionPageIndex = 0
            controller.currentMeasurementTime = 60000
            compare(display.timeText, "01:02:03")
        }
    }
}
