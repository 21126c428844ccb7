import TamvorinTypes 1.0
import TamvorinUi

// Data-logger applet: the log processes of a logger's storage (the SD card of
// a Skarveth instrument, or the local copies), one logged file at a time as
// charts with its header and log meta data, stepping through the files of a
// process, sharing the file as CSV, storing a whole process on the PC and
// removing it.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::DataLogger", "Data Logger")
    appletIconSource: TvIcons.source("chart-line")
    appletIconSourceHighlighted: TvIcons.source("chart-line")
    appletController: DataLoggerAppletController {}
    contentUrl: Qt.resolvedUrl("DataLoggerAppletContent.qml")
}
