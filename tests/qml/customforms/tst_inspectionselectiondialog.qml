import QtQuick
import QtQuick.Controls.Material
import QtTest
import TamvorinUi
import TamvorinUi.Components.Inspection

// The inspection selection dialog in a window of its own, on a controller
// that records the five operations (object-model rows are the list rows plus
// ten, so a forgotten mapping shows) and a window that records its toasts.
Item {
    id: testRoot
    width: 200
    height: 200

    Component {
        id: recordComponent
        QtObject {
            property var values: []
            property bool itemChecked: false
        }
    }

    Component {
        id: controllerComponent
        QtObject {
            property var calls: []
            function selectInspectionFromSortModelIndex(row) { calls.push(["select", row]) }
            function getObjectModelIndexFromSortModelIndex(row) { return row + 10 }
            function removeInspectionFromList(row) { calls.push(["remove", row]) }
            function appendInspectionToList(fileName) { calls.push(["append", fileName]) }
            function replaceInspectionInList(fileName, row) { calls.push(["replace", fileName, row]) }
        }
    }

    Component {
        id: hostComponent
        ApplicationWindow {
            property var appletController: null
            property var infos: []
            property alias dialog: dialog
            property alias model: inspections
            function showInfo(text) { infos.push(text) }

            width: 900
            height: 700
            visible: true

            ListModel { id: inspections }

            InspectionSelectionDialog {
                id: dialog
                dataTemplateFilename: "boiler-check.json"
                inspectionTitle: "Stored inspections"
                inspectionDescr1: "Inspection"
                inspectionDescr2: "Date"
                inspectionDescr3: "Place"
                selectButtonText: "Select"
                deleteButtonText: "Delete"
                cancelButtonText: "Cancel"
                deleteQuestionText: "Delete the inspection?"
                valuesAddedText: "Inspection added"
                valuesUpdatedText: "Inspection updated"
                Component.onCompleted: inspectionList.model = inspections
            }
        }
    }

    SignalSpy { id: selectedSpy; signalName: "inspectionSelected" }
    SignalSpy { id: deselectedSpy; signalName: "inspectionDeselected" }

    TestCase {
        name: "InspectionSelectionDialog"
        when: windowShown

        property var host: null
        property var controller: null

        function init() {
            controller = createTemporaryObject(controllerComponent, testRoot)
            host = createTemporaryObject(hostComponent, testRoot, { appletController: controller })
            tryVerify(() => host.visible, 3000)
            waitForRendering(host.contentItem)
            selectedSpy.target = host.dialog
            deselectedSpy.target = host.dialog
            selectedSpy.clear()
            deselectedSpy.clear()
        }

        function addRows(count) {
            for (let i = 0; i < count; ++i) {
                const record = recordComponent.createObject(host, {
                    values: ["Boiler " + (i + 1), "2024-05-0" + (i + 1), "", "Cellar", "", "", "House " + i]
                })
                host.model.append({ dataObject: record })
            }
        }

        function button(popup, name) {
            const found = findChild(popup.footer, name)
            verify(found, "button " + name)
            return found
        }

        function openList() {
            const popup = host.dialog.inspectionListPopup
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function openSaveQuestion() {
            host.dialog.showWarningDialog("Save", "Add as new or update the selected one?", "save", 1, true)
            const question = host.dialog.saveQuestionDialog
            tryCompare(question, "opened", true)
            return question
        }

        function test_currentRowOnOpening_data() {
            return [
                { tag: "several rows: the first is current", rows: 3, before: 2, current: 0 },
                { tag: "one row, none current: stays so", rows: 1, before: -1, current: -1 },
                { tag: "one row, current: stays so", rows: 1, before: 0, current: 0 }
            ]
        }

        function test_currentRowOnOpening(data) {
            addRows(data.rows)
            host.dialog.inspectionList.currentIndex = data.before
            openList()
            compare(host.dialog.currentInspectionIndex, data.current)
        }

        function test_selectAndDeleteNeedACurrentRow() {
            addRows(2)
            const popup = openList()
            verify(button(popup, "selectButton").enabled)
            verify(button(popup, "deleteButton").enabled)
            host.dialog.inspectionList.currentIndex = -1
            verify(!button(popup, "selectButton").enabled)
            verify(!button(popup, "deleteButton").enabled)
            verify(button(popup, "cancelButton").enabled)
        }

        function test_selectHandsTheClickedRowToTheController() {
            addRows(3)
            const popup = openList()
            const list = host.dialog.inspectionList
            waitForRendering(list)
            const row = list.itemAtIndex(2)
            verify(row)
            mouseClick(row)
            compare(host.dialog.currentInspectionIndex, 2)
            mouseClick(button(popup, "selectButton"))
            compare(controller.calls, [["select", 2]])
            compare(selectedSpy.count, 1)
            tryCompare(popup, "visible", false)
            compare(deselectedSpy.count, 0)
        }

        function test_cancelDeselects() {
            addRows(2)
            const popup = openList()
            mouseClick(button(popup, "cancelButton"))
            tryCompare(popup, "visible", false)
            compare(deselectedSpy.count, 1)
            compare(controller.calls, [])
        }

        function test_deleteAsksAndRemovesTheMappedRow_data() {
            return [
                { tag: "Yes removes", answer: Dialog.Yes, calls: [["remove", 11]] },
                { tag: "No keeps", answer: Dialog.No, calls: [] }
            ]
        }

        function test_deleteAsksAndRemovesTheMappedRow(data) {
            addRows(3)
            const popup = openList()
            host.dialog.inspectionList.currentIndex = 1
            mouseClick(button(popup, "deleteButton"))
            const question = host.dialog.deleteQuestionDialog
            tryCompare(question, "opened", true)
            compare(question.title, "Delete")
            compare(question.text, "Delete the inspection?")
            compare(host.dialog.questionPurpose, "delete")
            const answer = question.standardButton(data.answer)
            verify(answer)
            mouseClick(answer)
            tryCompare(question, "visible", false)
            compare(controller.calls, data.calls)
        }

        // Add stores a new inspection, Update overwrites the selected one,
        // Cancel (and a plain close) touches neither.
        function test_saveQuestionOutcomes_data() {
            return [
                { tag: "Add", button: "addButton", calls: [["append", "boiler-check.json"]],
                  infos: ["Inspection added"] },
                { tag: "Update", button: "updateButton", calls: [["replace", "boiler-check.json", 11]],
                  infos: ["Inspection updated"] },
                { tag: "Cancel", button: "cancelSaveButton", calls: [], infos: [] }
            ]
        }

        function test_saveQuestionOutcomes(data) {
            addRows(3)
            host.dialog.inspectionList.currentIndex = 1
            const question = openSaveQuestion()
            compare(question.text, "Add as new or update the selected one?")
            compare(host.dialog.questionCount, 1)
            verify(host.dialog.questionExists)
            mouseClick(button(question, data.button))
            tryCompare(question, "visible", false)
            compare(controller.calls, data.calls)
            compare(host.infos, data.infos)
        }

        function test_updateNeedsASelectedInspection() {
            addRows(1)
            host.dialog.inspectionList.currentIndex = -1
            const question = openSaveQuestion()
            verify(!button(question, "updateButton").enabled)
            verify(button(question, "addButton").enabled)
        }
    }
}
