import QtQuick
import QtQuick.Controls.Material
import Qt.labs.platform as Platform
import TamvorinTypes 1.0
import TamvorinUi
import applets.settings

// The applet of FwUpdateDorvantixV1Applet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "fwUpdateDorvantixV1Applet"

    readonly property string deviceTerm: loader.deviceTerm
    readonly property string controllerState: appletController && appletController.state !== undefined
                                              ? appletController.state : "none"
    // True while the user picks the storage by hand.
    property bool manualSelection: false
    property bool chooserEnabled: true
    property bool progressVisible: false
    property bool progressIndeterminate: false
    property real progressValue: 0

    readonly property alias wizard: wizardExpert
    readonly property alias chooser: chooser
    readonly property alias details: details
    readonly property alias progressBar: progressBar
    readonly property alias downloadDialog: downloadDialog
    readonly property alias manualSelectionDialog: manualSelectionDialog
    readonly property alias storageConfirmationDialog: storageConfirmationDialog
    readonly property alias folderDialog: folderDialog

    function _controllerReady() {
        return !!appletController && appletController.checkDeviceUpdatePath !== undefined
    }

    function react(outcome) {
        if (!_controllerReady())
            return
        if (outcome === "finishedCopy") {
            _message(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Firmware update successful"),
                     qsTranslate("Applet::FirmwareUpdateDorvantixV1", "The firmware transmission process has successfully finished!") + "\n\n"
                     + "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
                     + "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Shutdown and restart your %1 to finish firmware update on the device").arg(deviceTerm) + ".\n"
                     + "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Make factory settings after the firmware update to activate the new features") + ".")
            const remembered = chooser.currentIndex
            appletController.clear()
            chooser.setIndex(-1)
            _later(50, function() {
                chooser.setIndex(remembered)
                if (remembered >= 0)
                    appletController.setFirmwareFilePath(chooser.fileUrlAt(remembered))
            })
            wizardExpert.currentIndex = 0
        } else if (outcome === "error") {
            _message(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Error"),
                     qsTranslate("Applet::FirmwareUpdateDorvantixV1", "An error occured during the firmware update process") + ".\n\n"
                     + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Please try it again") + ".")
            appletController.clear()
            chooser.setIndex(-1)
            if (wizardExpert.currentIndex === 1)
                appletController.checkDeviceUpdatePath()
            else
                wizardExpert.currentIndex = 1
        } else if (outcome === "connectionError") {
            _message(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Error on %1 connection").arg(deviceTerm),
                     qsTranslate("Applet::FirmwareUpdateDorvantixV1", "A connection error occured before the firmware update process has started") + ".\n\n"
                     + "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
                     + "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Please try it again from the beginning") + ".")
            appletController.clear()
            chooser.setIndex(-1)
            wizardExpert.currentIndex = 0
        }
    }

    function onDevicePathReported() {
        if (!_controllerReady())
            return
        if (appletController.devicePath === "") {
            if (!manualSelectionDialog.opened) {
                manualSelection = true
                manualSelectionDialog.open()
            }
            wizardExpert.currentIndex = 0
            return
        }
        chooser.refresh()
        if (appletController.storageConfirmationNeeded && !storageConfirmationDialog.opened)
            storageConfirmationDialog.open()
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Step 1 holds nothing of the user's; leaving asks from step 2 on and
    // while an update runs.
    confirmAppletChange: wizardExpert.currentIndex > 0 || controllerState === "running"
    state: controllerState

    onControllerStateChanged: {
        if (["finishedCopy", "error", "connectionError"].indexOf(controllerState) >= 0)
            Qt.callLater(applet.react, controllerState)
    }

    states: [
        State { name: "none"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: false; progressValue: 0 }
        },
        State { name: "connected"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true; progressValue: 0 }
        },
        State { name: "firmwareSelected"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: false; progressValue: 0 }
        },
        State { name: "running"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: false; progressVisible: true; progressIndeterminate: true; progressValue: 100 }
        },
        State { name: "finishedCopy"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true; progressValue: 0 }
        },
        State { name: "error"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true; progressValue: 0 }
        },
        State { name: "connectionError"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true; progressValue: 0 }
        }
    ]

    Connections {
        target: applet.appletController
        ignoreUnknownSignals: true
        function onDevicePathChanged() {
            applet.onDevicePathReported()
        }
        function onStatusDetailsChanged() {
            details.text = applet.appletController.statusDetails
        }
    }

    // No storage found: pick it by hand, or go back to step 1.
    TvDialogFlickableText {
        id: manualSelectionDialog
        objectName: "manualSelectionDialog"
        title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Error")
        text: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "No %1 found.").arg(applet.deviceTerm) + "\n"
              + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Make sure that the USB cable is plugged in at the top of the %1.").arg(applet.deviceTerm) + " "
              + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Please use the original (steel blue) USB cable.") + "\n\n"
              + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "If you want to select %1 storage manually click \"Ok\" else click \"Cancel\" and proceed with step 1.").arg(applet.deviceTerm)
        standardButtons: okCancelButtons
        onAccepted: {
            close()
            folderDialog.open()
        }
        onRejected: {
            wizardExpert.currentIndex = 0
            applet.manualSelection = false
            close()
        }
    }

    // A drive without the instrument's "MEMORY" folder: only on the user's word.
    TvDialogFlickableText {
        id: storageConfirmationDialog
        objectName: "storageConfirmationDialog"
        title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Confirm the storage")
        text: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "The drive %1 does not look like the storage of your %2: it holds no \"MEMORY\" folder.").arg(applet._controllerReady() ? applet.appletController.devicePath : "").arg(applet.deviceTerm)
              + "\n\n"
              + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Copy the firmware package onto this drive only if it is the storage of your %1. Click \"Ok\" to use it, \"Cancel\" to choose the storage yourself.").arg(applet.deviceTerm)
        standardButtons: okCancelButtons
        onAccepted: {
            close()
            applet.appletController.confirmDevicePath()
        }
        onRejected: {
            close()
            applet.manualSelection = true
            folderDialog.open()
        }
    }

    Platform.FolderDialog {
        id: folderDialog
        title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Please select %1 storage path").arg(applet.deviceTerm)
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DesktopLocation)
        onAccepted: {
            applet.appletController.devicePath = String(folderDialog.folder)
            wizardExpert.currentIndex = 1
            applet.manualSelection = false
        }
        onRejected: applet.manualSelection = false
    }

    DownloadDialog {
        id: downloadDialog

        property var entry: null
        readonly property string serverFolder: "/files/96_dl_ExternalDownloads/05_dl_DorvantixV1_firmware/"
        readonly property string localListPath: String(applet.appletController.firmwareDirPath) + "/dorvantix_v1_firmware.txt"

        onOpened: {
            entry = null
            const chinese = Qt.locale().name.endsWith("_CN")
            downloadCheckUrl = applet.appletController.downloadUrl(
                        serverFolder + (chinese ? "dl_cn_dorvantixv1_firmware.txt" : "dl_dorvantixv1_firmware.txt"))
            downloadCheckDestination = localListPath
            downloadCheckRunning = true
        }
        onDownloadCheckFinished: {
            const listed = applet.appletController.firmwareListEntry(localListPath, serverFolder)
            if (!listed.valid) {
                applet._message(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Error"), listed.error)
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
            applet._info(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Firmware file selected"))
            applet._later(500, function() {
                chooser.refresh()
                applet._later(100, function() {
                    if (chooser.selectEntry(fetched.localName))
                        applet.appletController.setFirmwareFilePath(chooser.fileUrlAt(chooser.currentIndex))
                    else
                        applet.appletController.setFirmwareFilePath(fetched.localUrl)
                })
            })
        }
    }

    pages: [
        TvAppletPage {
            objectName: "fwUpdateDorvantixV1Page"
            title: loader.title
            iconSource: TvIcons.source("upload")

            TvWizardExpert {
                id: wizardExpert
                objectName: "wizardExpert"

                property bool firmwareUpdateButtonEnabled: false

                width: parent ? parent.width : 0
                finishButtonComponent: Component {
                    TvElevatedButton {
                        text: qsTranslate("TamvorinUi::ChartView", "Start")
                        highlighted: true
                        enabled: wizardExpert.firmwareUpdateButtonEnabled
                        onClicked: applet.appletController.startFirmwareUpdate()
                    }
                }

                onCurrentIndexChanged: {
                    if (currentIndex === 1 && !applet.manualSelection && applet._controllerReady())
                        applet.appletController.checkDeviceUpdatePath()
                }

                TvSectionClean {
                    id: stepOne
                    objectName: "stepSection1"
                    title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Step 1") + ": "
                           + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Connect your %1 with your PC").arg(applet.deviceTerm)

                    Grid {
                        id: stepGrid
                        width: parent ? parent.width : 0
                        columns: width < GlobalVars.maxPhoneWidth ? 1 : 2
                        spacing: GlobalVars.appLargeSpacing
                        readonly property real cellWidth: columns === 1 ? width : (width - spacing) / 2

                        TvLabel {
                            width: stepGrid.cellWidth
                            wrapMode: Text.WordWrap
                            text: ["• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Power on your %1").arg(applet.deviceTerm) + ".",
                                   "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Connect your %1 with the PC running this software by using an USB cable of type C").arg(applet.deviceTerm) + ".",
                                   "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Wait for some seconds until the operation system has finished setting up your connected %1").arg(applet.deviceTerm) + "."].join("\n")
                        }
                        Item {
                            width: stepGrid.cellWidth
                            height: picture.visible ? Math.min(300, picture.sourceSize.height) : 0
                            AnimatedImage {
                                id: picture
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                                source: "qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/V1_connect_pc.gif"
                                visible: !stepOne.collapsed
                                playing: visible && wizardExpert.currentIndex === 0
                            }
                        }
                    }
                }

                TvSectionClean {
                    objectName: "stepSection2"
                    title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Step 2") + ": "
                           + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Start firmware update")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appMediumSpacing

                        TvSubSectionClean {
                            width: parent.width
                            collapsible: true
                            title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Instruction")
                            TvLabel {
                                width: parent ? parent.width : 0
                                wrapMode: Text.WordWrap
                                text: "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Choose the wanted firmware version") + ".\n"
                                      + "• " + qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Start the update process by pressing the button \"Start update\"") + "."
                            }
                        }

                        TvSubSectionClean {
                            objectName: "firmwareFileChooserControls"
                            width: parent.width
                            collapsible: true
                            enabled: applet.chooserEnabled
                            title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Firmware version")
                            FwUpdateFirmwareChooser {
                                id: chooser
                                width: parent ? parent.width : 0
                                folder: applet._controllerReady() ? applet.appletController.firmwareDirPath : ""
                                nameFilter: "*.zip"
                                chosenFileName: applet._controllerReady() ? applet.appletController.firmwareFileName : ""
                                placeholderText: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Please choose a firmware package file")
                                fileDialogTitle: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Please choose a firmware package file")
                                onEntryChosen: fileUrl => {
                                    applet.appletController.setFirmwareFilePath(fileUrl)
                                    applet._info(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Firmware package file selected"))
                                }
                                onFileChosen: fileUrl => {
                                    applet.appletController.setFirmwareFilePath(fileUrl)
                                    applet._info(qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Firmware package selected"))
                                }
                                onFetchRequested: downloadDialog.open()
                            }
                        }

                        FwUpdateDetailsSection {
                            id: details
                            objectName: "detailsSection"
                            width: parent.width
                        }

                        TvProgressBar {
                            id: progressBar
                            objectName: "updateProgressBar"
                            width: parent.width
                            from: 0
                            to: 100
                            value: applet.progressValue
                            indeterminate: applet.progressIndeterminate
                            visible: applet.progressVisible
                        }
                    }
                }
            }
        }
    ]
}
