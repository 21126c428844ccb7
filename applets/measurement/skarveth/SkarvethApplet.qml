import TamvorinTypes 1.0
import TamvorinUi

// Live-data applet of the device line: the values of the connected analyser
// as data rows (with the raw reply in admin mode), its measured series as
// charts, and the measurement as report or export file.
TvAppletLoader {
    id: loader

    // The graph page recognises this applet by this title: translators keep it.
    title: qsTranslate("Applet::Skarveth", "SkarVeth")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Skarveth_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Skarveth_Icon_highlight.png"
    appletController: SkarvethAppletController {}
    contentUrl: Qt.resolvedUrl("SkarvethAppletContent.qml")
}
