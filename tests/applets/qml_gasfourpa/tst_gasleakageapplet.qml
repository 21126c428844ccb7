import QtQuick
import QtTest
import TamvorinTypes 1.0
import TamvorinUi
import applets.measurement

// The gas-leakage applet in its loader, without a module or the window around it.
Item {
    id: root
    width: 1200
    height: 800

    GasLeakageApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "GasLeakageApplet"
        when: windowShown

        readonly property var controller: loader.appletController

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function init() {
            controller.setSensorState(GasLeakageSensorState.SensorState_None)
            loader.item.setCurrentAppletPageIndex(0, 0)
            tryCompare(loader.item, "currentAppletPageIndex", 0)
        }

        function test_pagesOfTheApplet() {
            const applet = loader.item
            compare(applet.title, "Gas Leakage Measurement")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Gas_Leakage_Icon.png")
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1].objectName, "gasLeakageGraphPage")
            compare(applet.pages[2], applet.sharePage)
            compare(applet.sharePage.measurementType, "Gas Leakage Measurement")
            verify(applet.enabled)
        }

        // The steps that restart the sensor, while it is out of range,
        // overloaded or in error.
        function test_overloadSectionBySensorState_data() {
            return [
                { tag: "none", state: GasLeakageSensorState.SensorState_None, shown: false },
                { tag: "measurement", state: GasLeakageSensorState.SensorState_Measurement, shown: false },
                { tag: "warm-up", state: GasLeakageSensorState.SensorState_Warmup, shown: false },
                { tag: "out of range", state: GasLeakageSensorState.SensorState_OutOfRange, shown: true },
                { tag: "overload", state: GasLeakageSensorState.SensorState_Overload, shown: true },
                { tag: "error", state: GasLeakageSensorState.SensorState_Error, shown: true },
            ]
        }
        function test_overloadSectionBySensorState(data) {
            const applet = loader.item
            const section = findChild(applet.dataPage, "gasLeakageOverloadSection")
            verify(section)
            controller.setSensorState(data.state)
            compare(Number(controller.sensorState), data.state)
            tryCompare(section, "visible", data.shown)
            compare(applet.overloadShown, data.shown)
            if (!data.shown)
                return
            compare(section.title, "Sensor overloaded")
            const intro = findChild(section, "gasLeakageOverloadIntro")
            compare(intro.text, "Gas sensor is overloaded. For restarting the sensor, please do the following steps:")
            compare(findChild(section, "gasLeakageOverloadFreshAir").text,
                    "• Take the sensor to fresh air and wait for some seconds.")
            compare(findChild(section, "gasLeakageOverloadPower").text,
                    "• Press and release the \"Power\" button of your measurement device and wait for the sensor to restart.")
            const warning = findChild(section, "gasLeakageOverloadWarning")
            verify(warning.text.startsWith("Warning: Pressing the \"Power\" button"))
            compare(String(warning.color), "#ff0000")
            verify(intro.width > 0 && intro.height > 0)
        }

        // Only an overload is the applet's error.
        function test_onlyOverloadIsAnError() {
            controller.setSensorState(GasLeakageSensorState.SensorState_OutOfRange)
            verify(!controller.isError)
            controller.setSensorState(GasLeakageSensorState.SensorState_Overload)
            verify(controller.isError)
            controller.setSensorState(GasLeakageSensorState.SensorState_Measurement)
            verify(!controller.isError)
        }

        // The module's button is the controller's (mute and acknowledge): the
        // measurement does not move on by it.
        function test_moduleButtonDoesNotMoveThePages() {
            const applet = loader.item
            const before = Number(controller.workflowState)
            controller.incrementSubWorkflowStateRequested()
            wait(50)
            compare(Number(controller.workflowState), before)
            compare(applet.currentAppletPageIndex, 0)
        }
    }
}
