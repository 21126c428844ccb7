import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// Moving between applets in the test root view: which loader a request
// finds, the confirmation, the timing of deactivation, loading and showing,
// overlapping requests and the choice of the instrument family.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }

    SignalSpy { id: scheduledSpy; signalName: "taskScheduled" }
    SignalSpy { id: dialogSpy; signalName: "dialogOpened" }

    TestCase {
        id: test
        name: "AppletNavigation"
        when: windowShown

        property var view: null

        function init() {
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.serviceMode = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
            view = createTemporaryObject(rootViewComponent, testRoot)
            verify(view)
            // Start-up shows the device selection page, which this edition
            // replaces by the connection page (start applet 1).
            tryVerify(() => view.currentApplet && view.currentApplet.visible && view.currentApplet.opacity === 1, 3000)
            scheduledSpy.target = view.delayedTaskManager
            scheduledSpy.clear()
            dialogSpy.target = view
            dialogSpy.clear()
        }

        function cleanup() {
            view = null
        }

        function showApplet(request, loader) {
            request()
            tryVerify(() => !!loader.item && view.currentApplet === loader.item && loader.item.visible
                      && loader.item.opacity === 1, 3000)
            // The applet shows its first page 50 ms after it became visible.
            tryCompare(view.delayedTaskManager, "pendingCount", 0, 3000)
            // ... and has slid into place.
            tryCompare(view.stackView, "busy", false, 3000)
        }

        // Records when the old loader goes, the new one comes and its applet
        // is seen, in milliseconds after start.
        function recordChange(oldLoader, newLoader, start) {
            const times = { deactivated: -1, loaded: -1, shown: -1 }
            oldLoader.activeChanged.connect(function() {
                if (!oldLoader.active && times.deactivated < 0)
                    times.deactivated = Date.now() - start
            })
            newLoader.loaded.connect(function() {
                if (times.loaded < 0)
                    times.loaded = Date.now() - start
                const applet = newLoader.item
                applet.visibleChanged.connect(function() {
                    if (applet.visible && times.shown < 0)
                        times.shown = Date.now() - start
                })
            })
            return times
        }

        // The intervals the navigation handed to the delayed tasks, in order.
        function scheduledIntervals() {
            const result = []
            for (let i = 0; i < scheduledSpy.count; ++i)
                result.push(scheduledSpy.signalArguments[i][0])
            return result
        }

        // A timer fires no earlier than its interval; the animation timer
        // that drives it may have started up to one frame before the request.
        function verifyNotBefore(time, expected, what) {
            verify(time >= expected - 17, what + " at " + time + " ms, expected from " + expected + " ms")
        }

        function test_startUpShowsTheConnectionPageInPlaceOfTheDeviceSelection() {
            compare(view.currentAppletLoader, view.startApplets[1])
            compare(view.currentApplet.title, "Connections")
            // The drawer marks the page shown, not the hidden device selection.
            compare(view.applicationDrawerContent.startCurrentIndex, 1)
            compare(view.titleLabel.text, "Connections")
            compare(view.stackView.currentItem, view.currentApplet)
            // Start applets stay loaded until they are left.
            verify(view.startApplets[2].active)
        }

        function test_changeWithoutConfirmationDeactivatesLoadsAndShowsInTime() {
            const oldLoader = view.currentAppletLoader
            const target = view.appletOne
            verify(!target.active)
            const times = recordChange(oldLoader, target, Date.now())
            view.activateApplicationPage(0)
            // The old applet is hidden at once.
            verify(!oldLoader.item.visible)
            compare(oldLoader.item.opacity, 0)
            tryVerify(() => times.shown >= 0, 3000)
            verifyNotBefore(times.deactivated, 75, "deactivation")
            verifyNotBefore(times.loaded, 300, "loading")
            verifyNotBefore(times.shown, 400, "showing")
            verify(times.deactivated < times.loaded && times.loaded < times.shown)
            // Deactivation and loading; showing follows the setup by 100 ms.
            compare(scheduledIntervals().slice(0, 2), [75, 300])
            verifyNotBefore(times.shown - times.loaded, 100, "showing after loading")
            verify(!oldLoader.active)
            compare(view.currentAppletLoader, target)
            compare(view.applicationDrawerContent.currentIndex, 0)
            compare(view.applicationDrawerContent.startCurrentIndex, -1)
            compare(view.titleLabel.text, "Flue gas analysis")
            tryCompare(target.item, "opacity", 1)
            compare(target.appletController.isVisible, true)
        }

        function test_confirmedChangeDeactivatesLoadsAndShowsInTime() {
            showApplet(() => view.activateApplicationPage(1), view.appletTwo)
            const two = view.appletTwo.item
            verify(two.confirmAppletChange)
            scheduledSpy.clear()

            view.activateApplicationPage(0)
            compare(dialogSpy.count, 1)
            const dialog = dialogSpy.signalArguments[0][0]
            compare(dialog.title, "Leaving Applet")
            verify(two.isAppletChanging)
            verify(two.visible)
            compare(scheduledSpy.count, 0)

            const times = recordChange(view.appletTwo, view.appletOne, Date.now())
            dialog.accept()
            tryVerify(() => times.shown >= 0, 3000)
            verifyNotBefore(times.deactivated, 112, "deactivation")
            verifyNotBefore(times.loaded, 450, "loading")
            verifyNotBefore(times.shown, 550, "showing")
            compare(scheduledIntervals().slice(0, 2), [112, 450])
            verifyNotBefore(times.shown - times.loaded, 100, "showing after loading")
            compare(view.currentAppletLoader, view.appletOne)
        }

        function test_wideWindowShortensTheChange_data() {
            return [
                { tag: "without confirmation", confirm: false, intervals: [52, 210] },
                { tag: "after confirmation", confirm: true, intervals: [78, 315] }
            ]
        }

        function test_wideWindowShortensTheChange(data) {
            view.width = 2000
            if (data.confirm) {
                showApplet(() => view.activateApplicationPage(1), view.appletTwo)
                scheduledSpy.clear()
                view.activateApplicationPage(0)
                dialogSpy.signalArguments[0][0].accept()
            } else {
                view.activateApplicationPage(0)
            }
            tryVerify(() => !!view.appletOne.item && view.currentApplet === view.appletOne.item
                      && view.appletOne.item.visible, 3000)
            compare(scheduledIntervals().slice(0, 2), data.intervals)
        }

        function test_refusedChangeKeepsTheAppletAndItsPage() {
            showApplet(() => view.activateApplicationPage(1), view.appletTwo)
            const two = view.appletTwo.item
            two.setCurrentAppletPageIndex(2, 0)
            tryCompare(two, "currentAppletPageIndex", 2)
            scheduledSpy.clear()

            view.activateStartPage()
            const dialog = dialogSpy.signalArguments[0][0]
            dialog.reject()
            verify(!two.isAppletChanging)
            tryCompare(view.delayedTaskManager, "pendingCount", 0)
            compare(view.currentApplet, two)
            verify(two.visible)
            compare(two.currentAppletPageIndex, 2)
            compare(scheduledSpy.count, 0)
            verify(!two.incompatibleDeviceDialog.opened)
        }

        function test_refusedChangeWithAnIncompatibleInstrumentShowsTheDialogAgain() {
            showApplet(() => view.activateApplicationPage(1), view.appletTwo)
            const two = view.appletTwo.item
            two.appletController.isConnected = true
            two.appletController.hasDeviceData = true
            two.appletController.isCompatible = false
            view.activateStartPage()
            const confirmation = dialogSpy.signalArguments[0][0]
            confirmation.reject()
            tryCompare(two.incompatibleDeviceDialog, "opened", true)
            two.incompatibleDeviceDialog.close()
        }

        function test_requestForTheShownAppletDoesNothing() {
            showApplet(() => view.activateApplicationPage(1), view.appletTwo)
            scheduledSpy.clear()
            view.activateApplicationPage(1)
            compare(dialogSpy.count, 0)
            compare(scheduledSpy.count, 0)
            verify(view.appletTwo.item.visible)
        }

        function test_indexWithoutLoaderKeepsTheShownApplet() {
            showApplet(() => view.activateApplicationPage(0), view.appletOne)
            scheduledSpy.clear()
            view.activateApplicationPage(2)
            compare(scheduledSpy.count, 0)
            compare(view.currentApplet, view.appletOne.item)
            verify(view.appletOne.item.visible)
        }

        function test_serviceModeContinuesTheNumberingWithTheSettingsApplets() {
            ApplicationController.serviceMode = true
            showApplet(() => view.activateApplicationPage(2), view.settingsApplets[0])
            compare(view.currentApplet.title, "About")
            compare(view.applicationDrawerContent.currentIndex, 2)
        }

        function test_settingsAppletIsHighlightedInItsGroup() {
            showApplet(() => view.activateSettingsPage(0), view.settingsApplets[0])
            compare(view.applicationDrawerContent.settingsCurrentIndex, 0)
            compare(view.applicationDrawerContent.currentIndex, -1)
            compare(view.applicationDrawerContent.startCurrentIndex, -1)
            tryCompare(view.settingsApplets[0], "highlighted", true)
        }

        function test_overlappingRequestsEndWithTheSecondTarget() {
            const loadedTitles = []
            for (const loader of [view.appletOne, view.appletTwo])
                loader.loaded.connect(() => loadedTitles.push(loader.title))
            // The second request 100 ms after the first, on the same timers.
            view.activateApplicationPage(0)
            view.callDelayedTask(100, () => view.activateApplicationPage(1))
            tryVerify(() => !!view.appletTwo.item && view.currentApplet === view.appletTwo.item
                      && view.appletTwo.item.visible, 3000)
            tryCompare(view.delayedTaskManager, "pendingCount", 0)
            // The first scheduled setup already took the second target.
            compare(loadedTitles, ["Tightness test"])
            verify(!view.appletOne.active)
            compare(view.currentAppletLoader, view.appletTwo)
        }

        function test_appletLeftBeforeItsShowStepIsNeverShown() {
            let shownOne = false
            const one = view.appletOne
            one.loaded.connect(function() {
                const applet = one.item
                applet.visibleChanged.connect(() => { if (applet.visible) shownOne = true })
            })
            // The next request comes 60 ms after the setup: before the show
            // step (100 ms), and its deactivation (75 ms) comes after it.
            let requested = false
            view.currentAppletChanged.connect(function() {
                if (view.currentApplet && view.currentApplet === one.item && !requested) {
                    requested = true
                    view.callDelayedTask(60, () => view.activateApplicationPage(1))
                }
            })
            view.activateApplicationPage(0)
            tryVerify(() => !!view.appletTwo.item && view.currentApplet === view.appletTwo.item
                      && view.appletTwo.item.visible, 3000)
            verify(requested)
            verify(!shownOne)
            verify(!one.active)
            compare(view.stackView.depth, 1)
            compare(view.stackView.currentItem, view.appletTwo.item)
        }

        function test_leavingAnAppletUnloadsItAndKeepsItsController() {
            showApplet(() => view.activateApplicationPage(0), view.appletOne)
            const controller = view.appletOne.appletController
            const applet = view.appletOne.item
            const cleanups = []
            applet.Component.destruction.connect(() => cleanups.push(applet.cleanupCalls))
            showApplet(() => view.activateStartPage(), view.startApplets[2])
            verify(!view.appletOne.active)
            compare(view.appletOne.item, null)
            compare(cleanups, [1])
            compare(view.appletOne.appletController, controller)
            compare(controller.visibleHistory, [true, false])
            compare(view.shareMenu, null)
        }

        function test_sensorModuleFamilyWithoutInstrumentGoesToTheConnections() {
            showApplet(() => view.activateApplicationPage(0), view.appletOne)
            scheduledSpy.clear()
            view.setSelectedDeviceType(TvEnums.deviceTypeQorbsModule)
            compare(ApplicationController.selectedDevice, TvEnums.deviceTypeQorbsModule)
            compare(DeviceController.selectedDevice, TvEnums.deviceTypeQorbsModule)
            compare(view.toast.text, "Changing to connections applet")
            compare(scheduledSpy.signalArguments[0][0], 1000)
            tryVerify(() => view.currentAppletLoader === view.startApplets[1] && view.currentApplet.visible, 3000)
        }

        function test_sensorModuleFamilyWithACompatibleInstrumentShowsTheStartPage() {
            showApplet(() => view.activateApplicationPage(0), view.appletOne)
            view.appletOne.appletController.deliverData()
            view.setSelectedDeviceType(TvEnums.deviceTypeQorbsDeviceBt)
            compare(view.toast.text, "Showing compatible applets")
            tryVerify(() => view.currentAppletLoader === view.startApplets[2] && view.currentApplet.visible, 3000)
        }

        function test_sensorModuleFamilyIsHandedToTheSensorModuleApplets() {
            view.appletOne.appletController.compatibleSelectableDevice = TvEnums.deviceTypeQorbsModule
            view.appletTwo.appletController.compatibleSelectableDevice = TvEnums.deviceTypeSkarveth
            view.setSelectedDeviceType(TvEnums.deviceTypeQorbsDeviceBt)
            compare(view.appletOne.appletController.compatibleSelectableDevice, TvEnums.deviceTypeQorbsDeviceBt)
            compare(view.appletTwo.appletController.compatibleSelectableDevice, TvEnums.deviceTypeSkarveth)
        }

        function test_otherFamiliesChangeNothing() {
            scheduledSpy.clear()
            view.setSelectedDeviceType(TvEnums.deviceTypeSkarveth)
            compare(scheduledSpy.count, 0)
            compare(ApplicationController.selectedDevice, TvEnums.deviceTypeSkarveth)
        }

        function test_compatibleAppletsAreTheOfferedOnes() {
            compare(view.getCompatibleApplets(), [0, 1])
            const controller = view.appletTwo.appletController
            controller.isConnected = true
            controller.hasDeviceData = true
            controller.isCompatible = false
            compare(view.getCompatibleApplets(), [0])
        }
    }

    // The program's default window (640 pixels) has no room for the drawer
    // at start: the drawer makes its content and footer when it first opens,
    // and the content then marks the applet shown as if it had followed each
    // change.
    TestCase {
        name: "AppletNavigationDrawerMadeOnFirstOpen"
        when: windowShown

        function test_contentMarksTheShownApplet_data() {
            return [
                { tag: "connections at start", type: "", index: -1, entry: "drawerStartEntry1", marks: [-1, -1, 1] },
                { tag: "measurement applet", type: "application", index: 1, entry: "drawerMeasurementEntry1",
                  marks: [1, -1, -1] },
                { tag: "settings applet", type: "settings", index: 0, entry: "drawerSettingsEntry0",
                  marks: [-1, 0, -1] },
            ]
        }

        function test_contentMarksTheShownApplet(data) {
            ApplicationController.isHomeAppletUsed = false
            ApplicationController.serviceMode = false
            ApplicationController.selectedDevice = TvEnums.deviceTypeNone
            const view = createTemporaryObject(rootViewComponent, testRoot, { width: 640 })
            verify(view)
            tryVerify(() => view.currentApplet && view.currentApplet.visible && view.currentApplet.opacity === 1, 3000)
            if (data.type === "application")
                view.activateApplicationPage(data.index)
            else if (data.type === "settings")
                view.activateSettingsPage(data.index)
            const loader = data.type === "application" ? view.measurementApplets[data.index]
                         : data.type === "settings" ? view.settingsApplets[data.index] : view.startApplets[1]
            tryVerify(() => !!loader.item && view.currentApplet === loader.item && loader.item.visible, 3000)
            tryCompare(view.delayedTaskManager, "pendingCount", 0, 3000)
            verify(!view.applicationDrawer.visible)
            verify(!view.applicationDrawerContent)
            verify(!findChild(view.applicationDrawer.contentItem, "minifyDrawerButton"))

            view.applicationDrawer.open()
            const content = view.applicationDrawerContent
            verify(content)
            verify(findChild(view.applicationDrawer.contentItem, "minifyDrawerButton"))
            compare([content.currentIndex, content.settingsCurrentIndex, content.startCurrentIndex], data.marks)
            // It shows once the drawer has opened.
            verify(!content.visible)
            tryCompare(view.applicationDrawer, "opened", true)
            verify(content.visible)
            verify(findChild(content, data.entry).highlighted)
            tryCompare(loader, "highlighted", true)
        }
    }
}
