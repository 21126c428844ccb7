import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The project list on its own: row texts, icons, footers and flags from a
// table of records, and on the fixture database the marking of rooms and
// points, select-only rooms and the copy menu.
Item {
    id: window
    width: 800
    height: 700

    property var events: []

    Component {
        id: listComponent
        ProjectManagementListView {
            width: window.width
            height: window.height
            onItemSelected: index => window.events.push("itemSelected:" + index)
            onCopyItemRequested: index => window.events.push("copyItemRequested:" + index)
            onEditItemRequested: index => window.events.push("editItemRequested:" + index)
            onSubItemSelected: (room, point) => window.events.push("subItemSelected:" + room + "," + point)
            onSubItemChecked: (room, point) => window.events.push("subItemChecked:" + room + "," + point)
            onItemChecked: index => window.events.push("itemChecked:" + index)
        }
    }

    // Customers for a long list.
    Component {
        id: customerComponent
        QtObject {
            property string contactName
            property string street: "Hauptstraße"
            property string streetNo: "1"
            property string postCode: "10115"
            property string city: "Berlin"
            property bool itemChecked: false
        }
    }
    ListModel { id: longModel }

    // A list of records for the marking functions, read as the list reads a model.
    function pointsOf(records) {
        return { count: records.length, objectAt: function(row) { return records[row] } }
    }

    TestCase {
        name: "ProjectListView"
        when: windowShown

        property var list: null

        function init() {
            window.events = []
            list = createTemporaryObject(listComponent, window)
            verify(list)
        }

        function selectLocation(customerKey, locationKey) {
            customerInterface.onCustomerSelected(ProjectTools.customerSourceRow(customerKey))
            const locations = projectInterface.filteredLocations
            for (let row = 0; row < locations.count; ++row) {
                if (locations.objectAt(row).contactKey === locationKey) {
                    projectInterface.onLocationSelected(row, true)
                    break
                }
            }
            projectInterface.updateRooms(true)
            compare(projectInterface.currentLocation.contactKey, locationKey)
        }

        function roomRow(key) {
            const rooms = projectInterface.filteredRooms
            for (let row = 0; row < rooms.count; ++row) {
                if (rooms.objectAt(row).measlocKey === key)
                    return row
            }
            return -1
        }

        function cleanup() {
            projectInterface.onOrderSelected(-1)
            projectInterface.onLocationSelected(-1)
            customerInterface.onCustomerSelected(-1)
        }

        function test_rowTexts_data() {
            const measurement = { measDate: "01.02.2026", measResult: "pass" }
            return [
                { tag: "customer", content: "customer",
                  record: { contactName: "Anton", street: "Hauptstr.", streetNo: "4", postCode: "10115", city: "Berlin" },
                  text: "Anton", secondary: "Hauptstr. 4\n10115 Berlin", icon: "" },
                { tag: "location", content: "location",
                  record: { contactName: "Rathaus", postCode: "20095", city: "Hamburg" },
                  text: "Rathaus", secondary: "20095 Hamburg", icon: "" },
                { tag: "order without description or result", content: "order",
                  record: { orderId: "A-1", description: "", date: "", result: "", customer: { contactInfo: "Anton" },
                            location: null },
                  text: "A-1", secondary: "Anton ", icon: "progress-clock" },
                { tag: "order with result", content: "order",
                  record: { orderId: "A-2", description: "Kessel", date: "03.04.2026", result: "in progress",
                            customer: { contactInfo: "Anton" }, location: { contactName: "Rathaus" } },
                  text: "A-2, Kessel", secondary: "Anton, Rathaus\n03.04.2026\nresult: in progress",
                  icon: "progress-clock" },
                { tag: "finished order", content: "order",
                  record: { orderId: "A-3", description: "", date: "", result: "processing finished",
                            customer: null, location: null },
                  text: "A-3", secondary: "\nresult: processing finished",
                  icon: "qrc:/libraries/TamvorinUi/components/projectmanagement/images/progress-check-green.svg" },
                { tag: "failed order", content: "order",
                  record: { orderId: "A-4", description: "", date: "", result: "failure", customer: null, location: null },
                  text: "A-4", secondary: "\nresult: failure", icon: "progress-close" },
                { tag: "room with apartment and floor", content: "room",
                  record: { room: "Keller", apartment: "Whg. 2", building: "", floor: "UG", filteredInspections: null },
                  text: "Whg. 2 Keller", secondary: " floor: UG ", icon: "" },
                { tag: "room with building and points", content: "room",
                  record: { room: "Dach", apartment: "", building: "Haus B", floor: "",
                            filteredInspections: window.pointsOf([{}, {}]) },
                  text: "Dach", secondary: "building: Haus B \nmeasuring points: 2", icon: "" },
                { tag: "point with measurement", content: "point",
                  record: { objectType: "Kessel", objectDescr: "Gas, 24 kW" }, measurement: measurement,
                  text: "Kessel", secondary: "Gas, 24 kW\nmeasurement: 01.02.2026 pass", icon: "" },
                { tag: "point without anything", content: "point",
                  record: { objectType: "Therme", objectDescr: "" },
                  text: "Therme", secondary: " ", icon: "" },
                { tag: "passed measurement", content: "measurement",
                  record: { measType: "Abgas", measDate: "01.02.2026", measResult: "pass" },
                  text: "Abgas", secondary: "01.02.2026 result: pass", icon: "progress-check" },
                { tag: "measurement without result", content: "measurement",
                  record: { measType: "Druck", measDate: "02.02.2026", measResult: " " },
                  text: "Druck", secondary: "02.02.2026 ", icon: "chart-line" },
                { tag: "unknown content", content: "other", record: { contactName: "x" },
                  text: "", secondary: " ", icon: "" }
            ]
        }

        function test_rowTexts(data) {
            list.content = data.content
            compare(list.getDelegateText(data.record), data.text)
            compare(list.getDelegateSecondaryText(data.record, data.measurement ? data.measurement : null, false),
                    data.secondary)
            const icon = String(list.getDelegateIcon(data.record))
            if (data.icon.length === 0 || data.icon.startsWith("qrc:"))
                compare(icon, data.icon)
            else
                compare(icon, TvIcons.source(data.icon))
            compare(list.getDelegateText(null), "")
        }

        function test_roomSecondLineInExtendedMode() {
            list.content = "room"
            list.itemsSelectable = true
            const room = { room: "Dach", apartment: "", building: "Haus B", floor: "2",
                           filteredInspections: window.pointsOf([{}]) }
            compare(list.getDelegateSecondaryText(room, null, true), "building: Haus B\nfloor: 2 ")
            compare(String(list.getDelegateIcon(room)), String(TvIcons.source("home-map-marker")))
        }

        // A long list makes delegates for the rows in sight and its cache,
        // not for every row, also when it is filled while hidden (a page
        // made before it is shown): its rows keep their height.
        function test_longListMakesDelegatesForShownRowsOnly() {
            if (longModel.count === 0) {
                for (let i = 0; i < 1000; ++i)
                    longModel.append({ dataObject: customerComponent.createObject(window, { contactName: "Kunde " + i }) })
            }
            list.content = "customer"
            list.visible = false
            list.model = longModel
            list.forceLayout()
            const made = () => {
                let rows = 0
                const children = list.contentItem.children
                for (let i = 0; i < children.length; ++i) {
                    if (String(children[i].objectName).startsWith("projectListRow_"))
                        ++rows
                }
                return rows
            }
            const firstRow = findChild(list, "projectListRow_0")
            verify(firstRow && firstRow.height > 0)
            const inSight = Math.ceil((list.height + 2 * list.cacheBuffer) / firstRow.height) + 2
            verify(made() <= inSight, made() + " delegates for " + inSight + " rows in sight while hidden")
            list.visible = true
            waitForRendering(list)
            verify(made() <= inSight, made() + " delegates for " + inSight + " rows in sight")
            list.positionViewAtEnd()
            waitForRendering(list)
            verify(made() <= inSight, made() + " delegates at the end")
            verify(findChild(list, "projectListRow_999"))
        }

        function test_footer_data() {
            return [
                { tag: "location without customer", content: "location", newButton: false, selectable: false,
                  selectOnly: false, appletMode: true, footer: "No customer selected. Add or select a customer first." },
                { tag: "location with customer", content: "location", newButton: true, selectable: false,
                  selectOnly: false, appletMode: true, footer: "" },
                { tag: "room without location", content: "room", newButton: false, selectable: false,
                  selectOnly: false, appletMode: true, footer: "No location selected. Add or select a location first." },
                { tag: "room of an order", content: "room", newButton: true, selectable: true,
                  selectOnly: false, appletMode: true, footer: "Choose measuring points for current order: " },
                { tag: "room for next measurement", content: "room", newButton: false, selectable: true,
                  selectOnly: true, appletMode: false, footer: "Select measuring points for next measurement." },
                { tag: "room select-only in the applet", content: "room", newButton: false, selectable: true,
                  selectOnly: true, appletMode: true, footer: "" },
                { tag: "customers", content: "customer", newButton: false, selectable: false,
                  selectOnly: false, appletMode: true, footer: "" }
            ]
        }

        function test_footer(data) {
            list.content = data.content
            list.newButtonVisible = data.newButton
            list.itemsSelectable = data.selectable
            list.selectOnlyMode = data.selectOnly
            list.appletMode = data.appletMode
            compare(list.footerText, data.footer)
            const label = findChild(list.footerItem, "projectListFooterText")
            compare(label.visible, data.footer.length > 0)
        }

        function test_headerFlags_data() {
            return [
                { tag: "no header", search: false, newButton: false, shown: false },
                { tag: "search only", search: true, newButton: false, shown: true },
                { tag: "add only", search: false, newButton: true, shown: true }
            ]
        }

        function test_headerFlags(data) {
            list.content = "customer"
            list.searchFieldVisible = data.search
            list.newButtonVisible = data.newButton
            compare(list.headerItem.visible, data.shown)
            compare(list.headerItem.height > 0, data.shown)
            const add = findChild(list.headerItem, "projectAddButton")
            compare(add.enabled, data.newButton)
            list.isItemSelectable = true
            compare(add.enabled, false)
            compare(findChild(list.headerItem, "projectSearchField").visible, data.search)
        }

        function test_emptyModelMarks() {
            const empty = window.pointsOf([])
            compare(list.isAllItemsMarked(empty), true)
            compare(list.isItemMarked(empty), false)
            compare(list.isItemMarked(null), false)
        }

        function test_markingLeavesCurrentRowsAlone() {
            selectLocation(ProjectTools.keys().customerA, ProjectTools.keys().locationA1)
            const rooms = projectInterface.filteredRooms
            verify(rooms.count >= 2)
            rooms.currentIndex = 0
            const points = rooms.objectAt(0).filteredInspections
            points.currentIndex = 0
            list.content = "room"
            list.model = rooms

            list.markAllItems(true, rooms)
            verify(list.allItemsMarked)
            verify(list.isAllItemsMarked(rooms))
            verify(list.isItemMarked(rooms))
            compare(rooms.currentIndex, 0)
            compare(points.currentIndex, 0)

            // One point unmarked: not all marked any more, but some.
            points.objectAt(points.count - 1).itemChecked = false
            verify(!list.isAllItemsMarked(rooms))
            verify(list.isItemMarked(rooms))

            list.markAllItems(false, rooms)
            verify(!list.allItemsMarked)
            verify(!list.isItemMarked(rooms))
            compare(rooms.currentIndex, 0)
            compare(points.currentIndex, 0)
        }

        function test_checkingRoomsAndPoints() {
            selectLocation(ProjectTools.keys().customerA, ProjectTools.keys().locationA1)
            const rooms = projectInterface.filteredRooms
            const row = roomRow(ProjectTools.keys().roomA1)
            const room = rooms.objectAt(row)
            list.content = "room"
            list.itemsSelectable = true
            list.model = rooms
            list.markAllItems(false, rooms)
            waitForRendering(list)

            const line = findChild(list, "projectListRow_" + row)
            verify(line)
            const pointLines = findChild(line, "projectRowPoints")
            verify(pointLines, "the room unfolds into its points")
            // A point checked: its room too.
            const firstPoint = findChild(pointLines, "projectPointLine_0")
            mouseClick(firstPoint)
            verify(room.filteredInspections.objectAt(0).itemChecked)
            verify(room.itemChecked)
            compare(window.events, ["subItemChecked:" + row + ",0"])
            // Unchecked again: the room stays checked, all-marked is cleared.
            list.allItemsMarked = true
            mouseClick(firstPoint)
            verify(!room.filteredInspections.objectAt(0).itemChecked)
            verify(room.itemChecked)
            verify(!list.allItemsMarked)

            // The room's check button carries its mark to all its points.
            const check = findChild(line, "projectRowCheckButton")
            mouseClick(check) // unchecks the room
            verify(!room.itemChecked)
            mouseClick(check)
            verify(room.itemChecked)
            for (let p = 0; p < room.filteredInspections.count; ++p)
                verify(room.filteredInspections.objectAt(p).itemChecked)
            compare(window.events.slice(-2), ["itemChecked:" + row, "itemChecked:" + row])
            list.markAllItems(false, rooms)
        }

        // Select-only rooms: the list shows the marked rooms through a
        // filter of its own (the view's count is theirs, no delegate stands
        // for a hidden room), the shared model keeps every room, marks
        // change the shown rows at once, and signals carry the shared
        // model's rows. The rooms were hidden in their delegates.
        function test_selectOnlyRoomsShowOnlyTheirMarkedPoints() {
            selectLocation(ProjectTools.keys().customerA, ProjectTools.keys().locationA1)
            const rooms = projectInterface.filteredRooms
            const checkedRow = roomRow(ProjectTools.keys().roomA1)
            const otherRow = roomRow(ProjectTools.keys().roomA2)
            verify(checkedRow >= 0 && otherRow >= 0)
            const allRooms = rooms.count
            list.markAllItems(false, rooms)
            const room = rooms.objectAt(checkedRow)
            room.itemChecked = true
            room.filteredInspections.objectAt(1).itemChecked = true
            list.content = "room"
            list.itemsSelectable = true
            list.selectOnlyMode = true
            list.rows = rooms
            waitForRendering(list)

            compare(list.count, 1)
            compare(rooms.count, allRooms, "the shared model keeps every room")
            compare(list.shownRow(checkedRow), 0)
            compare(list.shownRow(otherRow), -1)
            const shownRoom = findChild(list, "projectListRow_0")
            verify(shownRoom && shownRoom.visible && shownRoom.height > 0)
            compare(shownRoom.dataObject, room)
            verify(!findChild(list, "projectListRow_1"), "no delegate for a hidden room")
            compare(findChild(shownRoom, "projectRowDeleteButton").visible, false)
            compare(findChild(shownRoom, "projectPointLine_0").visible, false)
            verify(findChild(shownRoom, "projectPointLine_1").visible)

            shownRoom.tap()
            compare(window.events, [])
            mouseClick(findChild(shownRoom, "projectPointLine_1"))
            compare(window.events, ["subItemSelected:" + checkedRow + ",1"])
            verify(room.filteredInspections.objectAt(1).itemChecked, "picking changes no mark")

            // A room marked elsewhere comes in, unmarked it goes again.
            rooms.objectAt(otherRow).itemChecked = true
            compare(list.count, 2)
            rooms.objectAt(otherRow).itemChecked = false
            compare(list.count, 1)

            // Out of select-only mode every room is there again.
            list.selectOnlyMode = false
            compare(list.count, allRooms)
            compare(list.shownRow(otherRow), otherRow)
            list.markAllItems(false, rooms)
        }

        function orderRow(key) {
            const orders = projectInterface.filteredOrders
            for (let row = 0; row < orders.count; ++row) {
                if (orders.objectAt(row).orderKey === key)
                    return row
            }
            return -1
        }

        function setOrderResult(row, result) {
            const order = projectInterface.filteredOrders.objectAt(row)
            projectInterface.replaceOrder(projectInterface.filteredOrders.getSourceModelIndex(row),
                                          [order.orderId, order.description, result, order.date])
        }

        function test_finishedOrderLocksAssignments() {
            projectInterface.updateOrders()
            const row = orderRow(ProjectTools.keys().orderA1)
            verify(row >= 0)
            projectInterface.onOrderSelected(row, true)
            setOrderResult(row, "processing finished")
            compare(projectInterface.currentOrder.result, "processing finished")
            projectInterface.updateRooms(true)
            const rooms = projectInterface.filteredRooms
            verify(list.orderFinished)
            list.content = "room"
            list.itemsSelectable = true
            list.itemsEditable = true
            list.model = rooms
            waitForRendering(list)
            const line = findChild(list, "projectListRow_" + roomRow(ProjectTools.keys().roomA1))
            compare(findChild(line, "projectRowEditButton").visible, false)
            verify(findChild(line, "projectRowDeleteButton").visible)
            compare(findChild(list.headerItem, "projectAddButton").visible, false)
            const pointLine = findChild(line, "projectPointLine_0")
            const point = rooms.objectAt(roomRow(ProjectTools.keys().roomA1)).filteredInspections.objectAt(0)
            const before = point.itemChecked
            mouseClick(pointLine)
            compare(point.itemChecked, before)
            compare(window.events, [])
            setOrderResult(orderRow(ProjectTools.keys().orderA1), "processing pending")
        }

        function test_tapWithoutButtons_data() {
            return [
                { tag: "not the current row", current: 1, events: ["editItemRequested:0"] },
                { tag: "the current row", current: 0, events: ["itemSelected:0"] }
            ]
        }

        function test_tapWithoutButtons(data) {
            const customers = projectInterface.filteredCustomers
            verify(customers.count >= 2)
            customers.currentIndex = data.current
            list.content = "customer"
            list.model = customers
            waitForRendering(list)
            findChild(list, "projectListRow_0").tap()
            compare(window.events, data.events)
            customers.currentIndex = -1
        }

        function test_copyMenuSelectsBeforeCopying() {
            selectLocation(ProjectTools.keys().customerA, ProjectTools.keys().locationA1)
            list.content = "room"
            list.model = projectInterface.filteredRooms
            waitForRendering(list)
            compare(list.copyMenuRow, -1)
            findChild(list, "projectListRow_1").longPress()
            tryCompare(list.copyMenu, "opened", true)
            compare(list.copyMenuRow, 1)
            const copy = findChild(list.copyMenu.contentItem, "projectCopyButton")
            mouseClick(copy)
            compare(window.events, ["itemSelected:1", "copyItemRequested:1"])
            tryCompare(list.copyMenu, "visible", false)
        }

        function test_showAllToggle_data() {
            return [
                { tag: "applet: check buttons", appletMode: true, property: "itemsSelectable", before: false },
                { tag: "collection: select-only", appletMode: false, property: "selectOnlyMode", before: false }
            ]
        }

        function test_showAllToggle(data) {
            list.content = "room"
            list.appletMode = data.appletMode
            list.showAllButtonVisible = true
            list.newButtonVisible = true
            const toggle = findChild(list.headerItem, "projectShowAllButton")
            verify(toggle.visible && toggle.enabled)
            toggle.clicked()
            compare(list[data.property], !data.before)
            toggle.clicked()
            compare(list[data.property], data.before)
        }
    }
}
