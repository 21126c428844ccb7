import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The pressure applet in its loader, without a module or the window around it.
Item {
    id: root
    width: 1200
    height: 800

    PressureApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "PressureApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function init() {
            // Back to the start of a measurement: None, then Settings.
            for (let i = 0; i < 5 && Number(controller.workflowState) !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState()
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            loader.item.unitDialog.close()
            tryCompare(loader.item.unitDialog, "visible", false)
            loader.item.setCurrentAppletPageIndex(0, 0)
            tryCompare(loader.item, "currentAppletPageIndex", 0)
        }

        function test_pagesOfTheApplet() {
            const applet = loader.item
            compare(applet.title, "Pressure")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Pressure_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1].objectName, "pressureGraphPage")
            compare(applet.pages[2], applet.sharePage)
            verify(applet.sharePage.showNewMeasurementButton)
            compare(applet.sharePage.measurementType, "Pressure")
            // Without a module the applet is usable.
            verify(applet.enabled)
        }

        function test_zeroPointIsOfferedInEveryState() {
            const button = findChild(loader.item.dataPage, "pressureZeroPointButton")
            verify(button)
            compare(button.text, "Zero Point")
            verify(button.visible)
            for (let i = 0; i < 3; ++i) {
                verify(button.enabled)
                mouseClick(button)
                controller.incrementCurrentWorkflowState()
            }
        }

        function test_unitDialogChangesThePressureUnit_data() {
            return [
                { tag: "Pa", index: 3, unit: "Pa" },
                { tag: "psi", index: 8, unit: "psi" },
                { tag: "hPa", index: 0, unit: "hPa" },
            ]
        }
        function test_unitDialogChangesThePressureUnit(data) {
            const applet = loader.item
            const item = findChild(applet.contextMenu, "pressureUnitMenuItem")
            verify(item)
            compare(item.text, "Change units...")
            verify(item.enabled)
            item.triggered()
            tryCompare(applet.unitDialog, "opened", true)
            const button = findChild(applet.unitDialog.contentItem, "pressureUnit_" + data.index)
            verify(button)
            compare(button.text, data.unit)
            // Scrolled into the dialog's view first.
            const flickable = applet.unitDialog.flickable
            flickable.contentY = Math.max(0, Math.min(button.mapToItem(flickable.contentItem, 0, 0).y,
                                                      flickable.contentHeight - flickable.height))
            wait(50)
            mouseClick(button)
            compare(controller.currentUnitPressureIndex, data.index)
            verify(button.checked)
            for (let i = 0; i < 9; ++i) {
                const other = findChild(applet.unitDialog.contentItem, "pressureUnit_" + i)
                compare(other.checked, i === data.index, "unit " + i)
            }
        }

        // A unit change would reset a running measurement: only in None and Settings.
        function test_unitChangeOnlyBeforeTheMeasurement() {
            const applet = loader.item
            const item = findChild(applet.contextMenu, "pressureUnitMenuItem")
            controller.incrementCurrentWorkflowState() // Measurement
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            verify(!item.enabled)
            applet.openUnitDialog()
            wait(50)
            verify(!applet.unitDialog.visible)
            controller.incrementCurrentWorkflowState() // PostMeasurement
            verify(!item.enabled)
        }

        function test_pagesFollowTheMeasurement() {
            const applet = loader.item
            controller.incrementCurrentWorkflowState() // Measurement: the graph
            tryCompare(applet, "currentAppletPageIndex", 1)
            controller.incrementCurrentWorkflowState() // PostMeasurement stays
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            wait(100)
            compare(applet.currentAppletPageIndex, 1)
            controller.incrementCurrentWorkflowState() // None (no data measured): stays
            compare(Number(controller.workflowState), TvEnums.workflowNone)
            wait(100)
            compare(applet.currentAppletPageIndex, 1)
            controller.incrementCurrentWorkflowState() // Settings: the data again
            tryCompare(applet, "currentAppletPageIndex", 0)
        }

        // The module's button starts and stops, then opens the share page,
        // and then starts anew; an open dialog keeps it from acting.
        function test_moduleButtonWalksTheMeasurement() {
            const applet = loader.item
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowMeasurement)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            applet.unitDialog.open()
            tryCompare(applet.unitDialog, "opened", true)
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            applet.unitDialog.close()
            tryCompare(applet.unitDialog, "visible", false)
            // Without measured data the next measurement waits for the module.
            controller.incrementSubWorkflowStateRequested()
            compare(Number(controller.workflowState), TvEnums.workflowNone)
        }
    }
}
