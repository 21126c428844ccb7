import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// The window's tool bar: which applet buttons it offers for which device and
// storage mode, the count badge of stored measurements, the drawer buttons,
// the keys, and the title that scrolls when it does not fit.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: windowComponent
        StubWindow {
            id: window
            property alias toolBar: toolBar
            property var handledKeys: []
            property int projectDialogRequests: 0

            width: 800
            currentApplet: QtObject {
                property bool projectManagementEnabled: true
                property bool toolButtonCollectionsEnabled: true
            }
            measurementCollectionDialog: Component { Item { } }

            ApplicationToolBar {
                id: toolBar
                width: window.width
                applicationDrawer: window.applicationDrawer
                connectionDrawer: window.connectionDrawer
                connectionDrawerEnabled: window.connectionDrawerEnabled
                showProjectManagementDialog: function() { ++window.projectDialogRequests }
                defaultKeyEventHandler: function(event) { window.handledKeys = window.handledKeys.concat([event.key]) }
                measurementData: QtObject {
                    property int measurementModelCount: 0
                    property QtObject measurementModel: QtObject { property int count: 0 }
                }
                projectData: QtObject {
                    property var selectedOrders: []
                    function onOrderSelected(index) { selectedOrders = selectedOrders.concat([index]) }
                }
            }
        }
    }

    // A window whose applet offers its menus before the window's first frame.
    Component {
        id: windowWithMenusComponent
        StubWindow {
            property alias toolBar: menusToolBar
            ApplicationToolBar {
                id: menusToolBar
                width: parent.width
                contextMenu: QtObject { function open() { } }
                shareMenu: QtObject { function open() { } }
            }
        }
    }

    // A menu stand-in: notes that it was opened.
    Component {
        id: menuComponent
        QtObject {
            property int openCount: 0
            function open() { ++openCount }
        }
    }

    TestCase {
        name: "ApplicationToolBar"
        when: windowShown

        property var window: null
        property var toolBar: null

        function init() {
            ApplicationController.isHomeAppletUsed = true
            ApplicationController.dbUsageMode = 0
            ApplicationController.selectedDevice = TvEnums.deviceTypeQorbsModule
            window = createTemporaryObject(windowComponent, testRoot)
            toolBar = window.toolBar
            waitForRendering(toolBar)
        }

        function cleanup() {
            ApplicationController.dbUsageMode = -1
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
            ApplicationController.isHomeAppletUsed = false
        }

        function storeMeasurements(count) {
            toolBar.measurementData.measurementModelCount = count
            toolBar.measurementData.measurementModel.count = count
        }

        function test_collectionsBadgeCountsTheStoredMeasurements_data() {
            return [
                { tag: "one", count: 1, icon: "numeric-1" },
                { tag: "nine", count: 9, icon: "numeric-9" },
                { tag: "ten", count: 10, icon: "numeric-9-plus" },
                { tag: "twenty-five", count: 25, icon: "numeric-9-plus" }
            ]
        }

        function test_collectionsBadgeCountsTheStoredMeasurements(data) {
            storeMeasurements(data.count)
            verify(toolBar.toolButtonCollections.visible)
            const badge = findChild(toolBar, "collectionsBadge")
            verify(badge.visible)
            compare(findChild(toolBar, "collectionsBadgeIcon").source, TvIcons.source(data.icon))
        }

        function test_noStoredMeasurementNoCollectionsButton() {
            storeMeasurements(0)
            verify(!toolBar.toolButtonCollections.visible)
        }

        // A hidden button has read no picture; it has its own once shown.
        function test_hiddenButtonReadsItsPictureWhenShown_data() {
            return [
                { tag: "context menu", button: "contextMenuButton", icon: "dots-vertical",
                  show: () => { toolBar.contextMenu = createTemporaryObject(menuComponent, testRoot) } },
                { tag: "share menu", button: "shareMenuButton", icon: "share-variant",
                  show: () => { toolBar.shareMenu = createTemporaryObject(menuComponent, testRoot) } },
                { tag: "project management", button: "projectManagementButton", icon: "office-building-marker",
                  show: () => { ApplicationController.dbUsageMode = 1 } },
                { tag: "collections", button: "collectionsButton", icon: "share-all", badge: "numeric-2",
                  show: () => storeMeasurements(2) },
                { tag: "connection drawer", button: "connectionDrawerButton", icon: "link-variant",
                  show: () => { window.connectionDrawerEnabled = true } },
            ]
        }

        function test_hiddenButtonReadsItsPictureWhenShown(data) {
            const button = findChild(toolBar, data.button)
            const badge = findChild(toolBar, "collectionsBadgeIcon")
            verify(!button.visible)
            compare(String(button.icon.source), "")
            compare(String(badge.source), "")
            data.show()
            verify(button.visible)
            compare(button.icon.source, TvIcons.source(data.icon))
            if (data.badge)
                compare(badge.source, TvIcons.source(data.badge))
        }

        function test_projectManagementTakesThePlaceOfTheCollections() {
            storeMeasurements(3)
            verify(toolBar.toolButtonCollections.visible)
            ApplicationController.dbUsageMode = 1
            verify(toolBar.toolButtonProjectManagement.visible)
            verify(toolBar.toolButtonProjectManagement.highlighted)
            verify(!toolBar.toolButtonCollections.visible)
            mouseClick(toolBar.toolButtonProjectManagement)
            compare(window.projectDialogRequests, 1)
        }

        function test_appletButtonsByDeviceAndMode_data() {
            return [
                { tag: "desktop line analyser, projects", device: TvEnums.deviceTypeSkarveth, mode: 1, project: false, collections: false },
                { tag: "desktop line analyser, collections", device: TvEnums.deviceTypeSkarveth, mode: 0, project: false, collections: false },
                { tag: "Bluetooth sensor device, projects", device: TvEnums.deviceTypeQorbsDeviceBt, mode: 1, project: true, collections: false },
                { tag: "sensor module, collections", device: TvEnums.deviceTypeQorbsModule, mode: 0, project: false, collections: true },
                { tag: "sensor module, no database", device: TvEnums.deviceTypeQorbsModule, mode: -1, project: false, collections: false }
            ]
        }

        function test_appletButtonsByDeviceAndMode(data) {
            storeMeasurements(4)
            ApplicationController.selectedDevice = data.device
            ApplicationController.dbUsageMode = data.mode
            compare(toolBar.toolButtonProjectManagement.visible, data.project)
            compare(toolBar.toolButtonCollections.visible, data.collections)
        }

        function test_appletThatDoesNotOfferThemHidesThem() {
            storeMeasurements(4)
            window.currentApplet.toolButtonCollectionsEnabled = false
            verify(!toolBar.toolButtonCollections.visible)
            ApplicationController.dbUsageMode = 1
            window.currentApplet.projectManagementEnabled = false
            verify(!toolBar.toolButtonProjectManagement.visible)
        }

        function test_withoutAnAppletOnlyTheDrawerButtons() {
            storeMeasurements(4)
            window.currentApplet = null
            window.connectionDrawerEnabled = true
            verify(!toolBar.toolButtonCollections.visible)
            verify(!toolBar.toolButtonProjectManagement.visible)
            verify(!toolBar.toolButtonContextMenu.visible)
            verify(!toolBar.toolButtonShareMenu.visible)
            verify(toolBar.appDrawerButton.visible)
            verify(findChild(toolBar, "connectionDrawerButton").visible)
        }

        function test_collectionsClearTheOrderAndOpenTheDialog() {
            storeMeasurements(2)
            mouseClick(toolBar.toolButtonCollections)
            compare(toolBar.projectData.selectedOrders, [-1])
            compare(window.openedDialogs.length, 1)
            compare(window.openedDialogs[0], window.measurementCollectionDialog)
        }

        function test_menusOfTheApplet() {
            verify(!toolBar.toolButtonContextMenu.visible)
            verify(!toolBar.toolButtonShareMenu.visible)
            const context = createTemporaryObject(menuComponent, testRoot)
            const share = createTemporaryObject(menuComponent, testRoot)
            toolBar.contextMenu = context
            toolBar.shareMenu = share
            verify(toolBar.toolButtonContextMenu.visible)
            verify(toolBar.toolButtonShareMenu.visible)
            // The context menu comes first.
            tryVerify(() => toolBar.toolButtonContextMenu.x < toolBar.toolButtonShareMenu.x)
            mouseClick(toolBar.toolButtonContextMenu)
            mouseClick(toolBar.toolButtonShareMenu)
            compare(context.openCount, 1)
            compare(share.openCount, 1)
        }

        // The applet's buttons are made after the window's first frame, but a
        // button shown before it is there at once, in its place.
        function test_buttonsShownBeforeTheFirstFrameAreThereAtOnce() {
            const menusWindow = createTemporaryObject(windowWithMenusComponent, testRoot)
            const bar = menusWindow.toolBar
            verify(bar.toolButtonContextMenu)
            verify(bar.toolButtonContextMenu.visible)
            verify(bar.toolButtonShareMenu.visible)
            compare(bar.toolButtonContextMenu.icon.source, TvIcons.source("dots-vertical"))
            compare(bar.toolButtonShareMenu.icon.source, TvIcons.source("share-variant"))
            verify(!bar.toolButtonCollections.visible)
            verify(!bar.toolButtonProjectManagement.visible)
            waitForRendering(bar)
            verify(bar.toolButtonContextMenu.x < bar.toolButtonShareMenu.x)
            compare(bar.toolButtonsRow.width, 2 * GlobalVars.toolBarButtonWidth)
        }

        function test_buttonRowIsAsWideAsItsButtons() {
            const row = toolBar.toolButtonsRow
            const width = GlobalVars.toolBarButtonWidth
            verify(!row.visible)
            compare(toolBar.buttonsRowWidth, 0)
            compare(toolBar.buttonsRowMinimumWidth, 0)
            window.connectionDrawerEnabled = true
            verify(row.visible)
            compare(toolBar.buttonsRowWidth, width)
            compare(toolBar.buttonsRowMinimumWidth, width)
            storeMeasurements(1)
            toolBar.contextMenu = createTemporaryObject(menuComponent, testRoot)
            compare(toolBar.buttonsRowWidth, 3 * width)
            tryCompare(row, "width", 3 * width)
        }

        function test_drawerButtonsOpenAndCloseTheirDrawers() {
            mouseClick(toolBar.appDrawerButton)
            verify(window.applicationDrawer.visible)
            mouseClick(toolBar.appDrawerButton)
            verify(!window.applicationDrawer.visible)
            const connection = findChild(toolBar, "connectionDrawerButton")
            verify(!connection.visible)
            window.connectionDrawerEnabled = true
            verify(connection.visible)
            compare(connection.icon.source, TvIcons.source("link-variant"))
            mouseClick(connection)
            verify(window.connectionDrawer.visible)
            mouseClick(connection)
            verify(!window.connectionDrawer.visible)
        }

        // A click answers what a drawer button's tool tip says: the tip does
        // not stay over the drawer, nor after the drawer closed, until the
        // pointer has left the button and comes back.
        function test_drawerButtonsToolTipGoesWithAClick() {
            const button = toolBar.appDrawerButton
            button.hoverEnabled = true // as on a desktop with a mouse
            mouseMove(button)
            tryCompare(button.ToolTip, "visible", true)
            mouseClick(button)
            verify(window.applicationDrawer.visible)
            tryVerify(() => !button.ToolTip.visible)
            mouseClick(button)
            verify(!window.applicationDrawer.visible)
            wait(button.ToolTip.delay + 200)
            verify(!button.ToolTip.visible)
            mouseMove(toolBar, toolBar.width / 2, toolBar.height / 2)
            mouseMove(button)
            tryCompare(button.ToolTip, "visible", true)
        }

        function test_releasedKeysGoToTheWindowsHandler() {
            toolBar.forceActiveFocus()
            keyClick(Qt.Key_Back)
            keyClick(Qt.Key_A)
            compare(window.handledKeys, [Qt.Key_Back, Qt.Key_A])
        }

        function test_titleThatFitsStandsStill() {
            toolBar.titleLabel.text = "Live data"
            const label = toolBar.titleLabel.label
            verify(!toolBar.titleLabel.textTooWide)
            verify(!toolBar.titleLabel.scrollAnimation.running)
            compare(label.x, 0)
        }

        function test_wideTitleScrollsAndStopsAtTheStartWhenItFitsAgain() {
            const title = toolBar.titleLabel
            title.text = "Measurement of the flue gas loss with the long probe and the draught sensor, "
                    + "second heating stage, boiler room of the north building"
            verify(title.textTooWide)
            verify(title.scrollAnimation.running)
            compare(title.scrollAnimation.to, title.width - title.textWidth - 12)
            tryVerify(() => title.label.x < 0)
            title.text = "Live data"
            verify(!title.textTooWide)
            tryCompare(title.label, "x", 0, 20000)
            tryCompare(title.scrollAnimation, "running", false, 20000)
        }
    }
}
