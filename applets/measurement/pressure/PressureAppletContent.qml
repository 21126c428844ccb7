import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of PressureApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader. The frame
// holds the Data, Graph and Share pages; the applet adds the zero-point
// button above the data view, the unit dialog in its context menu, and the
// page changes that follow the measurement and the module's button.
MeasurementApplet {
    id: pressureApplet
    objectName: "pressureApplet"
    namePrefix: "pressure"
    dataPageTitle: qsTranslate("Applet::Pressure", "Data")

    readonly property var controller: appletController
    readonly property alias unitDialog: unitDialog
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    // The unit may change only while nothing is recorded.
    readonly property bool unitChangeAllowed: workflowState === TvEnums.workflowNone
                                              || workflowState === TvEnums.workflowSettings

    // Usable without a module, before its data, or with a pressure module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible

    Component.onCompleted: {
        sharePageItem.showNewMeasurementButton = true
        sharePageItem.measurementType = Qt.binding(() => pressureApplet.title)
    }

    function openUnitDialog() {
        if (unitChangeAllowed)
            unitDialog.open()
    }

    // The module's button: on to the share page after a measurement, else
    // the next step of the measurement.
    function handleModuleButton() {
        if (!controller || unitDialog.visible)
            return
        if (workflowState === TvEnums.workflowPostMeasurement
                && currentAppletPageIndex !== pages.length - 1) {
            setCurrentAppletPageIndex(pages.length - 1)
            return
        }
        controller.incrementCurrentWorkflowState()
    }

    contextMenu: TvMenu {
        objectName: "pressureContextMenu"
        TvMenuItem {
            objectName: "pressureUnitMenuItem"
            text: unitDialog.title + "..."
            icon.source: TvIcons.source("format-list-checkbox")
            enabled: pressureApplet.unitChangeAllowed
            onTriggered: pressureApplet.openUnitDialog()
        }
    }

    dataHeader: Component {
        TvSectionToolBar {
            objectName: "pressureZeroPointToolBar"
            TvElevatedButton {
                objectName: "pressureZeroPointButton"
                text: qsTranslate("Applet::Pressure", "Zero Point")
                onClicked: pressureApplet.controller.setZeroPoint()
            }
        }
    }

    Connections {
        target: pressureApplet.controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged() {
            const state = pressureApplet.workflowState
            if (state === TvEnums.workflowSettings)
                pressureApplet.setCurrentAppletPageIndex(0)
            else if (state === TvEnums.workflowMeasurement)
                pressureApplet.setCurrentAppletPageIndex(1)
        }
        function onIncrementSubWorkflowStateRequested() { pressureApplet.handleModuleButton() }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "pressureUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")

        readonly property int _columns: pressureApplet.application
                                        && pressureApplet.application.applicationColumns !== undefined
                                        ? pressureApplet.application.applicationColumns : 1

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing

            TvLabel {
                objectName: "pressureUnitWarning"
                width: parent.width
                wrapMode: Text.WordWrap
                color: TvStyle.errorColor
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSection {
                objectName: "pressureUnitSection"
                width: parent.width
                title: qsTranslate("Applet::Pressure", "Pressure")

                Grid {
                    columns: Math.max(1, unitDialog._columns)
                    Repeater {
                        model: pressureApplet.controller ? pressureApplet.controller.allowedPressureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "pressureUnit_" + index
                            required property int index
                            required property string modelData
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!pressureApplet.controller && pressureApplet.controller.currentUnitPressureIndex === index
                            onClicked: pressureApplet.controller.setCurrentUnitPressureIndex(index)
                        }
                    }
                }
            }
        }
    }
}
