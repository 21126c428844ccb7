import TamvorinTypes 1.0
import TamvorinUi

// Humidity applet: relative humidity and air temperature of a humidity module
// (or of the room-air module), with dew point and absolute humidity, in °C or
// °F, their chart, and the measurement as report or export file.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::Humidity", "Humidity")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Humidity_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Humidity_Icon_highlight.png"
    appletController: HumidityAppletController {}
    contentUrl: Qt.resolvedUrl("HumidityAppletContent.qml")
}
