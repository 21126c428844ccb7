import TamvorinTypes 1.0
import TamvorinUi

// Bacterial load: the load of a water sample measured by the bacterial-load
// module, against a limit of 1000 or 10000 cfu/ml, for the report.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::BacterialLoad", "Bacterial load")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/BacterialLoad_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/BacterialLoad_Icon_highlight.png"
    appletController: BacterialLoadAppletController {}
    contentUrl: Qt.resolvedUrl("BacterialLoadAppletContent.qml")
}
