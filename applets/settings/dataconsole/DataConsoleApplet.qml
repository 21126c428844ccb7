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

    // The applet is made from its own file when the loader is first activated,
    // so that naming the applet in a root view costs only this file.
    sourceComponent: active ? Qt.createComponent("DataConsoleAppletContent.qml") : null
}
