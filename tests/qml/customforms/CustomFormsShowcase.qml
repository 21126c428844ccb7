import QtQuick
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Components.CustomForms
import TamvorinUi.Components.Inspection

// The input forms in a test page for screenshots. Scenes: "inspection" (the
// list dialog over three stored inspections), "savequestion" (the question
// before a save), "dbentry" (an entry of the customer database in read-only
// mode), "dbentryedit" (the entry being edited, one field too long) and "lsp"
// (the limit-switch test with a chain).
ApplicationWindow {
    id: root
    width: 1024
    height: 768
    visible: true

    property string scene: "inspection"
    readonly property int appletColumns: width < GlobalVars.maxPhoneWidth ? 1 : 2

    function showInfo(text) { console.log("info: " + text) }

    QtObject {
        id: recordingController
        property bool isCustomInputVisible: true
        function applyCustomInputValue(value, valueIndex) { }
        function selectInspectionFromSortModelIndex(row) { }
        function getObjectModelIndexFromSortModelIndex(row) { return row }
        function removeInspectionFromList(row) { }
        function appendInspectionToList(fileName) { }
        function replaceInspectionInList(fileName, row) { }
    }
    property var appletController: recordingController

    Component {
        id: recordComponent
        QtObject {
            property var values: []
            property bool itemChecked: false
        }
    }
    ListModel { id: inspections }

    QtObject {
        id: entry
        property string entryName: "Bäckerei Huber"
        property string subTag1: "Hauptstr. 4"
        property string subTag2: "80331 München"
        property string subTag3: "089 123456"
        property string subTag4: "Heizraum im Keller"
        property string subTag5: "Gastherme 24 kW"
        property string subTag6: "Wartung jährlich im Mai"
        property string subTag7: "Schlüssel beim Nachbarn"
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: formColumn.height
        clip: true

        Column {
            id: formColumn
            width: parent.width
            spacing: 16

            DeviceCustomerDbEntryForm {
                id: entryForm
                visible: root.scene === "dbentry" || root.scene === "dbentryedit"
                customerDbEntry: entry
                entrySelected: true
            }

            LspForm {
                id: lspForm
                visible: root.scene === "lsp"
                appletController: recordingController
            }
        }
    }

    InspectionSelectionDialog {
        id: inspectionDialog
        dataTemplateFilename: "boiler-check.json"
        inspectionTitle: "Stored inspections"
        inspectionDescr1: "Boiler"
        inspectionDescr2: "Date"
        inspectionDescr3: "Place"
        selectButtonText: "Select"
        deleteButtonText: "Delete"
        cancelButtonText: "Cancel"
        deleteQuestionText: "Delete the selected inspection?"
        valuesAddedText: "Inspection added"
        valuesUpdatedText: "Inspection updated"
    }

    // Popups need the shown window.
    Timer {
        interval: 1
        running: true
        onTriggered: root.playScene()
    }

    function playScene() {
        if (scene === "inspection" || scene === "savequestion") {
            const rows = [["Gas boiler 24 kW", "2024-05-02", "", "Cellar", "", "", "Hauptstr. 4"],
                          ["Oil burner", "2024-04-18", "", "Boiler room", "", "", "Am Markt 1"],
                          ["Wall heater", "2024-03-07", "", "Kitchen", "", "", "Ringweg 12"]]
            for (let i = 0; i < rows.length; ++i)
                inspections.append({ dataObject: recordComponent.createObject(root, { values: rows[i] }) })
            inspectionDialog.inspectionList.model = inspections
            if (scene === "inspection")
                inspectionDialog.inspectionListPopup.open()
            else
                inspectionDialog.showWarningDialog("Save inspection",
                                                   "Add the values as a new inspection or update the selected one?",
                                                   "save", 1, true)
        } else if (scene === "dbentryedit") {
            entryForm.readOnlyMode = false
            entryForm.field(4).text = "Heizraum im Keller links hinten"
        } else if (scene === "lsp") {
            byName(lspForm, "manufacturerField").text = "Acme Tanktechnik"
            byName(lspForm, "typeField").text = "GWG 19"
            byName(lspForm, "chainYesButton").checked = true
            byName(lspForm, "dimensionXField").text = "395"
            byName(lspForm, "dimensionYField").text = "410"
            byName(lspForm, "dimensionEField").text = "380"
        }
    }

    function byName(item, name) {
        if (item.objectName === name)
            return item
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const found = byName(children[i], name)
            if (found)
                return found
        }
        return null
    }
}
