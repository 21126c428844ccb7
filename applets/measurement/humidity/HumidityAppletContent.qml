import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of HumidityApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader. The
// measurement applet frame holds its pages (humidity, temperature, dew point
// and absolute humidity, their chart and the share page); the applet adds the
// unit dialog for the temperatures and follows the module's button and the
// workflow with its pages.
MeasurementApplet {
    id: humidityApplet
    objectName: "humidityApplet"
    namePrefix: "humidity"
    dataPageTitle: qsTranslate("Applet::Humidity", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property var _window: ApplicationWindow.window

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => humidityApplet.title)
        sharePageItem.showNewMeasurementButton = true
    }

    // In project mode the tool bar offers to store the measurement into the order.
    projectManagementEnabled: true

    // A module with data that the applet cannot show disables it.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible

    contextMenu: TvMenu {
        objectName: "humidityContextMenu"
        TvMenuItem {
            objectName: "humidityUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: humidityApplet.workflowState === TvEnums.workflowNone
                     || humidityApplet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
    }

    // Tab bar, swipe view and index together, as a tap on the tab does.
    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    Connections {
        target: humidityApplet.controller
        ignoreUnknownSignals: true
        // The module's button moves the measurement on; after it, it shows the share page.
        function onIncrementSubWorkflowStateRequested() {
            const window = humidityApplet._window
            if (window && window.isModalDialogVisible)
                return
            const controller = humidityApplet.controller
            if (humidityApplet.workflowState === TvEnums.workflowPostMeasurement) {
                humidityApplet.switchToPage(humidityApplet.pages.length - 1)
                return
            }
            controller.incrementCurrentWorkflowState()
        }
        function onWorkflowStateChanged() {
            const state = humidityApplet.workflowState
            if (state === TvEnums.workflowSettings)
                humidityApplet.switchToPage(0)
            else if (state === TvEnums.workflowMeasurement)
                humidityApplet.switchToPage(1)
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "humidityUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok
        width: Math.min(560, humidityApplet.width - 4 * GlobalVars.appLargeSpacing)

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                color: "red"
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSectionClean {
                objectName: "humidityUnitSection"
                width: parent.width
                title: qsTranslate("Applet::Humidity", "Temperature")

                Grid {
                    width: parent ? parent.width : 0
                    columns: humidityApplet._window && humidityApplet._window.applicationColumns !== undefined
                             ? humidityApplet._window.applicationColumns : 2
                    Repeater {
                        model: humidityApplet.controller
                               ? humidityApplet.controller.allowedTemperatureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "temperatureUnit_" + index
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!humidityApplet.controller
                                     && humidityApplet.controller.currentUnitTemperatureIndex === index
                            onClicked: humidityApplet.controller.setCurrentUnitTemperatureIndex(index)
                        }
                    }
                }
            }
        }
    }
}
