import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The humidity applet in its loader, without the application around it:
// its pages, the unit dialog of its menu, and the pages it shows as the
// measurement moves on.
Item {
    id: root
    width: 1200
    height: 800

    HumidityApplet {
        id: loader
        anchors.fill: parent
    }

    property var messages: []
    function showMessage(title, text) {
        messages = messages.concat([[title, text]])
    }

    TestCase {
        name: "HumidityApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function workflow() {
            return Number(controller.workflowState)
        }

        // Back to Settings through the controller's own steps.
        function toSettings() {
            for (let i = 0; i < 5 && workflow() !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowSettings)
        }

        function test_appletShowsDataGraphAndSharePage() {
            const applet = loader.item
            compare(applet.title, "Humidity")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Humidity_Icon.png")
            compare(applet.objectName, "humidityApplet")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1].objectName, "humidityGraphPage")
            compare(applet.pages[2].objectName, "humiditySharePage")
            compare(applet.sharePage.measurementType, "Humidity")
            verify(applet.sharePage.showNewMeasurementButton)
            // In project mode the measurement goes into the order.
            verify(applet.projectManagementEnabled)
            verify(controller.isVisible)
            // No module yet: nothing to refuse.
            verify(applet.enabled)
        }

        function test_unitDialogChoosesTheUnit() {
            toSettings()
            const applet = loader.item
            const item = findChild(applet.contextMenu, "humidityUnitsItem")
            verify(item)
            compare(item.text, "Change units...")
            verify(item.enabled)
            item.triggered()
            const dialog = findChild(applet, "humidityUnitDialog")
            verify(dialog)
            tryVerify(() => dialog.opened)
            // One section: the temperatures (humidity and absolute humidity keep their units).
            const section = findChild(dialog.contentItem, "humidityUnitSection")
            verify(section)
            compare(section.title, "Temperature")
            verify(!findChild(dialog.contentItem, "temperatureUnit_2"))
            const fahrenheit = findChild(dialog.contentItem, "temperatureUnit_1")
            const celsius = findChild(dialog.contentItem, "temperatureUnit_0")
            verify(fahrenheit && celsius)
            compare(celsius.text, "°C")
            compare(fahrenheit.text, "°F")
            verify(celsius.checked)
            mouseClick(fahrenheit)
            compare(controller.currentUnitTemperatureIndex, 1)
            verify(fahrenheit.checked)
            verify(!celsius.checked)
            mouseClick(celsius)
            compare(controller.currentUnitTemperatureIndex, 0)
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        // The unit stays while a measurement runs: the menu entry is off.
        function test_unitsOnlyBeforeTheMeasurement() {
            toSettings()
            const item = findChild(loader.item.contextMenu, "humidityUnitsItem")
            verify(item.enabled)
            controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowMeasurement)
            verify(!item.enabled)
            toSettings()
        }

        function test_pagesFollowTheMeasurement() {
            const applet = loader.item
            toSettings()
            tryCompare(applet, "currentAppletPageIndex", 0)
            controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            // The page shows, not only the index: the tab bar follows.
            compare(applet.appletTabBar.currentIndex, 1)
            controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowPostMeasurement)
            // After the measurement the module's button shows the share page.
            applet.setCurrentAppletPageIndex(0, 0)
            tryCompare(applet, "currentAppletPageIndex", 0)
            controller.incrementSubWorkflowStateRequested()
            tryCompare(applet, "currentAppletPageIndex", 2)
            compare(workflow(), TvEnums.workflowPostMeasurement)
            // Back in Settings the data page shows; there the button starts.
            toSettings()
            tryCompare(applet, "currentAppletPageIndex", 0)
            controller.incrementSubWorkflowStateRequested()
            compare(workflow(), TvEnums.workflowMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            toSettings()
        }

        function test_chartImagesGoToTheReportUnderTheAppletsTitle() {
            const graph = loader.item.graphPage
            const input = loader.item.sharePage.measurementInput
            graph.graphImageChanged("image-1", 0)
            compare(input.measurementGraphPathsLength, 1)
            compare(input.measurementGraphTitles[0], "Humidity")
            graph.graphImagesReset(0)
            compare(input.measurementGraphPathsLength, 0)
        }
    }
}
