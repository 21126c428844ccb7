import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The thermal disinfection in its loader: the preparation steps ending in
// Start, Stop on the Graph page, the question once the goal is reached (its
// visibility in the controller, Ok and Cancel, the module's button answering
// it), the unit dialog.
Item {
    id: root
    width: 1200
    height: 800

    ThermalDisinfectionApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "ThermalDisinfectionApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            tryVerify(() => controller.isVisible)
        }

        function cleanup() {
            const applet = loader.item
            applet.completionMessage.close()
            applet.unitDialog.close()
            tryVerify(() => !applet.completionMessage.visible && !applet.unitDialog.visible)
        }

        function workflow() {
            return Number(controller.workflowState)
        }

        function toSettings() {
            for (let i = 0; i < 5 && workflow() !== TvEnums.workflowSettings; ++i)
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
            compare(applet.title, "Thermal disinfection")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/ThermalDisinfection_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.sharePage.measurementType, "Thermal disinfection")
            // No Start in the Data page's footer: it ends the steps.
            verify(!findChild(applet, "pyrovaneStartButton"))
            const first = findChild(applet, "thermalDisinfectionStep1")
            const second = findChild(applet, "thermalDisinfectionStep2")
            verify(first && second)
            compare(first.title, "Step 1: Preparations")
            compare(second.title, "Step 2: Start measurement")
            compare(first.lines.length, 4)
            compare(first.lines[0], "• Place the Pyrovane R2/R2x vertically under the tapping point.")
            compare(first.lines[3], "• Beware of scalding from spilling water!")
            compare(second.lines, ["• Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes.",
                                   "• Start thermal disinfection!"])
        }

        // The steps' Start begins the measurement in Settings only; Stop on
        // the Graph page ends it.
        function test_startFromTheStepsAndStop() {
            const applet = loader.item
            toSettings()
            verify(applet.wizard)
            verify(applet.wizard.enabled)
            tryVerify(() => applet.wizard.footersAdded)
            applet.wizard.currentIndex = 1 // the last step, with Start
            const start = findChild(findChild(applet.wizard.itemAt(1).footer, "wizardBar"), "wizardFinishButton")
            verify(start)
            compare(start.text, "Start")
            verify(start.enabled)
            start.clicked()
            compare(workflow(), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            verify(!applet.wizard.enabled)
            const stop = findChild(applet, "thermalDisinfectionStopButton")
            verify(stop && stop.enabled)
            stop.clicked()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            toSettings()
            tryCompare(applet, "currentAppletPageIndex", 0)
        }

        // The goal reached: the question opens, its visibility reaches the
        // controller; Cancel keeps measuring and clears the notify flag.
        function test_questionCancelled() {
            const applet = loader.item
            toMeasurement()
            controller.onStopMeasurementRequested()
            const message = applet.completionMessage
            tryVerify(() => message.opened)
            compare(message.title, "Thermal disinfection complete")
            compare(message.text, "Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?")
            verify(controller.isMessageVisible)
            verify(controller.isNotify)
            message.reject()
            tryVerify(() => !message.visible)
            verify(!controller.isMessageVisible)
            verify(!controller.isNotify)
            compare(workflow(), TvEnums.workflowMeasurement)
        }

        function test_questionAccepted() {
            const applet = loader.item
            toMeasurement()
            controller.onStopMeasurementRequested()
            tryVerify(() => applet.completionMessage.opened)
            applet.completionMessage.accept()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            tryVerify(() => !applet.completionMessage.visible)
            verify(!controller.isNotify)
        }

        // The module's button answers the open question: it closes and the
        // measurement ends a moment later.
        function test_moduleButtonClosesTheQuestion() {
            const applet = loader.item
            toMeasurement()
            controller.onStopMeasurementRequested()
            tryVerify(() => applet.completionMessage.opened)
            controller.incrementSubWorkflowStateRequested()
            tryVerify(() => !applet.completionMessage.visible)
            tryVerify(() => workflow() === TvEnums.workflowPostMeasurement)
            verify(!controller.isMessageVisible)
            // Afterwards the button shows the share page.
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
        }

        function test_unitDialogSections() {
            toSettings()
            const applet = loader.item
            const item = findChild(applet.contextMenu, "thermalDisinfectionUnitsItem")
            verify(item && item.enabled)
            item.triggered()
            const dialog = applet.unitDialog
            tryVerify(() => dialog.opened)
            compare(findChild(dialog.contentItem, "thermalDisinfectionTemperatureUnitSection").title, "Temperature")
            compare(findChild(dialog.contentItem, "thermalDisinfectionVolumeFlowUnitSection").title, "Volume Flow")
            mouseClick(findChild(dialog.contentItem, "thermalDisinfectionTemperatureUnit_1"))
            compare(controller.currentUnitTemperatureIndex, 1)
            mouseClick(findChild(dialog.contentItem, "thermalDisinfectionTemperatureUnit_0"))
            compare(controller.currentUnitTemperatureIndex, 0)
        }
    }
}
