import TamvorinTypes 1.0
import TamvorinUi

// Firmware-update entry of the Skarveth device line: a title, an icon and
// one page that holds nothing yet.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::FirmwareUpdateM6150", "Firmware Update SkarVeth")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Skarveth_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Skarveth_Icon_highlight.png"
    appletController: FwUpdateM6150AppletController {}
    contentUrl: Qt.resolvedUrl("FwUpdateM6150AppletContent.qml")
}
