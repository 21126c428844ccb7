import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Pages.Project
import applets.settings

// The entry forms of the project-management page in its applet, on the real
// interfaces and a temporary database: fields by edit mode, refusals, a new
// record stored and then replaced in its own row, undo, a refused write,
// the order's status key and date, the measuring point's way back to its
// list, and the one-time copy of the form page's newEntry.
Item {
    id: window
    width: 1000
    height: 760

    property var infos: []
    function showInfo(text) {
        infos.push(text)
    }

    ProjectManagementApplet {
        id: loader
        anchors.fill: parent
        active: false
    }

    TestCase {
        name: "ProjectEntryForms"
        when: windowShown

        property var applet: null
        property var page: null
        readonly property var keys: ProjectTools.keys()
        readonly property var formPages: ({
            customer: ProjectManagementPage.StackPage.EntryFormCustomer,
            location: ProjectManagementPage.StackPage.EntryFormLocation,
            room: ProjectManagementPage.StackPage.EntryFormRoom,
            point: ProjectManagementPage.StackPage.EntryFormPoint,
            order: ProjectManagementPage.StackPage.EntryFormOrder
        })

        function initTestCase() {
            projectInterface.showFeatureDisclaimer = false
        }

        function init() {
            window.infos = []
            loader.active = true
            applet = loader.item
            applet.visible = true
            page = applet.projectManagement
            tryVerify(() => !!applet.appletStackView && applet.appletStackView.currentItem === page.projectManagementPages[0])
        }

        function cleanup() {
            ProjectTools.sqlValue("DROP TRIGGER IF EXISTS refuse_INSERT")
            ProjectTools.sqlValue("DROP TRIGGER IF EXISTS refuse_UPDATE")
            applet.visible = false
            loader.active = false
            applet = null
            page = null
        }

        // A page change, waited for until the page has slid in.
        function go(stackPage) {
            page.setStackPage(stackPage)
            tryCompare(applet, "currentStackSelectionPageIndex", stackPage, 3000)
            tryVerify(() => !applet.appletStackView.busy, 3000)
        }

        function rowOf(view, keyName, key) {
            for (let row = 0; row < view.count; ++row) {
                if (view.objectAt(row)[keyName] === key)
                    return row
            }
            return -1
        }

        // Customer A with location A1, room A1 and its point A1 current.
        function selectDown(level) {
            customerInterface.onCustomerSelected(ProjectTools.customerSourceRow(keys.customerA))
            projectInterface.filteredCustomers.currentIndex
                    = projectInterface.filteredCustomers.getProxyModelIndex(ProjectTools.customerSourceRow(keys.customerA))
            if (level === "customer")
                return
            projectInterface.onLocationSelected(rowOf(projectInterface.filteredLocations, "contactKey", keys.locationA1), true)
            if (level === "location")
                return
            projectInterface.updateRooms(true)
            projectInterface.onRoomSelected(rowOf(projectInterface.filteredRooms, "measlocKey", keys.roomA1), true)
            if (level === "room")
                return
            projectInterface.onInspectionSelected(rowOf(projectInterface.filteredInspections, "inspectionKey", keys.pointA1))
            if (level === "point")
                return
            projectInterface.updateOrders()
            projectInterface.onOrderSelected(rowOf(projectInterface.filteredOrders, "orderKey", keys.orderA1), true)
        }

        function formPage(kind) {
            return page.projectManagementPages[formPages[kind]]
        }

        function openForm(kind, newEntry) {
            if (newEntry)
                formPage(kind).newEntry = true
            go(formPages[kind])
            tryVerify(() => !!formPage(kind).formItem, 3000)
            return formPage(kind).formItem
        }

        function shownFields(form) {
            const shown = []
            for (let i = 0; i < form.inputCount; ++i) {
                if (form.field(i).visible)
                    shown.push(i)
            }
            return shown
        }

        // A tool button of the form, shown and enabled, pressed.
        function press(form, name) {
            const button = findChild(form, name)
            verify(button, name)
            tryVerify(() => button.visible && button.enabled, 2000, name + " can be pressed")
            button.clicked()
        }

        function type(form, index, text) {
            form.field(index).text = text
        }

        function lastInfo() {
            return window.infos.length > 0 ? window.infos[window.infos.length - 1] : ""
        }

        // Per form: where its record is current, the fields shown outside
        // edit mode, the navigation entries, the SQL of its rows, the value
        // typed into its required field and the messages.
        function forms() {
            return [
                { tag: "customer", level: "customer", kind: "customer", outside: [0, 5, 6], count: 11, entries: 3,
                  required: 0, table: "SELECT COUNT(*) FROM customers",
                  name: "SELECT customerName FROM customers WHERE customerKey = ", key: "customerKey",
                  refusal: "Please fill in valid customer information!",
                  added: "New customer added!", updated: "Current customer updated!",
                  failed: "Could not store the customer!", trigger: "customers" },
                { tag: "location", level: "location", kind: "location", outside: [0, 3, 4], count: 7, entries: 1,
                  required: 0, table: "SELECT COUNT(*) FROM contacts WHERE contactNo = 'proj_location'",
                  name: "SELECT contactName FROM contacts WHERE contactKey = ", key: "contactKey",
                  refusal: "Please fill in valid project location information!",
                  added: "New project location added!", updated: "Current project location updated!",
                  failed: "Could not store the project location!", trigger: "contacts" },
                { tag: "room", level: "room", kind: "room", outside: [0, 1, 3], count: 6, entries: 1,
                  required: 0, table: "SELECT COUNT(*) FROM measlocation WHERE locationObject = 'proj_room'",
                  name: "SELECT room FROM measlocation WHERE measlocKey = ", key: "measlocKey",
                  refusal: "Please fill in valid room information!",
                  added: "New room added!", updated: "Current room updated!",
                  failed: "Could not store the room!", trigger: "measlocation" },
                { tag: "measuring point", level: "point", kind: "point", outside: [0, 1], count: 2, entries: 0,
                  required: 0, table: "SELECT COUNT(*) FROM inspection",
                  name: "SELECT objectType FROM inspection WHERE inspectionKey = ", key: "inspectionKey",
                  refusal: "Please fill in valid measuring point information!",
                  added: "New measuring point added!", updated: "Current measuring point updated!",
                  failed: "Could not store the measuring point!", trigger: "inspection" },
                { tag: "order", level: "order", kind: "order", outside: [0, 1, 2, 3], count: 4, entries: 3,
                  required: 0, table: "SELECT COUNT(*) FROM orders",
                  name: "SELECT orderId FROM orders WHERE orderKey = ", key: "orderKey",
                  refusal: "Please fill in valid order information!",
                  added: "New order added!", updated: "Current order updated!",
                  failed: "Could not store the order!", trigger: "orders" }
            ]
        }

        function currentKey(data) {
            const records = { customer: projectInterface.currentCustomer, location: projectInterface.currentLocation,
                              room: projectInterface.currentRoom, point: projectInterface.currentInspection,
                              order: projectInterface.currentOrder }
            return records[data.kind][data.key]
        }

        function test_fieldsFollowEditMode_data() { return forms() }

        function test_fieldsFollowEditMode(data) {
            selectDown(data.level)
            const form = openForm(data.kind, false)
            compare(form.inputCount, data.count)
            verify(!form.editing)
            compare(shownFields(form), data.outside)
            for (let i = 0; i < form.inputCount; ++i)
                verify(form.field(i).readOnly, "read-only outside edit mode: " + i)
            const navigation = findChild(form, "entryFormNavigation")
            compare(navigation.visible, data.entries > 0)
            compare(form.inputValues[data.kind === "point" ? 1 : 0].length > 0, true, "the record is loaded")

            press(form, "editButton")
            verify(form.editing)
            verify(!findChild(form, "editButton").enabled)
            verify(findChild(form, "saveButton").visible)
            verify(findChild(form, "undoButton").visible)
            verify(!navigation.visible)
            compare(shownFields(form).length, data.count)
            verify(!form.field(0).readOnly)
        }

        function test_emptyRequiredValueIsRefused_data() { return forms() }

        function test_emptyRequiredValueIsRefused(data) {
            selectDown(data.level)
            const before = ProjectTools.sqlValue(data.table)
            const form = openForm(data.kind, true)
            verify(form.newEntry)
            verify(form.editing)
            // A new entry starts as a copy of the current record.
            type(form, data.required, "")
            type(form, 1, "only the second field")
            press(form, "saveButton")
            compare(lastInfo(), data.refusal)
            verify(form.editing)
            verify(form.newEntry)
            compare(form.field(1).text, "only the second field")
            compare(ProjectTools.sqlValue(data.table), before)
        }

        // A new record is stored, becomes the current row of its list, and
        // a second save in the same form replaces it in that row.
        function test_newRecordThenReplaceInItsRow_data() { return forms() }

        function test_newRecordThenReplaceInItsRow(data) {
            selectDown(data.level)
            // As the order list's add button does.
            if (data.kind === "order")
                projectInterface.onOrderSelected(-1)
            const before = Number(ProjectTools.sqlValue(data.table))
            const form = openForm(data.kind, true)
            type(form, data.required, "Neu " + data.tag)
            press(form, "saveButton")
            compare(lastInfo(), data.added)
            verify(!form.editing)
            verify(!form.newEntry)
            const key = currentKey(data)
            verify(key > 0)
            compare(Number(ProjectTools.sqlValue(data.table)), before + 1)
            compare(ProjectTools.sqlValue(data.name + key), "Neu " + data.tag)
            compare(form.field(data.required).text, "Neu " + data.tag, "the form shows the stored record")
            verify(form.filteredModel.currentIndex >= 0, "the new record is the current row")
            compare(form.filteredModel.objectAt(form.filteredModel.currentIndex)[data.key], key)

            press(form, "editButton")
            type(form, data.required, "Geändert " + data.tag)
            press(form, "saveButton")
            compare(lastInfo(), data.updated)
            compare(currentKey(data), key)
            compare(Number(ProjectTools.sqlValue(data.table)), before + 1, "replaced, not added")
            compare(ProjectTools.sqlValue(data.name + key), "Geändert " + data.tag)
        }

        // The database refuses the write: the failure is told, nothing is
        // stored, and the typed values stay in edit mode.
        function test_refusedWriteKeepsTheTypedValues_data() {
            const rows = []
            const all = forms()
            for (let i = 0; i < all.length; ++i) {
                rows.push(Object.assign({}, all[i], { tag: all[i].tag + " new", fresh: true }))
                rows.push(Object.assign({}, all[i], { tag: all[i].tag + " replace", fresh: false }))
            }
            return rows
        }

        function test_refusedWriteKeepsTheTypedValues(data) {
            selectDown(data.level)
            const form = openForm(data.kind, data.fresh)
            if (!data.fresh)
                press(form, "editButton")
            const keyBefore = currentKey(data)
            const before = ProjectTools.sqlValue(data.table)
            for (const operation of ["INSERT", "UPDATE"])
                ProjectTools.sqlValue("CREATE TRIGGER refuse_" + operation + " BEFORE " + operation + " ON " + data.trigger
                                      + " BEGIN SELECT RAISE(ABORT, 'refused'); END")
            type(form, data.required, "Abgelehnt")
            press(form, "saveButton")
            compare(lastInfo(), data.failed)
            verify(form.editing)
            compare(form.newEntry, data.fresh)
            compare(form.field(data.required).text, "Abgelehnt")
            compare(currentKey(data), keyBefore)
            compare(ProjectTools.sqlValue(data.table), before)
            if (!data.fresh)
                verify(ProjectTools.sqlValue(data.name + keyBefore) !== "Abgelehnt")
        }

        function test_undoEmptiesTheEditableFields_data() {
            return [
                { tag: "customer", level: "customer", kind: "customer", kept: [] },
                { tag: "order keeps status and date", level: "order", kind: "order", kept: [2, 3] }
            ]
        }

        function test_undoEmptiesTheEditableFields(data) {
            selectDown(data.level)
            const form = openForm(data.kind, false)
            const loaded = form.inputValues.slice()
            press(form, "editButton")
            press(form, "undoButton")
            verify(form.editing)
            for (let i = 0; i < form.inputCount; ++i) {
                const kept = data.kept.indexOf(i) >= 0
                compare(form.inputValues[i], kept ? loaded[i] : "", "value " + i)
                compare(form.field(i).text.length > 0, kept && loaded[i].length > 0, "field " + i)
            }
            press(form, "saveButton")
            verify(window.infos[window.infos.length - 1].indexOf("Please fill in valid") === 0)
            verify(form.editing)
        }

        function test_aBlankFieldEmptiesOnFocus() {
            selectDown("customer")
            customerInterface.replaceCustomerInList(["Kunde A", " ", "", "", "", "", "", "", "", "", ""],
                                                    ProjectTools.customerSourceRow(keys.customerA))
            const form = openForm("customer", false)
            press(form, "editButton")
            compare(form.field(1).text, " ")
            form.field(1).forceActiveFocus()
            compare(form.field(1).text, "")
            compare(form.inputValues[1], "")
        }

        function test_newOrderIsPendingWithTodaysDate() {
            // A location current and no order.
            selectDown("location")
            compare(projectInterface.currentOrder.orderKey, 0)
            const form = openForm("order", true)
            compare(form.field(2).text, "")
            compare(form.field(3).text, "")
            verify(form.field(2).readOnly && form.field(3).readOnly)
            type(form, 0, "AU-100")
            press(form, "saveButton")
            const key = projectInterface.currentOrder.orderKey
            verify(key > 0)
            compare(ProjectTools.sqlValue("SELECT result FROM orders WHERE orderKey = " + key), "processing pending")
            const stored = ProjectTools.sqlValue("SELECT date FROM orders WHERE orderKey = " + key)
            const today = new Date().toLocaleDateString(Qt.locale(), Locale.ShortFormat)
            verify(stored.indexOf(today) === 0, stored + " starts with " + today)
            compare(ProjectTools.sqlValue("SELECT customerKey FROM orders WHERE orderKey = " + key), String(keys.customerA))
            compare(ProjectTools.sqlValue("SELECT locationKey FROM orders WHERE orderKey = " + key), String(keys.locationA1))
        }

        // The status is shown translated and stored as its key.
        function test_orderStatusKeyStaysUntranslated() {
            selectDown("order")
            const row = projectInterface.filteredOrders.getSourceModelIndex(projectInterface.filteredOrders.currentIndex)
            const order = projectInterface.currentOrder
            projectInterface.replaceOrder(row, [order.orderId, order.description, "in progress", order.date])
            ProjectTools.useGerman(true)
            try {
                const form = openForm("order", false)
                compare(form.field(2).text, "in Bearbeitung")
                compare(form.inputValues[2], "in progress")
                press(form, "editButton")
                type(form, 1, "Heizung prüfen")
                press(form, "saveButton")
                verify(!form.editing)
                compare(ProjectTools.sqlValue("SELECT result FROM orders WHERE orderKey = " + keys.orderA1), "in progress")
                compare(ProjectTools.sqlValue("SELECT description FROM orders WHERE orderKey = " + keys.orderA1),
                        "Heizung prüfen")
            } finally {
                ProjectTools.useGerman(false)
            }
        }

        function test_orderEntriesFollowTheOrder_data() {
            return [
                { tag: "finished order cannot be edited", result: "processing finished", clearSelection: false,
                  editEnabled: false, locationEnabled: false },
                { tag: "order with selections keeps its location", result: "in progress", clearSelection: false,
                  editEnabled: true, locationEnabled: false },
                { tag: "order without selections", result: "in progress", clearSelection: true,
                  editEnabled: true, locationEnabled: true }
            ]
        }

        function test_orderEntriesFollowTheOrder(data) {
            selectDown("order")
            const row = projectInterface.filteredOrders.getSourceModelIndex(projectInterface.filteredOrders.currentIndex)
            const order = projectInterface.currentOrder
            if (data.clearSelection)
                projectInterface.replaceOrder(row, [], [], [])
            projectInterface.replaceOrder(row, [order.orderId, order.description, data.result, order.date])
            const form = openForm("order", false)
            compare(findChild(form, "editButton").enabled, data.editEnabled)
            compare(findChild(form, "navigationLocation").enabled, data.locationEnabled)
            verify(findChild(form, "navigationRooms").enabled, "the order's location has a key")
            verify(!findChild(form, "roomsEditButton").visible, "never in the applet")
            const measurements = findChild(form, "navigationMeasurements")
            tryCompare(measurements, "secondaryText", "No measurement available")
            verify(!measurements.enabled)
        }

        function test_pointSaveReturnsToTheListOnlyWhenStored() {
            selectDown("point")
            const form = openForm("point", false)
            verify(!findChild(form, "useButton").visible, "never in the applet")
            const date = form.inputValues[0]
            press(form, "editButton")
            type(form, 0, "")
            press(form, "saveButton")
            compare(lastInfo(), "Please fill in valid measuring point information!")
            wait(400)
            compare(applet.currentStackSelectionPageIndex, formPages.point, "a refusal stays in the form")
            type(form, 0, "Kessel")
            press(form, "saveButton")
            compare(ProjectTools.sqlValue("SELECT inspectionDate FROM inspection WHERE inspectionKey = " + keys.pointA1),
                    date, "the stored date stays")
            tryCompare(applet, "currentStackSelectionPageIndex", ProjectManagementPage.StackPage.Point, 3000)
        }

        // The use button of the measuring-point form: in the collection
        // below an order only, outside edit mode; it takes the current room
        // and point into the order and offers the point for the measurement.
        function test_useButtonTakesThePointIntoTheOrder_data() {
            return [
                { tag: "applet", appletMode: true, orderNavigation: true, shown: false },
                { tag: "collection below a customer", appletMode: false, orderNavigation: false, shown: false },
                { tag: "collection below an order", appletMode: false, orderNavigation: true, shown: true }
            ]
        }

        function test_useButtonTakesThePointIntoTheOrder(data) {
            // Order A3 (location A2) has no measuring point chosen yet.
            selectDown("point")
            projectInterface.updateOrders()
            projectInterface.onOrderSelected(rowOf(projectInterface.filteredOrders, "orderKey", keys.orderA3))
            compare(projectInterface.currentOrder.orderKey, keys.orderA3)
            page.appletMode = data.appletMode
            page.orderNavigationMode = data.orderNavigation
            const form = openForm("point", false)
            page.orderNavigationMode = data.orderNavigation
            const use = findChild(form, "useButton")
            compare(use.visible, data.shown)
            if (!data.shown)
                return
            press(form, "editButton")
            verify(!use.visible, "not in edit mode")
            form.editing = false
            verify(use.visible)
            projectInterface.onRoomSelected(rowOf(projectInterface.filteredRooms, "measlocKey", keys.roomA1), true)
            projectInterface.onInspectionSelected(rowOf(projectInterface.filteredInspections, "inspectionKey", keys.pointA1))
            projectInterface.filteredRooms.currentIndex = rowOf(projectInterface.filteredRooms, "measlocKey", keys.roomA1)
            spy.target = projectInterface
            spy.clear()
            use.clicked()
            verify(spy.count >= 1, "the point is offered for the measurement")
            // Stored as a big-endian count, then the keys.
            const hex = ProjectTools.sqlValue("SELECT hex(selectedInspections) FROM orders WHERE orderKey = " + keys.orderA3)
            const points = []
            for (let i = 8; i + 8 <= hex.length; i += 8)
                points.push(parseInt(hex.substr(i, 8), 16))
            compare(points, [keys.pointA1])
        }

        SignalSpy {
            id: spy
            signalName: "currentInspectionChanged"
        }

        // The form page hands newEntry to its form once; leaving resets it.
        function test_newEntryReachesTheFormOnce() {
            selectDown("room")
            const form = openForm("room", true)
            verify(form.newEntry)
            compare(form.inputValues[0].length > 0, true, "a copy starts with the current room's values")
            form.newEntry = false
            verify(formPage("room").newEntry, "the page keeps its flag while the form is shown")
            go(ProjectManagementPage.StackPage.Room)
            verify(!formPage("room").newEntry)
            const again = openForm("room", false)
            verify(!again.newEntry)
            verify(!again.editing)
        }

        // Rule A: an editing form fills the page in the applet on the desktop.
        function test_editingFormFillsThePage_data() {
            return [
                { tag: "customer", level: "customer", kind: "customer", fills: true },
                { tag: "order", level: "order", kind: "order", fills: false }
            ]
        }

        function test_editingFormFillsThePage(data) {
            selectDown(data.level)
            const form = openForm(data.kind, false)
            const area = findChild(formPage(data.kind), "projectFormArea")
            compare(area.height, form.implicitHeight)
            press(form, "editButton")
            const filled = formPage(data.kind).availableHeight - 3 * GlobalVars.appLargeSpacing
            if (data.fills && GlobalVars.isDesktopMode)
                compare(area.height, filled)
            else
                compare(area.height, form.implicitHeight)
        }

        // Another screen left the customer input with its two extra values:
        // the form still stores its eleven in their places.
        function test_customerFormUsesTheStandardValues() {
            customerInterface.customerAdditionalData = true
            selectDown("customer")
            const form = openForm("customer", true)
            verify(!customerInterface.customerAdditionalData)
            compare(form.inputLabels.length, 11)
            type(form, 0, "Kunde Standard")
            type(form, 6, "Bremen")
            press(form, "saveButton")
            const key = projectInterface.currentCustomer.customerKey
            compare(ProjectTools.sqlValue("SELECT customerName || '|' || city FROM customers WHERE customerKey = " + key),
                    "Kunde Standard|Bremen")
        }
    }
}
