import QtQuick
import TamvorinUi
import TamvorinUi.Components.StartApplets

// An application window with the real start applets as an edition declares
// them: handle selection, connections (a plain stand-in) and the start page,
// before two measurement applets and one settings applet.
TvApplication {
    id: root

    readonly property var appletOne: measurementApplets[0]
    readonly property var appletTwo: measurementApplets[1]

    width: 1280
    height: 800
    skipDeviceSelectionStartApplet: true

    startApplets: [
        HomeApplet {
            showHandleSelection: ApplicationController.isHomeAppletUsed
            currentVisible: ApplicationController.isHomeAppletUsed && !root.skipDeviceSelectionStartApplet
            measurementApplets: root.measurementApplets
            settingsApplets: root.settingsApplets
        },
        TestStartApplet {
            title: "Connections"
            currentVisible: GlobalVars.isDesktopMode && !root.connectionDrawerEnabled
                            && (TvEnums.isSensorModuleFamily(ApplicationController.selectedDevice)
                                || root.skipDeviceSelectionStartApplet)
        },
        HomeApplet {
            measurementApplets: root.measurementApplets
            settingsApplets: root.settingsApplets
        }
    ]
    measurementApplets: [
        TestAppletOne { },
        TestAppletTwo { }
    ]
    settingsApplets: [
        TestStartApplet { title: "About"; active: false }
    ]
}
