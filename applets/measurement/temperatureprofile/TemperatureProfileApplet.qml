import TamvorinTypes 1.0
import TamvorinUi

// Temperature profile: the flow and temperature module under a tapping point
// records the cold and then the hot drinking water (temperatures after 30 s
// and at 1, 3 and 5 litres).
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::TemperatureProfile", "Temperature profile")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/TemperatureProfile_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/TemperatureProfile_Icon_highlight.png"
    appletController: TemperatureProfileAppletController {}
    contentUrl: Qt.resolvedUrl("TemperatureProfileAppletContent.qml")
}
