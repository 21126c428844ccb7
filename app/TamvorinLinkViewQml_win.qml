import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.StartApplets
import applets.measurement
import applets.settings

// Root view of the edition "Tamvorin link": the application frame with the
// edition's measurement and settings applets, in the order the drawer shows
// them, and the rules under which each is offered. The rules are bindings,
// so switching the extended mode at run time or connecting an instrument
// changes the offer at once. Each applet joins the lists below when it
// exists; the rule it gets is written beside its place.
//
// Terms of the rules: service mode and admin mode are
// ApplicationController.serviceMode and .adminMode; desktop is
// GlobalVars.isDesktopMode; windows is Qt.platform.os === "windows";
// "Skarveth connected" is skarVethApplet.appletController.isConnected.
// An applet bound to the Skarveth line sets its controller's
// compatibleSelectableDevice to SelectableDevice.DeviceType_Skarveth in its
// Component.onCompleted.
TvApplication {
    id: root

    // The remote display program exists for Windows; the Linux desktop takes
    // the Windows rule (its program path is a setting of the remote control).
    readonly property bool remoteDisplayPlatform: Qt.platform.os === "windows" || Qt.platform.os === "linux"

    // The applets that read the analyser over a connection of their own
    // wait while it is connected for live data; the drawer says so.
    readonly property string needsTheAnalyserDisconnected:
        qsTranslate("TamvorinUi::Application", "Disconnect the analyser on the Connections page first")

    skipDeviceSelectionStartApplet: true

    // The contents of the collection dialogs (their database functions stay
    // off in this edition: dbUsageMode -1).
    // (Their files are loaded when a collection dialog first opens.)
    measurementDataCollectionSource: "qrc:/TamvorinUi/Components/Collection/MeasurementDataCollection.qml"
    projectManagementCollectionSource: "qrc:/TamvorinUi/Components/Collection/ProjectManagementCollection.qml"

    // Handle selection (skipped in this edition), connections, start page:
    // the places the navigation addresses; the drawer lists them first.
    // Only the connections page is shown at start; the other two are made
    // when the navigation first shows them (it activates its target).
    startApplets: [
        HomeApplet {
            objectName: "deviceSelectionApplet"
            active: false
            showHandleSelection: ApplicationController.isHomeAppletUsed
            currentVisible: ApplicationController.isHomeAppletUsed && !root.skipDeviceSelectionStartApplet
            measurementApplets: root.measurementApplets
            settingsApplets: root.settingsApplets
        },
        ConnectionApplet {
            objectName: "connectionApplet"
            currentVisible: GlobalVars.isDesktopMode && !root.connectionDrawerEnabled
                            && (TvEnums.isSensorModuleFamily(ApplicationController.selectedDevice)
                                || root.skipDeviceSelectionStartApplet)
        },
        HomeApplet {
            objectName: "startPageApplet"
            active: false
            measurementApplets: root.measurementApplets
            settingsApplets: root.settingsApplets
        }
    ]

    // Phones and tablets find and connect instruments in the drawer; the
    // desktop does it on the "Connections" start applet. (The file is loaded
    // when the drawer first opens.)
    connectionDrawerContentSource: "qrc:/TamvorinUi/Components/ConnectionDrawer/ConnectionDrawerContent.qml"

    measurementApplets: [
        SkarvethApplet {
            id: skarVethApplet
            currentVisible: isAppletLoaderVisible
                            && (!ApplicationController.serviceMode || ApplicationController.adminMode)
        },
        RemoteControlApplet {
            objectName: "remoteControlAppletLoader"
            currentVisible: root.remoteDisplayPlatform && !ApplicationController.adminMode
                            && !ApplicationController.serviceMode
        },
        RemoteControlInternalApplet {
            objectName: "remoteControlInternalAppletLoader"
            currentVisible: root.remoteDisplayPlatform && ApplicationController.adminMode
        },
        DataLoggerApplet {
            objectName: "dataLoggerAppletLoader"
            currentVisible: GlobalVars.isDesktopMode
                            && (!ApplicationController.serviceMode || ApplicationController.adminMode)
            enabled: !skarVethApplet.appletController.isConnected
            unavailableReason: root.needsTheAnalyserDisconnected
            Component.onCompleted: appletController.compatibleSelectableDevice = SelectableDevice.DeviceType_Skarveth
        },
        DeviceMemorySkarvethApplet {
            objectName: "deviceMemoryAppletLoader"
            currentVisible: GlobalVars.isDesktopMode
                            && (!ApplicationController.serviceMode || ApplicationController.adminMode)
            enabled: !skarVethApplet.appletController.isConnected
            unavailableReason: root.needsTheAnalyserDisconnected
            Component.onCompleted: appletController.compatibleSelectableDevice = SelectableDevice.DeviceType_Skarveth
        },
        CustomerDbSkarvethApplet {
            objectName: "customerDbAppletLoader"
            currentVisible: GlobalVars.isDesktopMode
                            && (!ApplicationController.serviceMode || ApplicationController.adminMode)
            enabled: !skarVethApplet.appletController.isConnected
            unavailableReason: root.needsTheAnalyserDisconnected
            Component.onCompleted: appletController.compatibleSelectableDevice = SelectableDevice.DeviceType_Skarveth
        },
        DeviceSettingsSkarvethApplet {
            objectName: "deviceSettingsAppletLoader"
            currentVisible: isAppletLoaderVisible && GlobalVars.isDesktopMode
        },
        CalibrationSettingsSkarvethApplet {
            objectName: "calibrationSettingsAppletLoader"
            currentVisible: isAppletLoaderVisible && GlobalVars.isDesktopMode && ApplicationController.serviceMode
        }
    ]

    settingsApplets: [
        FwUpdateDorvantixV1Applet {
            objectName: "fwUpdateDorvantixV1AppletLoader"
            currentVisible: GlobalVars.isDesktopMode
            enabled: !skarVethApplet.appletController.isConnected
            unavailableReason: root.needsTheAnalyserDisconnected
            Component.onCompleted: appletController.compatibleSelectableDevice = SelectableDevice.DeviceType_Skarveth
        },
        FwUpdateV1BleModuleApplet {
            objectName: "fwUpdateV1BleModuleAppletLoader"
            currentVisible: GlobalVars.isDesktopMode && ApplicationController.serviceMode
            enabled: !skarVethApplet.appletController.isConnected
            unavailableReason: root.needsTheAnalyserDisconnected
            Component.onCompleted: appletController.compatibleSelectableDevice = SelectableDevice.DeviceType_Skarveth
        },
        FwUpdateM2150Applet {
            objectName: "fwUpdateM2150AppletLoader"
            currentVisible: GlobalVars.isDesktopMode && ApplicationController.serviceMode
            enabled: !skarVethApplet.appletController.isConnected
            unavailableReason: root.needsTheAnalyserDisconnected
        },
        ContactDataApplet {
            objectName: "contactDataAppletLoader"
            currentVisible: ApplicationController.adminMode || !ApplicationController.serviceMode
        },
        DataConsoleApplet {
            objectName: "dataConsoleAppletLoader"
            currentVisible: ApplicationController.adminMode
        },
        AboutApplet {
            objectName: "aboutAppletLoader"
        }
    ]

    Component.onCompleted: {
        ApplicationController.selectedDevice = SelectableDevice.DeviceType_Skarveth
        if (ApplicationController.serviceMode) {
            // Service work starts on the start page and never asks for updates.
            root.activateStartPage()
        } else {
            root.callDelayedTask(2000, function() { root.updateAvailableCheck.start() })
        }
    }

    // Problems the controller finds at start-up (the database) are shown in
    // the frame's message dialog.
    Connections {
        target: ApplicationController
        function onShowMessage(title, text, informativeText, detailedText, warning) {
            var parts = [text]
            if (informativeText.length > 0)
                parts.push(informativeText)
            if (detailedText.length > 0)
                parts.push(detailedText)
            root.showMessage(title, parts.join("\n\n"))
        }
    }
}
