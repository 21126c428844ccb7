import QtQuick
import QtTest
import TamvorinUi
import TamvorinTest

// The record list on the program's list models: row texts, selection,
// marking, deletion and the search field, also on 10,000 records.
Item {
    id: root
    width: 600
    height: 800

    Component {
        id: fixtureComponent
        ContactListFixture { }
    }

    Component {
        id: listComponent
        Item {
            property alias list: list
            width: 600
            height: 800
            TvObjectListView {
                id: list
                item1DescrText: "Company"
                item2DescrText: "Contact"
                item3DescrText: "Address"
                item2SeparatorText: ", "
                item3SeparatorText: " / "
            }
        }
    }

    SignalSpy { id: selectedSpy; signalName: "itemSelected" }
    SignalSpy { id: removeSpy; signalName: "removeIndexRequested" }

    TestCase {
        name: "ObjectListView"
        when: windowShown

        function makeList(fixture, properties) {
            const holder = createTemporaryObject(listComponent, root)
            const list = holder.list
            for (const key in properties || {})
                list[key] = properties[key]
            list.model = fixture.proxy
            selectedSpy.target = list
            removeSpy.target = list
            selectedSpy.clear()
            removeSpy.clear()
            waitForRendering(list)
            return list
        }

        function makeFixture() {
            return createTemporaryObject(fixtureComponent, root)
        }

        readonly property var fullContact: ({
            contactName: "Heating Services Ltd.", lastName: "Berg", firstName: "Anna",
            street: "Mill Lane", streetNo: "12", postCode: "24103", city: "Kiel",
            contactNo: "K-77", companyNo: "C-5"
        })

        function contact(changes) {
            let c = Object.assign({}, fullContact)
            return Object.assign(c, changes || {})
        }

        function rowTexts(list, index) {
            list.positionViewAtIndex(index, ListView.Contain)
            const row = list.itemAtIndex(index)
            verify(row, "row " + index)
            return { text: row.text, secondary: row.secondaryText, row: row }
        }

        function test_rowTextsOfAFullRecord() {
            const fixture = makeFixture()
            fixture.addContact(contact())
            const list = makeList(fixture)
            const texts = rowTexts(list, 0)
            compare(texts.text, "Company\tHeating Services Ltd.")
            compare(texts.secondary,
                    "Contact\tBerg, Anna\nAddress\tMill Lane / 12\n\t24103 / Kiel")
        }

        function test_thirdLineNeedsStreetAndCity_data() {
            return [
                { tag: "no street", changes: { street: "" } },
                { tag: "no city", changes: { city: "" } }
            ]
        }

        function test_thirdLineNeedsStreetAndCity(data) {
            const fixture = makeFixture()
            fixture.addContact(contact(data.changes))
            const list = makeList(fixture)
            compare(rowTexts(list, 0).secondary, "Contact\tBerg, Anna")
        }

        function test_thirdLineAloneWithoutSecond() {
            const fixture = makeFixture()
            fixture.addContact(contact())
            const list = makeList(fixture, { item2TextVisible: false })
            compare(rowTexts(list, 0).secondary, "Address\tMill Lane / 12\n\t24103 / Kiel")
        }

        function test_additionalValuesInTheSecondLine() {
            const fixture = makeFixture()
            fixture.addContact(contact())
            const list = makeList(fixture, { additionalTextEnabled: true, item3TextVisible: false })
            compare(rowTexts(list, 0).secondary, "\tK-77, C-5")
        }

        function test_hiddenFirstLine() {
            const fixture = makeFixture()
            fixture.addContact(contact())
            const list = makeList(fixture, { item1TextVisible: false })
            compare(rowTexts(list, 0).text, "")
        }

        function test_clickSelectsOutsideListControlMode() {
            const fixture = makeFixture()
            fixture.fill(5)
            const list = makeList(fixture)
            mouseClick(list.itemAtIndex(2))
            compare(list.currentIndex, 2)
            verify(list.itemAtIndex(2).highlighted)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], 2)
            verify(!findChild(list.headerItem, "searchField").visible)
            compare(list.headerItem.height, 0)
            verify(!findChild(list.itemAtIndex(0), "markButton").visible)
        }

        function test_clickInListControlModeKeepsTheCurrentRow() {
            const fixture = makeFixture()
            fixture.fill(5)
            const list = makeList(fixture, { listControlsEnabled: true, currentIndex: 0 })
            mouseClick(list.itemAtIndex(3), 20, 10)
            compare(list.currentIndex, 0)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], 3)
        }

        function test_markingFollowsTheRecords() {
            const fixture = makeFixture()
            fixture.fill(3)
            const list = makeList(fixture, { listControlsEnabled: true })
            const first = findChild(list.itemAtIndex(0), "markButton")
            const second = findChild(list.itemAtIndex(1), "markButton")
            verify(first.visible)
            mouseClick(first)
            verify(list.isItemMarked)
            verify(fixture.proxy.get(0).itemChecked)
            verify(first.checked)
            verify(first.highlighted)
            mouseClick(second)
            compare(fixture.markedCount(), 2)
            // Unmarking one of two leaves the list marked ...
            mouseClick(first)
            verify(list.isItemMarked)
            verify(!first.checked)
            // ... unmarking the last one does not.
            mouseClick(second)
            verify(!list.isItemMarked)
            compare(fixture.markedCount(), 0)
        }

        function test_markButtonsFollowMarkAll() {
            const fixture = makeFixture()
            fixture.fill(3)
            const list = makeList(fixture, { listControlsEnabled: true })
            const first = findChild(list.itemAtIndex(0), "markButton")
            mouseClick(first)
            mouseClick(first)
            list.markAllItems(true)
            verify(first.checked)
            verify(list.isItemMarked)
            list.markAllItems(false)
            verify(!first.checked)
            verify(!list.isItemMarked)
        }

        // The records belong to the database code, which creates them without
        // a parent; marking them from the list must not hand them to the
        // script engine, whose garbage collector would delete them.
        function test_markingLeavesTheRecordsToTheirOwner() {
            const fixture = makeFixture()
            fixture.fill(50)
            const list = makeList(fixture, { listControlsEnabled: true })
            list.markAllItems(true)
            const first = findChild(list.itemAtIndex(0), "markButton")
            mouseClick(first)
            list.markAllItems(false)
            gc()
            wait(0)
            compare(fixture.deletedRecordCount(), 0)
            compare(fixture.proxy.count, 50)
            compare(list.itemAtIndex(0).text, "Company\tCustomer 1")
        }

        function test_deleteButtonAsksForRemoval() {
            const fixture = makeFixture()
            fixture.fill(4)
            const list = makeList(fixture, { listControlsEnabled: true })
            const row = list.itemAtIndex(2)
            const remove = findChild(row, "deleteButton")
            verify(remove.visible)
            // Bottom right of the row, the mark button left of it.
            compare(remove.x + remove.width, row.width - 2 * GlobalVars.appMediumSpacing)
            compare(remove.y + remove.height, row.height - GlobalVars.appMediumSpacing)
            const mark = findChild(row, "markButton")
            compare(mark.x + mark.width, remove.x - GlobalVars.appSmallSpacing)
            mouseClick(remove)
            compare(removeSpy.count, 1)
            compare(removeSpy.signalArguments[0][0], 2)
            // The list itself deletes nothing; the caller does.
            compare(fixture.proxy.count, 4)
        }

        function typeSearch(list, text) {
            const field = findChild(list.headerItem, "searchField")
            field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
            return field
        }

        function test_searchFiltersAtEveryKeystroke() {
            const fixture = makeFixture()
            fixture.fill(30)
            const list = makeList(fixture, { listControlsEnabled: true })
            const field = findChild(list.headerItem, "searchField")
            verify(field.visible)
            compare(field.title, "Search Customers")
            field.forceActiveFocus()
            keyClick("2")
            // Customer 2, 12, 20..29 and post codes/cities with a 2.
            const afterOne = fixture.proxy.count
            verify(afterOne < 30 && afterOne > 0)
            keyClick("5")
            compare(fixture.proxy.count, 1)
            compare(list.count, 1)
            // The list moved its current row; the field keeps the focus.
            verify(field.activeFocus)
            waitForRendering(list)
            compare(list.itemAtIndex(0).text, "Company\tCustomer 25")
            mouseClick(findChild(list.headerItem, "clearSearchButton"))
            compare(field.text, "")
            compare(fixture.proxy.count, 30)
        }

        function test_searchIsCaseInsensitiveAndLiteral() {
            const fixture = makeFixture()
            fixture.fill(12)
            fixture.addContact(contact({ contactName: "A.B. (Heating)" }))
            const list = makeList(fixture, { listControlsEnabled: true })
            typeSearch(list, "a.b. (h")
            compare(fixture.proxy.count, 1)
            // A pattern character is only a character.
            findChild(list.headerItem, "searchField").text = "."
            compare(fixture.proxy.count, 1)
        }

        function test_showingTheListBringsTheCurrentRowIntoView() {
            const fixture = makeFixture()
            fixture.fill(200)
            const list = makeList(fixture)
            list.visible = false
            list.currentIndex = 150
            list.visible = true
            const row = list.itemAtIndex(150)
            verify(row)
            verify(row.y >= list.contentY && row.y + row.height <= list.contentY + list.height)
        }

        // Counts the row items the view has made.
        function createdRows(list) {
            let rows = 0
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].dataObject !== undefined)
                    ++rows
            }
            return rows
        }

        function test_tenThousandRecords() {
            const fixture = makeFixture()
            fixture.fill(10000)
            const list = makeList(fixture, { listControlsEnabled: true })
            compare(list.count, 10000)
            // Only the visible rows (and the cache) are made, whatever the length.
            const made = createdRows(list)
            verify(made > 0 && made < 60, "rows made: " + made)

            // Each keystroke filters all rows: "Customer 4711" is one.
            const field = typeSearch(list, "customer 471")
            compare(field.text, "customer 471")
            compare(fixture.proxy.count, 11)
            keyClick("1")
            compare(fixture.proxy.count, 1)
            waitForRendering(list)
            compare(list.itemAtIndex(0).text, "Company\tCustomer 4711")
            verify(createdRows(list) < 60)

            // Deleting the one found record, as a caller does on the request.
            mouseClick(findChild(list.itemAtIndex(0), "deleteButton"))
            compare(removeSpy.count, 1)
            fixture.removeProxyRow(removeSpy.signalArguments[0][0])
            compare(fixture.proxy.count, 0)
            compare(list.count, 0)

            mouseClick(findChild(list.headerItem, "clearSearchButton"))
            compare(fixture.proxy.count, 9999)

            // Marking every record, and the scan after unmarking the one marked row.
            list.markAllItems(true)
            compare(fixture.markedCount(), 9999)
            verify(list.isItemMarked)
            list.markAllItems(false)
            compare(fixture.markedCount(), 0)
            const lastMark = findChild(list.itemAtIndex(0), "markButton")
            mouseClick(lastMark)
            verify(list.isItemMarked)
            mouseClick(lastMark)
            verify(!list.isItemMarked)
            verify(createdRows(list) < 60)
        }
    }
}
