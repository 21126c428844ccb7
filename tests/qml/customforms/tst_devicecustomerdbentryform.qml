import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.CustomForms

// The customer database entry form with a host that answers its requests as
// the device customer database applet does (new and edit open the fields,
// save and overwrite store inputValues and close them, undo goes back to the
// selected entry) and records what it was asked.
Item {
    id: testRoot
    width: 900
    height: 700

    Component {
        id: entryComponent
        QtObject {
            property string entryName
            property string subTag1
            property string subTag2
            property string subTag3
            property string subTag4
            property string subTag5
            property string subTag6
            property string subTag7
        }
    }

    Component {
        id: formComponent
        DeviceCustomerDbEntryForm {
            width: 860
        }
    }

    Component {
        id: hostComponent
        QtObject {
            property var form: null
            property var requests: []
            property var stored: []

            property Connections answers: Connections {
                target: form
                function onNewDbEntryRequest() {
                    requests.push("new")
                    form.customerDbEntry = null
                    form.entrySelected = false
                    form.newEntry = true
                    form.readOnlyMode = false
                }
                function onEditDbEntryRequest() {
                    requests.push("edit")
                    form.readOnlyMode = false
                }
                function onSaveDbEntryRequest() {
                    requests.push("save")
                    stored = form.inputValues.slice()
                    form.newEntry = false
                    form.readOnlyMode = true
                }
                function onOverwriteDbEntryRequest() {
                    requests.push("overwrite")
                    stored = form.inputValues.slice()
                    form.readOnlyMode = true
                }
                function onUndoDbEntryRequest() {
                    requests.push("undo")
                    form.newEntry = false
                    form.readOnlyMode = true
                }
                function onDeleteDbEntryRequest() { requests.push("delete") }
            }
        }
    }

    TestCase {
        name: "DeviceCustomerDbEntryForm"
        when: windowShown

        property var form: null
        property var host: null

        readonly property var fullEntry: ({
            entryName: "Bäckerei Huber", subTag1: "Hauptstr. 4", subTag2: "80331 München",
            subTag3: "089 123456", subTag4: "Keller", subTag5: "Gastherme", subTag6: "Wartung Mai",
            subTag7: "Schlüssel beim Nachbarn"
        })
        readonly property var fullValues: ["Bäckerei Huber", "Hauptstr. 4", "80331 München", "089 123456",
                                           "Keller", "Gastherme", "Wartung Mai", "Schlüssel beim Nachbarn"]
        readonly property var emptyValues: ["", "", "", "", "", "", "", ""]

        function init() {
            form = createTemporaryObject(formComponent, testRoot)
            host = createTemporaryObject(hostComponent, testRoot, { form: form })
            waitForRendering(form)
        }

        function fieldTexts() {
            const texts = []
            for (let i = 0; i < form.inputCount; ++i)
                texts.push(form.field(i).text)
            return texts
        }

        function button(name) {
            const found = findChild(form, name)
            verify(found, name)
            return found
        }

        function select(properties) {
            form.customerDbEntry = createTemporaryObject(entryComponent, testRoot, properties)
            form.entrySelected = true
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_fieldsFollowTheSelectedEntry_data() {
            return [
                { tag: "named entry", entry: fullEntry, values: fullValues },
                { tag: "empty entry name: eight empty fields",
                  entry: { entryName: "", subTag1: "left over", subTag7: "x" }, values: emptyValues }
            ]
        }

        function test_fieldsFollowTheSelectedEntry(data) {
            select(fullEntry)
            select(data.entry)
            compare(form.inputValues, data.values)
            compare(fieldTexts(), data.values)
            compare(form.field(0).title, "Entry name:")
            compare(form.field(7).title, "Sub tag 7:")
            form.customerDbEntry = null
            compare(form.inputValues, emptyValues)
            compare(fieldTexts(), emptyValues)
        }

        function test_buttonsFollowTheFlags_data() {
            return [
                { tag: "read-only, nothing selected", readOnly: true, newEntry: false, selected: false,
                  newOn: true, editOn: false, deleteOn: false, undoOn: false, icon: "account-edit" },
                { tag: "read-only, selected", readOnly: true, newEntry: false, selected: true,
                  newOn: true, editOn: true, deleteOn: true, undoOn: false, icon: "account-edit" },
                { tag: "new entry", readOnly: false, newEntry: true, selected: false,
                  newOn: false, editOn: true, deleteOn: false, undoOn: true, icon: "content-save" },
                { tag: "editing the selected", readOnly: false, newEntry: false, selected: true,
                  newOn: false, editOn: true, deleteOn: true, undoOn: true, icon: "content-save" }
            ]
        }

        function test_buttonsFollowTheFlags(data) {
            form.readOnlyMode = data.readOnly
            form.newEntry = data.newEntry
            form.entrySelected = data.selected
            compare(button("newButton").enabled, data.newOn)
            compare(button("editSaveButton").enabled, data.editOn)
            compare(button("deleteButton").enabled, data.deleteOn)
            compare(button("undoButton").enabled, data.undoOn)
            compare(String(button("editSaveButton").icon.source), "qrc:/TamvorinUi/icons/" + data.icon + ".svg")
            compare(String(button("newButton").icon.source), "qrc:/TamvorinUi/icons/account-plus.svg")
            for (let i = 0; i < form.inputCount; ++i)
                compare(form.field(i).readOnly, data.readOnly)
        }

        // New, type, save: the host is asked to save (not to overwrite) and
        // finds the typed texts in inputValues.
        function test_newEntryIsSaved() {
            mouseClick(button("newButton"))
            compare(host.requests, ["new"])
            verify(!form.readOnlyMode)
            typeInto(form.field(0), "Meier GmbH")
            typeInto(form.field(2), "Ulm")
            mouseClick(button("editSaveButton"))
            compare(host.requests, ["new", "save"])
            compare(host.stored, ["Meier GmbH", "", "Ulm", "", "", "", "", ""])
            verify(form.readOnlyMode)
        }

        function test_editedEntryIsOverwritten() {
            select(fullEntry)
            mouseClick(button("editSaveButton"))
            compare(host.requests, ["edit"])
            typeInto(form.field(3), "0731 98765")
            mouseClick(button("editSaveButton"))
            compare(host.requests, ["edit", "overwrite"])
            const expected = fullValues.slice()
            expected[3] = "0731 98765"
            compare(host.stored, expected)
            // The entry itself is the host's to change.
            compare(form.customerDbEntry.subTag3, "089 123456")
        }

        function test_undoAndDeleteAreRequests() {
            select(fullEntry)
            mouseClick(button("deleteButton"))
            mouseClick(button("editSaveButton"))
            mouseClick(button("undoButton"))
            compare(host.requests, ["delete", "edit", "undo"])
            verify(form.readOnlyMode)
        }

        function test_newInputValuesRefillTheFields() {
            select(fullEntry)
            form.readOnlyMode = false
            typeInto(form.field(1), "typed")
            form.inputValues = emptyValues.slice()
            compare(fieldTexts(), emptyValues)
            form.inputValues = ["A", "B"]
            compare(fieldTexts(), ["A", "B", "", "", "", "", "", ""])
            compare(form.inputValues.length, 8)
            // Typing after a refill still lands in the list the host reads.
            typeInto(form.field(5), "C")
            compare(form.inputValues[5], "C")
        }

        // The instrument keeps 24 characters and separates by ";" and lines:
        // what it refuses is still shown and kept, but cannot be saved.
        function test_fieldsTheInstrumentRefusesBlockSaving_data() {
            return [
                { tag: "24 characters", text: "abcdefghijklmnopqrstuvwx", refused: false },
                { tag: "25 characters", text: "abcdefghijklmnopqrstuvwxy", refused: true,
                  reason: "Input text is too long" },
                { tag: "separator", text: "Huber;Soehne", refused: true, reason: "The instrument does not allow \";\"" }
            ]
        }

        function test_fieldsTheInstrumentRefusesBlockSaving(data) {
            select(fullEntry)
            mouseClick(button("editSaveButton"))
            const field = form.field(4)
            typeInto(field, data.text)
            compare(form.inputValues[4], data.text)
            compare(field.errorState, data.refused)
            compare(button("editSaveButton").enabled, !data.refused)
            if (data.refused)
                compare(field.shownHelperText, data.reason)
            mouseClick(button("editSaveButton"))
            compare(host.requests, data.refused ? ["edit"] : ["edit", "overwrite"])
        }

        function test_lineBreaksAreRefused() {
            verify(form.fieldProblem("Haus\nHof").length > 0)
            verify(form.fieldProblem("Haus\rHof").length > 0)
            compare(form.fieldProblem(""), "")
            compare(form.fieldProblem(" "), "")
        }

        function test_singleBlankEmptiesOnFocus() {
            form.readOnlyMode = false
            form.inputValues = [" ", "", "", "", "", "", "", ""]
            compare(form.field(0).text, " ")
            form.field(0).forceActiveFocus()
            compare(form.field(0).text, "")
            compare(form.inputValues[0], "")
        }
    }
}
