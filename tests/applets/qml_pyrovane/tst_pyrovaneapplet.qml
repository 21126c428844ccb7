import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The flow and temperature applet in its loader, without the application
// around it: its pages with Start and Stop, the unit dialog, the module's
// button, the water-in-device message and the project-management calls.
Item {
    id: root
    width: 1200
    height: 800

    PyrovaneApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "PyrovaneApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
            tryVerify(() => controller.isVisible)
        }

        function cleanup() {
            ApplicationController.dbUsageMode = 0
            projectInterface.pmAutoStart = false
            const applet = loader.item
            applet.waterMessage.close()
            applet.unitDialog.close()
            tryVerify(() => !applet.waterMessage.visible && !applet.unitDialog.visible)
        }

        function workflow() {
            return Number(controller.workflowState)
        }

        function toSettings() {
            for (let i = 0; i < 5 && workflow() !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowSettings)
        }

        // The button of the Data page's footer, or of the Graph page's.
        function button(name) {
            const found = findChild(loader.item, name)
            verify(found, name)
            return found
        }

        function test_pagesTitleAndIcon() {
            const applet = loader.item
            compare(applet.title, "Pyrovane R2/R2x")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Pyrovane_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1].objectName, "pyrovaneGraphPage")
            compare(applet.pages[2].objectName, "pyrovaneSharePage")
            compare(applet.sharePage.measurementType, "Pyrovane R2/R2x")
            verify(applet.sharePage.showNewMeasurementButton)
            verify(applet.enabled)
        }

        // Start on the Data page only in Settings, Stop on the Graph page only
        // while measuring; each moves the measurement and its page on.
        function test_startAndStop() {
            const applet = loader.item
            toSettings()
            const start = button("pyrovaneStartButton")
            const stop = button("pyrovaneStopButton")
            compare(start.text, "Start")
            compare(stop.text, "Stop")
            verify(start.visible)
            verify(start.enabled)
            verify(!stop.enabled)
            start.clicked()
            compare(workflow(), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            verify(!start.enabled)
            verify(stop.enabled)
            stop.clicked()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            verify(!stop.enabled)
            // "New" above the results starts again.
            const newButton = button("pyrovaneNewButton")
            tryVerify(() => newButton.visible)
            compare(newButton.text, "New")
            toSettings()
            tryCompare(applet, "currentAppletPageIndex", 0)
        }

        // The module's button: starts in Settings, stops while measuring, then
        // opens the share page, and there begins a new measurement.
        function test_moduleButtonWalksTheMeasurement() {
            const applet = loader.item
            toSettings()
            controller.incrementSubWorkflowStateRequested()
            compare(workflow(), TvEnums.workflowMeasurement)
            controller.incrementSubWorkflowStateRequested()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
            compare(workflow(), TvEnums.workflowPostMeasurement)
            // There it asks whether to begin a new measurement.
            const question = applet.sharePage.warningDialogLoader
            verify(!question.active)
            controller.incrementSubWorkflowStateRequested()
            verify(question.active)
            compare(workflow(), TvEnums.workflowPostMeasurement)
            applet.sharePage._warningAccepted("warn_new_measurement")
            question.active = false
            verify(workflow() !== TvEnums.workflowPostMeasurement)
        }

        function test_unitDialogChoosesBothUnits() {
            toSettings()
            const applet = loader.item
            const item = findChild(applet.contextMenu, "pyrovaneUnitsItem")
            verify(item)
            compare(item.text, "Change units...")
            verify(item.enabled)
            item.triggered()
            const dialog = applet.unitDialog
            tryVerify(() => dialog.opened)
            const fahrenheit = findChild(dialog.contentItem, "pyrovaneTemperatureUnit_1")
            const perHour = findChild(dialog.contentItem, "pyrovaneVolumeFlowUnit_2")
            verify(fahrenheit && perHour)
            compare(fahrenheit.text, "°F")
            compare(perHour.text, "l/h")
            compare(findChild(dialog.contentItem, "pyrovaneTemperatureUnitSection").title, "Temperature")
            compare(findChild(dialog.contentItem, "pyrovaneVolumeFlowUnitSection").title, "Volume Flow")
            mouseClick(fahrenheit)
            mouseClick(perHour)
            compare(controller.currentUnitTemperatureIndex, 1)
            compare(controller.currentUnitVolumeFlowIndex, 2)
            verify(perHour.checked)
            mouseClick(findChild(dialog.contentItem, "pyrovaneTemperatureUnit_0"))
            mouseClick(findChild(dialog.contentItem, "pyrovaneVolumeFlowUnit_1"))
            compare(controller.currentUnitTemperatureIndex, 0)
            compare(controller.currentUnitVolumeFlowIndex, 1)
            // Not while measuring.
            controller.incrementCurrentWorkflowState(true)
            verify(!item.enabled)
            toSettings()
        }

        // Water in the housing: the message once; a tilt warning is no reason for it.
        function test_waterInDeviceMessage() {
            const applet = loader.item
            projectInterface.reportSensorState(controller, PyrovaneSensorState.SensorState_OutOfAngle, true)
            verify(controller.isPreError)
            verify(!applet.waterMessage.visible)
            projectInterface.reportSensorState(controller, PyrovaneSensorState.SensorState_Measurement, true)
            verify(!controller.isPreError)
            projectInterface.reportSensorState(controller, PyrovaneSensorState.SensorState_WaterInDevice, true)
            tryVerify(() => applet.waterMessage.visible)
            compare(applet.waterMessage.title, "Water in device")
            verify(applet.waterMessage.text.startsWith("The measurement device has a water leakage"))
        }

        // With project management: leaving drops inspection, order, location
        // and customer; coming back starts without an inspection; a current
        // inspection fills the project rows.
        function test_projectManagementHooks() {
            const applet = loader.item
            verify(!applet.projectManagementEnabled)
            verify(applet.toolButtonCollectionsEnabled)
            ApplicationController.dbUsageMode = 1
            verify(applet.projectManagementEnabled)
            verify(!applet.toolButtonCollectionsEnabled)
            projectInterface.clearCalls()
            applet.selectNextProjectItem = true
            customerInterface.customerKey = 7
            controller.isVisible = false
            compare(projectInterface.calls, ["inspection -1 -1", "order -1", "location -1"])
            compare(customerInterface.customerKey, 0)
            projectInterface.clearCalls()
            controller.isVisible = true
            compare(projectInterface.calls, ["inspection -1 -1"])
            verify(!applet.selectNextProjectItem)
            // Offered once only.
            projectInterface.clearCalls()
            toSettings()
            applet.setCurrentAppletPageIndex(1, 0)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            compare(projectInterface.calls, [])
            // Without project management nothing is asked of it.
            ApplicationController.dbUsageMode = 0
            controller.isVisible = false
            controller.isVisible = true
            compare(projectInterface.calls, [])
        }
    }
}
