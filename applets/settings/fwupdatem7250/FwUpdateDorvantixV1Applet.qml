import TamvorinTypes 1.0
import TamvorinUi

// Firmware update of the DORVANTIX V1: the instrument connected by USB shows
// its storage as a drive; a firmware package is unpacked and copied onto it,
// and the instrument installs it at its next start. Two steps: connect, then
// choose a package and start. A drive that does not look like the
// instrument's (no "MEMORY" folder) is used only after the user confirms it;
// without any drive the user may pick the storage folder by hand.
TvAppletLoader {
    id: loader

    readonly property string deviceTerm: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "%1DORVANTIX®%2V1").arg(" ").arg("\u00a0")

    title: qsTranslate("Applet::FirmwareUpdateDorvantixV1", "Firmware Update%1").arg(deviceTerm)
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Firmware_V1_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Firmware_V1_Icon_highlight.png"
    appletController: FwUpdateM7250AppletController {}
    contentUrl: Qt.resolvedUrl("FwUpdateDorvantixV1AppletContent.qml")
}
