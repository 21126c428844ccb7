import TamvorinTypes 1.0
import TamvorinUi

// Temperature applet: the temperature of a probe or of a module with a
// temperature channel in °C or °F, its chart, and the measurement as report
// or export file.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::Temperature", "Temperature")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Temperature_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Temperature_Icon_highlight.png"
    appletController: TemperatureAppletController {}
    contentUrl: Qt.resolvedUrl("TemperatureAppletContent.qml")
}
