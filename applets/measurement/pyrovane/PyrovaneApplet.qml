import TamvorinTypes 1.0
import TamvorinUi

// Flow and temperature applet: the module held under a tapping point shows
// the volume flow and the water temperature; between Start and Stop it
// measures time, volume, start and end temperature, average flow and heat
// flow, for the report or the export file.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::Pyrovane", "Pyrovane R2/R2x")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Pyrovane_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Pyrovane_Icon_highlight.png"
    appletController: PyrovaneAppletController {}
    contentUrl: Qt.resolvedUrl("PyrovaneAppletContent.qml")
}
