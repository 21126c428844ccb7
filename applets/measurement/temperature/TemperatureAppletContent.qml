import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of TemperatureApplet.qml, made from this file the first time it
// is opened, in that file's context: `loader` is its TvAppletLoader. The
// measurement applet frame holds its pages (the temperatures, their chart and
// the share page); the applet adds the unit dialog and follows the module's
// button and the workflow with its pages.
MeasurementApplet {
    id: temperatureApplet
    objectName: "temperatureApplet"
    namePrefix: "temperature"
    dataPageTitle: qsTranslate("Applet::Temperature", "Data")

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property var _window: ApplicationWindow.window

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => temperatureApplet.title)
        sharePageItem.showNewMeasurementButton = true
    }

    // In project mode the tool bar offers to store the measurement into the order.
    projectManagementEnabled: true

    // A module with data that the applet cannot show disables it.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible

    contextMenu: TvMenu {
        objectName: "temperatureContextMenu"
        TvMenuItem {
            objectName: "temperatureUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: temperatureApplet.workflowState === TvEnums.workflowNone
                     || temperatureApplet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
    }

    // Tab bar, swipe view and index together, as a tap on the tab does.
    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    Connections {
        target: temperatureApplet.controller
        ignoreUnknownSignals: true
        // The module's button moves the measurement on; after it, it shows the share page.
        function onIncrementSubWorkflowStateRequested() {
            const window = temperatureApplet._window
            if (window && window.isModalDialogVisible)
                return
            const controller = temperatureApplet.controller
            if (temperatureApplet.workflowState === TvEnums.workflowPostMeasurement) {
                temperatureApplet.switchToPage(temperatureApplet.pages.length - 1)
                return
            }
            controller.incrementCurrentWorkflowState()
        }
        function onWorkflowStateChanged() {
            const state = temperatureApplet.workflowState
            if (state === TvEnums.workflowSettings)
                temperatureApplet.switchToPage(0)
            else if (state === TvEnums.workflowMeasurement)
                temperatureApplet.switchToPage(1)
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "temperatureUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok
        width: Math.min(560, temperatureApplet.width - 4 * GlobalVars.appLargeSpacing)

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
                objectName: "temperatureUnitSection"
                width: parent.width
                title: qsTranslate("Applet::Temperature", "Temperature")

                Grid {
                    width: parent ? parent.width : 0
                    columns: temperatureApplet._window && temperatureApplet._window.applicationColumns !== undefined
                             ? temperatureApplet._window.applicationColumns : 2
                    Repeater {
                        model: temperatureApplet.controller
                               ? temperatureApplet.controller.allowedTemperatureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "temperatureUnit_" + index
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!temperatureApplet.controller
                                     && temperatureApplet.controller.currentUnitTemperatureIndex === index
                            onClicked: temperatureApplet.controller.setCurrentUnitTemperatureIndex(index)
                        }
                    }
                }
            }
        }
    }
}
