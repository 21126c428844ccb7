import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The anode test in its loader: Data and Share page, the connection scheme,
// the gauge section with its colours and the accept button.
Item {
    id: root
    width: 1200
    height: 900

    AnodeTestApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "AnodeTestApplet"
        when: windowShown

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function cleanup() {
            loader.appletController.hasMeasurementData = false
        }

        function test_dataAndSharePageWithoutGraph() {
            const applet = loader.item
            compare(applet.title, "Anode test")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/AnodeTest_Icon.png")
            compare(applet.pages.length, 2)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1], applet.sharePage)
            verify(applet.sharePage.showNewMeasurementButton)
            // No series to record: no Start button on the Data page.
            const start = findChild(applet.dataPage, "graphStartButtonLoader")
            verify(start)
            verify(!start.active)
        }

        function test_schemeIsShownAndStatusOnlyWithData() {
            const applet = loader.item
            const scheme = findChild(applet.dataPage, "anodeTestSchemeSection")
            verify(scheme)
            verify(scheme.visible)
            verify(!scheme.collapsed)
            const status = findChild(applet.dataPage, "anodeTestStatusSection")
            verify(status)
            verify(!status.visible)
            loader.appletController.hasMeasurementData = true
            verify(status.visible)
        }

        function test_gaugeColourFollowsTheLimit_data() {
            return [
                { tag: "0.25 mA", current: 0.25, visual: 0.8305, colour: "#ff0000", label: "0.25 mA" },
                { tag: "0.3 mA", current: 0.3, visual: 1.00456, colour: "#008000", label: "0.30 mA" },
                { tag: "60 mA", current: 60, visual: 4, colour: "#008000", label: "60.00 mA" },
            ]
        }
        function test_gaugeColourFollowsTheLimit(data) {
            const controller = loader.appletController
            controller.hasMeasurementData = true
            controller.anodeCurrent = data.current
            controller.anodeCurrentVisual = data.visual
            const status = findChild(loader.item.dataPage, "anodeTestStatusSection")
            compare(String(status.indicatorColor), data.colour)
            const gauge = findChild(status, "anodeTestGauge")
            compare(gauge.value, data.visual)
            compare(gauge.maxValue, 4)
            const label = findChild(status, "anodeTestCurrentLabel")
            compare(label.text, Number(data.current).toLocaleString(Qt.locale(), "f", 2) + " mA")
            // Without data the gauge rests at 0.
            controller.hasMeasurementData = false
            compare(gauge.value, 0)
        }

        function test_acceptButtonEndsTheTestAndStartsANewOne() {
            const controller = loader.appletController
            controller.hasMeasurementData = true
            controller.incrementWorkflowState(TvEnums.workflowNone) // None → Settings
            compare(Number(controller.workflowState), TvEnums.workflowSettings)
            const button = findChild(loader.item.dataPage, "anodeTestAcceptButton")
            verify(button)
            compare(button.text, "Accept anode status")
            button.clicked()
            compare(Number(controller.workflowState), TvEnums.workflowPostMeasurement)
            compare(button.text, "New Measurement")
            tryCompare(loader.item, "currentAppletPageIndex", 1)
        }
    }
}
