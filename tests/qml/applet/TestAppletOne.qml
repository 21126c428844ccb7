import QtQuick
import QtQuick.Layouts
import TamvorinUi
import TamvorinUi.Components.AppletStatusView
import TamvorinUi.Components.DataView

// A measurement applet of the test root view in tab mode: the measurement
// data section, the settings of the measurement as a wizard, and the status.
TvAppletLoader {
    id: loader

    title: "Flue gas analysis"

    appletController: AppletControllerStandIn {
        compatibleDeviceNames: ["Dorvantix V1", "M2150"]
        dataViewInterface: values
        editableDataViewInterface: editableValues
    }

    property list<QtObject> rows: [
        EditableRowStandIn { title: "Flue gas temperature"; valuetext: "182.4"; unittext: "°C"
            maxtext: "185.0"; mintext: "179.8"; avgtext: "182.1"; entityId: "01_04_00"; valueEditable: true },
        EditableRowStandIn { title: "Oxygen"; valuetext: "4.2"; unittext: "%"; status: "success"; entityId: "01_09_00" },
        EditableRowStandIn { title: "Carbon monoxide"; valuetext: "12"; unittext: "ppm"; status: "warning"
            infotext: "Above the limit of the burner"; entityId: "01_12_00" },
        EditableRowStandIn { title: "Ambient temperature"; valuetext: "21.3"; unittext: "°C"; entityId: "01_05_00"
            titleEditable: true }
    ]

    property DataViewInterfaceStandIn values: DataViewInterfaceStandIn { }
    property EditableDataViewInterfaceStandIn editableValues: EditableDataViewInterfaceStandIn { }

    Component.onCompleted: {
        values.setGroups(["Flue gas", "Ambient"], [[rows[0], rows[1], rows[2]], [rows[3]]])
        editableValues.setGroups(["Flue gas", "Ambient"], [[rows[0], rows[1], rows[2]], [rows[3]]])
    }

    sourceComponent: Component {
        TvApplet {
            id: applet
            title: loader.title
            appletController: loader.appletController
            enabled: !appletController.isConnected || !appletController.hasDeviceData || appletController.isCompatible

            property int cleanupCalls: 0
            function cleanup() { ++cleanupCalls }

            pages: [
                TvAppletPage {
                    objectName: "valuesPage"
                    title: "Values"
                    DataViewSection {
                        objectName: "dataViewSection"
                        width: parent ? parent.width : 0
                    }
                },
                TvAppletPage {
                    objectName: "settingsPage"
                    title: "Settings"
                    showMeasurementState: applet.appletController.workflowState === TvEnums.workflowMeasurement
                    tabBarIconState: "working"
                    TvWizardExpert {
                        objectName: "settingsWizard"
                        width: parent ? parent.width : 0
                        expertMode: applet.appletController.expertMode
                        TvSectionClean { title: "1: Fuel"; TvLabel { text: "Natural gas" } }
                        TvSectionClean { title: "2: Burner"; TvLabel { text: "Two-stage" } }
                        TvSectionClean { title: "3: Start"; TvLabel { text: "Ready to measure" } }
                    }
                },
                TvAppletPage {
                    objectName: "statusPage"
                    title: "Status"
                    AppletStatusView {
                        objectName: "pageStatusView"
                        width: parent ? parent.width : 0
                    }
                }
            ]
        }
    }
}
