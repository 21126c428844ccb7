import TamvorinTypes 1.0
import TamvorinUi

// Three illustrated walk-throughs: connecting a sensor module, changing a
// unit and sharing a measurement. The overview leads to the first step of
// each; every step leads back to the overview.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::Tutorial", "Tutorial")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Tutorial_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Tutorial_Icon_highlight.png"
    appletController: AppletControllerBase {}
    contentUrl: Qt.resolvedUrl("TutorialAppletContent.qml")
}
