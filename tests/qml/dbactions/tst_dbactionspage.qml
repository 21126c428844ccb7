import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import TamvorinUi
import TamvorinUi.Components.DbActions

// The database actions page against a stand-in for the context property
// "dbActionsInterface": what it calls, and how it shows the answers.
Item {
    id: root
    width: 900
    height: 1200

    // Found by the page by name, as the program's context properties and the
    // window's showMessage are.
    property var dbActionsInterface: fakeActions
    property var customerInterface: fakeCustomers
    property var messages: []

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }

    QtObject {
        id: fakeActions
        property var calls: []
        property string lastErrorText: ""

        signal importFromDbFileFinished(bool success)
        signal exportAsDbFileFinished(bool success)
        signal importFromCsvFileProgress(real value, string progress)
        signal importFromCsvFileFinished(bool success)
        signal exportCsvTemplateFileFinished(bool success)

        function record(name, path) { calls = calls.concat([{ name: name, path: path }]) }
        function importDatabaseFromDbFile(path) { record("importDatabaseFromDbFile", path) }
        function importDatabaseFromCsv(path) { record("importDatabaseFromCsv", path) }
        function exportDatabaseAsDbFile(path) { record("exportDatabaseAsDbFile", path) }
        function exportCsvTemplateFile(path) { record("exportCsvTemplateFile", path) }
    }

    QtObject {
        id: fakeCustomers
        property var updates: []
        function updateCustomerObjectModel(update) { updates = updates.concat([update]) }
    }

    Component {
        id: pageComponent
        DbActionsPage { }
    }

    TestCase {
        id: testCase
        name: "DbActionsPage"
        when: windowShown

        property var page: null

        function init() {
            fakeActions.calls = []
            fakeActions.lastErrorText = ""
            fakeCustomers.updates = []
            root.messages = []
            page = createTemporaryObject(pageComponent, root)
            verify(page)
            waitForRendering(page)
        }

        function cleanup() {
            if (page) {
                page.warningDialog.close()
                page.progressDialog.close()
                page.deviceImport.fileDialog.close()
                page.csvImport.fileDialog.close()
            }
        }

        function lastMessage() {
            return root.messages.length > 0 ? root.messages[root.messages.length - 1] : null
        }

        function clickOpen(picker) {
            mouseClick(picker.buttonOpen)
            tryCompare(page.warningDialog, "opened", true)
        }

        function okButtonOf(dialog) {
            return findChild(dialog.footer, "progressButtons")
        }

        function test_pageTalksToTheContextByDefault() {
            compare(page.actionsInterface, fakeActions)
            compare(page.customersInterface, fakeCustomers)
            compare(page.deviceImport.fileNameField.title, "Database file status:")
            compare(page.csvImport.fileNameField.title, "CSV file:")
            compare(page.deviceImport.buttonOpen.text, "Import")
            compare(page.deviceImport.buttonUserDefined.text, "Export")
            compare(page.csvImport.buttonOpen.text, "Import csv")
            compare(page.csvImport.buttonUserDefined.text, "Share *.csv template")
            compare(page.progressDialog.progressText, "Progress")
            compare(page.progressDialog.progressValue, 0)
        }

        function test_importAsksFirst_data() {
            return [ { tag: "database file", picker: "deviceImport", action: "devDbOverwrite" },
                     { tag: "csv file", picker: "csvImport", action: "devCsvOverwrite" } ]
        }

        function test_importAsksFirst(data) {
            const picker = page[data.picker]
            picker.fileNameField.text = "old status"
            clickOpen(picker)
            compare(picker.fileNameField.text, "")
            compare(page.warningDialog.title, "Warning")
            compare(page.warningDialog.text, "Do you really want to overwrite current database?")
            compare(page.warningDialog.action, data.action)
            compare(fakeActions.calls.length, 0)
        }

        function test_cancelledWarningLeavesThePickersAlone() {
            page.csvImport.fileNameField.text = "csv status"
            clickOpen(page.deviceImport)
            page.warningDialog.reject()
            tryCompare(page.warningDialog, "visible", false)
            compare(page.warningDialog.action, "")
            compare(page.deviceImport.fileDialog.visible, false)
            compare(page.deviceImport.fileNameField.text, "")
            compare(page.csvImport.fileNameField.text, "csv status")
            compare(fakeActions.calls.length, 0)
        }

        function test_acceptedWarningOpensTheFilePicker_data() {
            return [ { tag: "database file", picker: "deviceImport", suffix: "db",
                       field: "Choose database file (*.db)" },
                     { tag: "csv file", picker: "csvImport", suffix: "csv",
                       field: "Choose csv template file (*.csv)" } ]
        }

        function test_acceptedWarningOpensTheFilePicker(data) {
            const picker = page[data.picker]
            clickOpen(picker)
            page.warningDialog.accept()
            tryCompare(page.warningDialog, "visible", false)
            compare(picker.fileDialog.fileMode, FileDialog.OpenFile)
            compare(picker.fileDialog.defaultSuffix, data.suffix)
            compare(picker.fileNameField.text, data.field)
            // Cancelling the file dialog keeps the hint.
            picker.fileDialog.reject()
            compare(picker.fileNameField.text, data.field)
            compare(fakeActions.calls.length, 0)
        }

        function test_chosenDatabaseFileIsImported() {
            page.deviceImport.openFileName = "file:///home/tech/backup%202024.db"
            compare(fakeActions.calls.length, 1)
            compare(fakeActions.calls[0].name, "importDatabaseFromDbFile")
            compare(fakeActions.calls[0].path, "file:///home/tech/backup%202024.db")
            compare(page.deviceImport.fileNameField.text, "Importing /home/tech/backup 2024.db")

            fakeActions.importFromDbFileFinished(true)
            compare(lastMessage().title, "Information")
            compare(lastMessage().text, "Database file succesfully imported!")
            compare(page.deviceImport.openFileName, "")
            compare(page.deviceImport.fileNameField.text, "")
        }

        function test_wrongSuffixIsRefusedBeforeAnythingIsCalled_data() {
            return [
                { tag: "upper-case DB", picker: "deviceImport", url: "file:///tmp/backup.DB",
                  text: "Database file not found or database file has no correct suffix (*.db) !" },
                { tag: "csv as database", picker: "deviceImport", url: "file:///tmp/customers.csv",
                  text: "Database file not found or database file has no correct suffix (*.db) !" },
                { tag: "database as csv", picker: "csvImport", url: "file:///tmp/Tamvorin.db",
                  text: "Database file not found or csv template file has no correct suffix (*.csv) !" },
                { tag: "no suffix", picker: "csvImport", url: "file:///tmp/customers",
                  text: "Database file not found or csv template file has no correct suffix (*.csv) !" }
            ]
        }

        function test_wrongSuffixIsRefusedBeforeAnythingIsCalled(data) {
            page[data.picker].openFileName = data.url
            compare(fakeActions.calls.length, 0)
            compare(lastMessage().title, "File format error")
            compare(lastMessage().text, data.text)
            compare(page.progressDialog.visible, false)
            verify(page.actionsPage.enabled)
        }

        function test_suffixRule_data() {
            return [ { tag: "db", url: "file:///a/b.db", suffix: "db" },
                     { tag: "last dot", url: "file:///a/b.tar.csv", suffix: "csv" },
                     { tag: "none", url: "noext", suffix: "" },
                     { tag: "only leading dot", url: ".db", suffix: "" },
                     { tag: "case kept", url: "file:///a/b.DB", suffix: "DB" } ]
        }

        function test_suffixRule(data) {
            compare(page.fileSuffix(data.url), data.suffix)
        }

        function test_csvImportShowsProgressAndLocksThePage() {
            page.csvImport.openFileName = "file:///tmp/customers.csv"
            compare(fakeActions.calls.length, 1)
            compare(fakeActions.calls[0].name, "importDatabaseFromCsv")
            compare(fakeActions.calls[0].path, "file:///tmp/customers.csv")
            tryCompare(page.progressDialog, "opened", true)
            compare(page.progressDialog.title, "Importing...")
            verify(page.progressDialog.progress.indeterminate)
            verify(!page.actionsPage.enabled)
            verify(!page.progressDialog.footer.enabled)
            compare(page.csvImport.fileNameField.text, "Importing /tmp/customers.csv")

            // Neither section reacts while the import runs.
            mouseClick(page.deviceImport.buttonOpen)
            mouseClick(page.csvImport.buttonUserDefined)
            compare(page.warningDialog.visible, false)
            compare(page.csvImport.fileDialog.visible, false)

            const values = [0.25, 0.5, 0.75, 1]
            for (let i = 0; i < 4; ++i) {
                const text = "Dataset " + (i + 1) + " of 4 imported"
                fakeActions.importFromCsvFileProgress(values[i], text)
                compare(page.progressDialog.progressValue, values[i])
                compare(page.progressDialog.progressText, text)
                compare(page.csvImport.fileNameField.text, text)
                verify(!page.progressDialog.progress.indeterminate)
            }
            // The Ok button waits for the end of the import, not for the last row.
            fakeActions.importFromCsvFileFinished(true)
            compare(page.progressDialog.title, "Data from CSV succesfully imported!")
            compare(fakeCustomers.updates, [true])
            verify(page.actionsPage.enabled)
            compare(page.csvImport.openFileName, "")
            compare(page.csvImport.fileNameField.text, "")
            compare(page.progressDialog.progressValue, 1)
            verify(page.progressDialog.footer.enabled)

            const buttons = okButtonOf(page.progressDialog)
            verify(buttons)
            buttons.standardButton(Dialog.Ok).clicked()
            tryCompare(page.progressDialog, "visible", false)
            compare(page.progressDialog.progressText, "Progress")
        }

        function test_failedCsvImportShowsWhy() {
            page.csvImport.openFileName = "file:///tmp/customers.csv"
            fakeActions.importFromCsvFileProgress(0.5, "Dataset 1 of 2 imported")
            fakeActions.lastErrorText = "Dataset 2 could not be saved. Nothing was imported."
            fakeActions.importFromCsvFileFinished(false)
            compare(page.progressDialog.title, "Import failed!")
            compare(page.progressDialog.progressText, "Dataset 2 could not be saved. Nothing was imported.")
            compare(fakeCustomers.updates.length, 0)
            verify(page.actionsPage.enabled)
            compare(page.progressDialog.progressValue, 1)
            verify(page.progressDialog.footer.enabled)
        }

        function test_importRefusedAtOnceDoesNotLeaveThePageLocked() {
            // A stand-in that answers inside the call, as a refused import does.
            fakeActions.lastErrorText = "Another import is still running."
            const answer = function() { fakeActions.importFromCsvFileFinished(false) }
            fakeActions.calls = []
            fakeActions.callsChanged.connect(answer)
            page.csvImport.openFileName = "file:///tmp/customers.csv"
            fakeActions.callsChanged.disconnect(answer)
            verify(page.actionsPage.enabled)
            compare(page.progressDialog.title, "Import failed!")
            verify(page.progressDialog.footer.enabled)
        }

        function test_secondCsvImportOpensWithOkEnabledUntilTheFirstReport() {
            page.csvImport.openFileName = "file:///tmp/a.csv"
            fakeActions.importFromCsvFileFinished(true)
            okButtonOf(page.progressDialog).standardButton(Dialog.Ok).clicked()
            tryCompare(page.progressDialog, "visible", false)

            page.csvImport.openFileName = "file:///tmp/b.csv"
            tryCompare(page.progressDialog, "opened", true)
            compare(page.progressDialog.progressValue, 1)
            verify(page.progressDialog.footer.enabled)
            fakeActions.importFromCsvFileProgress(0.5, "Dataset 1 of 2 imported")
            verify(!page.progressDialog.footer.enabled)
        }

        function test_exportsGoThroughTheSaveDialogOnTheDesktop_data() {
            return [ { tag: "database", picker: "deviceImport", other: "csvImport", suffix: "db",
                       call: "exportDatabaseAsDbFile", finished: "exportAsDbFileFinished",
                       url: "file:///tmp/out.db", ok: "Database file succesfully exported!" },
                     { tag: "template", picker: "csvImport", other: "deviceImport", suffix: "csv",
                       call: "exportCsvTemplateFile", finished: "exportCsvTemplateFileFinished",
                       url: "file:///tmp/template.csv", ok: "Csv-Template file succesfully exported!" } ]
        }

        function test_exportsGoThroughTheSaveDialogOnTheDesktop(data) {
            const picker = page[data.picker]
            page[data.other].fileNameField.text = "untouched"
            verify(page.offersSaveDialog)
            mouseClick(picker.buttonUserDefined)
            tryCompare(picker.fileDialog, "visible", true)
            compare(picker.fileDialog.fileMode, FileDialog.SaveFile)
            compare(picker.fileDialog.defaultSuffix, data.suffix)
            picker.fileDialog.close()
            compare(fakeActions.calls.length, 0)

            picker.saveFileName = data.url
            compare(fakeActions.calls.length, 1)
            compare(fakeActions.calls[0].name, data.call)
            compare(fakeActions.calls[0].path, data.url)
            compare(picker.fileNameField.text, "Exporting " + data.url.substring(7))

            fakeActions[data.finished](true)
            compare(lastMessage().title, "Information")
            compare(lastMessage().text, data.ok)
            compare(picker.saveFileName, "")
            compare(picker.fileNameField.text, "")
            compare(page[data.other].fileNameField.text, "untouched")
        }

        function test_withoutSaveDialogTheExportIsCalledDirectly() {
            page.offersSaveDialog = false
            mouseClick(page.deviceImport.buttonUserDefined)
            mouseClick(page.csvImport.buttonUserDefined)
            compare(fakeActions.calls.length, 2)
            compare(fakeActions.calls[0].name, "exportDatabaseAsDbFile")
            compare(fakeActions.calls[0].path, "")
            compare(fakeActions.calls[1].name, "exportCsvTemplateFile")
            compare(fakeActions.calls[1].path, "")
        }

        function test_exportWithWrongSuffixIsRefused_data() {
            return [ { tag: "database", picker: "deviceImport", url: "file:///tmp/out.sqlite",
                       text: "Export Tamvorin.db with correct suffix (*.db) !" },
                     { tag: "template", picker: "csvImport", url: "file:///tmp/out.txt",
                       text: "Export csv template with correct suffix (*.csv) !" } ]
        }

        function test_exportWithWrongSuffixIsRefused(data) {
            const picker = page[data.picker]
            picker.fileNameField.text = "something"
            picker.saveFileName = data.url
            compare(fakeActions.calls.length, 0)
            compare(picker.fileNameField.text, "")
            compare(lastMessage().title, "File format error")
            compare(lastMessage().text, data.text)
        }

        function test_failuresAreShownWithTheirReason_data() {
            return [ { tag: "database import", finished: "importFromDbFileFinished",
                       text: "Database file could not be imported!" },
                     { tag: "database export", finished: "exportAsDbFileFinished",
                       text: "Database file could not be exported!" },
                     { tag: "template export", finished: "exportCsvTemplateFileFinished",
                       text: "Csv-Template file could not be exported!" } ]
        }

        function test_failuresAreShownWithTheirReason(data) {
            fakeActions.lastErrorText = "candidate.db is not a database of this program."
            fakeActions[data.finished](false)
            compare(lastMessage().title, "Error")
            compare(lastMessage().text, data.text + "\ncandidate.db is not a database of this program.")
        }
    }
}
