import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.StartApplets
import applets.measurement
import applets.settings

// Root view of the library (tamvorin-link --library-view): the same frame as
// the edition's view (drawer, tool bar, "Connections", start page), listing
// the applets of the library that the edition's view does not list. Its
// "Connections" page offers analysers and sensor modules alike (the program's
// view gives the device control every device family for this file).
//
// Every applet of the library goes into exactly one of the two root views:
// into the edition's where the edition lists it, into this one otherwise.
// Adding an applet here is one block in measurementApplets or
// settingsApplets:
//
//     PressureApplet {
//         id: pressureApplet
//         currentVisible: root.offered(pressureApplet)
//                         && (!ApplicationController.serviceMode || ApplicationController.adminMode)
//     },
//
// root.offered(loader) is the rule every entry starts from: the applet is
// offered while its controller accepts the connected instrument, or while it
// is the open applet (so that it does not vanish under the user when the
// instrument goes away). The mode rules of the applet's own description are
// added with &&. An applet that needs no instrument (settings, tutorial,
// project management) keeps the loader's default instead. A module an
// applet comes from (applets.settings, ...) is imported above once it exists.
TvApplication {
    id: root

    // Offered while the applet's controller accepts the connected instrument
    // or while the applet is open.
    function offered(loader) {
        if (!loader)
            return false
        if (root.currentAppletLoader === loader)
            return true
        const controller = loader.appletController
        return loader.isAppletLoaderVisible && !!controller && controller.isCompatible
    }

    skipDeviceSelectionStartApplet: true

    // The contents of the collection dialogs behind the tool bar's buttons
    // and the share pages' "Add".
    // (Their files are loaded when a collection dialog first opens.)
    measurementDataCollectionSource: "qrc:/TamvorinUi/Components/Collection/MeasurementDataCollection.qml"
    projectManagementCollectionSource: "qrc:/TamvorinUi/Components/Collection/ProjectManagementCollection.qml"

    // Handle selection (skipped), connections, start page: as in the
    // edition's view. Only the connections page is shown at start; the other
    // two are made when the navigation first shows them.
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

    connectionDrawerContentSource: "qrc:/TamvorinUi/Components/ConnectionDrawer/ConnectionDrawerContent.qml"

    measurementApplets: [
        // The mobile edition's page list carries it; on the desktop it is
        // offered whatever is connected (it reads codes, not instruments).
        QrCodeApplet {
            objectName: "qrCodeAppletLoader"
            tagRestriction: "skarveth"
            currentVisible: !ApplicationController.serviceMode || ApplicationController.adminMode
        },
        // Needs no instrument: the logger is found by its USB interface.
        DataLoggerConfigApplet {
            objectName: "dataLoggerConfigAppletLoader"
            currentVisible: GlobalVars.isDesktopMode
                            && (!ApplicationController.serviceMode || ApplicationController.adminMode)
        },
        // A pressure module's live pressure with its zero point.
        PressureApplet {
            id: pressureApplet
            objectName: "pressureAppletLoader"
            currentVisible: root.offered(pressureApplet)
                            && (!ApplicationController.serviceMode || ApplicationController.adminMode)
        },
        // An anode tester's protective current with its verdict.
        AnodeTestApplet {
            id: anodeTestApplet
            objectName: "anodeTestAppletLoader"
            currentVisible: root.offered(anodeTestApplet)
        },
        // A bacterial-load module's count against its limit.
        BacterialLoadApplet {
            id: bacterialLoadApplet
            objectName: "bacterialLoadAppletLoader"
            currentVisible: root.offered(bacterialLoadApplet)
        },
        // Offered for every module with a temperature channel, in every mode.
        TemperatureApplet {
            id: temperatureApplet
            objectName: "temperatureAppletLoader"
            currentVisible: root.offered(temperatureApplet)
        },
        // A humidity module's (or the room-air module's) humidity with dew
        // point and absolute humidity, in every mode.
        HumidityApplet {
            id: humidityApplet
            objectName: "humidityAppletLoader"
            currentVisible: root.offered(humidityApplet)
        },
        // A methane module as gas leak detector, in every mode.
        GasLeakageApplet {
            id: gasLeakageApplet
            objectName: "gasLeakageAppletLoader"
            currentVisible: root.offered(gasLeakageApplet)
        },
        // The 4 Pa test of a room with a fireplace on a differential-pressure module, in every mode.
        FourPaTestApplet {
            id: fourPaTestApplet
            objectName: "fourPaTestAppletLoader"
            currentVisible: root.offered(fourPaTestApplet)
        },
        // A pressure module on a pipe: settle, then the pressure drop over the set time.
        TightnessApplet {
            id: tightnessApplet
            objectName: "tightnessAppletLoader"
            currentVisible: root.offered(tightnessApplet)
        },
        LoadTestApplet {
            id: loadTestApplet
            objectName: "loadTestAppletLoader"
            currentVisible: root.offered(loadTestApplet)
        },
        // A pressure test by a German, Austrian or Swiss standard on a pressure module, in every mode.
        NormativePressureTestsApplet {
            id: normativePressureTestsApplet
            objectName: "normativePressureTestsAppletLoader"
            currentVisible: root.offered(normativePressureTestsApplet)
        },
        // The flow and temperature module under a tapping point, in every mode.
        PyrovaneApplet {
            id: pyrovaneApplet
            objectName: "pyrovaneAppletLoader"
            currentVisible: root.offered(pyrovaneApplet)
        },
        // Hot water of at least 70 °C for 3 minutes, on the same module.
        ThermalDisinfectionApplet {
            id: thermalDisinfectionApplet
            objectName: "thermalDisinfectionAppletLoader"
            currentVisible: root.offered(thermalDisinfectionApplet)
        },
        // The temperature profile of cold and hot water and the hygiene flushing of a line, on the same module.
        TemperatureProfileApplet {
            id: temperatureProfileApplet
            objectName: "temperatureProfileAppletLoader"
            currentVisible: root.offered(temperatureProfileApplet)
        },
        HygieneFlushingApplet {
            id: hygieneFlushingApplet
            objectName: "hygieneFlushingAppletLoader"
            currentVisible: root.offered(hygieneFlushingApplet)
        },
        // A differential-pressure module across a balancing valve: pressure and flow through the valve.
        HydraulicBalancingApplet {
            id: hydraulicBalancingApplet
            objectName: "hydraulicBalancingAppletLoader"
            currentVisible: root.offered(hydraulicBalancingApplet)
        },
        // A gas line's leakage rate with its usability class, on the gas-line pressure module.
        LeakageRateApplet {
            id: leakageRateApplet
            objectName: "leakageRateAppletLoader"
            currentVisible: root.offered(leakageRateApplet)
        },
        // Air velocity and volume flow at a pitot tube on a differential-pressure module, in every mode.
        AirFlowApplet {
            id: airFlowApplet
            objectName: "airFlowAppletLoader"
            currentVisible: root.offered(airFlowApplet)
        },
        // CO2 or CO of a gas module with its warm-up and calibration, in every mode.
        AirQualityApplet {
            id: airQualityApplet
            objectName: "airQualityAppletLoader"
            currentVisible: root.offered(airQualityApplet)
        },
        // A water-quality module: conductivity and pH of a sample, its calibration.
        WaterQualityApplet {
            id: waterQualityApplet
            objectName: "waterQualityAppletLoader"
            currentVisible: root.offered(waterQualityApplet)
        }
    ]

    settingsApplets: [
        // Project management works on the program's database whatever is
        // connected; this edition's view keeps project mode off.
        ProjectManagementApplet {
            objectName: "projectManagementAppletLoader"
            currentVisible: true
        },
        FwUpdateQorbsModuleApplet {
            id: fwUpdateQorbsModuleApplet
            objectName: "fwUpdateQorbsModuleAppletLoader"
            currentVisible: root.offered(fwUpdateQorbsModuleApplet)
        },
        FwUpdateM6150Applet {
            id: fwUpdateM6150Applet
            objectName: "fwUpdateM6150AppletLoader"
            currentVisible: root.offered(fwUpdateM6150Applet)
        },
        // An instrument in its update mode is no connected device: these two
        // are offered on the desktop whatever is connected.
        FwUpdateQorbsDeviceApplet {
            objectName: "fwUpdateQorbsDeviceAppletLoader"
            currentVisible: GlobalVars.isDesktopMode
        },
        FwUpdateZizeDeviceApplet {
            objectName: "fwUpdateZizeDeviceAppletLoader"
            currentVisible: GlobalVars.isDesktopMode
        },
        // Need no instrument: offered unless a connected one does not suit
        // them (the loader's default).
        SettingsApplet {
            objectName: "settingsAppletLoader"
        },
        TutorialApplet {
            objectName: "tutorialAppletLoader"
        },
        AppletManagerApplet {
            objectName: "appletManagerAppletLoader"
        }
    ]

    Component.onCompleted: {
        // The tool bar's project and collection buttons, and the frame's
        // applet choice, follow the sensor-module family here.
        ApplicationController.selectedDevice = SelectableDevice.DeviceType_QorbsModule
        if (ApplicationController.serviceMode) {
            root.activateStartPage()
        } else {
            root.callDelayedTask(2000, function() { root.updateAvailableCheck.start() })
        }
    }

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
