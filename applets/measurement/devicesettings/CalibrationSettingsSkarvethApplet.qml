import TamvorinTypes 1.0
import TamvorinUi

// Service point's tool for analysers of the device line: service address,
// service place and date, calibration values of a chosen model, each exported
// to a file or sent to the connected analyser, and the calibration beacon
// that hands the values to instruments in service mode.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "SkarVeth service settings")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Generic_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Generic_Icon_highlight.png"
    // Looks for the calibration beacon while this applet is shown.
    appletController: DeviceSettingsSkarvethAppletController { dongleDetection: true }
    contentUrl: Qt.resolvedUrl("CalibrationSettingsSkarvethAppletContent.qml")
}
