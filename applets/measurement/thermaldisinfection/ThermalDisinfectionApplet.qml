import TamvorinTypes 1.0
import TamvorinUi

// Thermal disinfection: the flow and temperature module under a tapping
// point times how long the water stays at or above 70 °C and asks to finish
// once 3 minutes are reached.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::ThermalDisinfection", "Thermal disinfection")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/ThermalDisinfection_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/ThermalDisinfection_Icon_highlight.png"
    appletController: ThermalDisinfectionAppletController {}
    contentUrl: Qt.resolvedUrl("ThermalDisinfectionAppletContent.qml")
}
