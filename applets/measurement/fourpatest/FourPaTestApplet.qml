import TamvorinTypes 1.0
import TamvorinUi

// 4 Pa test: whether a room with a fireplace and an exhaust-air system stays
// within a few pascal of the outside pressure. A wizard prepares the hoses
// and the zero point, the measurement records the differential pressure with
// its minimum, maximum and their difference; the user judges the result on
// the share page.
TvAppletLoader {
    id: loader

    // The graph page recognises this applet by this title: translators keep it.
    title: qsTranslate("Applet::FourPaTest", "4Pa Test")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/FourPaTest_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/FourPaTest_Icon_highlight.png"
    appletController: FourPaTestAppletController {}
    contentUrl: Qt.resolvedUrl("FourPaTestAppletContent.qml")
}
