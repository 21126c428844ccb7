import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of PyrovaneApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader. Data page
// with Start, Graph page with Stop, share page; the unit dialog; the module's
// button moves the measurement on; water in the housing is told once.
MeasurementApplet {
    id: applet
    objectName: "pyrovaneApplet"
    namePrefix: "pyrovane"
    dataPageTitle: qsTranslate("Applet::Pyrovane", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int dbUsageMode: typeof ApplicationController !== "undefined" && !!ApplicationController
                                       && ApplicationController.dbUsageMode !== undefined
                                       ? ApplicationController.dbUsageMode : -1
    readonly property int sharePageIndex: pages.length - 1
    readonly property alias waterMessage: waterMessage
    readonly property alias unitDialog: unitDialog

    // A module with data that the applet cannot show disables it.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    toolButtonCollectionsEnabled: !!contextMenu && dbUsageMode === 0
    projectManagementEnabled: dbUsageMode === 1
    selectNextProjectItem: true

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => applet.title)
        sharePageItem.showNewMeasurementButton = true
        graphPage.startGraphButtonComponent = stopButton
    }

    // Start on the Data page: from Settings into the measurement.
    dataStartButtonComponent: Component {
        TvElevatedButton {
            objectName: "pyrovaneStartButton"
            text: qsTranslate("TamvorinUi::ChartView", "Start")
            highlighted: true
            visible: applet.workflowState !== TvEnums.workflowNone
            enabled: applet.workflowState === TvEnums.workflowSettings
            onClicked: applet.controller.incrementCurrentWorkflowState()
        }
    }

    Component {
        id: stopButton
        TvElevatedButton {
            objectName: "pyrovaneStopButton"
            text: qsTranslate("TamvorinUi::ChartView", "Stop")
            highlighted: true
            enabled: applet.workflowState === TvEnums.workflowMeasurement
            onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
        }
    }

    // "New" above the results.
    dataHeader: Component {
        TvSectionToolBar {
            visible: applet.workflowState === TvEnums.workflowPostMeasurement
                     || applet.workflowState === TvEnums.workflowError
            TvElevatedButton {
                objectName: "pyrovaneNewButton"
                text: qsTranslate("TamvorinUi::SharePage", "New")
                highlighted: true
                onClicked: applet.sharePageItem.newMeasurementRequest()
            }
        }
    }

    contextMenu: TvMenu {
        objectName: "pyrovaneContextMenu"
        TvMenuItem {
            objectName: "pyrovaneUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: applet.workflowState === TvEnums.workflowNone
                     || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
    }

    // Tab bar, swipe view and index together, as a tap on the tab does.
    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    function isModalDialogShown() {
        const window = applet.application
        return !!window && !!window.isModalDialogVisible
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIncrementSubWorkflowStateRequested() {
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
            if (applet.workflowState === TvEnums.workflowSettings)
                applet.switchToPage(0)
            else if (applet.workflowState === TvEnums.workflowMeasurement)
                applet.switchToPage(1)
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
        objectName: "pyrovaneUnitDialog"
        controller: applet.controller
        namePrefix: "pyrovane"
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        columns: applet.application && applet.application.applicationColumns !== undefined
                 ? applet.application.applicationColumns : 2
        temperatureTitle: qsTranslate("Applet::Pyrovane", "Temperature")
        volumeFlowTitle: qsTranslate("Applet::Pyrovane", "Volume Flow")
    }

    TvDialogFlickableText {
        id: waterMessage
        objectName: "pyrovaneWaterMessage"
        standardButtons: Dialog.Ok
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        title: qsTranslate("Applet::Pyrovane", "Water in device")
        text: qsTranslate("Applet::Pyrovane", "The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.")
    }
}
