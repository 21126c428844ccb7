import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"
import "../pyrovane"

// The applet of HygieneFlushingApplet.qml, in that file's context (`loader`).
// Data page: the data view and the two steps of the preparation (water line,
// stop condition and its limit) ending in Start; Graph page with Stop; share
// page with the water drop of the water line. The controller's stop request
// ends the measurement with a message (volume, duration) or asks first
// (temperature constancy).
MeasurementApplet {
    id: applet
    objectName: "hygieneFlushingApplet"
    namePrefix: "hygieneFlushing"
    dataPageTitle: qsTranslate("Applet::HygieneFlushing", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int modeIndex: controller ? controller.measurementModeIndex : 0
    readonly property int dbUsageMode: typeof ApplicationController !== "undefined" && !!ApplicationController
                                       && ApplicationController.dbUsageMode !== undefined
                                       ? ApplicationController.dbUsageMode : -1
    readonly property int sharePageIndex: pages.length - 1
    readonly property alias stopMessage: stopMessage
    readonly property alias waterMessage: waterMessage
    readonly property alias unitDialog: unitDialog
    readonly property var waterDrops: ["water_drop_blue.png", "water_drop_red.png", "water_drop_gray.png"]
    property var wizard: null

    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    confirmAppletChange: true
    toolButtonCollectionsEnabled: !!contextMenu && dbUsageMode === 0
    projectManagementEnabled: dbUsageMode === 1
    selectNextProjectItem: true
    dataStartButtonComponent: null

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => applet.title)
        sharePageItem.showNewMeasurementButton = true
        graphPage.startGraphButtonComponent = stopButton
    }

    Component {
        id: stopButton
        TvElevatedButton {
            objectName: "hygieneFlushingStopButton"
            text: qsTranslate("TamvorinUi::ChartView", "Stop")
            highlighted: true
            enabled: applet.workflowState === TvEnums.workflowMeasurement
            onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
        }
    }

    dataHeader: Component {
        TvSectionToolBar {
            visible: applet.workflowState === TvEnums.workflowPostMeasurement
                     || applet.workflowState === TvEnums.workflowError
            TvElevatedButton {
                objectName: "hygieneFlushingNewButton"
                text: qsTranslate("TamvorinUi::SharePage", "New")
                highlighted: true
                onClicked: applet.sharePageItem.newMeasurementRequest()
            }
        }
    }

    // The limit field of a mode: its title and the controller's value.
    component LimitField: TvTextField {
        id: field
        property int mode: 0
        width: parent ? parent.width : 0
        inputMethodHints: mode === 1 ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
        ownErrorCheck: true
        errorText: qsTranslate("Applet::HygieneFlushing", "Enter a number greater than 0")
        onEditingFinished: {
            if (!applet.wizard || !applet.wizard.enabled)
                return
            inputError = !applet.controller.setLimitText(mode, text)
        }
    }

    dataFooter: Component {
        TvWizardExpert {
            id: wizard
            objectName: "hygieneFlushingWizard"
            width: parent ? parent.width : 0
            expertMode: !!applet.controller && applet.controller.expertMode
            enabled: applet.workflowState === TvEnums.workflowSettings
                     || (applet.workflowState === TvEnums.workflowNone && expertMode)
            Component.onCompleted: applet.wizard = wizard
            Component.onDestruction: {
                if (applet.wizard === wizard)
                    applet.wizard = null
            }

            finishButtonComponent: Component {
                TvElevatedButton {
                    objectName: "hygieneFlushingStartButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.controller.incrementCurrentWorkflowState()
                }
            }

            TvSectionClean {
                objectName: "hygieneFlushingStep1"
                title: qsTranslate("Applet::HygieneFlushing", "Step 1: Measurement settings")
                Column {
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appLargeSpacing
                    padding: GlobalVars.appLargeSpacing
                    TvTitledItem {
                        width: parent.width - 2 * GlobalVars.appLargeSpacing
                        title: qsTranslate("Applet::HygieneFlushing", "Water line type") + ":"
                        TvComboBox {
                            objectName: "hygieneFlushingWaterLineType"
                            editable: false
                            model: applet.controller ? applet.controller.waterLineTypeList : []
                            Component.onCompleted: currentIndex = applet.controller ? applet.controller.waterLineTypeIndex : 0
                            onActivated: index => {
                                if (applet.wizard && applet.wizard.enabled)
                                    applet.controller.waterLineTypeIndex = index
                            }
                        }
                    }
                    TvGroupBox {
                        width: parent.width - 2 * GlobalVars.appLargeSpacing
                        Column {
                            width: parent ? parent.width : 0
                            spacing: GlobalVars.appLargeSpacing
                            TvTitledItem {
                                width: parent.width
                                title: qsTranslate("Applet::HygieneFlushing", "Measurement mode") + ":"
                                TvComboBox {
                                    id: modeBox
                                    objectName: "hygieneFlushingMeasurementMode"
                                    editable: false
                                    model: applet.controller ? applet.controller.measurementModeList : []
                                    Component.onCompleted: currentIndex = applet.controller ? applet.controller.measurementModeIndex : 0
                                    onActivated: index => {
                                        if (applet.wizard && applet.wizard.enabled)
                                            applet.controller.measurementModeIndex = index
                                    }
                                }
                            }
                            LimitField {
                                objectName: "hygieneFlushingVolumeField"
                                mode: 0
                                visible: modeBox.currentIndex === 0
                                title: qsTranslate("Applet::HygieneFlushing", "Maximum measurement volume [l]") + ":"
                                text: applet.controller ? Number(applet.controller.maxMeasurementVolume).toLocaleString(Qt.locale(), "f", 2) : ""
                            }
                            LimitField {
                                objectName: "hygieneFlushingDurationField"
                                mode: 1
                                visible: modeBox.currentIndex === 1
                                title: qsTranslate("Applet::HygieneFlushing", "Maximum measurement duration [s]") + ":"
                                text: applet.controller ? String(applet.controller.maxMeasurementDuration) : ""
                            }
                            LimitField {
                                objectName: "hygieneFlushingTemperatureField"
                                mode: 2
                                visible: modeBox.currentIndex === 2
                                title: qsTranslate("Applet::HygieneFlushing", "Temperature range for constancy [K]") + ":"
                                text: applet.controller ? Number(applet.controller.maxTemperatureDifference).toLocaleString(Qt.locale(), "f", 1) : ""
                            }
                        }
                    }
                }
            }
            TvSectionClean {
                objectName: "hygieneFlushingStep2"
                title: qsTranslate("Applet::HygieneFlushing", "Step 2: Start measurement")
                TvLabel {
                    width: parent ? parent.width - 2 * GlobalVars.appLargeSpacing : 0
                    x: GlobalVars.appLargeSpacing
                    topPadding: GlobalVars.appLargeSpacing
                    bottomPadding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::HygieneFlushing", "Start hygiene flushing") + "."
                }
            }
        }
    }

    contextMenu: TvMenu {
        objectName: "hygieneFlushingContextMenu"
        TvMenuItem {
            objectName: "hygieneFlushingUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: applet.workflowState === TvEnums.workflowNone
                     || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "hygieneFlushingExpertModeItem"
            text: qsTranslate("Applet::HygieneFlushing", "Expert mode")
            checkable: true
            checked: !!applet.controller && applet.controller.expertMode
            onTriggered: applet.controller.setExpertMode(checked)
        }
    }

    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    function isModalDialogShown() {
        const window = applet.application
        return !!window && !!window.isModalDialogVisible
    }

    // Ok of the message: ends a measurement that still runs.
    function finishFromMessage() {
        if (applet.workflowState === TvEnums.workflowMeasurement)
            applet.controller.incrementCurrentWorkflowState()
    }

    Timer {
        id: stoppedMessageLater
        property string title
        property string text
        interval: 300
        onTriggered: stopMessage.showDialog(title, text)
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIncrementSubWorkflowStateRequested() {
            if (applet.isModalDialogShown())
                return
            if (applet.workflowState === TvEnums.workflowSettings) {
                const wizard = applet.wizard
                if (wizard && !wizard.expertMode && wizard.currentIndex < wizard.count - 1) {
                    wizard.currentIndex = wizard.currentIndex + 1
                } else {
                    if (wizard)
                        wizard.finished = true
                    applet.controller.incrementCurrentWorkflowState()
                }
                return
            }
            if (applet.workflowState === TvEnums.workflowPostMeasurement) {
                if (applet.currentAppletPageIndex === applet.sharePageIndex)
                    applet.sharePageItem.newMeasurementRequest()
                else
                    applet.switchToPage(applet.sharePageIndex)
                return
            }
            applet.controller.incrementCurrentWorkflowState()
        }
        function onWorkflowStateChanged() {
            if (applet.workflowState === TvEnums.workflowSettings) {
                if (applet.wizard)
                    applet.wizard.reset()
                applet.sharePageItem.measurementSymbol = ""
                applet.switchToPage(0)
            } else if (applet.workflowState === TvEnums.workflowMeasurement) {
                applet.switchToPage(1)
            } else if (applet.workflowState === TvEnums.workflowPostMeasurement) {
                const index = applet.controller.waterLineTypeIndex
                if (index >= 0 && index < applet.waterDrops.length)
                    applet.sharePageItem.measurementSymbol = applet.waterDrops[index]
            }
        }
        function onCancelCurrentMeasurement() {
            if (applet.modeIndex === 0) {
                applet.controller.incrementCurrentWorkflowState()
                stoppedMessageLater.title = qsTranslate("Applet::HygieneFlushing", "Measurement volume reached")
                stoppedMessageLater.text = qsTranslate("Applet::HygieneFlushing", "Measurement is stopped because the entered measurement volume has been reached") + "."
                stoppedMessageLater.restart()
            } else if (applet.modeIndex === 1) {
                applet.controller.incrementCurrentWorkflowState()
                stoppedMessageLater.title = qsTranslate("Applet::HygieneFlushing", "Measurement duration reached")
                stoppedMessageLater.text = qsTranslate("Applet::HygieneFlushing", "Measurement is stopped because the entered measurement duration has been reached") + "."
                stoppedMessageLater.restart()
            } else if (applet.modeIndex === 2) {
                stopMessage.showDialog(qsTranslate("Applet::HygieneFlushing", "Temperature constancy reached"),
                                       qsTranslate("Applet::HygieneFlushing", "Temperature constancy has been reached. Do you want to finish the measurement?"))
            }
        }
        function onIsPreErrorChanged(isPreError) {
            if (!isPreError)
                return
            if (applet.controller.sensorState === PyrovaneSensorState.SensorState_WaterInDevice) {
                waterMessage.open()
                return
            }
            applet.showSensorError()
        }
        function onIsErrorChanged(isError) {
            if (isError)
                applet.showSensorError()
        }
    }

    // Tilt or overflow while the volume is measured: the volume is not valid.
    function showSensorError() {
        if (applet.workflowState !== TvEnums.workflowMeasurement || applet.modeIndex !== 0)
            return
        const state = applet.controller.sensorState
        const text = qsTranslate("Applet::HygieneFlushing", "Measurement is invalid because valid volume cannot be determinated") + "."
        if (state === PyrovaneSensorState.SensorState_OutOfAngle)
            stopMessage.showDialog(qsTranslate("Tamvorin::QorbsSensorStatusDescription", "Tilt angle"), text)
        else if (state === PyrovaneSensorState.SensorState_Overflow)
            stopMessage.showDialog(qsTranslate("Tamvorin::QorbsSensorStatusDescription", "Overflow"), text)
    }

    PyrovaneProjectHooks {
        applet: applet
    }

    PyrovaneUnitDialog {
        id: unitDialog
        objectName: "hygieneFlushingUnitDialog"
        controller: applet.controller
        namePrefix: "hygieneFlushing"
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        columns: applet.application && applet.application.applicationColumns !== undefined
                 ? applet.application.applicationColumns : 2
        temperatureTitle: qsTranslate("Applet::HygieneFlushing", "Temperature")
        volumeFlowTitle: qsTranslate("Applet::HygieneFlushing", "Volume Flow")
    }

    TvDialogFlickableText {
        id: stopMessage
        objectName: "hygieneFlushingStopMessage"
        standardButtons: applet.modeIndex === 1 ? Dialog.Ok : (Dialog.Ok | Dialog.Cancel)
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        function showDialog(dialogTitle, dialogText) {
            title = dialogTitle
            text = dialogText
            open()
        }
        onVisibleChanged: {
            if (applet.controller)
                applet.controller.isMessageVisible = visible
        }
        onAccepted: applet.finishFromMessage()
    }

    TvDialogFlickableText {
        id: waterMessage
        objectName: "hygieneFlushingWaterMessage"
        standardButtons: Dialog.Ok
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        title: qsTranslate("Applet::Pyrovane", "Water in device")
        text: qsTranslate("Applet::Pyrovane", "The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.")
    }
}
