import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import "../WindowFrames.js" as WindowFrames

// The applet frame in the test root view: tabs and their arrows, the delayed
// page change, the stack pages, the accept and reject buttons, the first
// page on showing, and when a loader offers its applet.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }

    Component {
        id: loaderComponent
        TvAppletLoader {
            appletController: AppletControllerStandIn { }
        }
    }

    // An applet shown alone (outside a window of the application), with the
    // three page types.
    Component {
        id: pageTypesComponent
        TvApplet {
            width: 800
            height: 600
            appletController: AppletControllerStandIn { }
            pages: [
                TvAppletPage { title: "Overview"; TvLabel { text: "Overview" } },
                TvAppletPageFixedSize { title: "Fixed"; TvLabel { text: "Fixed" } },
                TvAppletPageTutorial { title: "How to"; text: "Connect the hose first." }
            ]
        }
    }

    TestCase {
        name: "AppletFrame"
        when: windowShown

        property var view: null

        function init() {
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            // The window takes clicks once it has shown a frame.
            waitForRendering(view.contentItem)
        }

        function cleanup() {
            view = null
        }

        function show(index) {
            const loader = view.measurementApplets[index]
            view.activateApplicationPage(index)
            tryVerify(() => !!loader.item && view.currentApplet === loader.item && loader.item.visible, 3000)
            // The first page is shown 50 ms after the applet became visible.
            tryCompare(view.delayedTaskManager, "pendingCount", 0, 3000)
            // ... and has slid into place.
            tryCompare(view.stackView, "busy", false, 3000)
            return loader.item
        }

        function footerChild(applet, name) {
            return findChild(applet.footer, name)
        }

        function test_singleUntitledPageHasNoFooter() {
            const start = view.currentApplet
            compare(start.pages.length, 1)
            verify(!start.footerShown)
            verify(!start.footer.visible)
        }

        function test_tabsShowTheirPages() {
            const applet = show(0)
            verify(applet.footer.visible)
            const tabBar = applet.appletTabBar
            compare(tabBar.count, 3)
            compare(tabBar.currentIndex, 0)
            // Three tabs: no arrows.
            verify(!footerChild(applet, "appletBackButton").visible)
            verify(!footerChild(applet, "appletForwardButton").visible)
            const secondTab = tabBar.itemAtIndex(1)
            compare(secondTab.text, "Settings")
            mouseClick(secondTab)
            tryCompare(applet, "currentAppletPageIndex", 1)
            compare(applet.appletSwipeView.currentIndex, 1)
            compare(tabBar.currentIndex, 1)
            verify(tabBar.itemAtIndex(1).isCurrent)
        }

        function test_pageChangeComesAfter50Milliseconds() {
            const applet = show(0)
            applet.setCurrentAppletPageIndex(2)
            compare(applet.currentAppletPageIndex, 0)
            applet.setCurrentAppletPageIndex(1)
            tryCompare(applet, "currentAppletPageIndex", 1)
            tryCompare(view.delayedTaskManager, "pendingCount", 0)
            // Two requests within the delay end on the second one.
            compare(applet.currentAppletPageIndex, 1)
            compare(applet.appletSwipeView.currentIndex, 1)
        }

        function test_arrowsWithMoreThanThreeTabs() {
            const applet = show(1)
            const back = footerChild(applet, "appletBackButton")
            const forward = footerChild(applet, "appletForwardButton")
            verify(back.visible)
            verify(forward.visible)
            // On the first tab the left arrow leads to the stack pages.
            verify(back.enabled)
            applet.setCurrentAppletPageIndex(3)
            tryCompare(applet, "currentAppletPageIndex", 3)
            verify(!forward.enabled)
            compare(applet.appletTabBar.itemAtIndex(3).text, "Page 4")
            mouseClick(back)
            tryCompare(applet, "currentAppletPageIndex", 2)
            verify(forward.enabled)
            mouseClick(forward)
            tryCompare(applet, "currentAppletPageIndex", 3)
        }

        function test_leftArrowOnTheFirstTabSwitchesToTheStackPages() {
            const applet = show(1)
            mouseClick(footerChild(applet, "appletBackButton"))
            verify(applet.useStackSelection)
            tryVerify(() => !!applet.appletStackView, 1000)
            verify(!applet.appletSwipeView)
            compare(applet.appletStackView.currentItem, applet.stackSelectionPages[0])
            compare(Array.from(applet.stackSelectionPages).map(p => p.currentPageIndex), [0, 1, 2])
            const display = footerChild(applet, "appletStackSelectionDisplay")
            verify(display.visible)
            verify(!applet.appletTabBar.visible)
            compare(findChild(display, "stackPageTitle").text, "Step 1")
            // The back arrow stays shown and is disabled on the first stack page.
            const back = footerChild(applet, "appletBackButton")
            verify(back.visible)
            verify(!back.enabled)
            applet.setCurrentStackSelectionPageIndex(2)
            compare(applet.currentStackSelectionPageIndex, 2)
            tryCompare(applet.appletStackView, "busy", false)
            compare(applet.appletStackView.currentItem, applet.stackSelectionPages[2])
            verify(back.enabled)
            mouseClick(back)
            compare(applet.currentStackSelectionPageIndex, 1)
            // Back to the tabs: the swipe view returns 100 ms later, with its pages.
            applet.useStackSelection = false
            tryVerify(() => !!applet.appletSwipeView, 1000)
            compare(applet.appletSwipeView.count, 4)
            verify(!applet.appletStackView)
        }

        function test_stepBackToIndexDelaysTheStackChange() {
            const applet = show(1)
            applet.useStackStepBackToIndex = true
            applet.stackStepBackIndex = 0
            applet.useStackSelection = true
            tryVerify(() => !!applet.appletStackView && applet.appletStackView.currentItem === applet.stackSelectionPages[0],
                      1000)
            tryCompare(view.delayedTaskManager, "pendingCount", 0)
            const start = Date.now()
            applet.setCurrentStackSelectionPageIndex(2)
            compare(applet.currentStackSelectionPageIndex, 0)
            tryVerify(() => applet.appletStackView.currentItem === applet.stackSelectionPages[2], 1000)
            tryCompare(applet, "currentStackSelectionPageIndex", 2)
            verify(Date.now() - start >= 250 - 17)
            mouseClick(footerChild(applet, "appletBackButton"))
            tryVerify(() => applet.appletStackView.currentItem === applet.stackSelectionPages[0], 1000)
        }

        function test_actionButtonsAfterTheMeasurementInStackMode() {
            const applet = show(1)
            const buttons = findChild(applet, "appletActionButtons")
            const controller = applet.appletController
            controller.workflowState = TvEnums.workflowPostMeasurement
            verify(!buttons.visible)
            applet.useStackSelection = true
            tryVerify(() => !!applet.appletStackView, 1000)
            verify(buttons.visible)
            controller.workflowState = TvEnums.workflowMeasurement
            verify(!buttons.visible)
            controller.workflowState = TvEnums.workflowPostMeasurement
            applet.setCurrentStackSelectionPageIndex(2)
            verify(!buttons.visible)
            applet.setCurrentStackSelectionPageIndex(1)
            let accepted = 0, rejected = 0
            applet.acceptActionButtonClicked.connect(() => ++accepted)
            applet.rejectActionButtonClicked.connect(() => ++rejected)
            tryCompare(applet.appletStackView, "busy", false)
            mouseClick(applet.acceptActionButton)
            mouseClick(applet.rejectActionButton, 5, 5)
            compare([accepted, rejected], [1, 1])
        }

        function test_showingTheAppletOpensTheFirstPage() {
            const applet = show(0)
            compare(applet.appletController.applicationController, ApplicationController)
            verify(applet.appletController.isVisible)
            applet.setCurrentAppletPageIndex(2)
            tryCompare(applet, "currentAppletPageIndex", 2)
            applet.visible = false
            verify(!applet.appletController.isVisible)
            applet.visible = true
            tryCompare(applet, "currentAppletPageIndex", 0)
        }

        function test_incompatibleInstrumentDisablesTheAppletAndOpensTheDialog() {
            const applet = show(0)
            const controller = applet.appletController
            controller.isConnected = true
            controller.hasDeviceData = true
            controller.isCompatible = false
            verify(!applet.enabled)
            const dialog = applet.incompatibleDeviceDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Incompatible measurement device")
            verify(!dialog.modal)
            // The desktop has no connection drawer and no home applet: only
            // the way to another applet.
            verify(!findChild(dialog.footer, "showConnectionsButton").visible)
            mouseClick(findChild(dialog.footer, "changeAppletButton"))
            tryVerify(() => view.currentAppletLoader === view.startApplets[1] && view.currentApplet
                      && view.currentApplet.visible, 3000)
        }

        function test_incompatibleDialogClosesWhenTheInstrumentSuitsAgain() {
            const applet = show(0)
            const controller = applet.appletController
            controller.isConnected = true
            controller.hasDeviceData = true
            const dialog = applet.incompatibleDeviceDialog
            tryCompare(dialog, "opened", true)
            controller.isCompatible = true
            verify(applet.enabled)
            tryCompare(dialog, "visible", false)
            // A passing incompatibility (header read, compatibility not yet
            // decided) leaves nothing over the applet either.
            controller.isConnected = false
            controller.isCompatible = false
            controller.hasDeviceData = false
            controller.isConnected = true
            controller.hasDeviceData = true
            controller.isCompatible = true
            tryCompare(dialog, "visible", false)
            // Clicks reach the applet again.
            const settingsTab = applet.appletTabBar.itemAtIndex(1)
            mouseClick(settingsTab)
            tryCompare(applet, "currentAppletPageIndex", 1)
        }

        function test_loaderOffersItsApplet_data() {
            return [
                { tag: "no home applet, not connected", home: false, connected: false, deviceData: false,
                  compatible: false, visible: true },
                { tag: "no home applet, incompatible", home: false, connected: true, deviceData: true,
                  compatible: false, visible: false },
                { tag: "no home applet, reading header", home: false, connected: true, deviceData: false,
                  compatible: false, visible: true },
                { tag: "home applet, no family", home: true, selected: TvEnums.deviceTypeNone, controllerFamily: 5,
                  compatible: true, visible: false },
                { tag: "home applet, family matches", home: true, selected: TvEnums.deviceTypeSkarveth,
                  controllerFamily: TvEnums.deviceTypeSkarveth, compatible: true, visible: true },
                { tag: "home applet, unspecified family", home: true, selected: TvEnums.deviceTypeQorbsModule,
                  controllerFamily: TvEnums.deviceTypeUnspecified, compatible: true, visible: true },
                { tag: "home applet, not compatible", home: true, selected: TvEnums.deviceTypeSkarveth,
                  controllerFamily: TvEnums.deviceTypeSkarveth, compatible: false, visible: false },
                { tag: "home applet, USB family without device", home: true,
                  selected: TvEnums.deviceTypeQorbsDeviceUsb, controllerFamily: TvEnums.deviceTypeQorbsDeviceUsb,
                  compatible: false, visible: true },
                { tag: "home applet, other family", home: true, selected: TvEnums.deviceTypeSkarveth,
                  controllerFamily: TvEnums.deviceTypeQorbsModule, compatible: true, visible: false }
            ]
        }

        function test_loaderOffersItsApplet(data) {
            ApplicationController.isHomeAppletUsed = data.home
            if (data.selected !== undefined)
                ApplicationController.selectedDevice = data.selected
            const loader = createTemporaryObject(loaderComponent, testRoot)
            const c = loader.appletController
            c.isConnected = !!data.connected
            c.hasDeviceData = !!data.deviceData
            c.isCompatible = data.compatible
            if (data.controllerFamily !== undefined)
                c.compatibleSelectableDevice = data.controllerFamily
            compare(loader.isAppletLoaderVisible, data.visible)
            compare(loader.currentVisible, data.visible)
            compare(loader.visible, data.visible)
            ApplicationController.isHomeAppletUsed = false
        }

        // A new applet width (window, drawer) is drawn at once; nothing
        // unseen keeps the window drawing after it. Page changes still slide.
        function test_newWidthDrawsNoFurtherFrames_data() {
            return [
                { tag: "first page", page: 0 },
                { tag: "second page", page: 1 }
            ]
        }

        function test_newWidthDrawsNoFurtherFrames(data) {
            const applet = createTemporaryObject(pageTypesComponent, testRoot)
            tryVerify(() => applet.appletSwipeView !== null, 3000)
            const swipe = applet.appletSwipeView
            applet.setCurrentAppletPageIndex(data.page)
            tryCompare(swipe, "currentIndex", data.page, 3000)
            const window = testRoot.Window.window
            WindowFrames.settle(this, window)
            for (const width of [700, 900]) {
                applet.width = width
                tryCompare(swipe.contentItem, "contentX", data.page * width, 3000)
                wait(50)
                compare(WindowFrames.during(this, window, 500), 0,
                        "frames after the applet took the width " + width)
                compare(swipe.currentItem.width, width)
            }
        }

        function test_pageTypes() {
            const applet = createTemporaryObject(pageTypesComponent, testRoot)
            applet.visible = true
            tryVerify(() => !!applet.appletSwipeView, 1000)
            // The fixed-size page has no position; the others get theirs.
            compare(applet.pages[0].currentPageIndex, 0)
            compare(applet.pages[1].currentPageIndex, undefined)
            compare(applet.pages[2].currentPageIndex, 2)
            applet.setCurrentAppletPageIndex(2)
            tryCompare(applet, "currentAppletPageIndex", 2)
            const tutorial = applet.pages[2]
            compare(tutorial.footer.text, "Connect the hose first.")
            const back = findChild(tutorial.header, "backToOverviewButton")
            compare(back.text, "Back to overview")
            back.clicked()
            tryCompare(applet, "currentAppletPageIndex", 0)
            // A page without content fills the page height.
            verify(applet.pages[0].internalPaneHeight >= applet.pages[0].height - 1)
        }

        function test_loaderIconFollowsTheHighlight() {
            const loader = createTemporaryObject(loaderComponent, testRoot,
                                                 { appletIconSource: "a.png", appletIconSourceHighlighted: "b.png" })
            compare(loader.iconSource, "a.png")
            loader.highlighted = true
            compare(loader.iconSource, "b.png")
            verify(!loader.active)
            compare(loader.item, null)
        }
    }
}
