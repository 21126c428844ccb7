import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The hygiene flushing in its loader: the two steps with the water line, the
// mode and its limit field, Stop on the Graph page, the stop of each mode
// (the message after the end, or the question), the water drop of the report.
Item {
    id: root
    width: 1200
    height: 800

    HygieneFlushingApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "HygieneFlushingApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            tryVerify(() => controller.isVisible)
        }

        function init() {
            controller.measurementModeIndex = 0
            controller.waterLineTypeIndex = 0
        }

        function cleanup() {
            const applet = loader.item
            applet.stopMessage.close()
            applet.unitDialog.close()
            tryVerify(() => !applet.stopMessage.visible && !applet.unitDialog.visible)
        }

        function workflow() {
            return Number(controller.workflowState)
        }

        function toSettings() {
            for (let i = 0; i < 6 && workflow() !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowSettings)
        }

        function toMeasurement() {
            toSettings()
            controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowMeasurement)
        }

        function test_pagesAndSteps() {
            const applet = loader.item
            compare(applet.title, "Hygiene Flushing")
            compare(applet.pages.length, 3)
            compare(findChild(applet, "hygieneFlushingStep1").title, "Step 1: Measurement settings")
            compare(findChild(applet, "hygieneFlushingStep2").title, "Step 2: Start measurement")
            compare(findChild(applet, "hygieneFlushingWaterLineType").count, 3)
            compare(findChild(applet, "hygieneFlushingMeasurementMode").count, 3)
        }

        // The field of the chosen mode shows; a limit that is no number above
        // 0 keeps the stored one and shows the field's warning.
        function test_limitFields_data() {
            return [
                { tag: "volume 7.5", mode: 0, field: "hygieneFlushingVolumeField", text: "7.5", taken: true, value: 7.5 },
                { tag: "volume 0", mode: 0, field: "hygieneFlushingVolumeField", text: "0", taken: false },
                { tag: "duration letters", mode: 1, field: "hygieneFlushingDurationField", text: "abc", taken: false },
                { tag: "duration 12.7", mode: 1, field: "hygieneFlushingDurationField", text: "12.7", taken: true, value: 12 },
                { tag: "band -1", mode: 2, field: "hygieneFlushingTemperatureField", text: "-1", taken: false },
            ]
        }

        function test_limitFields(data) {
            const applet = loader.item
            toSettings()
            const combo = findChild(applet, "hygieneFlushingMeasurementMode")
            combo.currentIndex = data.mode
            combo.activated(data.mode)
            compare(controller.measurementModeIndex, data.mode)
            const field = findChild(applet, data.field)
            verify(field && field.visible)
            const property = ["maxMeasurementVolume", "maxMeasurementDuration", "maxTemperatureDifference"][data.mode]
            const before = controller[property]
            field.text = data.text
            field.editingFinished()
            compare(field.errorState, !data.taken)
            compare(controller[property], data.taken ? data.value : before)
        }

        // Volume and duration: the measurement ends at once, the message
        // follows (Ok and Cancel, or Ok alone); the drop of the water line
        // goes to the share page, Settings clears it.
        function test_stopByLimit_data() {
            return [
                { tag: "volume", mode: 0, line: 1, title: "Measurement volume reached", buttons: Dialog.Ok | Dialog.Cancel,
                  symbol: "water_drop_red.png" },
                { tag: "duration", mode: 1, line: 2, title: "Measurement duration reached", buttons: Dialog.Ok,
                  symbol: "water_drop_gray.png" },
            ]
        }

        function test_stopByLimit(data) {
            const applet = loader.item
            controller.measurementModeIndex = data.mode
            controller.waterLineTypeIndex = data.line
            toMeasurement()
            controller.cancelCurrentMeasurement()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            compare(applet.sharePage.measurementSymbol, data.symbol)
            tryVerify(() => applet.stopMessage.opened)
            compare(applet.stopMessage.title, data.title)
            compare(applet.stopMessage.standardButtons, data.buttons)
            applet.stopMessage.accept()
            tryVerify(() => !applet.stopMessage.visible)
            compare(workflow(), TvEnums.workflowPostMeasurement)
            toSettings()
            compare(applet.sharePage.measurementSymbol, "")
        }

        // Temperature constancy asks; Cancel runs on, Ok ends.
        function test_constancyQuestion() {
            const applet = loader.item
            controller.measurementModeIndex = 2
            toMeasurement()
            controller.cancelCurrentMeasurement()
            tryVerify(() => applet.stopMessage.opened)
            compare(applet.stopMessage.title, "Temperature constancy reached")
            verify(controller.isMessageVisible)
            applet.stopMessage.reject()
            tryVerify(() => !applet.stopMessage.visible)
            verify(!controller.isMessageVisible)
            compare(workflow(), TvEnums.workflowMeasurement)
            controller.cancelCurrentMeasurement()
            tryVerify(() => applet.stopMessage.opened)
            applet.stopMessage.accept()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            compare(applet.sharePage.measurementSymbol, "water_drop_blue.png")
        }

        function test_stopOnTheGraphPage() {
            const applet = loader.item
            toMeasurement()
            tryCompare(applet, "currentAppletPageIndex", 1)
            const stop = findChild(applet, "hygieneFlushingStopButton")
            verify(stop && stop.enabled)
            stop.clicked()
            compare(workflow(), TvEnums.workflowPostMeasurement)
        }
    }
}
