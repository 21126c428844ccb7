import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import "../frame"

// The applet of FourPaTestApplet.qml, made from this file the first time it
// is opened, in that file's context: `loader` is its TvAppletLoader. The
// frame holds the Data, Graph and Share pages; the applet adds the
// preparation wizard below the data view, the "New" button above it after a
// measurement, the unit dialog and expert mode in its context menu, and the
// question whether to stop once the measurement time is reached.
MeasurementApplet {
    id: fourPaApplet
    objectName: "fourPaTestApplet"
    namePrefix: "fourPaTest"
    dataPageTitle: qsTranslate("Applet::FourPaTest", "Data")

    readonly property var controller: appletController
    readonly property alias unitDialog: unitDialog
    readonly property alias endOfTimeDialog: endOfTimeDialog
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property bool expertMode: !!controller && controller.expertMode
    readonly property bool unitChangeAllowed: workflowState === TvEnums.workflowNone
                                              || workflowState === TvEnums.workflowSettings
    readonly property bool resultShown: workflowState === TvEnums.workflowPostMeasurement
                                        || workflowState === TvEnums.workflowError
    // The wizard of the data page while it is made (it is made again when
    // the expert mode changes).
    property var wizard: null
    readonly property var _window: ApplicationWindow.window

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => fourPaApplet.title)
        sharePageItem.showNewMeasurementButton = true
        dataViewSection.forceHeaderVisible = Qt.binding(() => fourPaApplet.resultShown)
    }

    // Usable without a module, before its data, or with a 4 Pa module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible

    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    function openUnitDialog() {
        if (unitChangeAllowed)
            unitDialog.open()
    }

    function modalDialogShown() {
        const window = fourPaApplet._window
        return (window && window.isModalDialogVisible) || unitDialog.visible || endOfTimeDialog.visible
    }

    // The module's button: the wizard's next step (the last one starts),
    // after a measurement the share page and then a new measurement,
    // otherwise the next step of the measurement.
    function handleModuleButton() {
        if (!controller || modalDialogShown())
            return
        if (workflowState === TvEnums.workflowSettings) {
            const w = fourPaApplet.wizard
            if (w && !expertMode && w.currentIndex < w.count - 1) {
                w.currentIndex = w.currentIndex + 1
                return
            }
            if (w)
                w.finished = true
            controller.incrementCurrentWorkflowState()
            return
        }
        if (workflowState === TvEnums.workflowPostMeasurement) {
            if (currentAppletPageIndex !== pages.length - 1)
                switchToPage(pages.length - 1)
            else
                sharePageItem.newMeasurementRequest()
            return
        }
        controller.incrementCurrentWorkflowState()
    }

    contextMenu: TvMenu {
        objectName: "fourPaTestContextMenu"
        TvMenuItem {
            objectName: "fourPaTestUnitMenuItem"
            text: unitDialog.title + "..."
            icon.source: TvIcons.source("format-list-checkbox")
            enabled: fourPaApplet.unitChangeAllowed
            onTriggered: fourPaApplet.openUnitDialog()
        }
        TvMenuItem {
            objectName: "fourPaTestExpertModeMenuItem"
            text: qsTranslate("Applet::FourPaTest", "Expert mode")
            checkable: true
            checked: fourPaApplet.expertMode
            onTriggered: fourPaApplet.controller.setExpertMode(!fourPaApplet.expertMode)
        }
    }

    dataHeader: Component {
        TvSectionToolBar {
            objectName: "fourPaTestResultToolBar"
            visible: fourPaApplet.resultShown
            TvElevatedButton {
                objectName: "fourPaTestNewButton"
                text: qsTranslate("TamvorinUi::SharePage", "New")
                highlighted: true
                onClicked: fourPaApplet.sharePageItem.newMeasurementRequest()
            }
        }
    }

    // One step of the wizard: wrapped lines of text.
    component StepSection: TvSectionClean {
        id: stepSection
        property var lines: []
        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing
            Repeater {
                model: stepSection.lines
                TvLabel {
                    required property string modelData
                    width: parent ? parent.width : 0
                    wrapMode: Text.WordWrap
                    text: modelData
                }
            }
        }
    }

    dataFooter: Component {
        Loader {
            id: wizardLoader
            objectName: "fourPaTestWizardLoader"
            // Made again when the expert mode changes.
            property bool expert: fourPaApplet.expertMode
            onExpertChanged: {
                active = false
                active = true
            }
            onItemChanged: fourPaApplet.wizard = item
            sourceComponent: TvWizardExpert {
                id: wizardExpert
                objectName: "fourPaTestWizard"
                width: parent ? parent.width : 0
                expertMode: fourPaApplet.expertMode
                enabled: fourPaApplet.workflowState === TvEnums.workflowSettings
                         || (fourPaApplet.expertMode && fourPaApplet.workflowState === TvEnums.workflowNone)
                finishButtonComponent: Component {
                    // The wizard names it "wizardFinishButton" (or "expertFinishButton").
                    TvElevatedButton {
                        text: qsTranslate("TamvorinUi::ChartView", "Start")
                        highlighted: true
                        enabled: fourPaApplet.workflowState === TvEnums.workflowSettings
                        onClicked: {
                            wizardExpert.finished = true
                            fourPaApplet.controller.incrementWorkflowState(TvEnums.workflowSettings)
                        }
                    }
                }

                StepSection {
                    objectName: "fourPaTestStep1"
                    title: qsTranslate("Applet::FourPaTest", "Step 1: Connect hoses")
                    lines: [
                        qsTranslate("Applet::FourPaTest", "Connect the capillary hoses to the QORBs sens") + ".",
                        qsTranslate("Applet::FourPaTest", "Blue hose on positive pressure connection") + ", "
                            + qsTranslate("Applet::FourPaTest", "white hose on negative pressure connection") + "."
                    ]
                }
                StepSection {
                    objectName: "fourPaTestStep2"
                    title: qsTranslate("Applet::FourPaTest", "Step 2: Lay hoses")
                    lines: [
                        qsTranslate("Applet::FourPaTest",
                                    "Lay the white capillary hose (negative) through the window seal or door rebate to the outside") + ".",
                        qsTranslate("Applet::FourPaTest", "Leave the blue capillary tube in the installation room") + "."
                    ]
                }
                StepSection {
                    objectName: "fourPaTestStep3"
                    title: qsTranslate("Applet::FourPaTest", "Step 3: Set Zero point")
                    lines: [qsTranslate("Applet::FourPaTest", "Please set the zero point when the window / door is open")]
                    header: TvSectionToolBar {
                        TvElevatedButton {
                            objectName: "fourPaTestZeroPointButton"
                            text: qsTranslate("Applet::FourPaTest", "Zero Point")
                            enabled: fourPaApplet.workflowState === TvEnums.workflowSettings
                            onClicked: fourPaApplet.controller.setZeroPoint()
                        }
                    }
                }
                StepSection {
                    objectName: "fourPaTestStep4"
                    title: qsTranslate("Applet::FourPaTest", "Step 4: Start measurement")
                    lines: [
                        qsTranslate("Applet::FourPaTest",
                                    "Switch on the fireplace and exhaust air system (maximum output) and open the window / door") + ".",
                        qsTranslate("Applet::FourPaTest", "Measurement procedure for 5 minutes") + ":\n"
                            + "• " + qsTranslate("Applet::FourPaTest", "30 seconds with the window / door open (= zero line)") + "\n"
                            + "• " + qsTranslate("Applet::FourPaTest", "30 seconds with the window / door closed") + "\n"
                    ]
                }
            }
        }
    }

    Connections {
        target: fourPaApplet.controller
        ignoreUnknownSignals: true
        function onIncrementSubWorkflowStateRequested() { fourPaApplet.handleModuleButton() }
        function onWorkflowStateChanged() {
            const state = fourPaApplet.workflowState
            if (state === TvEnums.workflowNone) {
                if (fourPaApplet.wizard)
                    fourPaApplet.wizard.reset()
            } else if (state === TvEnums.workflowSettings) {
                if (fourPaApplet.wizard)
                    fourPaApplet.wizard.reset()
                fourPaApplet.switchToPage(0)
            } else if (state === TvEnums.workflowMeasurement) {
                fourPaApplet.switchToPage(1)
                fourPaApplet._info(qsTranslate("Applet::FourPaTest", "Measurement phase started"))
            } else if (state === TvEnums.workflowPostMeasurement) {
                endOfTimeDialog.close()
                fourPaApplet._info(qsTranslate("Applet::FourPaTest", "Measurement phase finished"))
            } else if (state === TvEnums.workflowError) {
                endOfTimeDialog.close()
                fourPaApplet._message(qsTranslate("Applet::FourPaTest", "Error"),
                                      qsTranslate("Applet::FourPaTest",
                                                  "An error occured during measurement phase. Please try again."))
            }
        }
        // Asked again at every later report while the measurement goes on.
        function onMeasurementProgressTimeChanged(seconds) {
            const controller = fourPaApplet.controller
            if (fourPaApplet.workflowState === TvEnums.workflowMeasurement
                    && seconds >= controller.maximumMeasurementTime && !endOfTimeDialog.visible)
                endOfTimeDialog.open()
        }
    }

    TvDialogFlickableText {
        id: endOfTimeDialog
        objectName: "fourPaTestEndOfTimeDialog"
        title: qsTranslate("Applet::FourPaTest", "Measurement time reached")
        text: qsTranslate("Applet::FourPaTest", "Do you want to stop current measurement?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        width: Math.min(560, fourPaApplet.width - 4 * GlobalVars.appLargeSpacing)
        onAccepted: {
            if (fourPaApplet.workflowState === TvEnums.workflowMeasurement)
                fourPaApplet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "fourPaTestUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok
        width: Math.min(560, fourPaApplet.width - 4 * GlobalVars.appLargeSpacing)

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvLabel {
                objectName: "fourPaTestUnitWarning"
                width: parent.width
                wrapMode: Text.WordWrap
                color: "red"
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSectionClean {
                objectName: "fourPaTestUnitSection"
                width: parent.width
                title: qsTranslate("Applet::FourPaTest", "Pressure")

                Grid {
                    width: parent ? parent.width : 0
                    columns: fourPaApplet._window && fourPaApplet._window.applicationColumns !== undefined
                             ? fourPaApplet._window.applicationColumns : 2
                    Repeater {
                        model: fourPaApplet.controller ? fourPaApplet.controller.allowedPressureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "fourPaTestUnit_" + index
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!fourPaApplet.controller && fourPaApplet.controller.currentUnitPressureIndex === index
                            onClicked: fourPaApplet.controller.setCurrentUnitPressureIndex(index)
                        }
                    }
                }
            }
        }
    }
}
