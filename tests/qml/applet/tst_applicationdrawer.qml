import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// The applet list of the applet drawer and its footer: entries by group and
// offer, the link badge of waiting applets, clicks, highlight, the icon strip.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: windowComponent
        StubWindow {
            id: window
            property alias content: content
            property alias drawerFooter: footer
            property list<Loader> starts: [
                TvAppletLoader { title: "Selection"; currentVisible: true },
                TvAppletLoader { title: "Connections"; currentVisible: true; enabled: false },
                TvAppletLoader { title: "Applets"; currentVisible: true },
                TvAppletLoader { title: "Extra"; currentVisible: true }
            ]
            property list<Loader> measurements: [
                TvAppletLoader {
                    title: "Live data"
                    currentVisible: true
                    appletIconSource: TvIcons.source("eye")
                    appletIconSourceHighlighted: TvIcons.source("check")
                },
                TvAppletLoader {
                    title: "Data logger"
                    currentVisible: true
                    enabled: false
                    unavailableReason: "Disconnect the analyser first"
                },
                TvAppletLoader { title: "Remote control"; currentVisible: false }
            ]
            property list<Loader> settings: [
                TvAppletLoader { title: "Firmware"; currentVisible: true },
                TvAppletLoader { title: "About"; currentVisible: true }
            ]

            Item {
                width: 280
                height: 700

                ApplicationDrawerContent {
                    id: content
                    anchors.fill: parent
                    pageHeight: 700
                    drawerWidth: 280
                    startApplets: window.starts
                    measurementApplets: window.measurements
                    settingsApplets: window.settings
                }

                ApplicationDrawerFooter {
                    id: footer
                    isHomeAppletUsed: true
                }
            }
        }
    }

    SignalSpy { id: minifySpy; signalName: "minifyToggled" }

    TestCase {
        name: "ApplicationDrawer"
        when: windowShown

        property var window: null
        property var content: null

        function init() {
            ApplicationController.isHomeAppletUsed = false
            window = createTemporaryObject(windowComponent, testRoot)
            content = window.content
            waitForRendering(content)
        }

        function startEntry(index) { return findChild(content, "drawerStartEntry" + index) }
        function measurementEntry(index) { return content.itemAtIndex(index) }
        function settingsEntry(index) { return findChild(content, "drawerSettingsEntry" + index) }
        function yOf(entry) { return entry.mapToItem(content.contentItem, 0, 0).y }

        function test_entriesInTheirGroups() {
            compare(content.count, 3)
            // Nothing is marked before the window shows an applet.
            compare(content.currentIndex, -1)
            verify(!measurementEntry(0).highlighted)
            verify(!window.measurements[0].highlighted)
            compare(startEntry(1).text, "Connections")
            compare(measurementEntry(0).text, "Live data")
            compare(settingsEntry(1).text, "About")
            // Start applets above, measurement applets, settings applets below.
            verify(yOf(startEntry(3)) < yOf(measurementEntry(0)))
            verify(yOf(measurementEntry(1)) < yOf(settingsEntry(0)))
            verify(findChild(content, "drawerStartSeparator").visible)
            // Every row shows its applet's icon from the start.
            for (const entry of [startEntry(1), measurementEntry(0), settingsEntry(1)])
                verify(findChild(entry, "iconRound").visible, entry.text)
        }

        function test_hiddenEntryTakesNoSpace() {
            const hidden = measurementEntry(2)
            verify(!hidden.visible)
            compare(hidden.height, 0)
            window.measurements[2].currentVisible = true
            tryCompare(hidden, "height", hidden.implicitHeight)
            verify(hidden.height > 0)
        }

        function test_disabledEntryShowsTheLinkBadgeAndIgnoresClicks() {
            const waiting = measurementEntry(1)
            verify(!waiting.available)
            verify(waiting.dimmed)
            verify(Qt.colorEqual(findChild(waiting, "itemText").color, TvStyle.disabledTextColor()))
            verify(findChild(waiting, "linkBadge").visible)
            verify(!findChild(measurementEntry(0), "linkBadge").visible)
            mouseClick(waiting)
            compare(window.calls, [])
            // Start entries are offered whatever their loader says.
            verify(startEntry(1).available)
            verify(!startEntry(1).dimmed)
            verify(!findChild(startEntry(1), "linkBadge").visible)
        }

        // A greyed row says why, as a tool tip and on a click; an available
        // row says nothing of the kind.
        function test_disabledEntryTellsWhy() {
            const waiting = measurementEntry(1)
            compare(waiting.unavailableReason, "Disconnect the analyser first")
            compare(waiting.ToolTip.text, "Disconnect the analyser first")
            mouseMove(waiting)
            tryCompare(waiting.ToolTip, "visible", true)
            mouseClick(waiting)
            compare(window.infos, ["Disconnect the analyser first"])
            compare(window.calls, [])
            // Available again: chosen as any row, no reason.
            window.measurements[1].enabled = true
            verify(waiting.available)
            compare(waiting.unavailableReason, "")
            tryVerify(function() { return !waiting.ToolTip.visible })
            mouseClick(waiting)
            compare(window.calls, ["application 1"])
            compare(window.infos, ["Disconnect the analyser first"])
        }

        // A loader without a reason of its own gives the general one.
        function test_disabledEntryWithoutReasonOfItsOwn() {
            window.settings[0].enabled = false
            compare(settingsEntry(0).unavailableReason, "Not available at the moment")
            mouseClick(settingsEntry(0))
            compare(window.infos, ["Not available at the moment"])
            compare(window.calls, [])
        }

        function test_clickAsksTheWindow_data() {
            return [
                { tag: "device selection", group: "start", index: 0, call: "deviceSelection" },
                { tag: "connections", group: "start", index: 1, call: "connection" },
                { tag: "start page", group: "start", index: 2, call: "start" },
                { tag: "measurement applet", group: "measurement", index: 0, call: "application 0" },
                { tag: "settings applet", group: "settings", index: 1, call: "settings 1" }
            ]
        }

        function test_clickAsksTheWindow(data) {
            const entry = data.group === "start" ? startEntry(data.index)
                        : data.group === "measurement" ? measurementEntry(data.index) : settingsEntry(data.index)
            mouseClick(entry)
            compare(window.calls, [data.call])
            // The click itself moves no highlight: the window does once the applet shows.
            compare(content.startCurrentIndex, -1)
            compare(content.currentIndex, -1)
            compare(content.settingsCurrentIndex, -1)
        }

        function test_furtherStartEntryCallsNothing() {
            mouseClick(startEntry(3))
            compare(window.calls, [])
        }

        function test_drawerClosesAfterAChoiceOnlyWhereItCoversTheApplet_data() {
            return [
                { tag: "beside the applet", overlap: false, open: true },
                { tag: "over the applet", overlap: true, open: false }
            ]
        }

        function test_drawerClosesAfterAChoiceOnlyWhereItCoversTheApplet(data) {
            window.overlapMode = data.overlap
            const entries = [startEntry(2), measurementEntry(0), settingsEntry(0)]
            for (let i = 0; i < entries.length; ++i) {
                window.applicationDrawer.open()
                mouseClick(entries[i])
                compare(window.applicationDrawer.visible, data.open, "entry " + i)
            }
        }

        function test_highlightFollowsTheIndexesAndReachesTheLoader() {
            const loader = window.measurements[0]
            content.currentIndex = 0
            verify(measurementEntry(0).highlighted)
            verify(loader.highlighted)
            compare(loader.iconSource, TvIcons.source("check"))
            content.currentIndex = -1
            verify(!loader.highlighted)
            compare(loader.iconSource, TvIcons.source("eye"))
            content.settingsCurrentIndex = 1
            verify(settingsEntry(1).highlighted)
            verify(window.settings[1].highlighted)
            content.startCurrentIndex = 2
            verify(startEntry(2).highlighted)
            verify(window.starts[2].highlighted)
            verify(!startEntry(1).highlighted)
        }

        function test_minifiedDrawerShowsIconsInItsStrip() {
            content.minifyDrawer = true
            compare(measurementEntry(0).text, "")
            compare(startEntry(1).text, "")
            // 280 less an icon button and a large spacing: the icons sit in the visible strip.
            compare(measurementEntry(0).leftPadding, 232)
            compare(findChild(measurementEntry(1), "linkBadge").anchors.leftMargin, 232)
            content.minifyDrawer = false
            compare(measurementEntry(0).text, "Live data")
            compare(measurementEntry(0).leftPadding, GlobalVars.appLargeSpacing)
        }

        function test_separatorAboveTheSettings_data() {
            return [
                { tag: "without home applet", home: false, offered: 0, shown: true },
                { tag: "home applet and an offered applet", home: true, offered: 1, shown: true },
                { tag: "home applet and none offered", home: true, offered: 0, shown: false }
            ]
        }

        function test_separatorAboveTheSettings(data) {
            ApplicationController.isHomeAppletUsed = data.home
            for (let i = 0; i < window.measurements.length; ++i)
                window.measurements[i].currentVisible = i < data.offered
            compare(content.settingsSeparatorShown, data.shown)
            tryCompare(findChild(content, "drawerSettingsSeparator"), "visible", data.shown)
        }

        function test_footerButtonShrinksAndWidensTheDrawer() {
            const footer = window.drawerFooter
            minifySpy.target = footer
            minifySpy.clear()
            const button = findChild(footer, "minifyDrawerButton")
            verify(footer.visible)
            verify(!button.highlighted)
            compare(button.icon.source, TvIcons.source("chevron-left-circle"))
            compare(footer.leftPadding, GlobalVars.appMediumSpacing)
            mouseClick(button)
            verify(footer.minify)
            compare(minifySpy.count, 1)
            verify(button.highlighted)
            compare(button.icon.source, TvIcons.source("chevron-right-circle"))
            // The button stays inside the 56-pixel strip of the shrunk drawer.
            compare(footer.leftPadding, 280 - (40 + 8 + 4))
            mouseClick(button)
            verify(!footer.minify)
            compare(minifySpy.count, 2)
        }

        function test_footerOnlyWithTheHomeApplet() {
            window.drawerFooter.isHomeAppletUsed = false
            verify(!window.drawerFooter.visible)
        }
    }

    // The footer in the application window: one press shrinks the drawer
    // and its list together, a second one widens both.
    Component {
        id: rootViewComponent
        TestRootView { }
    }

    TestCase {
        name: "ApplicationDrawerInTheWindow"
        when: windowShown

        function test_footerTogglesTheDrawersMinifiedState() {
            ApplicationController.isHomeAppletUsed = true
            const view = createTemporaryObject(rootViewComponent, testRoot, { width: 1280 })
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            view.applicationDrawer.open()
            tryCompare(view.applicationDrawer, "opened", true)
            const footer = findChild(view.applicationDrawer.contentItem, "minifyDrawerButton")
            verify(footer && footer.visible)
            waitForRendering(view.contentItem)
            mouseClick(footer)
            verify(view.applicationDrawer.minify)
            verify(view.applicationDrawerContent.minifyDrawer)
            tryCompare(view.stackView.anchors, "leftMargin", 56)
            mouseClick(footer)
            verify(!view.applicationDrawer.minify)
            verify(!view.applicationDrawerContent.minifyDrawer)
            tryCompare(view.stackView.anchors, "leftMargin", 280)
            ApplicationController.isHomeAppletUsed = false
        }
    }
}
