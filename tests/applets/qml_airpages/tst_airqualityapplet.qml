import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The indoor-air-quality applet in its loader, on its real controller, with
// a fake gas module (fakeModule) whose status bytes drive the sensor state.
Item {
    id: root
    width: 1200
    height: 800

    AirQualityApplet {
        id: loader
        anchors.fill: parent
    }

    QtObject {
        id: window
        property bool isModalDialogVisible: false
        property int applicationColumns: 2
        function showMessage(title, text) {}
        function showInfo(text) {}
    }

    TestCase {
        name: "AirQualityApplet"
        when: windowShown

        readonly property var controller: loader.appletController
        readonly property var measuring: [1, 1, 1, 1]

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            loader.item.application = window
        }

        function init() {
            const applet = loader.item
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)
            window.isModalDialogVisible = false
            applet.warmupTimer.stop()
            applet.calibrationTimer.stop()
            controller.setCalibrationMode(false)
            fakeModule.identifyAs("136")
            fakeModule.measure(measuring)
            compare(Number(controller.sensorState), AirQualitySensorState.SensorState_Measurement)
            for (let i = 0; i < 6 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            fakeModule.takeCommands()
        }

        function dataChild(name) {
            const found = findChild(loader.item.dataPage, name)
            verify(found, name)
            return found
        }

        function test_pagesOfTheApplet() {
            const applet = loader.item
            compare(applet.title, "Indoor Air Quality")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Indoor_air_quality_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(String(applet.pages[0].iconSource), "qrc:/libraries/TamvorinUi/framework/images/dataset.svg")
            compare(applet.pages[1], applet.graphPage)
            compare(applet.pages[2], applet.sharePage)
            verify(applet.sharePage.showNewMeasurementButton)
            compare(applet.sharePage.measurementType, "Indoor Air Quality")
            const calibration = dataChild("airQualityCalibrationSection")
            compare(calibration.title, "Calibration")
            compare(findChild(calibration, "airQualityCalibrationLine_0").text, "• Place the sensor in fresh air.")
            compare(findChild(calibration, "airQualityCalibrationLine_1").text, "• Wait for some seconds.")
            compare(findChild(calibration, "airQualityCalibrationLine_2").text,
                    "• Press the \"Start calibration\" button.")
        }

        // Warm-up: the counter starts from 0 with the warm-up (once, while
        // its timer runs) and jumps to the bar's end when the module measures.
        function test_warmupCounter_data() {
            return [
                { tag: "136", type: "136", warmup: [14, 1, 1, 1], maximum: 170 },
                { tag: "135", type: "135", warmup: [15, 1, 1, 1], maximum: 170 },
                { tag: "120", type: "120", warmup: [1, 1, 15, 1], maximum: 330 },
            ]
        }
        function test_warmupCounter(data) {
            const applet = loader.item
            fakeModule.identifyAs(data.type)
            fakeModule.measure(measuring)
            applet.warmupSecondsCounter = 77
            const section = dataChild("airQualityWarmupSection")
            const bar = dataChild("airQualityWarmupBar")
            fakeModule.measure(data.warmup)
            compare(Number(controller.sensorState), AirQualitySensorState.SensorState_Warmup)
            compare(applet.warmupSecondsCounter, 0)
            verify(applet.warmupTimer.running)
            tryCompare(section, "visible", true)
            compare(section.title, "Warmup")
            compare(bar.to, data.maximum)
            applet.warmupSecondsCounter = 33 // the ticks so far
            fakeModule.measure(data.warmup)
            compare(applet.warmupSecondsCounter, 33)

            fakeModule.measure(measuring)
            compare(applet.warmupSecondsCounter, data.maximum)
            verify(!applet.warmupTimer.running)
            tryCompare(section, "visible", false)
        }

        // Losing the module keeps the warm-up counting; the same module
        // again goes on, a different one starts from 0.
        function test_disconnectDuringWarmup() {
            const applet = loader.item
            fakeModule.measure([14, 1, 1, 1])
            applet.warmupSecondsCounter = 20
            fakeModule.deliverNothing()
            compare(Number(controller.sensorState), AirQualitySensorState.SensorState_None)
            verify(applet.warmupTimer.running)
            compare(applet.warmupSecondsCounter, 20)
            fakeModule.identifyAs("136")
            compare(applet.warmupSecondsCounter, 20)
            fakeModule.identifyAs("135")
            compare(applet.warmupSecondsCounter, 0)
        }

        // Calibration: Start sends the type's command and counts; the
        // module's calibration disables the graph's start and shows the bar;
        // measuring again fills the bar and stops the timer.
        function test_calibration_data() {
            return [
                { tag: "136", type: "136", calibrating: 133, command: "Z_SCAL_B_170", maximum: 185 },
                { tag: "135", type: "135", calibrating: 132, command: "Z_SCAL_B_170", maximum: 185 },
                { tag: "130", type: "130", calibrating: 131, command: "Z_ZERO", maximum: 5 },
            ]
        }
        function test_calibration(data) {
            const applet = loader.item
            applet.setCurrentAppletPageIndex(1, 0)
            tryVerify(() => applet.graphPage.chartView !== null, 5000)
            applet.setCurrentAppletPageIndex(0, 0)
            fakeModule.identifyAs(data.type)
            fakeModule.measure(measuring)
            controller.setCalibrationMode(true)
            const section = dataChild("airQualityCalibrationSection")
            tryCompare(section, "visible", true)
            const start = dataChild("airQualityCalibrationStartButton")
            compare(start.text, "Start")
            verify(start.enabled)
            fakeModule.takeCommands()
            applet.calibrationSecondsCounter = 50
            start.clicked()
            verify(fakeModule.takeCommands().includes(data.command))
            compare(applet.calibrationSecondsCounter, 0)
            verify(applet.calibrationTimer.running)

            const bar = dataChild("airQualityCalibrationBar")
            verify(applet.graphPage.startButtonEnabled)
            fakeModule.measure([data.calibrating, 1, 1, 1])
            compare(Number(controller.sensorState), AirQualitySensorState.SensorState_Calibration)
            tryCompare(applet.graphPage, "startButtonEnabled", false)
            verify(!start.enabled)
            tryCompare(bar, "visible", true)
            compare(bar.to, data.maximum)
            applet.calibrationSecondsCounter = 3

            fakeModule.measure(measuring)
            compare(applet.calibrationSecondsCounter, data.maximum)
            verify(!applet.calibrationTimer.running)
            tryCompare(applet.graphPage, "startButtonEnabled", true)
            tryCompare(bar, "visible", false)
        }

        // The module reporting calibration starts the count itself.
        function test_calibrationReportedStartsTheCount() {
            const applet = loader.item
            applet.calibrationSecondsCounter = 9
            fakeModule.measure([133, 1, 1, 1])
            compare(applet.calibrationSecondsCounter, 0)
            verify(applet.calibrationTimer.running)
        }

        // Calibration starts only from a measuring module in the Settings step.
        function test_calibrationStartEnabled_data() {
            return [
                { tag: "measuring in Settings", status: [1, 1, 1, 1], back: false, enabled: true },
                { tag: "warm-up", status: [14, 1, 1, 1], back: false, enabled: false },
                { tag: "low power", status: [22, 1, 1, 1], back: false, enabled: false },
                { tag: "measuring before Settings", status: [1, 1, 1, 1], back: true, enabled: false },
            ]
        }
        function test_calibrationStartEnabled(data) {
            controller.setCalibrationMode(true)
            fakeModule.measure(data.status)
            if (data.back)
                controller.incrementCurrentWorkflowState(false) // back to None
            compare(dataChild("airQualityCalibrationStartButton").enabled, data.enabled)
        }

        function test_calibrationStartDisabledWhileMeasuring() {
            controller.setCalibrationMode(true)
            controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            verify(!dataChild("airQualityCalibrationStartButton").enabled)
        }

        // "Allow calibration" is not offered for the CO2 and VOC module,
        // whose section never shows.
        function test_allowCalibrationByType_data() {
            return [
                { tag: "120", type: "120", offered: false },
                { tag: "130", type: "130", offered: true },
                { tag: "135", type: "135", offered: true },
                { tag: "136", type: "136", offered: true },
            ]
        }
        function test_allowCalibrationByType(data) {
            const applet = loader.item
            fakeModule.identifyAs(data.type)
            const item = findChild(applet.contextMenu, "airQualityCalibrationMenuItem")
            compare(item.text, "Allow calibration")
            compare(item.enabled, data.offered)
            verify(!item.checked)
            item.toggle() // as a click does, before it triggers
            item.triggered()
            verify(controller.calibrationMode)
            verify(item.checked)
            tryCompare(dataChild("airQualityCalibrationSection"), "visible", data.offered)
        }

        // Gas units always, temperature units only for the room-air module.
        function test_unitDialog_data() {
            return [
                { tag: "136", type: "136", temperature: true },
                { tag: "135", type: "135", temperature: false },
            ]
        }
        function test_unitDialog(data) {
            const applet = loader.item
            fakeModule.identifyAs(data.type)
            const item = findChild(applet.contextMenu, "airQualityUnitMenuItem")
            compare(item.text, "Change units...")
            verify(item.enabled)
            item.triggered()
            tryCompare(applet.unitDialog, "opened", true)
            const content = applet.unitDialog.contentItem
            compare(findChild(content, "airQualityTemperatureUnits").visible, data.temperature)
            const gas = findChild(content, "airQualityGasUnit_1")
            verify(gas)
            mouseClick(gas)
            compare(controller.currentUnitGasIndex, 1)
            mouseClick(findChild(content, "airQualityGasUnit_0"))
            compare(controller.currentUnitGasIndex, 0)
            if (data.temperature) {
                mouseClick(findChild(content, "airQualityTemperatureUnit_1"))
                compare(controller.currentUnitTemperatureIndex, 1)
                mouseClick(findChild(content, "airQualityTemperatureUnit_0"))
                compare(controller.currentUnitTemperatureIndex, 0)
            }
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)
            controller.incrementCurrentWorkflowState()
            verify(!item.enabled)
        }

        // The module's button: start, stop, share page, then the next step.
        function test_moduleButtonByState() {
            const applet = loader.item
            const start = findChild(applet.dataPage, "airQualityStartButton")
            verify(start && start.enabled)
            window.isModalDialogVisible = true
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            window.isModalDialogVisible = false
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            controller.incrementSubWorkflowStateRequested()
            verify(Number(controller.workflowState) !== TvEnums.workflowPostMeasurement)
        }
    }
}
