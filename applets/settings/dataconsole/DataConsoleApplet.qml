import TamvorinTypes 1.0
import TamvorinUi

// The data console: free text commands to the connected analyser, sent once
// or repeatedly, and the log of its replies.
TvAppletLoader {
    id: loader

    //: Applet title, do not translate
    title: qsTranslate("Applet::DataConsole", "Data Console")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Generic_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Generic_Icon_highlight.png"
    appletController: DataConsoleAppletController {}
    contentUrl: Qt.resolvedUrl("DataConsoleAppletContent.qml")
}
