import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Device settings of an analyser: the address its printer prints and its six
// user fuels, each exported to a file or sent to the connected analyser.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "SkarVeth device settings")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Generic_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Generic_Icon_highlight.png"
    appletController: DeviceSettingsSkarvethAppletController {
        Component.onCompleted: compatibleSelectableDevice = SelectableDevice.DeviceType_Skarveth
    }
    contentUrl: Qt.resolvedUrl("DeviceSettingsSkarvethAppletContent.qml")
}
