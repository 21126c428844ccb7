import TamvorinTypes 1.0
import TamvorinUi

// Indoor-air-quality applet: CO2 or CO (and, with the room-air module,
// temperature and humidity) of a gas module, its warm-up, its calibration in
// fresh air when the user allows it, the chart and the share page.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::AirQuality", "Indoor Air Quality")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Indoor_air_quality_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Indoor_air_quality_Icon_highlight.png"
    appletController: AirQualityAppletController {}
    contentUrl: Qt.resolvedUrl("AirQualityAppletContent.qml")
}
