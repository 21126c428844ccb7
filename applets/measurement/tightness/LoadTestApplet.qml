import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Load test: the tightness test's pages with the load test's controller
// (stabilization off unless chosen, settings of its own), never with the
// line-volume field.
TightnessApplet {
    title: qsTranslate("Applet::LoadTest", "Load Test")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/LoadTest_Icon.png"
    controllerComponent: Component { LoadTestAppletController {} }
}
