import TamvorinTypes 1.0
import TamvorinUi

// Logger configuration: the profiles on a plugged sensor-module logger, one
// of them in detail, and adding, editing, saving, discarding and removing
// them. The dialogs follow dialogState, which the buttons set; a dialog
// closed without its buttons clears it, so that the next button opens again.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::DataLoggerConfig", "Data Logger Config")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/DataLoggerConfig_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/DataLoggerConfig_Icon_highlight.png"
    appletController: DataLoggerConfigAppletController {}
    contentUrl: Qt.resolvedUrl("DataLoggerConfigAppletContent.qml")
}
