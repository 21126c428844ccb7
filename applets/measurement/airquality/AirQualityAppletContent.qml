import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of AirQualityApplet.qml, made from this file the first time it
// is opened, in that file's context: `loader` is its TvAppletLoader. The
// measurement frame holds the Data, Graph and Share pages; the applet adds,
// below the values, the module's warm-up progress and, when calibration is
// allowed, the calibration steps with their start button and progress, and
// keeps the graph from starting while the module calibrates.
MeasurementApplet {
    id: airQualityApplet
    objectName: "airQualityApplet"
    namePrefix: "airQuality"
    dataPageTitle: qsTranslate("Applet::AirQuality", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int sensorState: controller ? Number(controller.sensorState)
                                                  : AirQualitySensorState.SensorState_None
    readonly property string deviceType: controller ? String(controller.deviceTypeId) : ""
    readonly property bool calibrationMode: !!controller && controller.calibrationMode

    // The last module type seen, and the seconds of warm-up and calibration.
    property string oldDeviceTypeId: ""
    property int warmupSecondsCounter: 0
    property int calibrationSecondsCounter: 0

    // The bars' ends: the warm-up time and the calibration time of the
    // module's type, each with a margin.
    readonly property int warmupMaximum: deviceType === "120" ? 330 : 170
    readonly property int calibrationMaximum: deviceType === "130" ? 5 : 185
    readonly property bool warmupShown: sensorState === AirQualitySensorState.SensorState_Warmup
                                        && ["120", "135", "136"].includes(deviceType)
    readonly property bool calibrationShown: calibrationMode && ["130", "135", "136"].includes(deviceType)
    readonly property bool calibrationStartEnabled: sensorState === AirQualitySensorState.SensorState_Measurement
                                                    && workflowState === TvEnums.workflowSettings
    readonly property bool temperatureUnitsShown: deviceType === "" || deviceType === "136"

    readonly property alias warmupTimer: warmupTimer
    readonly property alias calibrationTimer: calibrationTimer
    readonly property alias unitDialog: unitDialog

    // Usable without a module, before its data, or with a gas module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => airQualityApplet.title)
        sharePageItem.showNewMeasurementButton = true
        dataPage.iconSource = "qrc:/libraries/TamvorinUi/framework/images/dataset.svg"
        // A module connected before the page was made may already warm up.
        if (sensorState === AirQualitySensorState.SensorState_Warmup)
            warmupTimer.start()
    }

    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    function startCalibration() {
        controller.startCalibration()
        calibrationSecondsCounter = 0
        calibrationTimer.start()
    }

    function followSensorState(state, oldState) {
        if (state === AirQualitySensorState.SensorState_Warmup) {
            if (!warmupTimer.running) {
                warmupSecondsCounter = 0
                warmupTimer.start()
            }
        } else if (state === AirQualitySensorState.SensorState_Calibration) {
            if (!calibrationTimer.running) {
                calibrationSecondsCounter = 0
                calibrationTimer.start()
            }
        } else if (state !== AirQualitySensorState.SensorState_None) {
            if (oldState === AirQualitySensorState.SensorState_Warmup) {
                warmupTimer.stop()
                warmupSecondsCounter = warmupMaximum
            } else if (oldState === AirQualitySensorState.SensorState_Calibration) {
                calibrationTimer.stop()
                calibrationSecondsCounter = calibrationMaximum
            }
        }
    }

    Timer {
        id: warmupTimer
        interval: 1000
        repeat: true
        onTriggered: airQualityApplet.warmupSecondsCounter += 1
    }
    Timer {
        id: calibrationTimer
        interval: 1000
        repeat: true
        onTriggered: airQualityApplet.calibrationSecondsCounter += 1
    }

    contextMenu: TvMenu {
        objectName: "airQualityContextMenu"
        TvMenuItem {
            objectName: "airQualityUnitMenuItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: airQualityApplet.workflowState === TvEnums.workflowNone
                     || airQualityApplet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "airQualityCalibrationMenuItem"
            text: qsTranslate("Applet::AirQuality", "Allow calibration")
            checkable: true
            enabled: airQualityApplet.deviceType !== "120"
            checked: airQualityApplet.calibrationMode
            onTriggered: airQualityApplet.controller.setCalibrationMode(checked)
        }
    }

    // Start on the Data page: from Settings into the measurement.
    dataStartButtonComponent: Component {
        TvElevatedButton {
            objectName: "airQualityStartButton"
            text: qsTranslate("TamvorinUi::ChartView", "Start")
            highlighted: true
            visible: airQualityApplet.workflowState !== TvEnums.workflowNone
            enabled: airQualityApplet.workflowState === TvEnums.workflowSettings
            onClicked: airQualityApplet.controller.incrementCurrentWorkflowState()
        }
    }

    dataFooter: Component {
        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                objectName: "airQualityWarmupSection"
                width: parent.width
                title: qsTranslate("Applet::AirQuality", "Warmup")
                visible: airQualityApplet.warmupShown
                TvVisibleBehavior on visible {}

                TvProgressBar {
                    objectName: "airQualityWarmupBar"
                    width: parent ? parent.width : 0
                    from: 0
                    to: airQualityApplet.warmupMaximum
                    value: airQualityApplet.warmupSecondsCounter
                }
            }

            TvSectionClean {
                objectName: "airQualityCalibrationSection"
                width: parent.width
                title: qsTranslate("Applet::AirQuality", "Calibration")
                collapsible: true
                visible: airQualityApplet.calibrationShown
                TvVisibleBehavior on visible {}

                footer: TvSectionToolBar {
                    useInFooter: true
                    TvElevatedButton {
                        objectName: "airQualityCalibrationStartButton"
                        text: qsTranslate("TamvorinUi::ChartView", "Start")
                        enabled: airQualityApplet.calibrationStartEnabled
                        onClicked: airQualityApplet.startCalibration()
                    }
                }

                Column {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    spacing: GlobalVars.appMediumSpacing

                    TvProgressBar {
                        objectName: "airQualityCalibrationBar"
                        width: parent.width - 2 * parent.padding
                        visible: airQualityApplet.sensorState === AirQualitySensorState.SensorState_Calibration
                        TvVisibleBehavior on visible {}
                        from: 0
                        to: airQualityApplet.calibrationMaximum
                        value: airQualityApplet.calibrationSecondsCounter
                    }
                    Repeater {
                        model: [
                            qsTranslate("Applet::AirQuality", "Place the sensor in fresh air"),
                            qsTranslate("Applet::AirQuality", "Wait for some seconds"),
                            qsTranslate("Applet::AirQuality", "Press the \"Start calibration\" button")
                        ]
                        TvLabel {
                            required property int index
                            required property string modelData
                            objectName: "airQualityCalibrationLine_" + index
                            width: parent.width - 2 * parent.padding
                            wrapMode: Text.WordWrap
                            text: "• " + modelData + "."
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: airQualityApplet.graphPage
        // No graph starts or stops while the module calibrates.
        function onChartViewCreated(index) {
            airQualityApplet.graphPage.startButtonEnabled = Qt.binding(
                        () => airQualityApplet.sensorState !== AirQualitySensorState.SensorState_Calibration)
        }
    }

    Connections {
        target: airQualityApplet.controller
        ignoreUnknownSignals: true
        function onSensorStateChanged(state, oldState) {
            airQualityApplet.followSensorState(Number(state), Number(oldState))
        }
        // A different module starts its warm-up display from zero; an empty
        // type is a disconnection.
        function onDeviceTypeIdChanged(type) {
            const id = String(type)
            if (id.length > 0 && id !== airQualityApplet.oldDeviceTypeId) {
                airQualityApplet.oldDeviceTypeId = id
                airQualityApplet.warmupSecondsCounter = 0
            }
        }
        function onWorkflowStateChanged() {
            const state = airQualityApplet.workflowState
            if (state === TvEnums.workflowSettings)
                airQualityApplet.switchToPage(0)
            else if (state === TvEnums.workflowMeasurement)
                airQualityApplet.switchToPage(1)
        }
        // The module's button moves the measurement on; after it, it shows the share page.
        function onIncrementSubWorkflowStateRequested() {
            const window = airQualityApplet.application
            if ((window && window.isModalDialogVisible) || unitDialog.visible)
                return
            if (airQualityApplet.workflowState === TvEnums.workflowPostMeasurement
                    && airQualityApplet.currentAppletPageIndex !== 2) {
                airQualityApplet.switchToPage(2)
                return
            }
            airQualityApplet.controller.incrementCurrentWorkflowState()
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "airQualityUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok
        width: Math.min(560, airQualityApplet.width - 4 * GlobalVars.appLargeSpacing)

        readonly property int _columns: airQualityApplet.application && airQualityApplet.application.applicationColumns !== undefined
                                        ? Math.max(1, airQualityApplet.application.applicationColumns) : 2

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvLabel {
                objectName: "airQualityUnitWarning"
                width: parent.width
                wrapMode: Text.WordWrap
                color: "red"
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSectionClean {
                objectName: "airQualityGasUnits"
                width: parent.width
                title: qsTranslate("Applet::AirQuality", "Gas")
                Grid {
                    width: parent ? parent.width : 0
                    columns: unitDialog._columns
                    Repeater {
                        model: airQualityApplet.controller ? airQualityApplet.controller.allowedGasUnitDescriptionList : []
                        TvRadioButton {
                            required property int index
                            required property string modelData
                            objectName: "airQualityGasUnit_" + index
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!airQualityApplet.controller && airQualityApplet.controller.currentUnitGasIndex === index
                            onClicked: airQualityApplet.controller.setCurrentUnitGasIndex(index)
                        }
                    }
                }
            }
            TvSubSectionClean {
                objectName: "airQualityTemperatureUnits"
                width: parent.width
                visible: airQualityApplet.temperatureUnitsShown
                title: qsTranslate("Applet::AirQuality", "Temperature")
                Grid {
                    width: parent ? parent.width : 0
                    columns: unitDialog._columns
                    Repeater {
                        model: airQualityApplet.controller ? airQualityApplet.controller.allowedTemperatureUnitDescriptionList : []
                        TvRadioButton {
                            required property int index
                            required property string modelData
                            objectName: "airQualityTemperatureUnit_" + index
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!airQualityApplet.controller
                                     && airQualityApplet.controller.currentUnitTemperatureIndex === index
                            onClicked: airQualityApplet.controller.setCurrentUnitTemperatureIndex(index)
                        }
                    }
                }
            }
        }
    }
}
