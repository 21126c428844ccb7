import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Pages.Project
import applets.settings

// The project-management page in its applet, whose host applies page
// changes 250 ms after the call: back targets and order navigation per page
// and origin, the confirmations, the host's buttons, the feature
// description and the clearing of the selection when the applet hides.
Item {
    id: window
    width: 1000
    height: 760

    ProjectManagementApplet {
        id: loader
        anchors.fill: parent
        active: false
    }

    TestCase {
        name: "ProjectManagementPage"
        when: windowShown

        property var applet: null
        property var page: null
        readonly property var keys: ProjectTools.keys()

        function initTestCase() {
            projectInterface.showFeatureDisclaimer = false
        }

        function init() {
            loader.active = true
            applet = loader.item
            verify(applet)
            applet.visible = true
            page = applet.projectManagement
            tryVerify(() => !!applet.appletStackView && applet.appletStackView.currentItem === page.projectManagementPages[0])
        }

        function cleanup() {
            applet.visible = false
            loader.active = false
            applet = null
            page = null
            projectInterface.showFeatureDisclaimer = false
        }

        // A page change as the page and its forms make it, waited for.
        function go(stackPage) {
            page.setStackPage(stackPage)
            tryCompare(applet, "currentStackSelectionPageIndex", stackPage, 3000)
        }

        function selectCustomer(key) {
            customerInterface.onCustomerSelected(ProjectTools.customerSourceRow(key))
            compare(projectInterface.currentCustomer.customerKey, key)
        }

        function rowOf(view, keyName, key) {
            for (let row = 0; row < view.count; ++row) {
                if (view.objectAt(row)[keyName] === key)
                    return row
            }
            return -1
        }

        function listOf(stackPage) {
            const stack = page.projectManagementPages[stackPage]
            tryVerify(() => !!stack.pageItem, 3000)
            return stack.pageItem
        }

        function dialogButton(dialog, text) {
            const box = dialog.footer
            for (let i = 0; i < box.count; ++i) {
                const button = box.itemAt(i)
                if (button && button.text === text)
                    return button
            }
            return null
        }

        // A key list of an order as stored: a big-endian count, then the keys.
        function storedKeys(column, orderKey) {
            const hex = ProjectTools.sqlValue("SELECT hex(" + column + ") FROM orders WHERE orderKey = " + orderKey)
            const values = []
            for (let i = 8; i + 8 <= hex.length; i += 8)
                values.push(parseInt(hex.substr(i, 8), 16))
            return values
        }

        function answer(yes) {
            const dialog = page.mgmtMessageDialog
            tryCompare(dialog, "opened", true)
            if (yes)
                dialog.accept()
            else
                dialog.reject()
            tryCompare(dialog, "visible", false)
        }

        // Leaving the applet asks only while a form is in edit mode (saving
        // ends it): browsing the lists or a form looked at asks nothing.
        function test_leavingAsksOnlyWhileAnEntryIsEdited() {
            verify(!applet.confirmAppletChange)
            go(ProjectManagementPage.StackPage.EntryFormCustomer)
            const formPage = page.customerFormPage
            tryVerify(() => !!formPage.formItem, 3000)
            verify(!applet.confirmAppletChange)
            formPage.formItem.editing = true
            verify(applet.confirmAppletChange)
            formPage.formItem.editing = false
            verify(!applet.confirmAppletChange)
        }

        function test_backTargets_data() {
            const S = ProjectManagementPage.StackPage
            return [
                { tag: "customers from the selection", path: [S.Customer], customer: false,
                  back: S.Selection, orderNavigation: false, purpose: "customer" },
                { tag: "orders from the selection", path: [S.Order], customer: true,
                  back: S.Selection, orderNavigation: false, purpose: "order" },
                { tag: "orders from the customer form with a customer", path: [S.Customer, S.EntryFormCustomer, S.Order],
                  customer: true, back: S.EntryFormCustomer, orderNavigation: true, purpose: "order" },
                { tag: "orders from the customer list", path: [S.Customer, S.Order], customer: true,
                  back: S.Customer, orderNavigation: false, purpose: "order" },
                { tag: "locations below a customer", path: [S.Customer, S.EntryFormCustomer, S.Location],
                  customer: true, back: S.EntryFormCustomer, orderNavigation: false, purpose: "location" },
                { tag: "locations below an order", path: [S.Customer, S.EntryFormCustomer, S.Order, S.EntryFormOrder, S.Location],
                  customer: true, back: S.EntryFormOrder, orderNavigation: true, purpose: "location" },
                { tag: "rooms below a location", path: [S.Customer, S.EntryFormCustomer, S.EntryFormLocation, S.Room],
                  customer: true, back: S.EntryFormLocation, orderNavigation: false, purpose: "room" },
                { tag: "rooms below an order", path: [S.EntryFormOrder, S.Room], customer: true,
                  back: S.EntryFormOrder, orderNavigation: true, purpose: "room" },
                { tag: "points below a room", path: [S.EntryFormCustomer, S.EntryFormRoom, S.Point], customer: true,
                  back: S.EntryFormRoom, orderNavigation: false, purpose: "point" },
                { tag: "measurements below an order", path: [S.EntryFormOrder, S.Measurement], customer: true,
                  back: S.EntryFormOrder, orderNavigation: true, purpose: "measurement" },
                { tag: "measurements below a room", path: [S.EntryFormCustomer, S.EntryFormRoom, S.Measurement],
                  customer: true, back: S.EntryFormRoom, orderNavigation: false, purpose: "measurement" },
                { tag: "customer form ends order navigation", path: [S.EntryFormOrder, S.EntryFormCustomer],
                  customer: true, back: S.Customer, orderNavigation: false, purpose: "customer" },
                { tag: "point form", path: [S.EntryFormPoint], customer: true,
                  back: S.Point, orderNavigation: false, purpose: "point" },
                { tag: "measurement details", path: [S.MeasurementDetailsForm], customer: true,
                  back: S.Measurement, orderNavigation: false, purpose: "measurement" }
            ]
        }

        function test_backTargets(data) {
            if (data.customer)
                selectCustomer(keys.customerA)
            for (let i = 0; i < data.path.length; ++i) {
                // The customer form keeps the customer the list chose.
                if (data.customer && data.path[i] === ProjectManagementPage.StackPage.EntryFormCustomer)
                    selectCustomer(keys.customerA)
                go(data.path[i])
            }
            compare(applet.stackStepBackIndex, data.back)
            compare(page.stackBackPageIndex, data.back)
            compare(page.orderNavigationMode, data.orderNavigation)
            compare(page.purpose, data.purpose)
        }

        function test_ordersFromTheSelectionListAllOrders() {
            selectCustomer(keys.customerA)
            go(ProjectManagementPage.StackPage.Order)
            compare(projectInterface.currentCustomer.customerKey, 0)
            const list = listOf(ProjectManagementPage.StackPage.Order)
            compare(list.count, Number(ProjectTools.sqlValue("SELECT count(*) FROM orders")))
            compare(list.newButtonVisible, false)
            compare(list.itemsEditable, false)
            verify(list.searchFieldVisible)
        }

        function test_orderSelectionEnabledOnlyOnRooms() {
            page.orderSelectionEnabled = true
            page.setStackPage(ProjectManagementPage.StackPage.Room)
            verify(page.orderSelectionEnabled)
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Room)
            verify(page.orderSelectionEnabled)
            page.setStackPage(ProjectManagementPage.StackPage.Point)
            verify(!page.orderSelectionEnabled)
        }

        function test_backButtonKeepsLastStackPage() {
            selectCustomer(keys.customerA)
            go(ProjectManagementPage.StackPage.Customer)
            go(ProjectManagementPage.StackPage.EntryFormCustomer)
            compare(page.lastStackPage, ProjectManagementPage.StackPage.Customer)
            verify(applet.stackBackButton.enabled)
            applet.stackBackButton.clicked()
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Customer)
            compare(page.lastStackPage, ProjectManagementPage.StackPage.Customer)
            applet.stackBackButton.clicked()
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Selection)
            verify(!applet.stackBackButton.enabled)
        }

        function test_selectionPageOffersCustomersAndOrders() {
            const entries = ["customer", "order", "location", "room", "point", "measurement"]
            for (let i = 0; i < entries.length; ++i) {
                const entry = findChild(page.projectManagementPages[0], "projectSelectionEntry_" + entries[i])
                verify(entry)
                compare(entry.visible, i < 2, entries[i])
            }
            // Until their column has placed them, the entries lie on top of each other.
            const customer = findChild(page.projectManagementPages[0], "projectSelectionEntry_customer")
            tryVerify(() => !isPolishScheduled(customer.parent), 3000)
            mouseClick(customer)
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Customer)
            compare(page.purpose, "customer")
        }

        function test_searchStartsEmptyWhenTheListComesBack() {
            go(ProjectManagementPage.StackPage.Customer)
            let list = listOf(ProjectManagementPage.StackPage.Customer)
            const all = list.count
            verify(all >= 1)
            // The field shows from two customers on; the search reaches the model either way.
            const field = findChild(list.headerItem, "projectSearchField")
            field.text = "no such customer"
            tryCompare(list, "count", 0)
            go(ProjectManagementPage.StackPage.Selection)
            go(ProjectManagementPage.StackPage.Customer)
            list = listOf(ProjectManagementPage.StackPage.Customer)
            compare(findChild(list.headerItem, "projectSearchField").text, "")
            tryCompare(list, "count", all)
        }

        function test_deleteAsksFirst_data() {
            return [
                { tag: "No keeps the customer", yes: false },
                { tag: "Yes removes customer B with everything below", yes: true }
            ]
        }

        function test_deleteAsksFirst(data) {
            go(ProjectManagementPage.StackPage.Customer)
            const list = listOf(ProjectManagementPage.StackPage.Customer)
            const row = rowOf(projectInterface.filteredCustomers, "customerKey", keys.customerB)
            verify(row >= 0)
            verify(list.searchFieldVisible, "two customers show the search field")
            list.removeItemRequested(row)
            compare(page.mgmtMessageDialog.title, "Delete")
            compare(page.mgmtMessageDialog.dialogPurpose, "delete")
            answer(data.yes)
            const where = " WHERE customerKey = " + keys.customerB
            compare(ProjectTools.sqlValue("SELECT COUNT(*) FROM orders" + where), data.yes ? "0" : "1")
            compare(rowOf(projectInterface.filteredCustomers, "customerKey", keys.customerB) >= 0, !data.yes)
        }

        function test_removingAPointAsksFirst() {
            // Customer A, location A1, room A1: its points.
            selectCustomer(keys.customerA)
            projectInterface.onLocationSelected(rowOf(projectInterface.filteredLocations, "contactKey", keys.locationA1), true)
            projectInterface.updateRooms(true)
            projectInterface.onRoomSelected(rowOf(projectInterface.filteredRooms, "measlocKey", keys.roomA2), true)
            go(ProjectManagementPage.StackPage.EntryFormRoom)
            go(ProjectManagementPage.StackPage.Point)
            const list = listOf(ProjectManagementPage.StackPage.Point)
            tryCompare(list, "count", 1)
            const count = "SELECT COUNT(*) FROM inspection WHERE inspectionKey = " + keys.pointA3
            const before = ProjectTools.sqlValue(count)
            compare(before, "1")
            list.removeItemRequested(0)
            answer(false)
            compare(ProjectTools.sqlValue(count), "1")
            list.removeItemRequested(0)
            answer(true)
            compare(ProjectTools.sqlValue(count), "0")
            compare(projectInterface.currentInspection.inspectionKey, 0)
        }

        function test_storeRoomOnlyOnTheRoomPage() {
            go(ProjectManagementPage.StackPage.Customer)
            page.mgmtMessageDialog.showDialog("Store", "text", "storeRoom", 0)
            answer(true)
            wait(400)
            compare(applet.currentStackSelectionPageIndex, ProjectManagementPage.StackPage.Customer)
        }

        function openOrderRooms(orderKey) {
            selectCustomer(keys.customerA)
            projectInterface.updateOrders()
            const orderRow = rowOf(projectInterface.filteredOrders, "orderKey", orderKey)
            projectInterface.onOrderSelected(orderRow, true)
            compare(projectInterface.currentOrder.orderKey, orderKey)
            go(ProjectManagementPage.StackPage.EntryFormOrder)
            verify(page.orderNavigationMode)
        }

        function test_locationAcceptFollowsCurrentRow() {
            openOrderRooms(keys.orderA2)
            projectInterface.filteredLocations.currentIndex = -1
            go(ProjectManagementPage.StackPage.Location)
            const list = listOf(ProjectManagementPage.StackPage.Location)
            verify(applet.appletFABsVisible)
            verify(applet.acceptActionButton.visible)
            verify(!applet.rejectActionButton.visible)
            verify(!applet.acceptActionButton.enabled)
            const row = rowOf(projectInterface.filteredLocations, "contactKey", keys.locationA2)
            list.itemSelected(row)
            compare(projectInterface.filteredLocations.currentIndex, row)
            compare(page.currentStackPage, ProjectManagementPage.StackPage.Location, "a tap only marks the candidate")
            verify(applet.acceptActionButton.enabled)
            applet.acceptActionButtonClicked()
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.EntryFormOrder)
            verify(!applet.appletFABsVisible)
            compare(ProjectTools.sqlValue("SELECT locationKey FROM orders WHERE orderKey = " + keys.orderA2),
                    String(keys.locationA2))

            // The room page's save button is its own: enabled though no
            // location row is current any more.
            projectInterface.filteredLocations.currentIndex = -1
            go(ProjectManagementPage.StackPage.Room)
            listOf(ProjectManagementPage.StackPage.Room)
            verify(applet.appletFABsVisible)
            verify(applet.acceptActionButton.enabled)
            verify(applet.rejectActionButton.enabled)
        }

        function test_markAndStoreRooms_data() {
            return [
                { tag: "mark all and store", markAll: true, title: "Store" },
                { tag: "nothing marked clears", markAll: false, title: "Clear" }
            ]
        }

        function test_markAndStoreRooms(data) {
            openOrderRooms(keys.orderA1)
            go(ProjectManagementPage.StackPage.Room)
            const list = listOf(ProjectManagementPage.StackPage.Room)
            tryVerify(() => list.count === 2)
            verify(list.itemsSelectable)
            verify(applet.appletFABsVisible)
            const roomView = projectInterface.filteredRooms
            roomView.currentIndex = -1
            // What marking everything assigns: every point, and every room that has points.
            let allPoints = []
            let roomsWithPoints = []
            for (let row = 0; row < roomView.count; ++row) {
                const points = roomView.objectAt(row).filteredInspections
                for (let p = 0; p < points.count; ++p)
                    allPoints.push(points.objectAt(p).inspectionKey)
                if (points.count > 0)
                    roomsWithPoints.push(roomView.objectAt(row).measlocKey)
            }
            verify(allPoints.length > 0)
            if (data.markAll) {
                applet.rejectActionButtonClicked()
                verify(list.allItemsMarked)
            } else {
                list.markAllItems(false, roomView)
            }
            compare(roomView.currentIndex, -1, "marking moves no current row")
            applet.acceptActionButtonClicked()
            compare(page.mgmtMessageDialog.title, data.title)
            answer(true)
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.EntryFormOrder)
            const points = storedKeys("selectedInspections", keys.orderA1).sort((a, b) => a - b)
            const rooms = storedKeys("selectedRooms", keys.orderA1).sort((a, b) => a - b)
            if (data.markAll) {
                compare(points, allPoints.sort((a, b) => a - b))
                compare(rooms, roomsWithPoints.sort((a, b) => a - b))
            } else {
                compare(points, [])
                compare(rooms, [])
            }
        }

        function test_featureDescriptionOpensOneSecondAfterShowing() {
            applet.visible = false
            projectInterface.showFeatureDisclaimer = true
            applet.visible = true
            wait(500)
            verify(!page.featureDialog, "not before a second has passed")
            tryVerify(() => !!page.featureDialog && page.featureDialog.opened, 3000)
            page.featureDialog.accept()
            tryVerify(() => !page.featureDialog)
            verify(!projectInterface.showFeatureDisclaimer)
            applet.visible = false
            applet.visible = true
            wait(1500)
            verify(!page.featureDialog, "switched off until it is switched on again")
        }

        function test_hidingClearsTheSelection() {
            openOrderRooms(keys.orderA1)
            projectInterface.onRoomSelected(0, true)
            verify(projectInterface.currentOrder.orderKey > 0)
            verify(projectInterface.currentLocation.contactKey > 0)
            applet.visible = false
            compare(projectInterface.currentOrder.orderKey, 0)
            compare(projectInterface.currentLocation.contactKey, 0)
            compare(projectInterface.currentRoom.measlocKey, 0)
            compare(projectInterface.currentInspection.inspectionKey, 0)
            compare(projectInterface.currentCustomer.customerKey, 0)
            // Opened again: the selection page.
            loader.active = false
            loader.active = true
            applet = loader.item
            applet.visible = true
            page = applet.projectManagement
            compare(applet.currentStackSelectionPageIndex, ProjectManagementPage.StackPage.Selection)
        }
    }
}
