import QtQuick
import QtQuick.Controls
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.LoggerConfig

// The applet of DataLoggerConfigApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "dataLoggerConfigApplet"

    // The loggers take at most this many profiles of one sensor type.
    readonly property int maxProfileNumber: 10
    readonly property string unnamedProfile: "----"

    readonly property var controller: appletController
    readonly property var loggerConfigSortedLoggerConfigData: controller ? controller.loggerConfigSortedLoggerConfigData : null
    readonly property var currentLoggerConfigType: controller ? controller.currentLoggerConfigDataType : null
    readonly property var loggerConfigSortedAvailableQorbsSens: controller ? controller.loggerConfigSortedAvailableQorbsSens : null
    readonly property var loggerConfigSortedAvailableQorbsSensorData: controller ? controller.loggerConfigSortedAvailableQorbsSensorData : null
    readonly property var selectedQorbsSensType: controller ? controller.currentSelectedQorbsSensType : null
    readonly property bool hasConfigurations: !!controller && !!controller.loggerConfigData
                                              && controller.loggerConfigData.count > 0
    readonly property string currentSensorName: currentLoggerConfigType && currentLoggerConfigType.selectedQorbsSens
                                                ? currentLoggerConfigType.selectedQorbsSens.qorbsSensName : ""
    readonly property string editTitle: currentLoggerConfigType
                                        ? qsTranslate("Applet::DataLoggerConfig", "Edit logger configuration for %1").arg(currentSensorName)
                                        : ""

    // "", "addConfiguration2", "selectQorbsSens", "editConfiguration",
    // "removeConfiguration", "configurationRemoved", "saveConfiguration",
    // "configurationSaved", "discardConfiguration", "configurationDiscarded"
    property string dialogState: ""

    readonly property alias page: configPage
    readonly property alias messageDialog: messageDialog
    readonly property alias sensorDialog: sensorDialog
    readonly property alias editDialog: editDialog
    readonly property alias connectDialog: connectDialog
    readonly property alias errorDialog: errorDialog
    readonly property alias editForm: editForm
    readonly property alias details: details

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    enabled: true
    // Leaving asks while a configuration is being edited; saved or discarded
    // ones are on the logger or gone.
    confirmAppletChange: editDialog.visible

    // The form reads every binding anew from the current configuration.
    function rebindEditForm() {
        editForm.loggerConfigType = null
        editForm.availableSensorData = null
        editForm.loggerConfigType = currentLoggerConfigType
        editForm.availableSensorData = currentLoggerConfigType ? currentLoggerConfigType.sortedAvailableQorbsSensorData : null
    }

    function tell(title, text) {
        if (typeof showMessage === "function")
            showMessage(title, text)
        else
            errorDialog.showDialog(title, text)
    }

    function showLimitWarning() {
        tell(qsTranslate("Applet::DataLoggerConfig", "Warning"),
             qsTranslate("Applet::DataLoggerConfig", "Maxmum amount of configurations for %1 reached!")
             .arg(selectedQorbsSensType ? selectedQorbsSensType.qorbsSensName : ""))
    }

    function showFailure(text) {
        errorDialog.showDialog(qsTranslate("Applet::DataLoggerConfig", "Error"),
                               text + (controller.lastErrorText.length > 0 ? "\n\n" + controller.lastErrorText : ""))
    }

    function canAdd() {
        return !!controller && controller.getAvailableLoggerConfigProfileNumbers() < maxProfileNumber
    }

    function addAndEdit() {
        controller.addLoggerConfigData()
        controller.selectLoggerConfigQorbsSens(loggerConfigSortedAvailableQorbsSens
                                               ? loggerConfigSortedAvailableQorbsSens.currentIndex : 0)
        rebindEditForm()
        dialogState = "editConfiguration"
    }

    function currentRow() {
        return loggerConfigSortedLoggerConfigData ? loggerConfigSortedLoggerConfigData.currentIndex : -1
    }

    function showQuestion(text) {
        messageDialog.handled = false
        messageDialog.showDialog("", text)
    }

    // The OK of the question that is open.
    function confirm() {
        const state = dialogState
        if (state === "addConfiguration2") {
            if (canAdd())
                addAndEdit()
        } else if (state === "saveConfiguration") {
            if (controller.writeCurrentLoggerConfiguration()) {
                dialogState = "configurationSaved"
                if (typeof showInfo === "function")
                    showInfo(qsTranslate("Applet::DataLoggerConfig", "Configuration saved"))
            } else {
                dialogState = ""
                showFailure(qsTranslate("Applet::DataLoggerConfig", "The configuration could not be saved."))
            }
        } else if (state === "discardConfiguration") {
            const configuration = currentLoggerConfigType
            const name = configuration ? configuration.currentLoggerConfigProfileName : ""
            if (name === unnamedProfile || name.length === 0 || !controller.isCurrentLoggerConfigurationStored()) {
                if (controller.removeLoggerConfigDataFromIndex(currentRow())) {
                    dialogState = "configurationRemoved"
                } else {
                    dialogState = ""
                    showFailure(qsTranslate("Applet::DataLoggerConfig", "The configuration could not be removed."))
                }
            } else {
                controller.restoreCurrentLoggerConfigurationData()
                dialogState = "configurationDiscarded"
            }
            controller.selectPluggedQorbsSens()
        } else if (state === "removeConfiguration") {
            if (controller.removeLoggerConfigDataFromIndex(currentRow())) {
                dialogState = "configurationRemoved"
            } else {
                dialogState = ""
                showFailure(qsTranslate("Applet::DataLoggerConfig", "The configuration could not be removed."))
            }
        }
    }

    onDialogStateChanged: {
        console.debug("logger configuration:", dialogState)
        switch (dialogState) {
        case "addConfiguration2":
            showQuestion(qsTranslate("Applet::DataLoggerConfig", "Do you want to add a new configuration for current selected %1?")
                         .arg(selectedQorbsSensType ? selectedQorbsSensType.qorbsSensName : ""))
            break
        case "selectQorbsSens":
            sensorDialog.handled = false
            sensorDialog.open()
            break
        case "editConfiguration":
            rebindEditForm()
            editDialog.open()
            break
        case "removeConfiguration":
            showQuestion(qsTranslate("Applet::DataLoggerConfig", "Do you want to remove current configuration?"))
            break
        case "configurationRemoved":
        case "configurationSaved":
        case "configurationDiscarded":
            editDialog.close()
            break
        case "saveConfiguration":
            showQuestion(qsTranslate("Applet::DataLoggerConfig", "Do you want to save current configuration changes?"))
            break
        case "discardConfiguration":
            showQuestion(qsTranslate("Applet::DataLoggerConfig",
                                     "Do you want to discard current configuration changes? Configuration changes will not be saved!"))
            break
        }
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onQorbsInterfaceLoggerConnectedChanged(connected) {
            if (connected)
                connectDialog.close()
            else if (applet.visible && !applet.isAppletChanging && !connectDialog.opened)
                connectDialog.open()
        }
        function onCurrentLoggerConfigDataTypeChanged() {
            applet.rebindEditForm()
        }
    }

    pages: [
        TvAppletPage {
            id: configPage
            objectName: "loggerConfigPage"
            title: qsTranslate("Applet::DataLoggerConfig", "Datalogger configuration")
            iconSource: TvIcons.source("cog-transfer")

            readonly property bool twoColumns: width >= GlobalVars.maxPhoneWidth

            TvSection {
                objectName: "loggerConfigSection"
                width: parent ? parent.width : 0
                title: qsTranslate("Applet::DataLoggerConfig", "Datalogger configuration")

                Grid {
                    id: sectionGrid
                    width: parent ? parent.width : 0
                    columns: configPage.twoColumns ? 2 : 1
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appLargeSpacing
                    readonly property real leftWidth: configPage.twoColumns ? (width - columnSpacing) / 3 : width
                    readonly property real rightWidth: configPage.twoColumns ? width - columnSpacing - leftWidth : width

                    TvSubSection {
                        objectName: "selectionSection"
                        width: sectionGrid.leftWidth
                        title: qsTranslate("Applet::DataLoggerConfig", "Select logger configuration") + ":"

                        Loader {
                            objectName: "selectionLoader"
                            width: parent ? parent.width : 0
                            height: item ? Math.max(item.contentHeight, GlobalVars.pushButtonHeight) : 0
                            active: !applet.isAppletChanging
                            sourceComponent: LoggerConfigSelection {
                                interactive: false
                                loggerConfigSortedLoggerConfigData: applet.loggerConfigSortedLoggerConfigData
                                onItemSelected: index => applet.controller.selectCurrentLoggerConfigData(index)
                                onItemSelectedForChange: index => {
                                    applet.controller.selectCurrentLoggerConfigData(index)
                                    applet.dialogState = ""
                                    applet.dialogState = "editConfiguration"
                                }
                            }
                        }
                    }

                    Column {
                        width: sectionGrid.rightWidth
                        spacing: GlobalVars.appLargeSpacing

                        TvSubSection {
                            objectName: "sensorSection"
                            width: parent.width
                            title: qsTranslate("Applet::DataLoggerConfig", "Current selected QORBs sens information")
                            QorbsSensDetails {
                                width: parent ? parent.width : 0
                                selectedQorbsSensType: applet.selectedQorbsSensType
                                loggerConfigSortedAvailableQorbsSensorData: applet.loggerConfigSortedAvailableQorbsSensorData
                            }
                        }
                        TvSubSection {
                            objectName: "detailsSection"
                            width: parent.width
                            title: applet.editTitle
                            LoggerConfigDetails {
                                id: details
                                width: parent ? parent.width : 0
                                loggerConfigDataType: applet.currentLoggerConfigType
                            }
                        }
                    }
                }
            }

            footer: Item {
                implicitHeight: toolBar.implicitHeight + GlobalVars.space9
                // The buttons take their widths from the room the page gives them.
                onWidthChanged: toolBar.resizeChildren()
                TvSectionToolBar {
                    id: toolBar
                    objectName: "loggerConfigToolBar"
                    useInFooter: true
                    TvElevatedButton {
                        objectName: "addConfigurationButton"
                        text: qsTranslate("Applet::DataLoggerConfig", "Add configuration")
                        highlighted: true
                        onClicked: {
                            if (applet.canAdd())
                                applet.dialogState = "addConfiguration2"
                            else
                                applet.showLimitWarning()
                        }
                    }
                    TvElevatedButton {
                        objectName: "editConfigurationButton"
                        text: qsTranslate("Applet::DataLoggerConfig", "Edit configuration")
                        enabled: applet.hasConfigurations
                        onClicked: applet.dialogState = "editConfiguration"
                    }
                    TvElevatedButton {
                        objectName: "removeConfigurationButton"
                        text: qsTranslate("Applet::DataLoggerConfig", "Remove configuration")
                        enabled: applet.hasConfigurations
                        onClicked: applet.dialogState = "removeConfiguration"
                    }
                }
            }
        }
    ]

    // --- dialogs ---------------------------------------------------------------
    TvDialogFlickableText {
        id: messageDialog
        objectName: "loggerConfigMessageDialog"
        // Set by the buttons; a close without them clears the state.
        property bool handled: false
        standardButtons: Dialog.NoButton
        closePolicy: Popup.CloseOnEscape
        onClosed: {
            if (!handled && !visible)
                applet.dialogState = ""
        }
        footer: TvDialogButtonBox {
            standardButtons: Dialog.NoButton
            TvElevatedButton {
                objectName: "messageOkButton"
                flat: true
                text: qsTranslate("TamvorinUi::DataLoggerConfig", "OK")
                onClicked: {
                    messageDialog.handled = true
                    messageDialog.close()
                    applet.confirm()
                }
            }
            TvElevatedButton {
                objectName: "messageSecondButton"
                flat: true
                text: applet.dialogState === "addConfiguration2"
                      ? qsTranslate("TamvorinUi::DataLoggerConfig", "Select QORBs sens")
                      : qsTranslate("TamvorinUi::DataLoggerConfig", "Cancel")
                onClicked: {
                    messageDialog.handled = true
                    const next = applet.dialogState === "addConfiguration2" ? "selectQorbsSens" : ""
                    messageDialog.close()
                    applet.dialogState = next
                }
            }
        }
    }

    TvDialogFixedSizePage {
        id: sensorDialog
        objectName: "qorbsSensDialog"
        property bool handled: false
        title: qsTranslate("Applet::DataLoggerConfig", "Select QORBs sens")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: {
            handled = true
            if (applet.canAdd()) {
                applet.addAndEdit()
            } else {
                applet.dialogState = ""
                applet.showLimitWarning()
                applet.controller.selectPluggedQorbsSens()
            }
        }
        // Cancel, Escape and a press outside alike.
        onClosed: {
            if (handled)
                return
            applet.dialogState = ""
            applet.controller.selectPluggedQorbsSens()
        }
        QorbsSensSelection {
            objectName: "qorbsSensSelection"
            anchors.fill: parent
            loggerConfigSortedAvailableQorbsSens: applet.loggerConfigSortedAvailableQorbsSens
            onItemSelected: index => applet.controller.selectLoggerConfigQorbsSens(index)
            onItemSelectedForChange: index => {
                applet.controller.selectLoggerConfigQorbsSens(index)
                sensorDialog.accept()
            }
        }
    }

    TvDialogFlickablePage {
        id: editDialog
        objectName: "loggerConfigEditDialog"
        title: applet.editTitle
        standardButtons: Dialog.NoButton
        onAboutToShow: applet.rebindEditForm()
        footer: TvDialogButtonBox {
            standardButtons: Dialog.NoButton
            TvElevatedButton {
                objectName: "saveButton"
                flat: true
                text: qsTranslate("TamvorinUi::DataLoggerConfig", "Save")
                onClicked: applet.dialogState = "saveConfiguration"
            }
            TvElevatedButton {
                objectName: "discardButton"
                flat: true
                text: qsTranslate("TamvorinUi::DataLoggerConfig", "Discard")
                onClicked: applet.dialogState = "discardConfiguration"
            }
        }
        LoggerConfigType {
            id: editForm
            width: Math.max(0, editDialog.availableWidth - editDialog.scrollBarWidth - 2 * GlobalVars.appSmallSpacing)
            controller: applet.controller
            startTriggerSelectionList: applet.controller ? applet.controller.loggerConfigStartTriggerList : []
            stopTriggerSelectionList: applet.controller ? applet.controller.loggerConfigStopTriggerList : []
            alertTriggerSelectionList: applet.controller ? applet.controller.loggerConfigAlertTriggerList : []
            storageModeSelectionList: applet.controller ? applet.controller.loggerConfigStorageModeList : []
            powerModeSelectionList: applet.controller ? applet.controller.loggerConfigPowerModeList : []
            notificationSelectionList: applet.controller ? applet.controller.loggerConfigNotificationList : []
        }
    }

    TvDialogFlickablePage {
        id: connectDialog
        objectName: "loggerConnectDialog"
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
            TvElevatedButton {
                objectName: "changeAppletButton"
                anchors.right: parent.right
                text: qsTranslate("TamvorinUi::Applet", "Change applet")
                onClicked: {
                    connectDialog.close()
                    if (GlobalVars.isDesktopMode && typeof activateStartPage === "function")
                        activateStartPage()
                }
            }
        }
    }

    TvDialogFlickableText {
        id: errorDialog
        objectName: "loggerConfigErrorDialog"
    }
}
