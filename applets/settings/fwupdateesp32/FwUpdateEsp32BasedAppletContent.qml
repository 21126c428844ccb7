import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import applets.settings

// The applet of FwUpdateEsp32BasedApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet

    // One of the first two steps: bullets and, beside them (below them on
    // phone widths), the animated picture.
    component StepSection: TvSectionClean {
        id: stepSection
        property int stepNumber: 1
        property string name
        property var bullets: []
        property string picture
        property bool pictureAlwaysShown: false
        property bool current: false

        title: qsTranslate("Applet::FirmwareUpdateTools", "Step %1").arg(stepNumber) + ": " + name

        Grid {
            id: stepGrid
            width: parent ? parent.width : 0
            columns: width < GlobalVars.maxPhoneWidth ? 1 : 2
            spacing: GlobalVars.appLargeSpacing
            readonly property real cellWidth: columns === 1 ? width : (width - spacing) / 2

            TvLabel {
                objectName: "stepBullets"
                width: stepGrid.cellWidth
                wrapMode: Text.WordWrap
                text: stepSection.bullets.map(line => "• " + line).join("\n")
            }
            Item {
                width: stepGrid.cellWidth
                height: pictureItem.visible ? Math.min(300, pictureItem.sourceSize.height) : 0
                AnimatedImage {
                    id: pictureItem
                    objectName: "stepPicture"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: stepSection.picture
                    visible: stepSection.picture !== "" && (stepSection.pictureAlwaysShown || !stepSection.collapsed)
                    playing: visible && (stepSection.pictureAlwaysShown ? stepSection.current : !stepSection.collapsed)
                }
            }
        }
    }

    objectName: loader.objectName.length > 0 ? loader.objectName.replace("Loader", "") : "fwUpdateEsp32BasedApplet"

    readonly property string controllerState: appletController && appletController.state !== undefined
                                              ? appletController.state : "none"
    property bool chooserEnabled: true
    property bool progressVisible: false
    property bool progressIndeterminate: false

    readonly property alias wizard: wizardExpert
    readonly property alias chooser: chooser
    readonly property alias details: details
    readonly property alias progressBar: progressBar
    readonly property alias downloadDialog: downloadDialog

    function choose(fileUrl) {
        if (!appletController || appletController.setFirmwareFilePath === undefined)
            return
        appletController.setFirmwareFilePath(fileUrl)
        _info(qsTranslate("Applet::FirmwareUpdateTools", "Firmware file selected"))
    }

    // "Continue" of a step: the connection step first checks for the instrument.
    function continueFrom(index) {
        if (index === loader.connectionStepIndex && appletController
                && appletController.checkSerialPort !== undefined) {
            if (!appletController.checkSerialPort()) {
                _message(loader.noInstrumentMessage.title, loader.noInstrumentMessage.text)
                return
            }
            if (loader.refreshFolderOnCheck)
                chooser.refresh()
        }
        if (wizardExpert.currentIndex < wizardExpert.count - 1)
            wizardExpert.currentIndex = wizardExpert.currentIndex + 1
    }

    // The outcome of a run: the message, then the page back to a new start.
    function react(outcome) {
        if (!appletController || appletController.clear === undefined)
            return
        if (outcome === "finished") {
            _message(loader.successMessage.title, loader.successMessage.text)
            const remembered = chooser.currentIndex
            appletController.clear()
            chooser.setIndex(-1)
            _later(50, function() {
                chooser.setIndex(remembered)
                if (remembered >= 0)
                    appletController.setFirmwareFilePath(chooser.fileUrlAt(remembered))
            })
            wizardExpert.currentIndex = 1
        } else if (outcome === "error") {
            _message(loader.errorMessage.title, loader.errorMessage.text)
            appletController.clear()
            chooser.setIndex(-1)
            wizardExpert.currentIndex = 1
        } else if (outcome === "connectionError") {
            _message(loader.connectionErrorMessage.title, loader.connectionErrorMessage.text)
            appletController.clear()
            chooser.setIndex(-1)
            wizardExpert.currentIndex = 0
        }
    }

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Step 1 holds nothing of the user's; leaving asks from step 2 on and
    // while an update runs.
    confirmAppletChange: wizardExpert.currentIndex > 0 || controllerState === "running"
    state: controllerState

    onControllerStateChanged: {
        if (["finished", "error", "connectionError"].indexOf(controllerState) >= 0)
            Qt.callLater(applet.react, controllerState)
    }

    states: [
        State { name: "none"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: false }
        },
        State { name: "connected"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: false }
        },
        State { name: "firmwareSelected"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: false }
        },
        State { name: "running"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: false }
            PropertyChanges { target: applet; chooserEnabled: false; progressVisible: true; progressIndeterminate: true }
        },
        State { name: "finished"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true }
        },
        State { name: "error"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true }
        },
        State { name: "connectionError"
            PropertyChanges { target: wizardExpert; firmwareUpdateButtonEnabled: true }
            PropertyChanges { target: applet; chooserEnabled: true; progressVisible: true }
        }
    ]

    Connections {
        target: applet.appletController
        ignoreUnknownSignals: true
        function onStatusDetailsChanged(statusDetails) {
            details.text = applet.appletController.statusDetails
        }
    }

    DownloadDialog {
        id: downloadDialog

        // The image the list file names, while it is fetched.
        property var entry: null
        readonly property string localListPath: String(applet.appletController.firmwareDirPath) + "/" + loader.listFileName

        onOpened: {
            entry = null
            downloadCheckUrl = applet.appletController.downloadUrl(loader.listUrlPath)
            downloadCheckDestination = localListPath
            downloadCheckRunning = true
        }
        onDownloadCheckFinished: {
            const listed = applet.appletController.firmwareListEntry(localListPath, loader.imageFolderPath)
            if (!listed.valid) {
                applet._message(qsTranslate("Applet::FirmwareUpdateTools", "Error"), listed.error)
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
            applet._info(qsTranslate("Applet::FirmwareUpdateTools", "Firmware file selected"))
            // The folder list notices the new file a moment later.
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
            id: updatePage
            objectName: "fwUpdateEsp32BasedPage"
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

                // "Continue" acts on its click, once the mouse is released:
                // the message of a failed check must not open under a
                // pressed button (the dialog would take the release).
                continueButtonComponent: Component {
                    TvElevatedButton {
                        text: qsTranslate("TamvorinUi::WizardExpert", "Continue")
                        enabled: wizardExpert.continueEnabled
                        onClicked: applet.continueFrom(wizardExpert.currentIndex)
                    }
                }

                StepSection {
                    objectName: "stepSection1"
                    stepNumber: 1
                    name: loader.stepNames[0]
                    bullets: loader.stepBullets[0]
                    picture: loader.stepPictures[0]
                    pictureAlwaysShown: loader.picturesAlwaysShown
                    current: wizardExpert.currentIndex === 0
                }
                StepSection {
                    objectName: "stepSection2"
                    stepNumber: 2
                    name: loader.stepNames[1]
                    bullets: loader.stepBullets[1]
                    picture: loader.stepPictures[1]
                    pictureAlwaysShown: loader.picturesAlwaysShown
                    current: wizardExpert.currentIndex === 1
                }

                TvSectionClean {
                    objectName: "stepSection3"
                    title: qsTranslate("Applet::FirmwareUpdateTools", "Step %1").arg(3) + ": "
                           + qsTranslate("Applet::FirmwareUpdateTools", "Start firmware update")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appMediumSpacing

                        TvSubSectionClean {
                            objectName: "instructionSection"
                            width: parent.width
                            collapsible: true
                            title: qsTranslate("Applet::FirmwareUpdateTools", "Instruction")
                            TvLabel {
                                width: parent ? parent.width : 0
                                wrapMode: Text.WordWrap
                                text: "• " + qsTranslate("Applet::FirmwareUpdateTools", "Choose the wanted firmware version") + ".\n"
                                      + "• " + qsTranslate("Applet::FirmwareUpdateTools", "Start the update process by pressing the button \"Start update\"") + "."
                            }
                        }

                        TvSubSectionClean {
                            objectName: "firmwareFileChooserControls"
                            width: parent.width
                            collapsible: true
                            enabled: applet.chooserEnabled
                            title: qsTranslate("Applet::FirmwareUpdateTools", "Firmware version")
                            FwUpdateFirmwareChooser {
                                id: chooser
                                width: parent ? parent.width : 0
                                folder: applet.appletController && applet.appletController.firmwareDirPath !== undefined
                                        ? applet.appletController.firmwareDirPath : ""
                                nameFilter: "*.bin"
                                chosenFileName: applet.appletController && applet.appletController.firmwareFileName !== undefined
                                                ? applet.appletController.firmwareFileName : ""
                                placeholderText: qsTranslate("Applet::FirmwareUpdateTools", "Please choose a firmware file")
                                fileDialogTitle: qsTranslate("Applet::FirmwareUpdateTools", "Please choose a firmware file")
                                fetchAvailable: loader.fetchAvailable
                                buttonWidth: loader.toolbarButtonWidth
                                onEntryChosen: fileUrl => applet.choose(fileUrl)
                                onFileChosen: fileUrl => applet.choose(fileUrl)
                                onFetchRequested: downloadDialog.open()
                            }
                        }

                        FwUpdateDetailsSection {
                            id: details
                            objectName: "detailsSection"
                            width: parent.width
                            visible: applet.progressVisible
                        }

                        TvProgressBar {
                            id: progressBar
                            objectName: "updateProgressBar"
                            width: parent.width
                            from: 0
                            to: 110
                            value: applet.appletController && applet.appletController.progress !== undefined
                                   ? applet.appletController.progress : 0
                            indeterminate: applet.progressIndeterminate && value === 0
                            visible: applet.progressVisible
                        }
                    }
                }
            }
        }
    ]
}
