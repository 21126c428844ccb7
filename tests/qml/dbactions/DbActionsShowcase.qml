import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Components.DbActions

// The database actions page for screenshots: scene "page" (default) shows it
// idle, "progress" in the middle of a CSV import, "failed" after a failed one.
Rectangle {
    id: root
    width: 900
    height: 700
    color: TvStyle.backgroundColor

    property string scene: "page"
    property var dbActionsInterface: fakeActions

    function showMessage(title, text) { console.log(title + ": " + text) }

    QtObject {
        id: fakeActions
        property string lastErrorText: ""
        signal importFromDbFileFinished(bool success)
        signal exportAsDbFileFinished(bool success)
        signal importFromCsvFileProgress(real value, string progress)
        signal importFromCsvFileFinished(bool success)
        signal exportCsvTemplateFileFinished(bool success)
        function importDatabaseFromDbFile(path) { }
        function importDatabaseFromCsv(path) { }
        function exportDatabaseAsDbFile(path) { }
        function exportCsvTemplateFile(path) { }
    }

    DbActionsPage {
        id: page
        x: 16
        y: 16
        width: parent.width - 32
    }

    Component.onCompleted: page.deviceImport.fileNameField.text = "Choose database file (*.db)"

    // Popups need the window, which exists once the page is shown.
    Timer {
        interval: 1
        running: true
        onTriggered: root.playScene()
    }

    function playScene() {
        if (scene === "progress" || scene === "failed") {
            page.csvImport.openFileName = "file:///home/tech/customers.csv"
            fakeActions.importFromCsvFileProgress(0.5, "Dataset 2 of 4 imported")
        }
        if (scene === "failed") {
            fakeActions.lastErrorText = "Dataset 3 could not be saved. Nothing was imported."
            fakeActions.importFromCsvFileFinished(false)
        }
    }
}
