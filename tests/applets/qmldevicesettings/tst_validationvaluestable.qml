import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.DeviceValidation

// The validation table on the default table: headers, ticked rows and
// their sending states, and the cell editor's refusals.
Item {
    id: root
    width: 1100
    height: 400

    Component {
        id: tableComponent
        ValidationValuesTable {
            width: root.width
            height: root.height
            model: defaultValidationValues
        }
    }

    TestCase {
        name: "ValidationValuesTable"
        when: windowShown

        function createTable() {
            const table = createTemporaryObject(tableComponent, root)
            verify(table)
            waitForRendering(table)
            tryVerify(function() { return table.tableView.rows === 7 })
            return table
        }
        function checkBox(table, row) {
            return findChild(table.verticalHeader, "stepCheckBox_" + row)
        }
        function cell(table, row, column) {
            return table.tableView.itemAtCell(Qt.point(column, row))
        }

        function test_headersNameStepsAndQuantities() {
            const table = createTable()
            compare(table.tableView.columns, 10)
            compare(checkBox(table, 0).text, "Step 1")
            compare(checkBox(table, 6).text, "Step 7")
            const model = defaultValidationValues
            compare(model.headerData(0, Qt.Horizontal), "O2 ref (%)")
            // The shipped file's CR stays at the end of the last title; the view shows no sign of it.
            compare(model.headerData(9, Qt.Horizontal).trim(), "Tair ref (degC)")
            verify(model.headerData(10, Qt.Horizontal) === undefined)
            compare(table.implicitHeight, GlobalVars.width280 + GlobalVars.space32)
        }

        function test_tickedRowsBecomeActiveSteps() {
            const table = createTable()
            mouseClick(checkBox(table, 1))
            mouseClick(checkBox(table, 3))
            compare(table.activatedSteps, 2)
            compare(table.stateOf(1), table.sendingState.active)
            verify(cell(table, 1, 0).selected)
            verify(!cell(table, 0, 0).selected)
            mouseClick(checkBox(table, 1))
            compare(table.activatedSteps, 1)
            verify(!cell(table, 1, 0).selected)
            mouseClick(checkBox(table, 1))

            // A partial reset keeps the ticks as the steps to send.
            table.resetTableView(false)
            compare(table.activatedSteps, 2)
            compare(table.sendingValueStates[1], table.sendingState.active)
            compare(table.sendingValueStates[3], table.sendingState.active)
            compare(table.sendingValueStates[2], table.sendingState.none)
            compare(table.findNextActiveStepIndex(), 1)

            table.resetTableView(true)
            compare(table.activatedSteps, 0)
            verify(!checkBox(table, 1).checked)
            compare(table.findNextActiveStepIndex(), -1)
            verify(!cell(table, 3, 2).selected)
        }

        function test_sendingStatesColourTheirRows() {
            const table = createTable()
            mouseClick(checkBox(table, 0))
            mouseClick(checkBox(table, 2))
            table.sendingActive = true
            verify(!checkBox(table, 2).enabled)
            table.setRowState(0, table.sendingState.finished)
            table.setRowState(2, table.sendingState.sending)
            table.currentActivatedStep = 2
            const sending = cell(table, 2, 4).color
            const finished = cell(table, 0, 4).color
            fuzzyCompare(sending.r, Qt.color(table.sendingColor).r, 0.01)
            fuzzyCompare(finished.g, Qt.color(table.finishedColor).g, 0.01)
            fuzzyCompare(sending.a, 0.33, 0.01)
            // While sending, a tap opens no editor and a tick changes nothing.
            mouseClick(cell(table, 4, 1))
            compare(table.editRow, -1)
            mouseClick(checkBox(table, 4))
            compare(table.activatedSteps, 2)
        }

        function test_cellEditorRefusesWhatIsNoNumber() {
            const table = createTable()
            mouseClick(checkBox(table, 5))
            const model = defaultValidationValues
            const before = model.data(model.index(5, 1))
            mouseClick(cell(table, 5, 1))
            compare(table.editRow, 5)
            tryVerify(function() { return table.editor !== null })
            // Editing unticks every step.
            compare(table.activatedSteps, 0)
            verify(!checkBox(table, 5).checked)
            const editor = table.editor
            editor.selectAll()
            keyClick(Qt.Key_Delete)
            compare(model.data(model.index(5, 1)), "")
            keyClick("1"); keyClick("2"); keyClick("."); keyClick("5"); keyClick("."); keyClick("x"); keyClick("-")
            compare(editor.text, "12.5")
            compare(model.data(model.index(5, 1)), "12.5")
            keyClick(Qt.Key_Return)
            compare(table.editRow, -1)
            model.setData(model.index(5, 1), before)
        }
    }
}
