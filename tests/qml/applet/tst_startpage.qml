import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Components.StartApplets

// The start applets: the handle selection and the start page with their
// buttons, the service-mode list, the automatic start of the only suitable
// applet, and the road from the start page to an applet in the window.
Item {
    id: testRoot
    width: 200
    height: 200

    // A home applet alone in a window that notes what it is asked.
    Component {
        id: windowComponent
        StubWindow {
            id: window
            property alias home: home
            property bool handleSelection: false
            property list<Loader> measurements: [
                TvAppletLoader { title: "Live data"; currentVisible: true },
                TvAppletLoader { title: "Data logger"; currentVisible: true; enabled: false },
                TvAppletLoader { title: "Remote control"; currentVisible: false }
            ]
            property list<Loader> settings: [
                TvAppletLoader { title: "Firmware"; currentVisible: true },
                TvAppletLoader { title: "About"; currentVisible: true }
            ]

            HomeApplet {
                id: home
                currentVisible: true
                width: 700
                height: 600
                showHandleSelection: window.handleSelection
                measurementApplets: window.measurements
                settingsApplets: window.settings
                onLoaded: item.visible = true
            }
        }
    }

    // Eight measurement and six settings applets, for the service-mode list.
    Component {
        id: manyAppletsWindowComponent
        StubWindow {
            id: window
            property alias home: home
            property var measurements: []
            property var settings: []

            HomeApplet {
                id: home
                currentVisible: true
                width: 1200
                height: 800
                active: false
                measurementApplets: window.measurements
                settingsApplets: window.settings
                onLoaded: item.visible = true
            }
        }
    }

    Component {
        id: plainLoaderComponent
        TvAppletLoader { currentVisible: true }
    }

    TestCase {
        name: "StartPage"
        when: windowShown

        property var window: null

        function init() {
            ApplicationController.isHomeAppletUsed = true
            ApplicationController.serviceMode = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
        }

        function cleanup() {
            window = null
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.serviceMode = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
        }

        function open(properties) {
            window = createTemporaryObject(windowComponent, testRoot, properties)
            tryVerify(() => !!window.home.item)
            waitForRendering(window.contentItem)
            return window.home
        }

        function buttons(home, name) {
            const result = []
            // The buttons stand in the grid below the titled section.
            const grid = findChild(findChild(home.item, name),
                                   name === "appletSelectionGrid" ? "appletButtonGrid" : "deviceButtonGrid")
            for (let i = 0; i < grid.children.length; ++i) {
                const child = grid.children[i]
                if (child.objectName === "deviceSelectionButton" || child.objectName.startsWith("appletButton"))
                    result.push(child)
            }
            return result
        }

        function card(button) {
            return findChild(button, "startPageButtonMouseArea")
        }

        function test_titleAndPictureByKind_data() {
            return [
                { tag: "handle selection", handle: true, title: "Selection", picture: "Handle_selection_Icon" },
                { tag: "start page", handle: false, title: "Applets", picture: "Home_Icon" }
            ]
        }

        function test_titleAndPictureByKind(data) {
            const home = open({ handleSelection: data.handle })
            compare(home.title, data.title)
            compare(home.item.title, data.title)
            compare(home.appletIconSource, "qrc:/libraries/TamvorinUi/images/" + data.picture + ".png")
            compare(home.appletIconSourceHighlighted,
                    "qrc:/libraries/TamvorinUi/images/" + data.picture + "_highlight.png")
            verify(home.appletController)
        }

        // The program's controller reports its workflow step as a number that
        // the frame's workflow constants compare with.
        function test_startAppletControllerWorkflowStateIsANumber() {
            const home = open({ handleSelection: false })
            compare(typeof home.appletController.workflowState, "number")
            verify(home.appletController.workflowState === TvEnums.workflowNone)
        }

        function test_columnsFollowThePageWidth_data() {
            return [
                { tag: "700 pixels", width: 700, devices: 3, applets: 3 },
                { tag: "300 pixels", width: 300, devices: 2, applets: 1 }
            ]
        }

        function test_columnsFollowThePageWidth(data) {
            const home = open({ handleSelection: true })
            home.width = data.width
            compare(findChild(home.item, "deviceSelectionGrid").columns, data.devices)
            compare(findChild(home.item, "appletSelectionGrid").columns, data.applets)
        }

        // The buttons shown stand centred on the page, however few there are.
        function test_appletButtonsStandCentred_data() {
            return [
                { tag: "1000 pixels", width: 1000 },
                { tag: "700 pixels", width: 700 },
                { tag: "300 pixels", width: 300 }
            ]
        }

        function test_appletButtonsStandCentred(data) {
            const home = open({ handleSelection: false })
            home.width = data.width
            const shown = buttons(home, "appletSelectionGrid").filter(b => b.visible)
            verify(shown.length >= 1)
            waitForRendering(home.item)
            const column = findChild(home.item, "homeAppletColumn")
            let left = Infinity
            let right = -Infinity
            for (const button of shown) {
                const corner = button.mapToItem(column, 0, 0)
                left = Math.min(left, corner.x)
                right = Math.max(right, corner.x + button.width)
            }
            fuzzyCompare((left + right) / 2, column.width / 2, 1)
        }

        function test_handleSelectionOffersTheThreeKinds() {
            const home = open({ handleSelection: true })
            verify(findChild(home.item, "deviceSelectionGrid").visible)
            verify(!findChild(home.item, "appletSelectionGrid").visible)
            verify(findChild(home.item, "selectHandleLabel").visible)
            const kinds = buttons(home, "deviceSelectionGrid")
            compare(kinds.length, 3)
            compare(kinds.map(b => b.selectableDevice),
                    [TvEnums.deviceTypeQorbsDeviceUsb, TvEnums.deviceTypeQorbsDeviceBt, TvEnums.deviceTypeQorbsModule])
            compare(kinds[0].startPageButtonTitle, "QORBs®\u00a0device")
            compare(kinds[2].startPageButtonTitle, "QORBs®\u00a0module")
            verify(kinds.every(b => b.deviceSelection))
        }

        function test_secondPressOnTheSelectedKindClearsIt() {
            const home = open({ handleSelection: true })
            const kinds = buttons(home, "deviceSelectionGrid")
            mouseClick(card(kinds[2]))
            compare(window.calls, ["device " + TvEnums.deviceTypeQorbsModule])
            verify(kinds[2].checked)
            verify(!kinds[0].checked)
            compare(kinds[2].appletIconSource, "qrc:/libraries/TamvorinUi/images/QORBs_module_Bluetooth_Icon_highlight.png")
            mouseClick(card(kinds[2]))
            compare(ApplicationController.selectedDevice, TvEnums.deviceTypeNone)
            verify(kinds.every(b => !b.checked))
            compare(kinds[2].appletIconSource, "qrc:/libraries/TamvorinUi/images/QORBs_module_Bluetooth_Icon.png")
            // Another kind replaces the selection.
            mouseClick(card(kinds[0]))
            mouseClick(card(kinds[1]))
            compare(ApplicationController.selectedDevice, TvEnums.deviceTypeQorbsDeviceBt)
        }

        function test_withoutTheHomeAppletTheHandleSelectionIsEmpty() {
            ApplicationController.isHomeAppletUsed = false
            const home = open({ handleSelection: true })
            verify(!findChild(home.item, "selectHandleLabel").visible)
            compare(buttons(home, "deviceSelectionGrid").length, 0)
        }

        function test_startPageButtonsOpenTheirApplets() {
            const home = open({ handleSelection: false })
            verify(findChild(home.item, "chooseAppletLabel").visible)
            const applets = buttons(home, "appletSelectionGrid")
            compare(applets.length, 3)
            compare(applets[0].startPageButtonTitle, "Live data")
            verify(applets[0].visible)
            // An applet that is not offered has no button on the page.
            verify(!applets[2].visible)
            mouseClick(card(applets[0]))
            compare(window.calls, ["application 0"])
        }

        function test_disabledAppletButtonShowsTheBadgeAndIgnoresClicks() {
            const home = open({ handleSelection: false })
            const waiting = buttons(home, "appletSelectionGrid")[1]
            verify(!waiting.enabled)
            verify(findChild(waiting, "linkBadge").visible)
            verify(!findChild(buttons(home, "appletSelectionGrid")[0], "linkBadge").visible)
            mouseClick(card(waiting))
            compare(window.calls, [])
        }

        function test_serviceModeListsTheSettingsAppletsAfterTheMeasurementApplets() {
            ApplicationController.serviceMode = true
            const measurements = []
            const settings = []
            for (let i = 0; i < 8; ++i)
                measurements.push(createTemporaryObject(plainLoaderComponent, testRoot, { title: "Measurement " + i }))
            for (let j = 0; j < 6; ++j)
                settings.push(createTemporaryObject(plainLoaderComponent, testRoot, { title: "Settings " + j }))
            window = createTemporaryObject(manyAppletsWindowComponent, testRoot,
                                           { measurements: measurements, settings: settings })
            const home = window.home
            home.active = true
            tryVerify(() => !!home.item)
            waitForRendering(window.contentItem)
            compare(home.combinedApplets.length, 13)
            let applets = buttons(home, "appletSelectionGrid")
            compare(applets.length, 13)
            compare(applets[8].startPageButtonTitle, "Settings 0")
            compare(applets[12].startPageButtonTitle, "Settings 4")
            // The tenth button is the second settings applet, numbered on.
            mouseClick(card(applets[9]))
            compare(window.calls, ["application 9"])
            // A reload does not add them again.
            home.active = false
            home.active = true
            tryVerify(() => !!home.item)
            compare(home.combinedApplets.length, 13)
        }

        function test_compatibleInstrumentStartsTheOnlyOfferedApplet_data() {
            return [
                { tag: "one applet offered", offered: [1], started: true },
                { tag: "two applets offered", offered: [0, 1], started: false },
                { tag: "none offered", offered: [], started: false }
            ]
        }

        function test_compatibleInstrumentStartsTheOnlyOfferedApplet(data) {
            // Only an edition without the home applet and with the connection drawer does this.
            ApplicationController.isHomeAppletUsed = false
            const home = open({ handleSelection: false })
            window.connectionDrawerEnabled = true
            window.compatibleApplets = data.offered
            window.connectionDrawer.open()
            home.appletController.isCompatible = true
            // The connection drawer closes at once, the applet follows a second later.
            verify(!window.connectionDrawer.visible)
            compare(window.pendingTasks.length, 1)
            compare(window.pendingTasks[0].interval, 1000)
            window.runPendingTasks()
            compare(window.calls, data.started ? ["application 1"] : [])
            compare(window.startAutoAppletActive, data.started)
            compare(window.infos.length, data.started ? 1 : 0)
        }

        function test_automaticStartOnlyOnceUntilAnAppletWasShown() {
            ApplicationController.isHomeAppletUsed = false
            const home = open({ handleSelection: false })
            window.connectionDrawerEnabled = true
            window.compatibleApplets = [0]
            window.startAutoAppletActive = true
            home.appletController.isCompatible = true
            window.runPendingTasks()
            compare(window.calls, [])
        }

        function test_withTheHomeAppletACompatibleInstrumentChangesNothing() {
            const home = open({ handleSelection: false })
            window.connectionDrawerEnabled = true
            window.compatibleApplets = [0]
            home.appletController.isCompatible = true
            compare(window.pendingTasks.length, 0)
        }
    }

    // The start applets in the application window.
    Component {
        id: rootViewComponent
        StartRootView { }
    }

    TestCase {
        name: "StartPageInTheWindow"
        when: windowShown

        property var view: null

        function init() {
            ApplicationController.isHomeAppletUsed = true
            ApplicationController.serviceMode = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeSkarveth
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            waitForRendering(view.contentItem)
        }

        function cleanup() {
            view = null
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
        }

        function test_desktopStartsOnTheConnectionsAndOffersTheStartPage() {
            compare(view.currentApplet.title, "Connections")
            const starts = view.startApplets
            verify(!starts[0].currentVisible)
            verify(starts[1].currentVisible)
            verify(starts[2].currentVisible)
            compare(starts[2].title, "Applets")
            view.applicationDrawer.open()
            tryCompare(view.applicationDrawer, "opened", true)
            const content = view.applicationDrawerContent
            verify(!findChild(content, "drawerStartEntry0").visible)
            compare(findChild(content, "drawerStartEntry1").text, "Connections")
            compare(findChild(content, "drawerStartEntry2").text, "Applets")
            // The shown connections came by the device-selection request: the
            // entry of the page shown is marked, not the hidden selection's.
            compare(content.startCurrentIndex, 1)
        }

        function test_startPageLeadsToTheChosenApplet() {
            view.activateStartPage()
            tryVerify(() => view.currentApplet && view.currentApplet.title === "Applets" && view.currentApplet.visible,
                      3000)
            compare(view.titleLabel.text, "Applets")
            tryCompare(view.stackView, "busy", false, 3000)
            const grid = findChild(view.currentApplet.pages[0], "appletSelectionGrid")
            verify(grid.visible)
            const button = findChild(grid, "appletButton1")
            compare(button.startPageButtonTitle, view.appletTwo.title)
            waitForRendering(view.contentItem)
            mouseClick(findChild(button, "startPageButtonMouseArea"))
            tryVerify(() => !!view.appletTwo.item && view.currentApplet === view.appletTwo.item && view.appletTwo.item.visible, 3000)
            compare(view.titleLabel.text, view.appletTwo.title)
            // The drawer marks the applet and no longer the start page.
            tryCompare(view.applicationDrawerContent, "currentIndex", 1)
            compare(view.applicationDrawerContent.startCurrentIndex, -1)
        }
    }
}
