import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Tightness test: zero the pressure module, choose test object, medium, line
// volume and allowed loss, let the pressure settle (stabilization), measure
// its drop over the set time and share start and end pressure, their
// difference and the allowed loss. The load test (LoadTestApplet.qml) is this
// applet with its own title, icon and controller.
TvAppletLoader {
    id: tightnessLoader

    // The controller is made from this component, so that the load test
    // makes only its own.
    property Component controllerComponent: Component { TightnessAppletController {} }

    // The line-volume field is shown by this title: translators keep it.
    title: qsTranslate("Applet::Tightness", "Tightness Test")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Tightness_Icon.png"
    appletController: controllerComponent ? controllerComponent.createObject(tightnessLoader) : null
    contentUrl: Qt.resolvedUrl("TightnessAppletContent.qml")
}
