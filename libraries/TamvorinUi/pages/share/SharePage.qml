import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Media
import TamvorinUi.Components.Input
import TamvorinUi.Pages.Share

// The share page of a measurement applet: service company, customer,
// location and measurement are completed here, then the measurement is
// shared as a PDF report or in another export format of the applet
// (ExportService). Reads "appletController" and "currentApplet" from the
// applet that holds it.
TvAppletPage {
    id: page

    property bool autoCleanSharePage: true
    readonly property alias serviceInput: serviceSection
    readonly property alias customerInput: customerSection
    readonly property alias locationInput: locationSection
    readonly property alias measurementInput: measurementSection
    property alias measurementType: measurementSection.measurementType
    property alias measurementResultVisible: measurementSection.measurementResultVisible
    property alias measurementResult: measurementSection.measurementResult
    property alias measurementResultChooserCurrentIndex: measurementSection.measurementResultChooserCurrentIndex
    property alias measurementSymbol: measurementSection.measurementSymbolFileName
    property string customerSignatureFileName: ""
    property string reportTitle: _applet && _applet.title ? _applet.title : ""
    property string pdfName: qsTranslate("TamvorinUi::SharePage", "report")
    property bool useStandardReportTitle: true
    property bool useExtendedPdf: false
    property bool showUserDefinedPdfNameDialog: false
    property bool showNewMeasurementButton: false
    property bool signatureDialogWasShown: false

    readonly property alias pdfNameDialog: pdfNameDialog
    readonly property alias signatureDialog: signatureDialog
    readonly property alias warningDialogLoader: warningLoader
    readonly property alias formatChooser: formatBox
    readonly property alias shareButton: shareButton

    readonly property var _controller: typeof appletController !== "undefined" ? appletController : null
    readonly property var _applet: typeof currentApplet !== "undefined" ? currentApplet : null
    // The formats this program can make, where the controller says which.
    readonly property var _formats: !_controller ? []
                                    : _controller.availableExportFormatNames !== undefined
                                      ? _controller.availableExportFormatNames
                                      : _controller.exportFormatNames ? _controller.exportFormatNames : []
    readonly property bool _projectManagement: !!_applet && _applet.projectManagementEnabled === true
    readonly property bool _projectSelected: _projectManagement && typeof projectInterface !== "undefined"
                                             && !!projectInterface && !!projectInterface.currentOrder
                                             && projectInterface.currentOrder.orderKey > 0
                                             && !!projectInterface.currentInspection
                                             && projectInterface.currentInspection.inspectionKey > 0
    readonly property int _dbUsageMode: typeof ApplicationController !== "undefined" && !!ApplicationController
                                        && ApplicationController.dbUsageMode !== undefined
                                        ? ApplicationController.dbUsageMode : -1
    readonly property int _workflowState: _controller && _controller.workflowState !== undefined
                                          ? Number(_controller.workflowState) : -1
    // ShareResult of the last export; -1 before the first.
    property int lastShareResult: -1
    readonly property string lastExportPath: _controller && _controller.lastExportPath ? _controller.lastExportPath : ""

    property string _warningTitle: ""
    property string _warningText: ""
    property string _warningPurpose: ""

    function _isPdfExport() {
        return !formatBox.visible || formatBox.currentText.toLowerCase() === "pdf"
    }

    function _info(text) {
        if (typeof showInfo === "function")
            showInfo(text)
    }

    function showPageMessage(title, text) {
        if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    // Kept for the callers of the earlier page: shares in the chosen format.
    function share() {
        onShareMeasurementRequested()
    }

    // The "Share" button: asks first while a measurement is running.
    function onShareMeasurementRequested() {
        if (_workflowState === TvEnums.workflowMeasurement || _workflowState === TvEnums.workflowPreMeasurement)
            showWarningDialog(qsTranslate("TamvorinUi::SharePage", "Ongoing measurement"),
                              qsTranslate("TamvorinUi::SharePage", "Do you really want to share unfinished measurement results?"),
                              "warn_share")
        else
            onShareMeasurement(false)
    }

    function onShareMeasurement(extended) {
        try {
            useExtendedPdf = extended === true
            ExportService.useExtendedPdf = useExtendedPdf
            if (!measurementSection.customerSignatureRequested || signatureDialogWasShown) {
                customerSignatureFileName = ""
                ExportService.customerSignatureFileName = ""
                if (_isPdfExport() && showUserDefinedPdfNameDialog)
                    pdfNameDialog.open()
                else
                    shareMeasurement()
            } else {
                signatureDialogWasShown = true
                signatureDialog.open()
            }
        } catch (error) {
            showPageMessage(qsTranslate("TamvorinUi::SharePage", "Error"),
                            qsTranslate("TamvorinUi::SharePage", "Export failed: ") + error.message)
        }
    }

    function shareMeasurement() {
        try {
            ExportService.sharePage = page
            ExportService.reportTitle = reportTitle
            ExportService.pdfName = pdfName
            ExportService.useStandardReportTitle = useStandardReportTitle
            ExportService.customerSignatureFileName = customerSignatureFileName
            ExportService.useExtendedPdf = useExtendedPdf
            if (_controller)
                ExportService.appletController = _controller
            ExportService.shareMeasurement(formatBox.visible ? formatBox.currentText : "PDF")
            useExtendedPdf = false
            signatureDialogWasShown = false
            if (typeof closeProjectManagementDialog === "function")
                closeProjectManagementDialog()
        } catch (error) {
            showPageMessage(qsTranslate("TamvorinUi::SharePage", "Error"),
                            qsTranslate("TamvorinUi::SharePage", "Export failed: ") + error.message)
        }
    }

    function createMeasurementPdfData() {
        serviceSection.setServiceCompany()
        serviceSection.serviceChanged = false
        const customerKey = typeof projectInterface !== "undefined" && projectInterface && projectInterface.currentCustomer
                            ? projectInterface.currentCustomer.customerKey : 0
        if (!_projectManagement && customerKey === 0)
            prepareSinglePdfData()
        else if (typeof customerInterface !== "undefined")
            customerInterface.updateCustomerInReport(customerInterface.getValuesFromCurrentCustomer(), "",
                                                     customerSignatureFileName)
        measurementSection.setMeasurementPageValues()
    }

    function prepareSinglePdfData() {
        customerSection.fillCustomerValues()
        customerInterface.updateCustomerInReport(customerSection.customerValues, "", customerSignatureFileName)
        if (!(typeof ApplicationController !== "undefined" && ApplicationController
              && ApplicationController.areDbControlsVisible() === true))
            customerInterface.updateCurrentCustomerValues(customerSection.customerValues)
        locationSection.fillLocationValues()
        const values = locationSection.measLocationValues
        if (values && values.length >= 2)
            locationInterface.updateLocationInReport(values[0], values[1])
    }

    function clearSharePage(removeAll) {
        measurementSection.clearMeasurementPageValues(removeAll === true)
        if (!_projectManagement)
            clearSingleSharePage()
    }

    function clearSingleSharePage() {
        customerSection.deselectCustomer()
        locationSection.deselectLocation()
        customerInterface.updateCustomerInReport(customerSection.customerValues, "", "")
        const values = locationSection.measLocationValues
        if (values && values.length >= 2)
            locationInterface.updateLocationInReport(values[0], values[1])
    }

    function clearCustomer() {
        ExportService.clearCustomer()
    }

    function clearLocation() {
        ExportService.clearLocation()
    }

    function showWarningDialog(title, text, purpose) {
        _warningTitle = title
        _warningText = text
        _warningPurpose = purpose
        warningLoader.active = true
    }

    function _warningAccepted(purpose) {
        // The page that asked is the one the service clears, also before its registration.
        ExportService.sharePage = page
        if (purpose === "undo_cust") {
            ExportService.clearCustomer()
            ExportService.clearLocation()
        } else if (purpose === "undo_loc") {
            ExportService.clearLocation()
        } else if (purpose === "warn_share") {
            onShareMeasurement(false)
        } else if (purpose === "warn_new_measurement") {
            newMeasurement()
            if (typeof closeProjectManagementDialog === "function")
                closeProjectManagementDialog()
            if (typeof storeMeasurementCollection !== "undefined")
                storeMeasurementCollection = false
        } else if (purpose === "maximum_temp_measurements" || purpose === "clear_all_measurements") {
            measurementInterface.clearSavedMeasurements()
        }
    }

    function newMeasurementRequest() {
        const stored = typeof measurementStored !== "undefined" && measurementStored === true
        if (_projectManagement && !stored && _projectSelected)
            showWarningDialog(qsTranslate("TamvorinUi::SharePage", "New Measurement"),
                              qsTranslate("TamvorinUi::SharePage", "Do you really want to create a new measurement? Your current measurement has not yet been saved!"),
                              "warn_new_measurement")
        else
            showWarningDialog(qsTranslate("TamvorinUi::SharePage", "New Measurement"),
                              qsTranslate("TamvorinUi::SharePage", "Do you really want to create a new measurement?"),
                              "warn_new_measurement")
    }

    function newMeasurement() {
        if (_workflowState !== TvEnums.workflowPostMeasurement || !_controller)
            return
        _controller.incrementCurrentWorkflowState(true)
        if (_projectManagement && _applet)
            _applet.selectNextProjectItem = true
    }

    function deleteFocusOnItems() {
        customerSection.deleteFocusOnItems()
        locationSection.deleteFocusOnItems()
        formatBox.focus = false
        shareButton.focus = false
    }

    function _selectControllerFormat() {
        if (!_controller)
            return
        const name = _controller.effectiveExportFormatName !== undefined ? _controller.effectiveExportFormatName
                                                                         : _controller.currentExportFormatName
        const wanted = String(name).toLowerCase()
        for (let i = 0; i < _formats.length; ++i) {
            if (String(_formats[i]).toLowerCase() === wanted) {
                formatBox.currentIndex = i
                return
            }
        }
    }

    title: qsTranslate("TamvorinUi::SharePage", "Share")
    iconSource: TvIcons.source("share-variant")

    onVisibleChanged: {
        if (!visible && autoCleanSharePage && ExportService.sharePage === page)
            ExportService.clearSharePage(true)
    }
    Component.onCompleted: {
        measurementSection.measurementGraphPathsLength = 0
        _selectControllerFormat()
        initTimer.start()
    }
    Component.onDestruction: {
        if (ExportService.sharePage === page)
            ExportService.sharePage = null
    }

    Timer {
        id: initTimer
        interval: 500
        onTriggered: {
            if (!page._applet) {
                console.warn("currentApplet not available for ExportService initialization")
                return
            }
            page._applet.sharePage = page
            ExportService.initialize(page, page._applet)
            ExportService.reportTitle = page.reportTitle
            ExportService.pdfName = page.pdfName
            ExportService.useStandardReportTitle = page.useStandardReportTitle
            ExportService.useExtendedPdf = page.useExtendedPdf
            console.log("ExportService successfully initialized with SharePage")
        }
    }

    // Export problems and warnings the controller tells (a fuel or program
    // the format does not support, a file that could not be written) in the
    // window's message dialog; the export's own outcome does not repeat them.
    property var _toldDuringExport: []
    Connections {
        target: page._controller
        ignoreUnknownSignals: true
        function onShowMessage(title, text, informativeText, detailedText, warning) {
            if (ExportService.exportInProgress)
                page._toldDuringExport = page._toldDuringExport.concat([text])
            page.showPageMessage(title, informativeText.length > 0 ? text + "\n\n" + informativeText : text)
        }
        function onCurrentExportFormatNameChanged() {
            page._selectControllerFormat()
        }
        function onExportOfferChanged() {
            page._selectControllerFormat()
        }
        function onWorkflowStateChanged() {
            if (page._workflowState === TvEnums.workflowSettings) {
                measurementSection.clearMeasurementComment()
                measurementSection.clearMeasurementResult()
                measurementSection.clearAttachedImages()
            }
        }
    }

    Connections {
        target: ExportService
        enabled: ExportService.sharePage === page || ExportService.sharePage === null
        function onExportStarted(formatName) {
            if (String(formatName).toLowerCase() === "pdf")
                page._info(page.useExtendedPdf
                           ? qsTranslate("TamvorinUi::SharePage", "Exporting all measurements to PDF")
                           : qsTranslate("TamvorinUi::SharePage", "Exporting current measurement to PDF"))
            else
                page._info(qsTranslate("TamvorinUi::SharePage", "Exporting in format: ") + formatName)
        }
        function onExportFinished(success, message) {
            page.lastShareResult = success ? (message.length > 0 ? 2 : 0) : 1
            const told = page._toldDuringExport.indexOf(message) >= 0
            page._toldDuringExport = []
            if (told)
                return
            if (!success && message.length > 0)
                page.showPageMessage(qsTranslate("TamvorinUi::SharePage", "Error"), message)
            else if (success && message.length > 0)
                page.showPageMessage(qsTranslate("TamvorinUi::SharePage", "Warning"), message)
            else if (success)
                page._info(qsTranslate("TamvorinUi::SharePage", "Export completed successfully"))
        }
        function onExportProgress(progress, total) {
            if (total > 0)
                page._info(qsTranslate("TamvorinUi::SharePage", "Export progress: ") + Math.round(progress * 100 / total) + "%")
        }
        function onRequestDataPrepare() {
            if (ExportService.sharePage !== page)
                page.createMeasurementPdfData()
        }
    }

    // Beside the shown page of an applet, its forms stay out of the keyboard's way.
    readonly property bool _besideTheShownPage: SwipeView.view !== null && !SwipeView.isCurrentItem

    Column {
        objectName: "sharePageColumn"
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing
        enabled: !page._besideTheShownPage

        // The format first, and where the last export went, in view without scrolling.
        TvSectionClean {
            objectName: "exportSection"
            width: parent ? parent.width : 0
            title: qsTranslate("TamvorinUi::SharePage", "Export")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvComboBox {
                    id: formatBox
                    objectName: "exportFormatBox"
                    width: parent.width
                    editable: false
                    model: page._formats
                    visible: page._formats.length > 0
                    // A new offer of the controller keeps its format chosen.
                    onCountChanged: page._selectControllerFormat()
                    onActivated: index => {
                        if (page._controller)
                            page._controller.setCurrentExportFormatName(page._formats[index])
                    }
                }
                // Where the file went, with the way to its folder.
                TvLabel {
                    objectName: "exportPathLabel"
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                    visible: page.lastExportPath.length > 0
                    text: qsTranslate("Applet::Skarveth", "Saved as %1").arg(page.lastExportPath)
                }
                // Why the last export wrote nothing (or a file without values).
                TvLabel {
                    objectName: "exportErrorLabel"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: page.lastShareResult === 2 ? TvStyle.orange : TvStyle.errorColor
                    visible: page.lastShareResult > 0 && text.length > 0
                    text: page._controller && page._controller.exportErrorText ? page._controller.exportErrorText : ""
                }
                TvElevatedButton {
                    objectName: "openFolderButton"
                    visible: page.lastExportPath.length > 0
                    text: qsTranslate("Applet::Skarveth", "Open folder")
                    icon.source: TvIcons.source("folder-open")
                    // A folder the desktop cannot show is said so plainly.
                    onClicked: {
                        if (!page._controller.openLastExportFolder())
                            page.showPageMessage(qsTranslate("Applet::Skarveth", "Open folder"),
                                                 page._controller.exportErrorText)
                    }
                }
            }
        }

        ServiceCompanyInput {
            id: serviceSection
            objectName: "shareServiceCompanyInput"
            width: parent ? parent.width : 0
            inlineServicePage: true
            collapsible: true
            collapsed: true
        }

        CustomerInputSection {
            id: customerSection
            objectName: "shareCustomerSection"
            width: parent ? parent.width : 0
            collapsible: true
            collapsed: true
            visible: !page._projectSelected
            enabled: visible
            onUndoClicked: {
                if (customerSection.customerValuesChanged || locationSection.measLocChanged)
                    page.showWarningDialog(qsTranslate("TamvorinUi::CustomerInputSection", "Undo"),
                                           qsTranslate("TamvorinUi::CustomerInputSection", "Do you want to undo current changes?"),
                                           "undo_cust")
            }
        }

        LocationInput {
            id: locationSection
            objectName: "shareLocationInput"
            width: parent ? parent.width : 0
            collapsible: true
            collapsed: true
            visible: !page._projectSelected
            enabled: visible
            onUndoClicked: {
                if (locationSection.measLocChanged)
                    page.showWarningDialog(qsTranslate("TamvorinUi::CustomerInputSection", "Undo"),
                                           qsTranslate("TamvorinUi::CustomerInputSection", "Do you want to undo current changes?"),
                                           "undo_loc")
            }
        }

        MeasurementInput {
            id: measurementSection
            objectName: "measurementInput"
            width: parent ? parent.width : 0
            collapsible: true
            measurementType: qsTranslate("TamvorinUi::MeasurementInput", "Measurement")
            onMeasurementTypeChanged: {
                if (page._dbUsageMode >= 0 && typeof measurementInterface !== "undefined")
                    measurementInterface.setMeasurementType(measurementType)
            }
        }
    }

    // "New", "Add" and "Share" stay in view below the scrolling sections.
    footer: TvSectionToolBar {
        useInFooter: true
        enabled: !page._besideTheShownPage
        // Beside, not under, the short messages that rise at the bottom centre.
        toolbarAlignment: Qt.AlignRight
        TvElevatedButton {
            objectName: "newMeasurementButton"
            visible: page.showNewMeasurementButton && page._workflowState === TvEnums.workflowPostMeasurement
            text: qsTranslate("TamvorinUi::SharePage", "New")
            onClicked: page.newMeasurementRequest()
        }
        TvElevatedButton {
            objectName: "addMeasurementButton"
            visible: page._workflowState === TvEnums.workflowPostMeasurement && page._dbUsageMode >= 0
                     && (!page._projectManagement || page._projectSelected)
            text: qsTranslate("TamvorinUi::SharePage", "Add")
            onClicked: {
                if (page._projectManagement) {
                    measurementSection.setMeasurementPageValues()
                    if (typeof storeProjectMeasurement !== "undefined")
                        storeProjectMeasurement = true
                    if (typeof showProjectManagementDialog === "function")
                        showProjectManagementDialog()
                    return
                }
                const limit = ApplicationController.maximumTempMeasurements
                if (measurementInterface.measurementModelCount === limit) {
                    page.showWarningDialog(qsTranslate("TamvorinUi::SharePage", "Maximum measurements"),
                                           qsTranslate("TamvorinUi::SharePage", "Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?").arg(limit),
                                           "maximum_temp_measurements")
                    return
                }
                if (typeof storeMeasurementCollection !== "undefined")
                    storeMeasurementCollection = true
                if (typeof showMeasurementCollectionDialog === "function")
                    showMeasurementCollectionDialog()
            }
        }
        TvElevatedButton {
            id: shareButton
            objectName: "shareButton"
            highlighted: true
            text: qsTranslate("TamvorinUi::SharePage", "Share")
            icon.source: TvIcons.source("share-variant")
            enabled: !ExportService.exportInProgress && !!page._controller
            onClicked: page.onShareMeasurementRequested()
        }
    }

    SignatureDialog {
        id: signatureDialog
        objectName: "customerSignatureDialog"
        title: qsTranslate("Tamvorin::InspectionLabels", "Customer signature")
        fileName: ""

        onOpened: {
            serviceSection.collapsed = true
            customerSection.collapsed = true
            locationSection.collapsed = true
            measurementSection.collapsed = true
            measurementSection.signatureDialogActive = true
        }
        onClosed: {
            measurementSection.collapsed = false
            measurementSection.signatureDialogActive = false
        }
        onReset: {
            fileName = ""
            signature.clear()
        }
        onAccepted: {
            fileName = signature.isDrawn ? "Signature2.png" : ""
            if (fileName.length > 0)
                signature.grabCanvasToImage(fileName)
            if (!page.showUserDefinedPdfNameDialog) {
                page.customerSignatureFileName = fileName
                ExportService.customerSignatureFileName = fileName
            }
            signatureTimer.start()
        }
        // A cancelled signature asks again at the next "Share".
        onRejected: page.signatureDialogWasShown = false
    }

    Timer {
        id: signatureTimer
        interval: 200
        onTriggered: {
            if (page.showUserDefinedPdfNameDialog && page._isPdfExport())
                pdfNameDialog.open()
            else
                page.shareMeasurement()
        }
    }

    TvDialogFlickable {
        id: pdfNameDialog
        objectName: "pdfNameDialog"
        title: qsTranslate("TamvorinUi::SharePage", "PDF-Name")
        standardButtons: Dialog.Ok | Dialog.Cancel

        onAboutToShow: pdfNameField.text = ""
        onAccepted: {
            const typed = pdfNameField.text
            page.pdfName = typed.length === 0 ? qsTranslate("TamvorinUi::SharePage", "report")
                                              : ExportService.sanitizeFileName(typed)
            page.shareMeasurement()
        }
        onRejected: page._info(qsTranslate("TamvorinUi::SharePage", "PDF export canceled"))

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvLabel {
                objectName: "pdfNameHint"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTranslate("TamvorinUi::SharePage", "Type your preferred pdf filename without .pdf suffix") + ".\n"
                      + qsTranslate("TamvorinUi::SharePage", "The filename can't contain any of the following characters:")
                      + "\n" + ExportService.forbiddenFileNameCharacters.join(" ")
            }
            TvTextField {
                id: pdfNameField
                objectName: "pdfNameField"
                width: parent.width
                title: qsTranslate("TamvorinUi::SharePage", "PDF-Name")
                validator: RegularExpressionValidator { regularExpression: /^[\w\-.]*$/ }
                onTextChanged: {
                    page.pdfName = text
                    statusState = acceptableInput && text.length > 0 ? "success" : "none"
                }
                property string statusState: "none"
            }
        }
    }

    Loader {
        id: warningLoader
        active: false
        sourceComponent: TvDialogFixedSize {
            objectName: "shareWarningDialog"
            // Over the applet when it is an item (the page itself otherwise).
            parent: page._applet && typeof page._applet.mapToItem === "function" ? page._applet : page
            title: page._warningTitle
            standardButtons: Dialog.Yes | Dialog.No

            Component.onCompleted: open()
            onAccepted: page._warningAccepted(page._warningPurpose)
            onClosed: Qt.callLater(function() { warningLoader.active = false })

            TvLabel {
                objectName: "shareWarningText"
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                text: page._warningText
            }
        }
    }
}
