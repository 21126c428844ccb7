import TamvorinTypes 1.0
import TamvorinUi

// Pressure applet: the live pressure of a pressure module (with barometric
// pressure and temperature where the module measures them), its zero point,
// a graph and the measurement as report or export file.
TvAppletLoader {
    id: loader

    // The graph page recognises this applet by this title: translators keep it.
    title: qsTranslate("Applet::Pressure", "Pressure")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Pressure_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Pressure_Icon_highlight.png"
    appletController: PressureAppletController {}
    contentUrl: Qt.resolvedUrl("PressureAppletContent.qml")
}
