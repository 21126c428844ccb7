import TamvorinTypes 1.0
import TamvorinUi

// Anode test: the protective current of a water heater's anode, read by the
// anode tester module, with its verdict for the report.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::AnodeTest", "Anode test")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/AnodeTest_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/AnodeTest_Icon_highlight.png"
    appletController: AnodeTestAppletController {}
    contentUrl: Qt.resolvedUrl("AnodeTestAppletContent.qml")
}
