import QtQuick
import QtQuick.Controls.Material
import Qt.labs.folderlistmodel
import Qt.labs.platform as Platform
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.AppletStatusView
import TamvorinUi.Components.DeviceInfo

// The applet of FwUpdateQorbsModuleApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "fwUpdateQorbsModuleApplet"

    // The module's firmware revision as it reported it, and the URL (or
    // path) of the chosen image.
    property string currentFirmwareVersion
    property string targetFirmwarePath
    // The last progress text, shown with a refusal.
    property string lastProgressText
    property bool startEnabled: !!appletController && appletController.isCompatible
    property bool chooserEnabled: !!appletController && appletController.isCompatible
    property bool progressVisible: false
    // From "STARTED" until the outcome.
    property bool transferRunning: false

    readonly property alias updatePage: updatePage
    readonly property alias firmwareChooser: firmwareChooser
    readonly property alias folderModel: folderModel
    readonly property alias progressBar: progressBar
    readonly property alias startButton: startButton
    readonly property alias downloadDialog: downloadDialog
    readonly property alias fileDialog: fileDialog

    // Chooses the folder entry of that file name; false when the folder
    // does not list it (yet).
    function selectFolderEntry(fileName) {
        for (let i = 0; i < folderModel.count; ++i) {
            if (folderModel.get(i, "fileName") === fileName) {
                firmwareChooser.currentIndex = i
                firmwareChooser.chosenFileText = ""
                targetFirmwarePath = String(folderModel.get(i, "fileUrl"))
                return true
            }
        }
        return false
    }

    // A file from outside the firmware folder.
    function chooseFile(url) {
        firmwareChooser.currentIndex = -1
        firmwareChooser.chosenFileText = String(url)
        targetFirmwarePath = String(url)
        _info(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware file selected"))
    }

    // The start button: refuses a missing file and the version the module runs.
    function requestStart() {
        if (!appletController)
            return
        const check = appletController.startCheck(currentFirmwareVersion, targetFirmwarePath)
        if (check === FwUpdateQorbsModuleAppletController.NoFirmwareFile) {
            _message(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Information"), qsTranslate("Applet::FirmwareUpdateQorbsModule", "Please choose a firmware file first."))
            return
        }
        if (check === FwUpdateQorbsModuleAppletController.AlreadyInstalled) {
            _message(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Information"), qsTranslate("Applet::FirmwareUpdateQorbsModule", "Selected firmware version already installed."))
            return
        }
        lastProgressText = ""
        appletController.startQorbsFirmwareUpdate(targetFirmwarePath)
    }

    function onProgress(progressValue, updateState) {
        progressBar.value = Math.max(0, Math.min(1, Number(progressValue)))
        switch (String(updateState)) {
        case "STARTED":
            transferRunning = true
            startEnabled = false
            chooserEnabled = false
            progressVisible = true
            _info(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware update started!"))
            break
        case "SUCCESFUL":
            transferRunning = false
            startEnabled = false
            chooserEnabled = true
            _message(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware update successful"),
                     qsTranslate("Applet::FirmwareUpdateQorbsModule", "The firmware update process has successfully finished!"))
            break
        case "ABORTED": {
            transferRunning = false
            startEnabled = !!appletController && appletController.isCompatible
            chooserEnabled = startEnabled
            let text = qsTranslate("Applet::FirmwareUpdateQorbsModule", "An error occured during the firmware update process") + "."
            if (lastProgressText.length > 0)
                text += "\n\n" + lastProgressText
            _message(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Error"), text)
            break
        }
        case "TIMEOUT":
            transferRunning = false
            startEnabled = !!appletController && appletController.isCompatible
            chooserEnabled = startEnabled
            _message(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Error"), qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware update timed out."))
            break
        default:
            lastProgressText = String(updateState)
            break
        }
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    Component.onCompleted: {
        if (firmwareChooser.currentIndex >= 0)
            targetFirmwarePath = String(folderModel.get(firmwareChooser.currentIndex, "fileUrl"))
    }

    Connections {
        target: applet.appletController
        ignoreUnknownSignals: true
        function onIsCompatibleChanged(isCompatible) {
            applet.startEnabled = isCompatible
            applet.chooserEnabled = isCompatible
            if (isCompatible)
                applet.progressVisible = false
        }
        function onCurrentFirmwareVersionChanged(qorbsSerial, firmwareVersion) {
            applet.currentFirmwareVersion = String(firmwareVersion)
        }
        function onDataTransferProgressChanged(progressValue, updateState) {
            applet.onProgress(progressValue, updateState)
        }
    }

    FolderListModel {
        id: folderModel
        folder: applet.appletController ? applet.appletController.firmwareDirPath : ""
        showDirs: false
        showDotAndDotDot: false
        nameFilters: ["*.ota_bin_signed"]
        sortField: FolderListModel.Name
    }

    Platform.FileDialog {
        id: fileDialog
        title: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Please choose a firmware file")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DesktopLocation)
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware files") + " (*.ota_bin_signed)", qsTranslate("Applet::FirmwareUpdateQorbsModule", "All files") + " (*)"]
        onAccepted: applet.chooseFile(fileDialog.file)
    }

    DownloadDialog {
        id: downloadDialog

        // The image the list file names, while it is fetched.
        property var entry: null

        onOpened: {
            entry = null
            downloadCheckUrl = applet.appletController.firmwareListUrl
            downloadCheckDestination = applet.appletController.localFirmwareListUrl
            downloadCheckRunning = true
        }
        onDownloadCheckFinished: {
            const listed = applet.appletController.firmwareListEntry(applet.appletController.localFirmwareListUrl)
            if (!listed.valid) {
                applet._message(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Error"), listed.error)
                return
            }
            entry = listed
            downloadContentUrl = listed.imageUrl
            downloadContentDestination = listed.localPath
            downloadContentRunning = true
        }
        onDownloadContentFinished: {
            const fetched = entry
            if (!fetched)
                return
            applet._info(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware file selected"))
            // The folder list notices the new file a moment later.
            applet._later(500, function() {
                if (!applet.selectFolderEntry(fetched.localName)) {
                    firmwareChooser.currentIndex = -1
                    firmwareChooser.chosenFileText = fetched.localUrl
                    applet.targetFirmwarePath = fetched.localUrl
                }
            })
        }
    }

    pages: [
        TvAppletPage {
            id: updatePage
            objectName: "fwUpdateQorbsModulePage"
            title: loader.title
            iconSource: TvIcons.source("upload")

            footer: TvSectionToolBar {
                useInFooter: true
                TvElevatedButton {
                    id: startButton
                    objectName: "startUpdateButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    enabled: applet.startEnabled
                    onClicked: applet.requestStart()
                }
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvSectionClean {
                    objectName: "deviceInfoSection"
                    width: parent.width
                    collapsible: true
                    title: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Device Info")

                    Column {
                        width: parent ? parent.width : 0
                        AppletStatusView {
                            width: parent.width
                            controller: applet.appletController
                            visible: !deviceDataView.visible
                        }
                        DeviceDataView {
                            id: deviceDataView
                            width: parent.width
                            visible: !!applet.appletController && applet.appletController.hasDeviceData
                                     && applet.appletController.isConnected
                        }
                    }
                }

                TvSectionClean {
                    objectName: "firmwareUpdateSection"
                    width: parent.width
                    title: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware Update")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appMediumSpacing

                        TvSubSectionClean {
                            objectName: "instructionSection"
                            width: parent.width
                            collapsible: true
                            title: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Instruction")

                            TvLabel {
                                width: parent ? parent.width : 0
                                wrapMode: Text.WordWrap
                                text: [qsTranslate("Applet::FirmwareUpdateQorbsModule", "Connect to your QORBs module measurement device"),
                                       qsTranslate("Applet::FirmwareUpdateQorbsModule", "When connected, you will see detailed information about your connected device"),
                                       qsTranslate("Applet::FirmwareUpdateQorbsModule", "Choose the wanted firmware version"),
                                       qsTranslate("Applet::FirmwareUpdateQorbsModule", "Start the update process by pressing the button \"Start update\"")]
                                      .map(line => "• " + line + ".").join("\n")
                            }
                        }

                        TvSubSectionClean {
                            objectName: "firmwareVersionSection"
                            width: parent.width
                            collapsible: true
                            title: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware version")

                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appMediumSpacing

                                TvSectionToolBar {
                                    useInSubSection: true
                                    // Room for the button texts with their icons.
                                    defaultWidth: GlobalVars.width254
                                    TvElevatedButton {
                                        objectName: "fetchVersionsButton"
                                        text: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Fetch new versions")
                                        icon.source: TvIcons.source("download")
                                        enabled: !applet.transferRunning
                                        onClicked: downloadDialog.open()
                                    }
                                    TvElevatedButton {
                                        objectName: "loadFromFileButton"
                                        // The desktop offers its own file dialog.
                                        visible: GlobalVars.isDesktopMode
                                        text: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Load from file")
                                        icon.source: TvIcons.source("folder-open")
                                        enabled: applet.chooserEnabled
                                        onClicked: fileDialog.open()
                                    }
                                }

                                TvComboBox {
                                    id: firmwareChooser
                                    objectName: "firmwareChooser"

                                    // A file chosen outside the folder list.
                                    property string chosenFileText

                                    width: parent.width
                                    model: folderModel
                                    textRole: "fileName"
                                    currentIndex: -1
                                    enabled: applet.chooserEnabled
                                    placeHolderText: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Please choose a firmware file")
                                    displayText: currentIndex >= 0 ? currentText : chosenFileText
                                    onActivated: index => {
                                        chosenFileText = ""
                                        applet.targetFirmwarePath = String(folderModel.get(index, "fileUrl"))
                                        applet._info(qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware file selected"))
                                    }
                                }
                            }
                        }

                        TvProgressBar {
                            id: progressBar
                            objectName: "updateProgressBar"
                            width: parent.width
                            from: 0
                            to: 1
                            value: 0
                            visible: applet.progressVisible
                        }
                    }
                }
            }
        }
    ]
}
