import TamvorinTypes 1.0
import TamvorinUi

// Device-memory applet: the measurements an analyser stored on its memory
// card (or in a local copy of it) in blocks; a picked measurement shows its
// values and chart and can be shared as report or CSV. The card is copied to
// a named local copy ("Import"); copies and blocks are removed after a question.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::DeviceMemorySkarvethApplet", "SkarVeth measurements")
    appletIconSource: TvIcons.source("database-import")
    appletIconSourceHighlighted: TvIcons.source("database-import")
    appletController: DeviceMemorySkarvethAppletController {}
    contentUrl: Qt.resolvedUrl("DeviceMemorySkarvethAppletContent.qml")
}
