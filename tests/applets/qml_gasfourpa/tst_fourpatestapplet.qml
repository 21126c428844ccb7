import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The 4 Pa test applet in its loader, without a module or the window around it.
Item {
    id: root
    width: 1200
    height: 800

    FourPaTestApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "FourPaTestApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function init() {
            const applet = loader.item
            applet.endOfTimeDialog.close()
            applet.unitDialog.close()
            tryCompare(applet.endOfTimeDialog, "visible", false)
            tryCompare(applet.unitDialog, "visible", false)
            controller.setExpertMode(false)
            // Back to the start of a measurement: None, then Settings.
            for (let i = 0; i < 5 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            tryVerify(() => applet.wizard !== null)
            applet.wizard.reset()
        }

        function test_pagesOfTheApplet() {
            const applet = loader.item
            compare(applet.title, "4Pa Test")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/FourPaTest_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1].objectName, "fourPaTestGraphPage")
            compare(applet.pages[2], applet.sharePage)
            verify(applet.sharePage.showNewMeasurementButton)
            compare(applet.sharePage.measurementType, "4Pa Test")
            verify(applet.enabled)
        }

        function test_wizardSteps() {
            const wizard = loader.item.wizard
            compare(wizard.count, 4)
            const titles = ["Step 1: Connect hoses", "Step 2: Lay hoses", "Step 3: Set Zero point",
                            "Step 4: Start measurement"]
            for (let i = 0; i < 4; ++i)
                compare(wizard.itemAt(i).title, titles[i])
            const zero = findChild(wizard.itemAt(2), "fourPaTestZeroPointButton")
            verify(zero)
            compare(zero.text, "Zero Point")
            verify(wizard.enabled)
            // Outside expert mode only the current step is enabled.
            verify(!zero.enabled)
            wizard.currentIndex = 2
            tryCompare(zero, "enabled", true)
        }

        // The unit dialog offers Pa only, and only before the measurement.
        function test_unitDialog() {
            const applet = loader.item
            const item = findChild(applet.contextMenu, "fourPaTestUnitMenuItem")
            compare(item.text, "Change units...")
            verify(item.enabled)
            item.triggered()
            tryCompare(applet.unitDialog, "opened", true)
            const warning = findChild(applet.unitDialog.contentItem, "fourPaTestUnitWarning")
            compare(warning.text, "Changing unit will reset measurement data.")
            const button = findChild(applet.unitDialog.contentItem, "fourPaTestUnit_0")
            verify(button)
            compare(button.text, "Pa")
            verify(button.checked)
            verify(!findChild(applet.unitDialog.contentItem, "fourPaTestUnit_1"))
            mouseClick(button)
            compare(controller.currentUnitPressureIndex, 0)
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)

            controller.incrementCurrentWorkflowState() // Measurement
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            verify(!item.enabled)
            applet.openUnitDialog()
            wait(50)
            verify(!applet.unitDialog.visible)
        }

        // Expert mode from the context menu: the wizard is made again with all steps open.
        function test_expertModeRebuildsTheWizard() {
            const applet = loader.item
            const item = findChild(applet.contextMenu, "fourPaTestExpertModeMenuItem")
            compare(item.text, "Expert mode")
            verify(!item.checked)
            const before = applet.wizard
            item.triggered()
            verify(controller.expertMode)
            tryVerify(() => applet.wizard !== null && applet.wizard !== before)
            verify(applet.wizard.expertMode)
            verify(item.checked)
            // In expert mode the module's button starts at once.
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
        }

        // The module's button walks the wizard, starts, stops, then opens
        // the share page; an open dialog keeps it from acting.
        function test_moduleButtonWalksWizardAndMeasurement() {
            const applet = loader.item
            const wizard = applet.wizard
            for (let step = 1; step < 4; ++step) {
                controller.incrementSubWorkflowStateRequested()
                compare(wizard.currentIndex, step)
                compare(Number(controller.workflowState), TvEnums.workflowSettings)
            }
            applet.unitDialog.open()
            tryCompare(applet.unitDialog, "opened", true)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)

            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            verify(wizard.finished)
            tryCompare(applet, "currentAppletPageIndex", 1)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            const newButton = findChild(applet.dataPage, "fourPaTestNewButton")
            verify(newButton)
            compare(newButton.text, "New")
            tryCompare(findChild(applet.dataPage, "fourPaTestResultToolBar"), "visible", true)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
        }

        // The wizard's finish button starts the measurement.
        function test_startButtonStarts() {
            const applet = loader.item
            const wizard = applet.wizard
            wizard.currentIndex = 3
            const start = findChild(wizard.itemAt(3), "wizardFinishButton")
            verify(start)
            compare(start.text, "Start")
            verify(start.enabled)
            start.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
        }

        // Asked whenever a report reaches the maximum time: Cancel goes on
        // (and is asked again at the next report), OK stops.
        function test_endOfTimeDialog() {
            const applet = loader.item
            const dialog = applet.endOfTimeDialog
            controller.incrementCurrentWorkflowState() // Measurement
            compare(controller.maximumMeasurementTime, 300)
            controller.setMeasurementProgressTime(299)
            wait(50)
            verify(!dialog.visible)
            controller.setMeasurementProgressTime(300)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Measurement time reached")
            compare(dialog.text, "Do you want to stop current measurement?")
            // The module's button waits while it is open.
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            dialog.reject()
            tryCompare(dialog, "visible", false)
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            controller.setMeasurementProgressTime(301)
            tryCompare(dialog, "opened", true)
            dialog.accept()
            tryCompare(dialog, "visible", false)
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            // Not after the measurement.
            controller.setMeasurementProgressTime(302)
            wait(50)
            verify(!dialog.visible)
        }
    }
}
