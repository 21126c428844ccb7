import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.Logger
import TamvorinUi.Pages.Share

// The applet of DataLoggerApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "dataLoggerApplet"

    readonly property var controller: appletController
    readonly property bool storageFound: !!controller && controller.storagePath.length > 0
    readonly property bool loading: !!controller && controller.loggedDataLoadingInProgress
    readonly property alias graphPage: graphPage
    readonly property alias storageView: storageView
    readonly property alias progressDialog: progressDialog
    readonly property alias errorDialog: errorDialog
    readonly property alias storageManagementDialog: storageDialog
    readonly property alias fileInfoDialog: fileInfoDialog
    readonly property alias connectDialog: connectDialog
    readonly property alias logFileDialog: logFileDialog
    // The storage mode in force before the last change; the connect dialog
    // asks whether the interface logger was the one that went away.
    property string previousStorageMode: ""
    property bool storageManagementOpen: false
    // Inline mode: picking a process or file in the graph page loads it.
    readonly property bool inlineMode: visible && currentAppletPageIndex === 0 && !storageManagementOpen
    // The caption of the file on show.
    readonly property string currentFileText: {
        if (!controller)
            return ""
        if (storageView.logProcessContentDataList && controller.selectedFileIndex >= 0
                && storageView.selectedLoggedFileData)
            return storageView.selectedLoggedFileData.caption
        return controller.selectedFileName
    }
    readonly property bool hasPreviousFile: !loading && !!storageView.logProcessContentDataList
                                            && storageView.currentFileIndex > 0
    readonly property bool hasNextFile: !loading && !!storageView.logProcessContentDataList
                                        && storageView.currentFileIndex >= 0
                                        && storageView.currentFileIndex < storageView.logProcessContentDataList.count - 1

    function stepFile(step) {
        stepTimer.step = step
        stepTimer.restart()
    }

    // The title a chart image is kept under in the report.
    function graphImageTitle(index) {
        const configuration = controller ? controller.chartConfiguration : null
        return configuration && configuration.chartCount > 1 ? applet.title + " " + (index + 1) : applet.title
    }

    function showProgress(text, value, indeterminate) {
        progressDialog.progressText = text
        progressDialog.progressValue = value
        progressDialog.progressIndeterminate = indeterminate
        if (!progressDialog.opened)
            progressDialog.open()
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    confirmAppletChange: true
    sharePage: sharePageItem

    contextMenu: TvMenu {
        objectName: "dataLoggerContextMenu"
        TvMenuItem {
            objectName: "showLogInfoItem"
            text: qsTranslate("Applet::DataLogger", "Show log info")
            onTriggered: fileInfoDialog.open()
        }
        TvMenuItem {
            objectName: "selectFileDirectlyItem"
            text: qsTranslate("Applet::DataLogger", "Select file directly")
            onTriggered: logFileDialog.open()
        }
    }

    Component.onCompleted: {
        if (!controller)
            return
        controller.isExternalLoggerUsed = true
        _currentMode = controller.loggerStorageMode
    }
    onCurrentAppletPageIndexChanged: {
        sharePageItem.deleteFocusOnItems()
        if (currentAppletPageIndex === 1 && controller && controller.selectedFileIndex >= 0) {
            for (let i = 0; i < graphPage.chartViewList.length; ++i) {
                if (graphPage.chartViewList[i])
                    graphPage.chartViewList[i].saveChartToPng()
            }
        }
    }

    Timer {
        id: stepTimer
        property int step: 0
        interval: 100
        onTriggered: {
            const index = storageView.currentFileIndex + step
            const process = storageView.logProcessContentDataList
            if (process && index >= 0 && index < process.count)
                storageView.currentFileIndex = index
        }
    }
    Timer {
        id: autoCloseTimer
        onTriggered: progressDialog.close()
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true

        function onErrorOccured(errorText) {
            errorDialog.showDialog(qsTranslate("Applet::DataLogger", "Error"), errorText)
        }
        function onStorageFileDataChanged() {
            sharePageItem.measurementInput.removeMeasurementGraph("all")
        }
        function onLoggerStorageModeChanged() {
            applet.previousStorageMode = applet._currentMode
            applet._currentMode = applet.controller.loggerStorageMode
        }
        function onQorbsInterfaceLoggerConnectedChanged(connected) {
            if (connected) {
                connectDialog.close()
                return
            }
            const modes = applet.controller.loggerStorageModesList
            const interfaceMode = modes.length > 0 ? modes[0] : ""
            if (applet.visible && !applet.isAppletChanging
                    && (applet.controller.loggerStorageMode === interfaceMode
                        || applet.previousStorageMode === interfaceMode))
                connectDialog.open()
        }
        function onExportLogProcessContentDataStarted() {
            progressDialog.purpose = "exportProcess"
            applet.showProgress(qsTranslate("Applet::DataLogger", "Storing logging process"), 0, true)
        }
        function onExportLogProcessContentDataProgress(progress, status) {
            progressDialog.progressIndeterminate = false
            progressDialog.progressValue = progress
            progressDialog.progressText = qsTranslate("Applet::DataLogger", "Storing part %1").arg(status)
        }
        function onExportLogProcessContentDataFinished(status) {
            progressDialog.progressValue = 1
            progressDialog.progressIndeterminate = false
            const texts = {
                "success": qsTranslate("Applet::DataLogger", "Storing successful"),
                "abort_existing": qsTranslate("Applet::DataLogger", "Logging process exists already"),
                "abort_linkfile_error": qsTranslate("Applet::DataLogger", "Cannot read logging process"),
                "abort_localfile_error": qsTranslate("Applet::DataLogger", "Cannot create local logging process"),
                "abort_requested": qsTranslate("Applet::DataLogger", "Export logging process aborted"),
                "abort_writefile_error": qsTranslate("Applet::DataLogger", "Cannot write logging process")
            }
            if (texts[status] !== undefined)
                progressDialog.progressText = texts[status]
            autoCloseTimer.interval = 2000
            autoCloseTimer.restart()
        }
        function onLoggerExportCsvStarted() {
            applet.showProgress(qsTranslate("Applet::DataLogger", "Exporting log as CSV"), 0, true)
        }
        function onLoggerExportCsvFinished(fileNamePath) {
            progressDialog.progressValue = 1
            progressDialog.progressIndeterminate = false
            progressDialog.progressText = qsTranslate("Applet::DataLogger", "CSV export succesful")
            autoCloseTimer.interval = 1000
            autoCloseTimer.restart()
        }
        function onLoggerExportCsvFailed(reason) {
            progressDialog.close()
        }
        function onImportStorageFileDataStarted() {
            progressDialog.purpose = "importFile"
            applet.showProgress(qsTranslate("Applet::DataLogger", "Importing") + "...", 0, true)
        }
        function onImportFromLogfileProgressChanged(value, progress) {
            progressDialog.progressValue = value
            progressDialog.progressIndeterminate = progress === qsTranslate("Applet::DataLogger", "Visualizing data")
            progressDialog.progressText = progress
        }
        function onImportFromLogfileFinished(success) {
            progressDialog.progressIndeterminate = false
            progressDialog.closeAndReset()
        }
    }
    property string _currentMode: ""

    // --- pages ---------------------------------------------------------------------
    pages: [
        GraphViewPage {
            id: graphPage
            objectName: "dataLoggerGraphPage"
            iconSource: TvIcons.source("chart-multiple")
            isSelectionPossible: true
            showDataSelectionComponent: true
            settingsButtonEnabled: true
            startGraphButtonComponent: null

            graphSettingsButtonComponent: Component {
                TvElevatedButton {
                    objectName: "graphSettingsButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Settings")
                    enabled: !applet.loading
                    onClicked: {
                        if (graphPage.chartViewConfigurationDialog)
                            graphPage.chartViewConfigurationDialog.open()
                    }
                }
            }
            storageInfoItemComponent: Component {
                Item {
                    objectName: "storageInfoItem"
                    implicitWidth: 1.2 * GlobalVars.width278
                    implicitHeight: storageInfoColumn.implicitHeight
                    readonly property var modes: applet.controller ? applet.controller.loggerStorageModesList : []
                    readonly property bool localMode: modes.length > 1
                                                      && applet.controller.loggerStorageMode === modes[1]
                    Column {
                        id: storageInfoColumn
                        width: parent.width
                        TvTextField {
                            objectName: "storagePathField"
                            visible: parent.parent.localMode
                            width: parent.width
                            readOnly: true
                            title: qsTranslate("Applet::DataLogger", "Storage path:")
                            text: applet.storageFound ? applet.controller.storagePath : "----"
                            ownErrorCheck: true
                            inputError: !applet.storageFound
                            infotext: applet.storageFound ? "" : qsTranslate("Applet::DataLogger", "No storage detected")
                            horizontalAlignment: TextInput.AlignLeft
                            Component.onCompleted: ensureVisible(0)
                        }
                        Column {
                            objectName: "storageCapacityItem"
                            visible: !parent.parent.localMode
                            width: parent.width
                            readonly property var view: applet.controller ? applet.controller.storageContentViewInterface : null
                            readonly property real capacity: view ? view.storageCapacity : 0
                            TvLabel {
                                width: parent.width
                                elide: Text.ElideLeft
                                text: qsTranslate("Applet::DataLogger", "Storage capacity: %1")
                                      .arg(applet.storageFound ? applet.controller.storagePath : "----")
                            }
                            TvProgressBar {
                                width: parent.width
                                from: 0
                                to: 100
                                value: parent.capacity
                                Material.accent: parent.capacity < 20 ? "red" : "green"
                            }
                            TvLabel {
                                text: qsTranslate("Applet::DataLogger", "%1 % free").arg(Math.round(parent.capacity))
                            }
                        }
                    }
                }
            }
            dataSelectionComponent: Component {
                Item {
                    objectName: "logProcessSelection"
                    TvLabel {
                        id: selectionTitle
                        x: GlobalVars.space6
                        text: qsTranslate("Applet::DataLogger", "Select logging process")
                        font: TvStyle.textTheme.subtitle2
                    }
                    Loader {
                        anchors.top: selectionTitle.bottom
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        sourceComponent: storageView.logProcessListViewComponent
                    }
                }
            }
            selectPreviousButtonComponent: Component {
                TvElevatedButton {
                    objectName: "previousFileButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Previous file")
                    flat: true
                    icon.source: TvIcons.source("chevron-left")
                    enabled: applet.hasPreviousFile
                    onClicked: applet.stepFile(-1)
                }
            }
            selectNextButtonComponent: Component {
                TvElevatedButton {
                    objectName: "nextFileButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Next file")
                    flat: true
                    icon.source: TvIcons.source("chevron-right")
                    enabled: applet.hasNextFile
                    onClicked: applet.stepFile(1)
                }
            }
            currentLogLabelComponent: Component {
                TvLabel {
                    objectName: "currentFileLabel"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: applet.currentFileText
                }
            }

            onChartViewCreated: chartIndex => {
                const view = graphPage.chartViewList[chartIndex]
                if (view)
                    view.enableStateHandling = false
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, applet.graphImageTitle(graphIndex),
                                                                   graphIndex + 1) // the section counts charts from 1
            }
            onGraphImagesReset: graphIndex => {
                sharePageItem.measurementInput.removeMeasurementGraph(applet.graphImageTitle(graphIndex))
            }
            Component.onCompleted: {
                dataView.visible = false
                const controller = applet.controller
                if (controller && controller.chartSettings) {
                    controller.chartSettings.autoScaleY1 = true
                    controller.chartSettings.isY2AxisActive = true
                    controller.chartSettings.autoScaleY2 = true
                }
                if (controller && !controller.isGraphAdvancedModeActive)
                    controller.isGraphAdvancedModeActive = true
            }
        },
        SharePage {
            id: sharePageItem
            objectName: "dataLoggerSharePage"
            reportTitle: applet.title
            measurementType: applet.title
        }
    ]

    // --- dialogs -------------------------------------------------------------------
    TvDialogFlickablePage {
        id: storageDialog
        objectName: "storageManagementDialog"
        title: qsTranslate("Applet::DataLogger", "Storage management")
        standardButtons: Dialog.Ok
        onAboutToShow: applet.storageManagementOpen = true
        onClosed: applet.storageManagementOpen = false
        onAccepted: {
            applet.storageManagementOpen = false
            const row = storageView.sortedLogProcessList ? storageView.sortedLogProcessList.currentIndex : -1
            storageView.currentFileIndex = -1
            if (row >= 0) {
                storageView.dataViewInterface.selectLogProcessContentDatatList(row)
                storageView.processSelected(row)
            }
        }
        StorageContentView {
            id: storageView
            objectName: "storageContentView"
            width: Math.min(900, applet.width - 4 * GlobalVars.space16)
            height: Math.max(GlobalVars.pushButtonHeight * 10, applet.height * 0.6)
            inlineMode: applet.inlineMode
            onStorageManagementClicked: storageDialog.open()
        }
    }

    TvDialogFlickablePage {
        id: fileInfoDialog
        objectName: "fileInfoDialog"
        title: qsTranslate("Applet::DataLogger", "Log info")
        standardButtons: Dialog.Ok
        FileInfoView {
            width: Math.min(700, applet.width - 4 * GlobalVars.space16)
        }
    }

    TvDialog {
        id: progressDialog
        objectName: "progressDialog"
        property string purpose: ""
        property alias progressValue: progressBar.value
        property alias progressIndeterminate: progressBar.indeterminate
        property alias progressText: progressTitle.title
        parent: Overlay.overlay
        x: Math.round((parent ? parent.width - width : 0) / 2)
        y: Math.round((parent ? parent.height - height : 0) / 2)
        modal: true
        closePolicy: Popup.NoAutoClose

        function closeAndReset() {
            autoCloseTimer.stop()
            close()
            progressText = qsTranslate("Applet::DataLogger", "Progress")
            purpose = ""
        }

        TvTitledItem {
            id: progressTitle
            objectName: "progressTitle"
            width: 360
            title: qsTranslate("Applet::DataLogger", "Progress")
            TvProgressBar {
                id: progressBar
                objectName: "progressBar"
                width: parent ? parent.width : 0
                from: 0
                to: 1
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "progressCancelButton"
                text: qsTranslate("TamvorinUi::SharePage", "Cancel")
                flat: true
                onClicked: {
                    if (progressDialog.purpose === "exportProcess")
                        applet.controller.abortLogProcessExporting()
                    else if (progressDialog.purpose === "importFile")
                        applet.controller.abortStorageFileLoading()
                    progressDialog.closeAndReset()
                }
            }
            Button {
                objectName: "progressOkButton"
                text: qsTranslate("TamvorinUi::DataLoggerConfig", "OK")
                flat: true
                enabled: progressBar.value >= 1 && !progressBar.indeterminate
                onClicked: progressDialog.closeAndReset()
            }
        }
    }

    TvDialogFlickableText {
        id: errorDialog
        objectName: "dataLoggerErrorDialog"
    }

    TvDialogFlickablePage {
        id: connectDialog
        objectName: "connectDialog"
        readonly property string deviceTerm: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "%1QORBs®%2device")
                                             .arg("\u00a0").arg("\u00a0")
        title: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Connect your %1 with your PC").arg(deviceTerm)
        standardButtons: Dialog.NoButton
        Column {
            width: Math.min(640, applet.width - 4 * GlobalVars.space16)
            spacing: GlobalVars.appLargeSpacing
            Repeater {
                model: [
                    qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Use the QORBs QL23 Logger together with your %1") + ".",
                    qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1."),
                    qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Connect your %1 with the PC running this software by using an USB cable of type C") + ".",
                    qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Wait for some seconds until the operation system has finished setting up your connected %1") + "."
                ]
                delegate: TvLabel {
                    width: parent ? parent.width : 0
                    wrapMode: Text.WordWrap
                    text: "\u2022 " + modelData.arg(connectDialog.deviceTerm)
                }
            }
            Image {
                objectName: "connectPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!applet.controller && !applet.controller.qorbsInterfaceLoggerConnected
                source: "qrc:/applets/measurement/datalogger/LoggerConnectPicture.svg"
                sourceSize.width: 320
            }
            Row {
                anchors.right: parent.right
                spacing: GlobalVars.appMediumSpacing
                TvElevatedButton {
                    objectName: "useLocalDriveButton"
                    text: qsTranslate("Applet::DataLogger", "Use local drive")
                    onClicked: {
                        const modes = applet.controller.loggerStorageModesList
                        applet.controller.loggerStorageMode = modes[1]
                        connectDialog.close()
                    }
                }
                TvElevatedButton {
                    objectName: "changeAppletButton"
                    text: qsTranslate("TamvorinUi::Applet", "Change applet")
                    onClicked: {
                        connectDialog.close()
                        if (GlobalVars.isDesktopMode && typeof activateStartPage === "function")
                            activateStartPage()
                    }
                }
            }
        }
    }

    FileDialog {
        id: logFileDialog
        objectName: "logFileDialog"
        title: qsTranslate("Applet::DataLogger", "Please choose a log file")
        currentFolder: applet.controller ? applet.controller.logFileFolder : ""
        nameFilters: [qsTranslate("Applet::DataLogger", "Log files (*.xml *.XML)")]
        onAccepted: applet.pickFile(selectedFile)
    }

    // A file picked by name: the lists lose their selection, the graph page shows it.
    function pickFile(fileUrl) {
        if (storageView.sortedLogProcessList)
            storageView.sortedLogProcessList.currentIndex = -1
        storageView.dataViewInterface.selectLogProcessContentDatatList(-1)
        storageView.currentFileIndex = -1
        controller.storageFileSelected(fileUrl)
        applet.setCurrentAppletPageIndex(0)
        if (typeof showInfo === "function")
            showInfo(qsTranslate("Applet::DataLogger", "Log file selected"))
    }
}
