import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"
import "../pyrovane"

// The applet of ThermalDisinfectionApplet.qml, in that file's context
// (`loader`). Data page: the data view and the two steps of the preparation
// ending in Start; Graph page with Stop; share page. Once the water has run
// hot for three minutes the question to finish comes up; Ok (or the module's
// button) ends the measurement.
MeasurementApplet {
    id: applet
    objectName: "thermalDisinfectionApplet"
    namePrefix: "thermalDisinfection"
    dataPageTitle: qsTranslate("Applet::ThermalDisinfection", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int dbUsageMode: typeof ApplicationController !== "undefined" && !!ApplicationController
                                       && ApplicationController.dbUsageMode !== undefined
                                       ? ApplicationController.dbUsageMode : -1
    readonly property int sharePageIndex: pages.length - 1
    readonly property alias completionMessage: completionMessage
    readonly property alias waterMessage: waterMessage
    readonly property alias unitDialog: unitDialog
    property var wizard: null

    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    toolButtonCollectionsEnabled: !!contextMenu && dbUsageMode === 0
    projectManagementEnabled: dbUsageMode === 1
    selectNextProjectItem: true
    // Start is the wizard's last button.
    dataStartButtonComponent: null

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => applet.title)
        sharePageItem.showNewMeasurementButton = true
        graphPage.startGraphButtonComponent = stopButton
    }

    // One step of the preparation: its lines, each a bullet.
    component StepSection: TvSectionClean {
        id: step
        property var lines: []
        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appSmallSpacing
            padding: GlobalVars.appLargeSpacing
            Repeater {
                model: step.lines
                TvLabel {
                    width: parent ? parent.width - 2 * GlobalVars.appLargeSpacing : 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }
    }

    function bullets(lines) {
        return lines.map(line => "• " + line)
    }

    Component {
        id: stopButton
        TvElevatedButton {
            objectName: "thermalDisinfectionStopButton"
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
                objectName: "thermalDisinfectionNewButton"
                text: qsTranslate("TamvorinUi::SharePage", "New")
                highlighted: true
                onClicked: applet.sharePageItem.newMeasurementRequest()
            }
        }
    }

    dataFooter: Component {
        TvWizardExpert {
            id: wizard
            objectName: "thermalDisinfectionWizard"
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
                    objectName: "thermalDisinfectionStartButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.controller.incrementCurrentWorkflowState()
                }
            }

            StepSection {
                objectName: "thermalDisinfectionStep1"
                title: qsTranslate("Applet::ThermalDisinfection", "Step 1: Preparations")
                lines: applet.bullets([
                    qsTranslate("Applet::ThermalDisinfection", "Place the Pyrovane R2/R2x vertically under the tapping point") + ".",
                    qsTranslate("Applet::ThermalDisinfection", "Turn the water tap on hot") + ".",
                    qsTranslate("Applet::ThermalDisinfection", "Turn on the hot water and start the measurement") + ".",
                    qsTranslate("Applet::ThermalDisinfection", "Beware of scalding from spilling water") + "!"
                ])
            }
            StepSection {
                objectName: "thermalDisinfectionStep2"
                title: qsTranslate("Applet::ThermalDisinfection", "Step 2: Start measurement")
                lines: applet.bullets([
                    qsTranslate("Applet::ThermalDisinfection", "Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes") + ".",
                    qsTranslate("Applet::ThermalDisinfection", "Start thermal disinfection") + "!"
                ])
            }
        }
    }

    contextMenu: TvMenu {
        objectName: "thermalDisinfectionContextMenu"
        TvMenuItem {
            objectName: "thermalDisinfectionUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: applet.workflowState === TvEnums.workflowNone
                     || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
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

    // Ends the measurement from the question (its Ok, or the module's button).
    function finishFromQuestion() {
        if (applet.workflowState === TvEnums.workflowMeasurement)
            applet.controller.incrementCurrentWorkflowState()
    }

    Timer {
        id: finishLater
        interval: 25
        onTriggered: applet.finishFromQuestion()
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIncrementSubWorkflowStateRequested() {
            if (applet.workflowState === TvEnums.workflowMeasurement && completionMessage.visible) {
                completionMessage.close()
                finishLater.restart()
                return
            }
            if (applet.isModalDialogShown())
                return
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
                applet.switchToPage(0)
            } else if (applet.workflowState === TvEnums.workflowMeasurement) {
                applet.switchToPage(1)
            }
        }
        function onCancelCurrentMeasurement() {
            completionMessage.open()
        }
        function onIsPreErrorChanged(isPreError) {
            if (isPreError && applet.controller.sensorState === PyrovaneSensorState.SensorState_WaterInDevice)
                waterMessage.open()
        }
    }

    PyrovaneProjectHooks {
        applet: applet
    }

    PyrovaneUnitDialog {
        id: unitDialog
        objectName: "thermalDisinfectionUnitDialog"
        controller: applet.controller
        namePrefix: "thermalDisinfection"
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        columns: applet.application && applet.application.applicationColumns !== undefined
                 ? applet.application.applicationColumns : 2
        temperatureTitle: qsTranslate("Applet::ThermalDisinfection", "Temperature")
        volumeFlowTitle: qsTranslate("Applet::ThermalDisinfection", "Volume Flow")
    }

    TvDialogFlickableText {
        id: completionMessage
        objectName: "thermalDisinfectionCompletionMessage"
        standardButtons: Dialog.Ok | Dialog.Cancel
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        title: qsTranslate("Applet::ThermalDisinfection", "Thermal disinfection complete")
        text: qsTranslate("Applet::ThermalDisinfection", "Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?")
        onVisibleChanged: {
            if (applet.controller)
                applet.controller.isMessageVisible = visible
        }
        onAccepted: applet.finishFromQuestion()
    }

    TvDialogFlickableText {
        id: waterMessage
        objectName: "thermalDisinfectionWaterMessage"
        standardButtons: Dialog.Ok
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        title: qsTranslate("Applet::ThermalDisinfection", "Water in device")
        text: qsTranslate("Applet::ThermalDisinfection", "The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.")
    }
}
