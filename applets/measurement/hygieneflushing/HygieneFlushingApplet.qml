import TamvorinTypes 1.0
import TamvorinUi

// Hygiene flushing: the flow and temperature module under a tapping point
// flushes a drinking-water line until a set volume, a set duration or a
// constant temperature is reached.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::HygieneFlushing", "Hygiene Flushing")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/HygieneFlushing_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/HygieneFlushing_Icon_highlight.png"
    appletController: HygieneFlushingAppletController {}
    contentUrl: Qt.resolvedUrl("HygieneFlushingAppletContent.qml")
}
