import TamvorinTypes 1.0
import TamvorinUi

// Air-flow applet: air velocity (and, with a test object of known shape,
// volume flow) from the differential pressure at a pitot tube, prepared in
// three steps (zero point, pitot factor and test object, start), charted
// while it runs and reported on the share page.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::AirFlow", "Air Flow")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/AirFlow_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/AirFlow_Icon_highlight.png"
    appletController: AirFlowAppletController {}
    contentUrl: Qt.resolvedUrl("AirFlowAppletContent.qml")
}
