import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Media

// Export and restore of the database file, CSV import of customers and
// inspections, and export of the CSV template. Works through the context
// property "dbActionsInterface"; messages go to the window's showMessage.
TvSectionClean {
    id: root

    // The actions and the customer list that follows a CSV import; by
    // default the context properties of the program.
    property var actionsInterface: typeof dbActionsInterface !== "undefined" ? dbActionsInterface : null
    property var customersInterface: typeof customerInterface !== "undefined" ? customerInterface : null
    // Desktops save exports through a save dialog; elsewhere the platform's
    // share function takes over.
    property bool offersSaveDialog: Qt.platform.os !== "android" && Qt.platform.os !== "ios"

    readonly property alias actionsPage: actionsPage
    readonly property alias warningDialog: warningDialog
    readonly property alias progressDialog: progressDialog
    readonly property alias deviceImport: deviceImport
    readonly property alias csvImport: csvImport

    // The text after the last "." of a file URL; empty without one, or when
    // the only "." is the first character.
    function fileSuffix(fileUrl) {
        const text = String(fileUrl)
        const dot = text.lastIndexOf(".")
        return dot <= 0 ? "" : text.substring(dot + 1)
    }

    function displayName(fileUrl) {
        const text = String(fileUrl)
        try {
            return decodeURIComponent(text.replace(/^file:\/\//, ""))
        } catch (e) {
            return text
        }
    }

    function _message(title, text) {
        if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    function _failureText(text) {
        const reason = actionsInterface && actionsInterface.lastErrorText ? actionsInterface.lastErrorText : ""
        return reason.length > 0 ? text + "\n" + reason : text
    }

    function askBeforeImport(action, picker) {
        picker.fileNameField.text = ""
        warningDialog.text = qsTranslate("TamvorinUi::DbActionsPage", "Do you really want to overwrite current database?")
        warningDialog.action = action
        warningDialog.open()
    }

    // --- Database file ------------------------------------------------------

    function databaseFileChosen() {
        const fileUrl = deviceImport.openFileName
        if (fileUrl.length === 0)
            return
        if (fileSuffix(fileUrl) === "db") {
            deviceImport.fileNameField.text = qsTranslate("TamvorinUi::DbActionsPage", "Importing %1").arg(displayName(fileUrl))
            actionsInterface.importDatabaseFromDbFile(fileUrl)
        } else {
            deviceImport.openFileName = ""
            _message(qsTranslate("TamvorinUi::DbActionsPage", "File format error"),
                     qsTranslate("TamvorinUi::DbActionsPage", "Database file not found or database file has no correct suffix (*.db) !"))
        }
    }

    function exportDatabase() {
        if (offersSaveDialog)
            deviceImport.openSaveDialog("db")
        else
            actionsInterface.exportDatabaseAsDbFile("")
    }

    function databaseExportChosen() {
        const fileUrl = deviceImport.saveFileName
        if (fileUrl.length === 0)
            return
        if (fileSuffix(fileUrl) === "db") {
            deviceImport.fileNameField.text = qsTranslate("TamvorinUi::DbActionsPage", "Exporting %1").arg(displayName(fileUrl))
            actionsInterface.exportDatabaseAsDbFile(fileUrl)
        } else {
            deviceImport.saveFileName = ""
            deviceImport.fileNameField.text = ""
            _message(qsTranslate("TamvorinUi::DbActionsPage", "File format error"),
                     qsTranslate("TamvorinUi::DbActionsPage", "Export Tamvorin.db with correct suffix (*.db) !"))
        }
    }

    // --- CSV file -------------------------------------------------------------

    function csvFileChosen() {
        const fileUrl = csvImport.openFileName
        if (fileUrl.length === 0)
            return
        if (fileSuffix(fileUrl) === "csv") {
            csvImport.fileNameField.text = qsTranslate("TamvorinUi::DbActionsPage", "Importing %1").arg(displayName(fileUrl))
            progressDialog.progress.indeterminate = true
            progressDialog.title = qsTranslate("TamvorinUi::DbActionsPage", "Importing...")
            progressDialog.open()
            actionsPage.enabled = false
            // Last: an import that is refused at once reports its end from inside this call.
            actionsInterface.importDatabaseFromCsv(fileUrl)
        } else {
            csvImport.openFileName = ""
            _message(qsTranslate("TamvorinUi::DbActionsPage", "File format error"),
                     qsTranslate("TamvorinUi::DbActionsPage", "Database file not found or csv template file has no correct suffix (*.csv) !"))
        }
    }

    function exportCsvTemplate() {
        if (offersSaveDialog)
            csvImport.openSaveDialog("csv")
        else
            actionsInterface.exportCsvTemplateFile("")
    }

    function csvTemplateExportChosen() {
        const fileUrl = csvImport.saveFileName
        if (fileUrl.length === 0)
            return
        if (fileSuffix(fileUrl) === "csv") {
            csvImport.fileNameField.text = qsTranslate("TamvorinUi::DbActionsPage", "Exporting %1").arg(displayName(fileUrl))
            actionsInterface.exportCsvTemplateFile(fileUrl)
        } else {
            csvImport.saveFileName = ""
            csvImport.fileNameField.text = ""
            _message(qsTranslate("TamvorinUi::DbActionsPage", "File format error"),
                     qsTranslate("TamvorinUi::DbActionsPage", "Export csv template with correct suffix (*.csv) !"))
        }
    }

    width: parent ? parent.width : implicitWidth

    Connections {
        target: root.actionsInterface
        ignoreUnknownSignals: true

        function onImportFromDbFileFinished(success) {
            if (success)
                root._message(qsTranslate("TamvorinUi::DbActionsPage", "Information"),
                              qsTranslate("TamvorinUi::DbActionsPage", "Database file succesfully imported!"))
            else
                root._message(qsTranslate("TamvorinUi::DbActionsPage", "Error"),
                              root._failureText(qsTranslate("TamvorinUi::DbActionsPage", "Database file could not be imported!")))
            deviceImport.openFileName = ""
            deviceImport.fileNameField.text = ""
        }

        function onExportAsDbFileFinished(success) {
            if (success)
                root._message(qsTranslate("TamvorinUi::DbActionsPage", "Information"),
                              qsTranslate("TamvorinUi::DbActionsPage", "Database file succesfully exported!"))
            else
                root._message(qsTranslate("TamvorinUi::DbActionsPage", "Error"),
                              root._failureText(qsTranslate("TamvorinUi::DbActionsPage", "Database file could not be exported!")))
            deviceImport.saveFileName = ""
            deviceImport.fileNameField.text = ""
        }

        function onImportFromCsvFileProgress(value, progress) {
            csvImport.fileNameField.text = progress
            progressDialog.progressText = progress
            progressDialog.progressValue = value
            progressDialog.progress.indeterminate = !(value > 0)
        }

        function onImportFromCsvFileFinished(success) {
            if (success) {
                progressDialog.title = qsTranslate("TamvorinUi::DbActionsPage", "Data from CSV succesfully imported!")
                if (root.customersInterface)
                    root.customersInterface.updateCustomerObjectModel(true)
            } else {
                progressDialog.title = qsTranslate("TamvorinUi::DbActionsPage", "Import failed!")
                const reason = root.actionsInterface && root.actionsInterface.lastErrorText
                             ? root.actionsInterface.lastErrorText : ""
                if (reason.length > 0)
                    progressDialog.progressText = reason
            }
            actionsPage.enabled = true
            csvImport.openFileName = ""
            csvImport.fileNameField.text = ""
            progressDialog.progress.indeterminate = false
            progressDialog.progressValue = 1
        }

        function onExportCsvTemplateFileFinished(success) {
            if (success)
                root._message(qsTranslate("TamvorinUi::DbActionsPage", "Information"),
                              qsTranslate("TamvorinUi::DbActionsPage", "Csv-Template file succesfully exported!"))
            else
                root._message(qsTranslate("TamvorinUi::DbActionsPage", "Error"),
                              root._failureText(qsTranslate("TamvorinUi::DbActionsPage", "Csv-Template file could not be exported!")))
            csvImport.saveFileName = ""
            csvImport.fileNameField.text = ""
        }
    }

    ColumnLayout {
        id: actionsPage
        objectName: "actionsPage"
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        TvDialogFlickableText {
            id: warningDialog
            objectName: "warningDialog"

            // Which import the user is about to confirm: "devDbOverwrite" or "devCsvOverwrite".
            property string action: ""

            title: qsTranslate("TamvorinUi::DbActionsPage", "Warning")
            standardButtons: Dialog.Ok | Dialog.Cancel

            onAccepted: {
                if (action === "devDbOverwrite") {
                    deviceImport.openFilePicker("db")
                    deviceImport.fileNameField.text = qsTranslate("TamvorinUi::DbActionsPage", "Choose database file (*.db)")
                } else if (action === "devCsvOverwrite") {
                    csvImport.openFilePicker("csv")
                    csvImport.fileNameField.text = qsTranslate("TamvorinUi::DbActionsPage", "Choose csv template file (*.csv)")
                }
                close()
            }
            onRejected: {
                action = ""
                close()
            }
        }

        TvDialogFixedSize {
            id: progressDialog
            objectName: "progressDialog"

            property real progressValue: 0
            property string progressText: qsTranslate("TamvorinUi::DbActionsPage", "Progress")
            property alias progress: progressBar

            width: Math.min(1.5 * 320 - GlobalVars.space48, (parent ? parent.width : 0) - GlobalVars.space48)
            closePolicy: Popup.NoAutoClose
            standardButtons: Dialog.NoButton

            TvTitledItem {
                width: parent ? parent.width : 0
                title: progressDialog.progressText

                TvProgressBar {
                    id: progressBar
                    objectName: "progressBar"
                    width: parent ? parent.width : 0
                    value: progressDialog.progressValue
                    indeterminate: false
                }
            }

            footer: Column {
                width: progressDialog.width
                enabled: progressDialog.progressValue >= 1

                TvDialogButtonBox {
                    objectName: "progressButtons"
                    width: parent.width
                    standardButtons: Dialog.Ok
                    onAccepted: {
                        progressDialog.close()
                        progressDialog.progressText = qsTranslate("TamvorinUi::DbActionsPage", "Progress")
                    }
                }
            }
        }

        TvSubSectionClean {
            objectName: "databaseFileSection"
            Layout.fillWidth: true
            collapsible: true
            title: qsTranslate("TamvorinUi::DbActionsPage", "Import/share database from/to another Tamvorin proof installation")

            FilePickerItem {
                id: deviceImport
                objectName: "deviceImport"
                width: parent ? parent.width : 0
                buttonOpenText: qsTranslate("TamvorinUi::DbActionsPage", "Import")
                buttonUserDefinedVisible: true
                buttonUserDefinedText: qsTranslate("TamvorinUi::DbActionsPage", "Export")
                fileNameTitle: qsTranslate("TamvorinUi::DbActionsPage", "Database file status") + ":"

                onButtonOpenClicked: root.askBeforeImport("devDbOverwrite", deviceImport)
                onButtonUserDefinedClicked: root.exportDatabase()
                onOpenFileNameChanged: root.databaseFileChosen()
                onSaveFileNameChanged: root.databaseExportChosen()
            }
        }

        TvSubSectionClean {
            objectName: "csvFileSection"
            Layout.fillWidth: true
            collapsible: true
            title: qsTranslate("TamvorinUi::DbActionsPage", "Import database from csv file")

            FilePickerItem {
                id: csvImport
                objectName: "csvImport"
                width: parent ? parent.width : 0
                buttonOpenText: qsTranslate("TamvorinUi::DbActionsPage", "Import csv")
                buttonUserDefinedVisible: true
                buttonUserDefinedText: qsTranslate("TamvorinUi::DbActionsPage", "Share *.csv template")
                fileNameTitle: qsTranslate("TamvorinUi::DbActionsPage", "CSV file") + ":"

                onButtonOpenClicked: root.askBeforeImport("devCsvOverwrite", csvImport)
                onButtonUserDefinedClicked: root.exportCsvTemplate()
                onOpenFileNameChanged: root.csvFileChosen()
                onSaveFileNameChanged: root.csvTemplateExportChosen()
            }
        }
    }
}
