import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The temperature profile in its loader: four pages, Start on the Data page,
// the phase message at 5 litres (Start PWH, then Stop, or Continue), the
// module's button answering it.
Item {
    id: root
    width: 1200
    height: 800

    TemperatureProfileApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "TemperatureProfileApplet"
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
            applet.phaseMessage.close()
            applet.unitDialog.close()
            tryVerify(() => !applet.phaseMessage.visible && !applet.unitDialog.visible)
        }

        function workflow() {
            return Number(controller.workflowState)
        }

        function toSettings() {
            for (let i = 0; i < 6 && workflow() !== TvEnums.workflowSettings; ++i)
                controller.incrementCurrentWorkflowState(true)
            compare(workflow(), TvEnums.workflowSettings)
        }

        function button(name) {
            const item = findChild(loader.item.phaseMessage.footer, name)
            verify(item, name)
            return item
        }

        function test_pages() {
            const applet = loader.item
            compare(applet.title, "Temperature profile")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/TemperatureProfile_Icon.png")
            compare(applet.pages.length, 4)
            compare(applet.pages[1].title, "PWC (potable water cold)")
            compare(applet.pages[2].title, "PWH (potable water warm)")
            compare(applet.pages[3], applet.sharePage)
            compare(applet.sharePage.measurementType, "Temperature profile")
            compare(controller.objectName, "TemperatureProfilAppletController")
        }

        // Start on the Data page leads to the cold-water phase and its chart page.
        function test_startFromTheDataPage() {
            const applet = loader.item
            toSettings()
            const start = findChild(applet, "temperatureProfileStartButton")
            verify(start && start.visible && start.enabled)
            compare(start.text, "Start")
            start.clicked()
            compare(workflow(), TvEnums.workflowPreMeasurement)
            tryCompare(applet, "currentAppletPageIndex", 1)
            verify(!start.enabled)
        }

        // 5 l of cold water: the message offers Start PWH, which moves on to
        // the hot-water phase; 5 l of hot water: Stop ends the measurement.
        function test_phaseMessages() {
            const applet = loader.item
            toSettings()
            controller.incrementCurrentWorkflowState(true)
            controller.coldWaterPhaseEnd()
            const message = applet.phaseMessage
            tryVerify(() => message.opened)
            compare(message.title, "Measurement volume reached")
            verify(message.text.startsWith("5 liters have been reached. To start the PWH (hot water) measurement"))
            verify(message.text.endsWith("Beware of scalding from spilling water!"))
            compare(button("temperatureProfilePhaseAccept").text, "Start PWH")
            compare(button("temperatureProfilePhaseContinue").text, "Continue")
            button("temperatureProfilePhaseAccept").clicked()
            compare(workflow(), TvEnums.workflowMeasurement)
            tryVerify(() => !message.visible)
            tryCompare(applet, "currentAppletPageIndex", 2)

            controller.hotWaterPhaseEnd()
            tryVerify(() => message.opened)
            verify(message.text.indexOf("Press the \"Stop measurement\" button to end the measurement.") > 0)
            compare(button("temperatureProfilePhaseAccept").text, "Stop")
            button("temperatureProfilePhaseContinue").clicked()
            tryVerify(() => !message.visible)
            compare(workflow(), TvEnums.workflowMeasurement)
            controller.hotWaterPhaseEnd()
            tryVerify(() => message.opened)
            button("temperatureProfilePhaseAccept").clicked()
            compare(workflow(), TvEnums.workflowPostMeasurement)
            tryVerify(() => findChild(applet, "temperatureProfileRestartHint").visible)
        }

        // The module's button on the open message closes it and moves on a moment later.
        function test_moduleButtonAnswersTheMessage() {
            const applet = loader.item
            toSettings()
            controller.incrementSubWorkflowStateRequested()
            compare(workflow(), TvEnums.workflowPreMeasurement)
            controller.coldWaterPhaseEnd()
            tryVerify(() => applet.phaseMessage.opened)
            controller.incrementSubWorkflowStateRequested()
            tryVerify(() => !applet.phaseMessage.visible)
            tryVerify(() => workflow() === TvEnums.workflowMeasurement)
            // A phase end outside its phase shows nothing.
            controller.coldWaterPhaseEnd()
            wait(50)
            verify(!applet.phaseMessage.visible)
        }
    }
}
