import TamvorinTypes 1.0
import TamvorinUi

// Firmware update of a connected sensor module: the module's device data,
// the images of the module firmware folder (or one loaded from a file or
// fetched from the download server), the version check and the transfer with
// its progress and outcome.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::FirmwareUpdateQorbsModule", "Firmware Update")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Firmware_QORBs_module_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Firmware_QORBs_module_Icon_highlight.png"
    appletController: FwUpdateQorbsModuleAppletController {}
    contentUrl: Qt.resolvedUrl("FwUpdateQorbsModuleAppletContent.qml")
}
