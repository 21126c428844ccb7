import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi

// The dialogs of the measurement collection and of the project management on
// the test root view, with small collections standing in for those of the
// project pages: which buttons show and answer per storing mode, page depth,
// project page and workflow state, and what the window learns when they
// close.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: rootViewComponent
        TestRootView { }
    }
    Component {
        id: measurementCollectionComponent
        TestMeasurementCollection { }
    }
    Component {
        id: projectCollectionComponent
        TestProjectCollection { }
    }
    Component {
        id: sharePageComponent
        TestSharePage { }
    }
    Component {
        id: controllerComponent
        AppletControllerStandIn { }
    }
    // The shown applet as far as the dialogs look at it.
    Component {
        id: appletComponent
        QtObject {
            property var appletController: null
            property var sharePage: null
        }
    }
    // An applet item that is in no window.
    Component {
        id: appletItemComponent
        Item {
            property var appletController: null
            property var sharePage: null
        }
    }
    // The program's stored measurements (measurementInterface).
    Component {
        id: storedComponent
        QtObject {
            property QtObject measurementModel: QtObject { property int count: 0 }
            property int measurementModelCount: measurementModel.count
        }
    }

    SignalSpy { id: dialogSpy; signalName: "dialogOpened" }
    SignalSpy { id: scheduledSpy; signalName: "taskScheduled" }

    TestCase {
        name: "CollectionDialogs"
        when: windowShown

        property var view: null
        property var controller: null
        property var sharePage: null
        property var applet: null
        property var stored: null

        function init() {
            ApplicationController.dbUsageMode = 0
            view = createTemporaryObject(rootViewComponent, testRoot)
            tryVerify(() => view.currentApplet && view.currentApplet.visible, 3000)
            waitForRendering(view.contentItem)
            controller = createTemporaryObject(controllerComponent, testRoot)
            sharePage = createTemporaryObject(sharePageComponent, testRoot)
            applet = createTemporaryObject(appletComponent, testRoot,
                                           { appletController: controller, sharePage: sharePage })
            stored = createTemporaryObject(storedComponent, testRoot)
            dialogSpy.target = view
            dialogSpy.clear()
            scheduledSpy.target = view.delayedTaskManager
            scheduledSpy.clear()
        }

        function cleanup() {
            ApplicationController.dbUsageMode = 0
            view = null
        }

        // Closed; the window destroys the dialogs it opened once they have
        // closed, which leaves the property undefined.
        function waitClosed(dialog) {
            tryVerify(() => dialog.visible !== true, 3000)
        }

        // Presses a button of a footer once its row has placed the buttons
        // that just appeared.
        function press(bar, name) {
            tryVerify(() => !isPolishScheduled(bar), 2000)
            const button = findChild(bar, name)
            verify(button && button.visible, name)
            mouseClick(button)
        }

        function shownButtons(bar) {
            const names = []
            for (let i = 0; i < bar.children.length; ++i) {
                const button = bar.children[i]
                // A button shows "&&" as "&".
                if (button.visible)
                    names.push(button.text.replace(/&&/g, "&") + (button.enabled ? "" : " (disabled)"))
            }
            return names
        }

        // The measurement collection as the tool bar opens it.
        function openMeasurementCollection(storing, count) {
            stored.measurementModel.count = count
            view.measurementDataCollectionComponent = measurementCollectionComponent
            view.storeMeasurementCollection = storing
            const dialog = view.openDialogFromComponent(view.measurementCollectionDialog,
                                                        { measurementData: stored, currentApplet: applet })
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_measurementCollectionButtons_data() {
            const S = TvEnums
            return [
                { tag: "list", storing: false, depth: 1, state: S.workflowSettings, newOffered: true,
                  buttons: ["Share all", "Close"] },
                { tag: "list after a measurement", storing: false, depth: 1, state: S.workflowPostMeasurement,
                  newOffered: true, buttons: ["New", "Share all", "Close"] },
                { tag: "list, share page without new", storing: false, depth: 1, state: S.workflowPostMeasurement,
                  newOffered: false, buttons: ["Share all", "Close"] },
                { tag: "list while measuring", storing: false, depth: 1, state: S.workflowMeasurement,
                  newOffered: true, buttons: ["Share all (disabled)", "Close"] },
                { tag: "list before measuring", storing: false, depth: 2, state: S.workflowPreMeasurement,
                  newOffered: true, buttons: ["Share all (disabled)", "Close"] },
                { tag: "storing, location", storing: true, depth: 1, state: S.workflowPostMeasurement,
                  newOffered: true, buttons: ["Save", "Close"] },
                { tag: "storing, stored", storing: true, depth: 2, state: S.workflowPostMeasurement,
                  newOffered: true, buttons: ["New", "Share all", "Close"] },
                { tag: "no page yet", storing: false, depth: 0, state: S.workflowPostMeasurement,
                  newOffered: true, buttons: ["Close"] }
            ]
        }

        function test_measurementCollectionButtons(data) {
            controller.workflowState = data.state
            sharePage.showNewMeasurementButton = data.newOffered
            const dialog = openMeasurementCollection(data.storing, 3)
            compare(dialog.title, "Measurement collections")
            tryVerify(() => !!dialog.measurementDataCollection, 3000)
            const collection = dialog.measurementDataCollection
            compare(collection.appletController, controller)
            collection.stackViewDepth = data.depth
            const bar = findChild(dialog.footer, "measurementCollectionButtons")
            compare(shownButtons(bar), data.buttons)
            dialog.reject()
            waitClosed(dialog)
        }

        function test_measurementCollectionButtonsAnswer() {
            controller.workflowState = TvEnums.workflowPostMeasurement
            sharePage.showNewMeasurementButton = true
            const dialog = openMeasurementCollection(true, 0)
            tryVerify(() => !!dialog.measurementDataCollection, 3000)
            const collection = dialog.measurementDataCollection
            const bar = findChild(dialog.footer, "measurementCollectionButtons")
            press(bar, "saveMeasurementButton")
            compare(collection.saveCalls, 1)
            compare(collection.stackViewDepth, 2)
            tryCompare(findChild(bar, "shareAllButton"), "visible", true)
            press(bar, "shareAllButton")
            compare(sharePage.shareRequests, [true])
            press(bar, "newMeasurementButton")
            compare(sharePage.newMeasurementRequests, 1)
            press(bar, "closeCollectionButton")
            waitClosed(dialog)
            // Closing ends the store request of the window.
            verify(!view.storeMeasurementCollection)
        }

        function test_emptyCollectionSaysSoAndOffersOnlyClose() {
            const dialog = openMeasurementCollection(false, 2)
            tryVerify(() => !!dialog.measurementDataCollection, 3000)
            const label = findChild(dialog.contentItem, "measurementCollectionStateLabel")
            tryCompare(label, "visible", false)
            // The last stored measurement goes while the list is shown.
            stored.measurementModel.count = 0
            tryCompare(dialog, "measurementDataCollection", null)
            tryCompare(label, "visible", true)
            compare(label.text, "No measurement data available")
            compare(shownButtons(findChild(dialog.footer, "measurementCollectionButtons")), ["Close"])
            dialog.reject()
        }

        function test_collectionWithoutDatabaseUseStaysEmpty() {
            ApplicationController.dbUsageMode = -1
            const dialog = openMeasurementCollection(false, 2)
            wait(200)
            verify(!dialog.measurementDataCollection)
            compare(findChild(dialog.contentItem, "measurementCollectionStateLabel").text, "Loading...")
            dialog.reject()
        }

        // The project dialog as the window opens it, on the applet stand-in.
        function openProjectDialog(storing) {
            view.projectManagementCollectionComponent = projectCollectionComponent
            view.currentApplet.appletController = controller
            view.currentApplet.sharePage = sharePage
            view.storeProjectMeasurement = storing
            view.showProjectManagementDialog()
            tryVerify(() => !!view.projectManagementDialog && view.projectManagementDialog.opened, 3000)
            return view.projectManagementDialog
        }

        function test_projectDialogButtons_data() {
            const S = TvEnums
            return [
                { tag: "order form", storing: false, page: 8, state: S.workflowPostMeasurement,
                  buttons: ["Next", "Sign & Share", "Close"] },
                { tag: "room", storing: false, page: 4, state: S.workflowSettings, buttons: ["Sign & Share", "Close"] },
                { tag: "measurement details, not storing", storing: false, page: 12,
                  state: S.workflowPostMeasurement, buttons: ["Next", "Close"] },
                { tag: "customer list", storing: false, page: 0, state: S.workflowPostMeasurement,
                  buttons: ["Close"] },
                { tag: "measurement while measuring", storing: false, page: 6, state: S.workflowMeasurement,
                  buttons: ["Sign & Share (disabled)", "Close"] },
                { tag: "storing, measurement details", storing: true, page: 12, state: S.workflowPostMeasurement,
                  buttons: ["Next", "Sign & Share", "Save", "Cancel"] },
                { tag: "storing, stored", storing: true, page: 12, state: S.workflowPostMeasurement, stored: true,
                  buttons: ["Next", "Sign & Share", "Save (disabled)", "Cancel"] },
                { tag: "storing, room", storing: true, page: 4, state: S.workflowPreMeasurement,
                  buttons: ["Sign & Share (disabled)", "Cancel"] }
            ]
        }

        function test_projectDialogButtons(data) {
            ApplicationController.dbUsageMode = 1
            controller.workflowState = data.state
            sharePage.showNewMeasurementButton = true
            const dialog = openProjectDialog(data.storing)
            compare(dialog.title, "Project Management")
            const collection = dialog.projectManagementCollection
            verify(collection)
            compare(collection.appletController, controller)
            compare(collection.sharePage, sharePage)
            compare(collection.storeProjectManagement, data.storing)
            collection.currentStackSelectionPageIndex = data.page
            collection.measurementStored = !!data.stored
            compare(shownButtons(findChild(dialog.footer, "projectManagementButtons")), data.buttons)
            dialog.reject()
            tryCompare(view, "projectManagementDialog", null, 3000)
        }

        function test_closingTheProjectDialogResetsTheSignatureAndReportsTheStoring_data() {
            return [
                { tag: "stored, saved by the button", storing: true, save: true, stored: true },
                { tag: "cancelled", storing: true, save: false, stored: false },
                { tag: "looked at", storing: false, save: false, stored: false }
            ]
        }

        function test_closingTheProjectDialogResetsTheSignatureAndReportsTheStoring(data) {
            ApplicationController.dbUsageMode = 1
            controller.workflowState = TvEnums.workflowPostMeasurement
            controller.isCustomerSignatureRequested = true
            view.measurementStored = !data.stored
            const dialog = openProjectDialog(data.storing)
            const collection = dialog.projectManagementCollection
            collection.currentStackSelectionPageIndex = dialog.stackPageMeasurementDetailsForm
            const bar = findChild(dialog.footer, "projectManagementButtons")
            if (data.save)
                press(bar, "saveProjectMeasurementButton")
            compare(collection.saveCalls, data.save ? 1 : 0)
            press(bar, "closeProjectManagementButton")
            tryCompare(view, "projectManagementDialog", null, 3000)
            verify(!controller.isCustomerSignatureRequested)
            compare(view.measurementStored, data.stored)
            verify(!view.storeProjectMeasurement)
        }

        function test_projectDialogWithoutCollectionReportsNothingStored() {
            ApplicationController.dbUsageMode = 0
            controller.isCustomerSignatureRequested = true
            view.measurementStored = true
            view.projectManagementCollectionComponent = null
            view.currentApplet.appletController = controller
            view.showProjectManagementDialog()
            tryVerify(() => !!view.projectManagementDialog && view.projectManagementDialog.opened, 3000)
            const dialog = view.projectManagementDialog
            verify(!dialog.projectManagementCollection)
            compare(shownButtons(findChild(dialog.footer, "projectManagementButtons")), ["Close"])
            dialog.reject()
            tryCompare(view, "projectManagementDialog", null, 3000)
            verify(!view.measurementStored)
            // Without a collection the signature request is not the dialog's to reset.
            verify(controller.isCustomerSignatureRequested)
        }

        // An applet that is not in the window (yet, or any more) cannot hold a
        // dialog: it opens over the window's content instead.
        function test_projectDialogOpensWhileTheAppletIsOutsideTheWindow() {
            ApplicationController.dbUsageMode = 1
            const outside = createTemporaryObject(appletItemComponent, null,
                                                  { appletController: controller, sharePage: sharePage })
            verify(!outside.Window.window)
            view.currentApplet = outside
            view.projectManagementCollectionComponent = projectCollectionComponent
            view.showProjectManagementDialog()
            tryVerify(() => !!view.projectManagementDialog && view.projectManagementDialog.opened, 3000)
            const dialog = view.projectManagementDialog
            compare(dialog.parent, view.contentItem)
            compare(dialog.projectManagementCollection.appletController, controller)
            dialog.reject()
            tryCompare(view, "projectManagementDialog", null, 3000)
        }

        function test_choosingAMeasuringPointClosesAndTellsAfterTheDelay() {
            ApplicationController.dbUsageMode = 1
            const dialog = openProjectDialog(false)
            scheduledSpy.clear()
            dialog.projectManagementCollection.inspectionSelected()
            tryCompare(view, "projectManagementDialog", null, 3000)
            // The dialog's delay goes to the window's delayed tasks as asked.
            verify(scheduledSpy.count >= 1)
            compare(scheduledSpy.signalArguments[0][0], 500)
            tryCompare(view.toast, "text", "Measuring point for new measurement selected!", 3000)
        }

        function test_projectDialogDelaysKeepTheirInterval() {
            ApplicationController.dbUsageMode = 1
            const dialog = openProjectDialog(false)
            scheduledSpy.clear()
            const order = []
            dialog.callDelayedTask(300, value => order.push(value), "reload")
            dialog.callDelayedTask(1, () => order.push("soon"))
            compare(scheduledSpy.signalArguments.map(args => args[0]), [300, 1])
            tryCompare(order, "length", 2, 3000)
            compare(order, ["soon", "reload"])
            dialog.reject()
        }

        function test_projectWorkflowHelp() {
            ApplicationController.dbUsageMode = 1
            const dialog = openProjectDialog(false)
            mouseClick(findChild(dialog.header, "projectWorkflowHelpButton"))
            compare(dialogSpy.count, 1)
            const help = dialogSpy.signalArguments[0][0]
            compare(help.objectName, "projectWorkflowDialog")
            tryCompare(help, "opened", true)
            help.close()
            dialog.reject()
        }
    }
}
