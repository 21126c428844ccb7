import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Pages.Project
import TamvorinUi.Pages.Share
import TamvorinUi.Components.Collection

// The project-management collection of a measurement applet on the real
// project data: the stack page it opens on and where back leads, by the
// selection and by whether a measurement is to be stored; storing a
// measurement moves a pending order into progress; sharing finishes an order
// in progress with a signature through the share page, or exports the
// project report at once.
Item {
    id: host
    width: 1000
    height: 760

    property var messages: []
    property var infos: []

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }
    function showInfo(text) {
        infos = infos.concat([text])
    }

    // What the collection uses of the applet's share page.
    QtObject {
        id: fakeSharePage
        property string customerSignatureFileName: "old.png"
        property var shared: []
        property QtObject measurementInput: QtObject {
            property bool customerSignatureRequested: false
            property var saved: []
            function saveCurrentMeasurement(project) {
                saved = saved.concat([project])
                return true
            }
        }
        function onShareMeasurement(extended) {
            shared = shared.concat([extended])
        }
    }

    Component {
        id: collectionComponent
        ProjectManagementCollection {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "ProjectManagementCollection"
        when: windowShown

        readonly property var keys: ProjectTools.keys()

        function initTestCase() {
            projectInterface.showFeatureDisclaimer = false
        }

        function init() {
            host.messages = []
            host.infos = []
            fakeSharePage.shared = []
            fakeSharePage.customerSignatureFileName = "old.png"
            fakeSharePage.measurementInput.saved = []
            fakeSharePage.measurementInput.customerSignatureRequested = false
            projectInterface.onInspectionSelectedFromRoom(-1, -1)
            projectInterface.onOrderSelected(-1)
            customerInterface.onCustomerSelected(-1)
        }

        function selectCustomer(key) {
            customerInterface.onCustomerSelected(ProjectTools.customerSourceRow(key))
            compare(projectInterface.currentCustomer.customerKey, key)
        }

        function selectOrder(key) {
            const view = projectInterface.filteredOrders
            for (let row = 0; row < view.count; ++row) {
                if (view.objectAt(row).orderKey === key) {
                    projectInterface.onOrderSelected(row)
                    compare(projectInterface.currentOrder.orderKey, key)
                    return
                }
            }
            fail("order " + key + " is not listed")
        }

        function setOrderState(state) {
            const order = projectInterface.currentOrder
            const view = projectInterface.filteredOrders
            projectInterface.replaceOrder(view.getSourceModelIndex(view.currentIndex),
                                          [order.orderId, order.description, state, order.date])
            compare(projectInterface.currentOrder.result, state)
        }

        function storedState(key) {
            return ProjectTools.sqlValue("SELECT result FROM orders WHERE orderKey = " + key)
        }

        function open(store, withSharePage) {
            const collection = createTemporaryObject(collectionComponent, host, {
                storeProjectManagement: store,
                sharePage: withSharePage ? fakeSharePage : null
            })
            verify(collection)
            tryVerify(() => !!collection.appletStackView && !!collection.appletStackView.currentItem, 3000)
            return collection
        }

        function test_opensOnThePageOfTheSelection_data() {
            const S = ProjectManagementPage.StackPage
            return [
                { tag: "no customer: the customers", customer: false, order: false, store: false,
                  page: S.Customer, back: S.Customer },
                { tag: "a customer: its orders", customer: true, order: false, store: false,
                  page: S.Order, back: S.Customer },
                { tag: "an order: its rooms", customer: true, order: true, store: false,
                  page: S.Room, back: S.EntryFormOrder },
                { tag: "an order while storing: the measurement form", customer: true, order: true, store: true,
                  page: S.MeasurementDetailsForm, back: S.Measurement },
            ]
        }

        function test_opensOnThePageOfTheSelection(data) {
            const S = ProjectManagementPage.StackPage
            if (data.customer)
                selectCustomer(keys.customerA)
            if (data.order)
                selectOrder(keys.orderA1)
            const collection = open(data.store, true)
            tryCompare(collection, "currentStackSelectionPageIndex", data.page, 3000)
            tryCompare(collection.appletStackView, "currentItem", collection.stackSelectionPages[data.page], 3000)
            compare(collection.stackStepBackIndex, data.back)
            compare(collection.projectManagement.lastStackPage, data.back)
            compare(collection.projectManagement.orderNavigationMode, data.order)
            compare(collection.projectManagement.orderSelectionEnabled, data.order && !data.store)
            compare(collection.stackBackButton.enabled, data.page > S.Customer)
            const autostart = findChild(collection.footer, "autostartCheckBox")
            compare(autostart.visible, data.page === S.Customer)
        }

        function test_backButtonLeadsToTheBackTarget() {
            const S = ProjectManagementPage.StackPage
            selectCustomer(keys.customerA)
            selectOrder(keys.orderA1)
            const collection = open(true, true)
            tryCompare(collection, "currentStackSelectionPageIndex", S.MeasurementDetailsForm, 3000)
            mouseClick(collection.stackBackButton)
            tryCompare(collection, "currentStackSelectionPageIndex", S.Measurement, 3000)
            tryCompare(collection.appletStackView, "currentItem", collection.stackSelectionPages[S.Measurement], 3000)
        }

        function test_autostartWritesTheSetting() {
            const S = ProjectManagementPage.StackPage
            const collection = open(false, true)
            tryCompare(collection, "currentStackSelectionPageIndex", S.Customer, 3000)
            const autostart = findChild(collection.footer, "autostartCheckBox")
            const before = projectInterface.pmAutoStart
            mouseClick(autostart)
            compare(projectInterface.pmAutoStart, !before)
            mouseClick(autostart)
            compare(projectInterface.pmAutoStart, before)
        }

        function test_storingMovesOnlyAPendingOrderIntoProgress_data() {
            return [
                { tag: "pending becomes in progress", state: "processing pending", after: "in progress" },
                { tag: "in progress stays", state: "in progress", after: "in progress" },
                { tag: "finished stays", state: "processing finished", after: "processing finished" },
            ]
        }

        function test_storingMovesOnlyAPendingOrderIntoProgress(data) {
            const S = ProjectManagementPage.StackPage
            selectCustomer(keys.customerA)
            selectOrder(keys.orderA1)
            setOrderState(data.state)
            const collection = open(true, true)
            tryCompare(collection, "currentStackSelectionPageIndex", S.MeasurementDetailsForm, 3000)
            collection.saveCurrentProjectMeasurement()
            compare(storedState(keys.orderA1), data.after)
            compare(fakeSharePage.measurementInput.saved, [true], "stored as a project measurement")
            verify(collection.measurementStored)
            compare(host.infos, ["Measurement added to order!"])
            tryCompare(collection, "currentStackSelectionPageIndex", S.Measurement, 3000)
        }

        function test_sharingFollowsTheOrderState_data() {
            return [
                { tag: "in progress: signature through the share page", state: "in progress", sharePage: true,
                  after: "processing finished", signature: true, exported: false, error: false },
                { tag: "in progress without share page: error, nothing saved", state: "in progress", sharePage: false,
                  after: "in progress", signature: false, exported: false, error: true },
                { tag: "pending: the report at once", state: "processing pending", sharePage: true,
                  after: "processing pending", signature: false, exported: true, error: false },
                { tag: "finished: the report at once", state: "processing finished", sharePage: true,
                  after: "processing finished", signature: false, exported: true, error: false },
            ]
        }

        function test_sharingFollowsTheOrderState(data) {
            const S = ProjectManagementPage.StackPage
            selectCustomer(keys.customerA)
            selectOrder(keys.orderA1)
            setOrderState(data.state)
            const collection = open(false, data.sharePage)
            tryCompare(collection, "currentStackSelectionPageIndex", S.Room, 3000)
            ExportService.savedOrderKey = -7
            collection.shareProjectManagement()
            compare(storedState(keys.orderA1), data.after)
            compare(fakeSharePage.shared, data.signature ? [true] : [])
            compare(fakeSharePage.measurementInput.customerSignatureRequested, data.signature)
            compare(collection.pendingSignatureOrderId, data.signature ? projectInterface.currentOrder.orderId : "")
            if (data.signature)
                compare(fakeSharePage.customerSignatureFileName, "")
            compare(ExportService.savedOrderKey, data.exported ? keys.orderA1 : -7)
            const errors = host.messages.filter(m => m.text === "Signature required but SharePage is not available")
            compare(errors.length, data.error ? 1 : 0)
            ExportService.exportInProgress = false
            ExportService.sharePage = null
        }

        function test_measuringPointChosenOnTheRoomPageIsAnnounced() {
            const S = ProjectManagementPage.StackPage
            selectCustomer(keys.customerA)
            selectOrder(keys.orderA1)
            const collection = open(false, true)
            tryCompare(collection, "currentStackSelectionPageIndex", S.Room, 3000)
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"inspectionSelected\" }", host)
            spy.target = collection
            projectInterface.updateRooms(true)
            projectInterface.onRoomSelected(0, true)
            projectInterface.onInspectionSelectedFromRoom(0, 0)
            verify(projectInterface.currentInspection.inspectionKey > 0)
            tryVerify(() => spy.count > 0, 2000)
        }
    }
}
