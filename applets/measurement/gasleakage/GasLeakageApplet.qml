import TamvorinTypes 1.0
import TamvorinUi

// Gas leakage applet: a methane module as leak detector. The concentration
// in ppm, its graph and the measurement as report or export file; the module
// beeps faster the more gas it finds, and its button acknowledges an
// overloaded sensor.
TvAppletLoader {
    id: loader

    // The graph page recognises this applet by this title: translators keep it.
    title: qsTranslate("Applet::GasLeakage", "Gas Leakage Measurement")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Gas_Leakage_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Gas_Leakage_Icon_highlight.png"
    appletController: GasLeakageAppletController {}
    contentUrl: Qt.resolvedUrl("GasLeakageAppletContent.qml")
}
