import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.Input
import TamvorinUi.Pages.Share

// The share page with a stand-in applet controller on the real data
// interfaces: "Share" exports in the chosen format through ExportService and
// shows the outcome; the PDF-name and signature dialogs, the format chooser,
// the warning questions and the database-usage modes.
Item {
    id: host
    width: 1000
    height: 3000

    property var messages: []
    property var infos: []
    property int appletColumns: 2
    property bool storeMeasurementCollection: false
    property int collectionDialogs: 0

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }
    function showInfo(text) {
        infos = infos.concat([text])
    }
    function showMeasurementCollectionDialog() {
        ++collectionDialogs
    }

    // What the applet controller of a measurement applet offers the page.
    property QtObject appletController: QtObject {
        property var exportFormatNames: ["PDF", "CSV", "RIR"]
        property string currentExportFormatName: "PDF"
        property string exportErrorText: ""
        property string lastExportPath: ""
        property int workflowState: TvEnums.workflowPostMeasurement
        property bool isCustomerSignatureRequested: false
        property bool enableReportTableLayout: false
        // Answer of the next export and what each export was given.
        property int nextResult: 0
        property string nextErrorText: ""
        property var calls: []
        property var shareEnabledDuringExport: []
        // The controller tells the problem itself, as reportExportProblem does.
        property bool tellsDuringExport: false

        signal showMessage(string title, string text, string informativeText, string detailedText, bool warning)

        function setCurrentExportFormatName(name) {
            currentExportFormatName = name
        }
        function shareMeasurement(format, title, pdfName, standardTitle, csvPrefix, extended) {
            shareEnabledDuringExport = shareEnabledDuringExport.concat([host.page ? host.page.shareButton.enabled : null])
            calls = calls.concat([{ format: format, title: title, pdfName: pdfName, csvPrefix: csvPrefix,
                                    extended: extended }])
            exportErrorText = nextErrorText
            if (tellsDuringExport)
                showMessage("Export", nextErrorText, "", "", true)
            return nextResult
        }
        function incrementCurrentWorkflowState(success) {
            workflowState = TvEnums.workflowSettings
        }
        // Whether "Open folder" can show the folder; the reason when not.
        property bool folderOpens: true
        property string folderError: ""
        property int foldersOpened: 0
        function openLastExportFolder() {
            if (!folderOpens) {
                exportErrorText = folderError
                return false
            }
            ++foldersOpened
            return true
        }
    }
    property QtObject currentApplet: QtObject {
        property string title: "Abgasmessung"
        property var appletController: host.appletController
        property bool projectManagementEnabled: false
        property var sharePage: null
        property bool selectNextProjectItem: false
    }
    property var page: null

    Component {
        id: pageComponent
        SharePage {
            width: host.width
            height: 2800
        }
    }

    SignalSpy {
        id: finished
        target: ExportService
        signalName: "exportFinished"
    }
    SignalSpy {
        id: prepared
        target: ExportService
        signalName: "requestDataPrepare"
    }

    TestCase {
        name: "SharePage"
        when: windowShown

        function init() {
            FormTools.resetFiles()
            ApplicationController.setDbControlsVisible(false)
            ApplicationController.dbUsageMode = -1
            host.messages = []
            host.infos = []
            host.collectionDialogs = 0
            const c = host.appletController
            c.exportFormatNames = ["PDF", "CSV", "RIR"]
            c.currentExportFormatName = "PDF"
            c.exportErrorText = ""
            c.nextErrorText = ""
            c.nextResult = 0
            c.calls = []
            c.shareEnabledDuringExport = []
            c.isCustomerSignatureRequested = false
            c.tellsDuringExport = false
            c.lastExportPath = ""
            c.folderOpens = true
            c.folderError = ""
            c.foldersOpened = 0
            c.workflowState = TvEnums.workflowPostMeasurement
            ExportService.exportInProgress = false
            host.page = createTemporaryObject(pageComponent, host)
            verify(host.page)
            waitForRendering(host.page)
            // The remembered customer is loaded 200 ms after the page is shown.
            tryVerify(function() { return !host.page.customerInput.customerInput.selectionTimer.running }, 1000)
            finished.clear()
            prepared.clear()
        }

        function cleanup() {
            if (ExportService.sharePage === host.page)
                ExportService.sharePage = null
            host.page = null
        }

        // The exported file (a PDF report as a CSV file) is named with the
        // way to its folder; a folder the desktop cannot show is said so.
        function test_exportedFileIsNamedAndItsFolderOpened() {
            const label = findChild(host.page, "exportPathLabel")
            const button = findChild(host.page, "openFolderButton")
            verify(!label.visible)
            verify(!button.visible)
            host.appletController.lastExportPath = "/home/t/reports/20240301_090005_report.pdf"
            verify(label.visible)
            compare(label.text, "Saved as /home/t/reports/20240301_090005_report.pdf")
            verify(button.visible)
            button.clicked()
            compare(host.appletController.foldersOpened, 1)
            compare(host.messages, [])
            host.appletController.folderOpens = false
            host.appletController.folderError = "The file manager \"xdg-open\" could not be started."
            button.clicked()
            compare(host.messages, [{ title: "Open folder",
                                      text: "The file manager \"xdg-open\" could not be started." }])
        }

        function choose(format) {
            host.appletController.setCurrentExportFormatName(format)
            host.page._selectControllerFormat()
            compare(host.page.formatChooser.currentText.toLowerCase(), format.toLowerCase())
        }

        function test_shareExportsAndShowsTheOutcome_data() {
            return [
                { tag: "PDF done", format: "PDF", result: 0, text: "", success: true, title: "", info: "Export completed successfully" },
                { tag: "CSV done", format: "CSV", result: 0, text: "", success: true, title: "", info: "Export completed successfully" },
                { tag: "CSV without data: warning", format: "CSV", result: 2, text: "Exported file doesn't contain any measurement data.",
                  success: true, title: "Warning", info: "" },
                { tag: "PDF failed", format: "PDF", result: 1, text: "The PDF report could not be created.",
                  success: false, title: "Error", info: "" },
                { tag: "file not written", format: "RIR", result: 3, text: "The file could not be saved: disk full",
                  success: false, title: "Error", info: "" },
            ]
        }

        function test_shareExportsAndShowsTheOutcome(data) {
            choose(data.format)
            host.appletController.nextResult = data.result
            host.appletController.nextErrorText = data.text
            host.page.shareButton.clicked()
            compare(finished.count, 1)
            compare(finished.signalArguments[0][0], data.success)
            compare(finished.signalArguments[0][1], data.text)
            const call = host.appletController.calls[0]
            compare(call.format, data.format)
            compare(call.title, "Abgasmessung")
            compare(call.pdfName, "report")
            // Nothing is put before the measured values of a CSV export.
            compare(call.csvPrefix, "")
            compare(call.extended, false)
            // Only a PDF report needs the report data.
            compare(prepared.count, data.format === "PDF" ? 1 : 0)
            if (data.title.length > 0) {
                compare(host.messages.length, 1)
                compare(host.messages[0].title, data.title)
                compare(host.messages[0].text, data.text)
            } else {
                compare(host.messages.length, 0)
                verify(host.infos.indexOf(data.info) >= 0, JSON.stringify(host.infos))
            }
            // Disabled while the export ran, enabled again after it.
            compare(host.appletController.shareEnabledDuringExport, [false])
            verify(host.page.shareButton.enabled)
            verify(!ExportService.exportInProgress)
        }

        function test_problemTheControllerToldIsShownOnce() {
            host.appletController.tellsDuringExport = true
            host.appletController.nextResult = 3
            host.appletController.nextErrorText = "The file could not be saved: disk full"
            host.page.shareButton.clicked()
            compare(finished.count, 1)
            compare(host.messages.length, 1)
            compare(host.messages[0].title, "Export")
            compare(host.messages[0].text, "The file could not be saved: disk full")
        }

        function test_pdfReportCarriesTheTypedCustomerIntoTheReportData() {
            const customer = host.page.customerInput.customerInput
            customer.field(0).text = "Bäckerei Kraus"
            customer.field(1).text = "Kraus"
            host.page.measurementInput.commentField.text = "Brenner gereinigt"
            host.page.shareButton.clicked()
            compare(finished.count, 1)
            compare(FormTools.parameter("template", "CUST_COMPANY_FIELD"), "Bäckerei Kraus")
            compare(FormTools.parameter("template", "CUST_NAME_FIELD"), "Kraus")
        }

        function test_pdfNameDialogAsksForAndCleansTheName_data() {
            return [
                { tag: "typed name", typed: "Anlage_7", accepted: true, pdfName: "Anlage_7" },
                { tag: "empty name is report", typed: "", accepted: true, pdfName: "report" },
                { tag: "cancelled", typed: "x", accepted: false, pdfName: "" },
            ]
        }

        function test_pdfNameDialogAsksForAndCleansTheName(data) {
            host.page.showUserDefinedPdfNameDialog = true
            host.page.shareButton.clicked()
            const dialog = host.page.pdfNameDialog
            tryVerify(function() { return dialog.opened })
            compare(host.appletController.calls.length, 0)
            const field = findChild(dialog, "pdfNameField")
            field.text = data.typed
            if (data.accepted)
                dialog.accept()
            else
                dialog.reject()
            tryVerify(function() { return !dialog.visible })
            compare(host.appletController.calls.length, data.accepted ? 1 : 0)
            if (data.accepted)
                compare(host.appletController.calls[0].pdfName, data.pdfName)
            else
                verify(host.infos.indexOf("PDF export canceled") >= 0)
        }

        function test_pdfNameFieldTakesOnlyFileNameCharacters() {
            const field = findChild(host.page.pdfNameDialog, "pdfNameField")
            field.text = "Anlage-7.v2"
            verify(field.acceptableInput)
            field.text = "A/B"
            verify(!field.acceptableInput)
        }

        function test_fileNameChecks_data() {
            return [
                { tag: "plain", name: "report_1", valid: true, sanitized: "report_1" },
                { tag: "every forbidden character", name: "a/b\\c:d*e?f\"g<h>i|j", valid: false, sanitized: "a_b_c_d_e_f_g_h_i_j" },
                { tag: "empty", name: "", valid: true, sanitized: "report" },
            ]
        }

        function test_fileNameChecks(data) {
            compare(ExportService.validateFileName(data.name), data.valid)
            compare(ExportService.sanitizeFileName(data.name), data.sanitized)
        }

        function test_csvNeverAsksForAPdfName() {
            host.page.showUserDefinedPdfNameDialog = true
            choose("CSV")
            host.page.shareButton.clicked()
            verify(!host.page.pdfNameDialog.opened)
            compare(host.appletController.calls.length, 1)
            compare(prepared.count, 0)
        }

        function test_requestedSignatureIsAskedForBeforeSharing() {
            host.appletController.isCustomerSignatureRequested = true
            const dialog = host.page.signatureDialog
            host.page.shareButton.clicked()
            tryVerify(function() { return dialog.opened })
            compare(host.appletController.calls.length, 0)
            // Accepted without drawing: shared without a signature file.
            dialog.accept()
            tryVerify(function() { return host.appletController.calls.length === 1 }, 2000)
            compare(ExportService.customerSignatureFileName, "")
            verify(!host.page.signatureDialogWasShown)
        }

        function test_cancelledSignatureIsAskedForAgain() {
            host.appletController.isCustomerSignatureRequested = true
            const dialog = host.page.signatureDialog
            host.page.shareButton.clicked()
            tryVerify(function() { return dialog.opened })
            dialog.reject()
            tryVerify(function() { return !dialog.visible })
            verify(!host.page.signatureDialogWasShown)
            compare(host.appletController.calls.length, 0)
            host.page.shareButton.clicked()
            tryVerify(function() { return dialog.opened })
            compare(host.appletController.calls.length, 0)
            dialog.reject()
        }

        function test_formatChooserFollowsTheControllerInAnyLetterCase_data() {
            return [
                { tag: "lower case", name: "csv", index: 1 },
                { tag: "mixed case", name: "Rir", index: 2 },
                { tag: "unknown keeps the choice", name: "WinChim", index: 0 },
            ]
        }

        function test_formatChooserFollowsTheControllerInAnyLetterCase(data) {
            host.page.formatChooser.currentIndex = 0
            host.appletController.currentExportFormatName = data.name
            host.page._selectControllerFormat()
            compare(host.page.formatChooser.currentIndex, data.index)
        }

        function test_warningQuestionsActOnYes_data() {
            return [
                { tag: "sharing a running measurement", purpose: "warn_share" },
                { tag: "undo of customer and location", purpose: "undo_cust" },
                { tag: "undo of the location", purpose: "undo_loc" },
                { tag: "new measurement", purpose: "warn_new_measurement" },
            ]
        }

        function test_warningQuestionsActOnYes(data) {
            const p = host.page
            p.customerInput.customerInput.field(0).text = "Kraus"
            p.customerInput.customerInput.fillCustomerValues()
            if (data.purpose === "warn_share") {
                host.appletController.workflowState = TvEnums.workflowMeasurement
                p.shareButton.clicked()
            } else if (data.purpose === "warn_new_measurement") {
                p.newMeasurementRequest()
            } else {
                p.showWarningDialog("Undo", "Do you want to undo current changes?", data.purpose)
            }
            tryVerify(function() { return p.warningDialogLoader.item && p.warningDialogLoader.item.opened })
            compare(host.appletController.calls.length, 0)
            p.warningDialogLoader.item.accept()
            tryVerify(function() { return !p.warningDialogLoader.active })
            if (data.purpose === "warn_share")
                compare(host.appletController.calls.length, 1)
            else if (data.purpose === "undo_cust")
                compare(p.customerInput.customerValues[0], "")
            else if (data.purpose === "undo_loc")
                compare(p.customerInput.customerValues[0], "Kraus")
            else if (data.purpose === "warn_new_measurement")
                compare(host.appletController.workflowState, TvEnums.workflowSettings)
        }

        function test_addIsOfferedOnlyWithTheDatabaseInUse_data() {
            return [
                { tag: "no database (this edition)", mode: -1, shown: false },
                { tag: "database mode 0", mode: 0, shown: true },
                { tag: "database mode 1", mode: 1, shown: true },
            ]
        }

        function test_addIsOfferedOnlyWithTheDatabaseInUse(data) {
            ApplicationController.dbUsageMode = data.mode
            const add = findChild(host.page, "addMeasurementButton")
            compare(add.visible, data.shown)
            if (!data.shown)
                return
            add.clicked()
            verify(host.storeMeasurementCollection)
            compare(host.collectionDialogs, 1)
        }
    }
}
