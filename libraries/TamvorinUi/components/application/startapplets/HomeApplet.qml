import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Start applet of the window in two kinds: the selection of the kind of
// instrument (the handle) when showHandleSelection is set, else the start
// page with one large button per offered measurement applet. In service mode
// on the desktop the start page also lists the settings applets (all but the
// last, the about page), numbered on after the measurement applets.
TvAppletLoader {
    id: loader

    property bool showHandleSelection: false
    property var measurementApplets: []
    property var settingsApplets: []
    // Measurement applets then settings applets; filled once, at the first
    // load in service mode on the desktop.
    property var combinedApplets: []
    // The kinds of instrument the handle selection offers; never activated.
    property list<Loader> deviceTypes: [
        TvAppletLoader {
            readonly property int selectableDevice: TvEnums.deviceTypeQorbsDeviceUsb
            visible: true
            currentVisible: false
            title: qsTranslate("Application", "QORBs®%1device").arg("\u00a0")
            appletIconSource: "qrc:/libraries/TamvorinUi/images/QORBs_device_USB_Icon.png"
            appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/QORBs_device_USB_Icon_highlight.png"
        },
        TvAppletLoader {
            readonly property int selectableDevice: TvEnums.deviceTypeQorbsDeviceBt
            visible: true
            currentVisible: false
            title: qsTranslate("Application", "QORBs®%1device").arg("\u00a0")
            appletIconSource: "qrc:/libraries/TamvorinUi/images/QORBs_device_Bluetooth_Icon.png"
            appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/QORBs_device_Bluetooth_Icon_highlight.png"
        },
        TvAppletLoader {
            readonly property int selectableDevice: TvEnums.deviceTypeQorbsModule
            visible: true
            currentVisible: false
            title: qsTranslate("Application", "QORBs®%1module").arg("\u00a0")
            appletIconSource: "qrc:/libraries/TamvorinUi/images/QORBs_module_Bluetooth_Icon.png"
            appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/QORBs_module_Bluetooth_Icon_highlight.png"
        }
    ]

    readonly property bool _homeAppletUsed: !!_applicationController && _applicationController.isHomeAppletUsed
    readonly property bool _serviceMode: !!_applicationController && _applicationController.serviceMode === true
    readonly property bool usesCombinedApplets: _serviceMode && GlobalVars.isDesktopMode
    // The applets of the start page's buttons.
    readonly property var startPageApplets: usesCombinedApplets ? combinedApplets : measurementApplets

    // Fills the service-mode list once: a reload finds it complete.
    function combineApplets() {
        if (!usesCombinedApplets)
            return
        const measurement = measurementApplets ? measurementApplets : []
        const settings = settingsApplets ? settingsApplets : []
        if (combinedApplets.length >= measurement.length + settings.length - 1)
            return
        const combined = []
        for (let i = 0; i < measurement.length; ++i)
            combined.push(measurement[i])
        for (let j = 0; j < settings.length - 1; ++j)
            combined.push(settings[j])
        combinedApplets = combined
    }

    active: true
    title: showHandleSelection ? qsTranslate("TamvorinUi::Application", "Selection")
                               : GlobalVars.isDesktopMode ? qsTranslate("TamvorinUi::Application", "Applets")
                                                          : qsTranslate("TamvorinUi::Application", "Start")
    appletIconSource: showHandleSelection ? "qrc:/libraries/TamvorinUi/images/Handle_selection_Icon.png"
                                          : "qrc:/libraries/TamvorinUi/images/Home_Icon.png"
    appletIconSourceHighlighted: showHandleSelection
                                 ? "qrc:/libraries/TamvorinUi/images/Handle_selection_Icon_highlight.png"
                                 : "qrc:/libraries/TamvorinUi/images/Home_Icon_highlight.png"
    appletController: AppletControllerBase { }

    onLoaded: combineApplets()

    // The applet is made from its own file when the loader is first activated,
    // so that naming the applet in a root view costs only this file.
    sourceComponent: active ? Qt.createComponent("HomeAppletContent.qml") : null
}
