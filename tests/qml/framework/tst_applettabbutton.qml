import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi

// The applet tab button: texts, display modes and the measurement clock.
Item {
    id: root
    width: 800
    height: 200

    // The properties of the applet controller that the tab reads.
    Component {
        id: controllerComponent
        QtObject {
            property double currentMeasurementTime: 0
        }
    }

    Component {
        id: tabComponent
        TvAppletTabButton { tabButtonWidth: 200 }
    }

    Component {
        id: barComponent
        ListView {
            width: 600
            height: 60
            orientation: ListView.Horizontal
            model: ["Values", "", "Chart"]
            // The bar's delegates read the model by context, index included.
            delegate: TvAppletTabButton {
                pageTitle: modelData
                tabButtonWidth: 200
                isCurrent: ListView.isCurrentItem
            }
        }
    }

    SignalSpy { id: clickSpy; signalName: "tabClicked" }

    TestCase {
        name: "AppletTabButton"
        when: windowShown

        function test_measurementTimeText_data() {
            return [
                { tag: "nothing", ms: 0, text: "00:00:00" },
                { tag: "below a second", ms: 999, text: "00:00:00" },
                { tag: "one hour two minutes five seconds", ms: 3725000, text: "01:02:05" },
                { tag: "just below a day", ms: 86399000, text: "23:59:59" },
                // A measurement of a day and more keeps counting its hours.
                { tag: "twenty-five hours", ms: 90000000, text: "25:00:00" },
                { tag: "a hundred hours", ms: 360000000, text: "100:00:00" }
            ]
        }

        function test_measurementTimeText(data) {
            const tab = createTemporaryObject(tabComponent, root)
            compare(tab.formatMeasurementTime(data.ms), data.text)
        }

        function test_pageWithoutTitleIsNumbered() {
            const tab = createTemporaryObject(tabComponent, root, { tabIndex: 2 })
            compare(tab.text, "Page 3")
            compare(tab.display, AbstractButton.TextOnly)
            compare(tab.font.pixelSize, TvStyle.textTheme.body1.pixelSize)
            compare(findChild(tab, "tabText").wrapMode, Text.WordWrap)
            verify(!findChild(tab, "tabIcon").visible)
        }

        function test_iconAndTextOnlyOnTheCurrentTab() {
            const tab = createTemporaryObject(tabComponent, root,
                                              { pageTitle: "Chart", pageIconSource: TvIcons.source("check") })
            compare(tab.display, AbstractButton.IconOnly)
            verify(findChild(tab, "tabIcon").visible)
            verify(!findChild(tab, "tabText").visible)
            compare(tab.font.pixelSize, TvStyle.textTheme.hint1.pixelSize)
            tab.isCurrent = true
            compare(tab.display, AbstractButton.TextUnderIcon)
            verify(findChild(tab, "tabText").visible)
            verify(findChild(tab, "tabIcon").visible)
            verify(tab.checked)
            verify(tab.highlighted)
            compare(tab.width, 200)
            compare(tab.height, TvStyle.toolBarHeight)
        }

        function test_measurementStateLook() {
            const controller = createTemporaryObject(controllerComponent, root, { currentMeasurementTime: 3725000 })
            const tab = createTemporaryObject(tabComponent, root, {
                pageTitle: "Measurement",
                pageIconSource: TvIcons.source("check"),
                boundAppletController: controller,
                pageTabBarIconState: "working"
            })
            const time = findChild(tab, "tabTimeLabel")
            const icon = findChild(tab, "tabStatusIcon")
            compare(time.text, "00:00:00")

            tab.pageShowMeasurementState = true
            compare(tab.display, AbstractButton.TextOnly)
            compare(tab.font.pixelSize, TvStyle.textTheme.caption.pixelSize)
            compare(findChild(tab, "tabText").wrapMode, Text.NoWrap)
            compare(time.text, "01:02:05")
            compare(icon.state, "working")
            tryCompare(findChild(tab, "tabStateRow"), "opacity", 1)
            // The turning hourglass stays right of the clock: it turns about
            // its own middle, so its box must be its glyph's.
            verify(icon.x >= time.x + time.width, "icon at " + icon.x + ", clock ends at " + (time.x + time.width))
            verify(icon.width <= icon.implicitWidth + 0.5)

            controller.currentMeasurementTime = 3726000
            compare(time.text, "01:02:06")
            controller.currentMeasurementTime = 90000000
            compare(time.text, "25:00:00")

            // Leaving the look resets the clock.
            tab.pageShowMeasurementState = false
            compare(time.text, "00:00:00")
            controller.currentMeasurementTime = 100000
            compare(time.text, "00:00:00")
        }

        function test_clockStandsStillUnlessWorking() {
            const controller = createTemporaryObject(controllerComponent, root, { currentMeasurementTime: 5000 })
            const tab = createTemporaryObject(tabComponent, root, {
                boundAppletController: controller,
                pageTabBarIconState: "success"
            })
            const time = findChild(tab, "tabTimeLabel")
            tab.pageShowMeasurementState = true
            compare(time.text, "00:00:00")
            controller.currentMeasurementTime = 7000
            compare(time.text, "00:00:00")
            tab.pageTabBarIconState = "working"
            controller.currentMeasurementTime = 8000
            compare(time.text, "00:00:08")
        }

        function test_noControllerKeepsTheClockAtZero() {
            const tab = createTemporaryObject(tabComponent, root, { pageTabBarIconState: "working" })
            tab.pageShowMeasurementState = true
            compare(findChild(tab, "tabTimeLabel").text, "00:00:00")
        }

        function test_clickIsReported() {
            const tab = createTemporaryObject(tabComponent, root, { pageTitle: "Values" })
            clickSpy.target = tab
            clickSpy.clear()
            mouseClick(tab)
            mouseClick(tab)
            compare(clickSpy.count, 2)
        }

        function test_tabsInABarTakeTheirIndex() {
            const bar = createTemporaryObject(barComponent, root)
            waitForRendering(bar)
            const first = bar.itemAtIndex(0)
            const second = bar.itemAtIndex(1)
            compare(first.text, "Values")
            compare(second.text, "Page 2")
            // Only the tabs after the first have a separator line.
            verify(!findChild(first, "tabSeparator").visible)
            verify(findChild(second, "tabSeparator").visible)
            compare(findChild(second, "tabSeparator").x, -1)
            verify(first.isCurrent)
            verify(!second.isCurrent)
        }
    }
}
