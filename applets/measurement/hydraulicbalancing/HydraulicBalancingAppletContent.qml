import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.AppletStatusView
import TamvorinUi.Components.DataView
import TamvorinUi.Pages.Share

// The applet of HydraulicBalancingApplet.qml, in that file's context
// (`loader`). Preparation page: the five steps of the wizard (valve,
// connecting, venting, zero point, start); measurement page: the presetting
// of a valve with a table, the live pressure and flow, Stop and Save; then
// the share page. After the measurement a dialog asks for the adjustment
// result or, for pressure-independent valves without setting, the flow.
TvApplet {
    id: applet
    objectName: "hydraulicBalancingApplet"

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property var wizard: wizardLoader.item
    readonly property alias unitDialog: unitDialog
    readonly property alias adjustmentDialog: adjustmentDialog
    readonly property alias manualFlowDialog: manualFlowDialog
    readonly property alias kvsWarningDialog: kvsWarningDialog
    readonly property alias sharePageItem: sharePageItem
    readonly property alias measurementPage: measurementPage
    readonly property bool anyDialogVisible: unitDialog.visible || adjustmentDialog.visible
                                             || manualFlowDialog.visible || kvsWarningDialog.visible
    // Texts of the steps that appear more than once.
    readonly property string closeBypassText: qsTranslate("Applet::HydraulicBalancing", "Close the bypass on the measurement device by turning the wheel to the right") + "."

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Usable without a module, before its data, or with a differential-pressure module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    confirmAppletChange: true
    sharePage: sharePageItem
    pages: [preparationPage, measurementPage, sharePageItem]

    // A valve whose flow comes from a Kvs value needs one above 0 (static
    // valves as well as valves with a presetting table).
    function kvsCheck() {
        if (!controller)
            return false
        if (controller.kvsValueNeeded && controller.kvsValue <= 0) {
            if (!controller.expertMode && wizard)
                wizard.currentIndex = 0
            kvsWarningDialog.open()
            return false
        }
        return true
    }

    function startMeasurement() {
        if (!kvsCheck())
            return false
        if (wizard)
            wizard.finished = true
        controller.incrementWorkflowState(TvEnums.workflowSettings)
        return true
    }

    function saveMeasurement() {
        const app = applet.application
        const limit = typeof ApplicationController !== "undefined" ? ApplicationController.maximumTempMeasurements : -1
        if (typeof measurementInterface !== "undefined" && measurementInterface.measurementModelCount === limit) {
            sharePageItem.showWarningDialog(qsTranslate("TamvorinUi::SharePage", "Maximum measurements"),
                                            qsTranslate("TamvorinUi::SharePage", "Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?").arg(limit),
                                            "maximum_temp_measurements")
            return
        }
        if (app && app.storeMeasurementCollection !== undefined)
            app.storeMeasurementCollection = true
        if (app && typeof app.showMeasurementCollectionDialog === "function")
            app.showMeasurementCollectionDialog()
    }

    // The module's button.
    function handleModuleButton() {
        if (!controller || anyDialogVisible || (application && application.isModalDialogVisible))
            return
        if (workflowState === TvEnums.workflowSettings) {
            if (wizard && !controller.expertMode && wizard.currentIndex < wizard.count - 1)
                wizard.currentIndex = wizard.currentIndex + 1
            else
                startMeasurement()
        } else if (workflowState === TvEnums.workflowPostMeasurement) {
            if (currentAppletPageIndex !== 2)
                setCurrentAppletPageIndex(2)
            else
                sharePageItem.newMeasurementRequest()
        } else {
            controller.incrementCurrentWorkflowState()
        }
    }

    onCurrentAppletPageIndexChanged: sharePageItem.deleteFocusOnItems()

    Component.onCompleted: sharePageItem.showNewMeasurementButton = true

    contextMenu: TvMenu {
        objectName: "hydraulicBalancingContextMenu"
        TvMenuItem {
            objectName: "hydraulicBalancingUnitMenuItem"
            text: unitDialog.title + "..."
            icon.source: TvIcons.source("format-list-checkbox")
            enabled: applet.workflowState === TvEnums.workflowNone || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "hydraulicBalancingExpertMenuItem"
            text: qsTranslate("Applet::HydraulicBalancing", "Expert mode")
            checkable: true
            checked: !!applet.controller && applet.controller.expertMode
            onTriggered: applet.controller.setExpertMode(checked)
        }
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIncrementSubWorkflowStateRequested() { applet.handleModuleButton() }
        function onWorkflowStateChanged() {
            const state = applet.workflowState
            if (state === TvEnums.workflowNone) {
                if (applet.wizard)
                    applet.wizard.reset()
            } else if (state === TvEnums.workflowSettings) {
                if (applet.wizard)
                    applet.wizard.reset()
                applet.setCurrentAppletPageIndex(0)
            } else if (state === TvEnums.workflowMeasurement) {
                if (!applet.controller.initialMeasurementDone)
                    applet.controller.setInitialMeasurementDone(true)
                applet.setCurrentAppletPageIndex(1)
                applet._info(qsTranslate("Applet::HydraulicBalancing", "Measurement phase started"))
            } else if (state === TvEnums.workflowPostMeasurement) {
                applet._info(qsTranslate("Applet::HydraulicBalancing", "Measurement phase finished"))
                if (!applet.controller.dynamicValveSettingsNeeded) {
                    if (applet.controller.manualFlowValueNeeded)
                        manualFlowDialog.open()
                    else if (applet.controller.valveAdjustmentNeeded)
                        adjustmentDialog.open()
                }
            } else if (state === TvEnums.workflowError) {
                applet._message(qsTranslate("Applet::HydraulicBalancing", "Error"),
                                qsTranslate("Applet::HydraulicBalancing", "An error occured during measurement phase. Please try again."))
            }
        }
        function onCorrectFlowDirectionChanged(correct) {
            if (correct)
                return
            applet._message(qsTranslate("Applet::HydraulicBalancing", "Negative pressure difference"),
                            "• " + qsTranslate("Applet::HydraulicBalancing", "Have the measuring hoses been correctly connected to the system and measuring device?")
                            + "\n• " + qsTranslate("Applet::HydraulicBalancing", "Is the valve flowing correctly?"))
        }
        function onIsVisibleChanged() { applet.controller.setInitialMeasurementDone(false) }
        function onExpertModeChanged() {
            wizardLoader.active = false
            wizardLoader.active = true
        }
        function onKvsValueChanged() {
            const field = applet.wizard ? applet.wizard.kvsField : null
            if (field && applet.controller.kvsValueNeeded)
                field.text = applet.controller.kvsValueString
        }
    }

    // One step of the wizard: bullet lines and an optional animation.
    component StepSection: TvSectionClean {
        id: step
        property var bullets: []
        property string animation: ""
        default property alias stepContent: stepColumn.data
        width: parent ? parent.width : 0

        Column {
            id: stepColumn
            width: parent ? parent.width : 0
            spacing: GlobalVars.appSmallSpacing
            padding: GlobalVars.appLargeSpacing

            AnimatedImage {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: step.animation.length > 0
                source: step.animation
                height: Math.min(75, sourceSize.height)
                fillMode: Image.PreserveAspectFit
                playing: visible && !step.collapsed && step.enabled
            }
            Repeater {
                model: step.bullets
                TvLabel {
                    required property string modelData
                    width: stepColumn.width - 2 * stepColumn.padding
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: "• " + modelData
                }
            }
        }
    }

    Component {
        id: wizardComponent
        TvWizardExpert {
            id: wizardItem
            objectName: "hydraulicBalancingWizard"
            property alias kvsField: valveSelection.kvsField
            property alias valveSelection: valveSelection
            expertMode: !!applet.controller && applet.controller.expertMode
            enabled: applet.workflowState === TvEnums.workflowSettings || applet.workflowState === TvEnums.workflowError
            onCurrentIndexChanged: if (currentIndex === 1) applet.kvsCheck()
            finishButtonComponent: Component {
                TvElevatedButton {
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.startMeasurement()
                }
            }

            StepSection {
                objectName: "hydraulicBalancingStep1"
                title: qsTranslate("Applet::HydraulicBalancing", "Step 1") + ": " + qsTranslate("Applet::HydraulicBalancing", "Measurement settings")
                // The valve from the catalogue. The lists and look-ups are the
                // controller's; the boxes hand it what is chosen or typed.
                Column {
                    id: valveSelection
                    property alias manufacturerBox: manufacturerBox
                    property alias typeBox: typeBox
                    property alias designBox: designBox
                    property alias kvsField: kvsField
                    readonly property var c: applet.controller
                    // The entry chosen in a box, read at the moment (a binding could still hold the one before).
                    function entryOf(box) {
                        return box.model && box.currentIndex >= 0 && box.currentIndex < box.model.length
                               ? box.model[box.currentIndex] : ""
                    }
                    function found(box) { return box.model && box.model.indexOf(box.editText) >= 0 }

                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appMediumSpacing
                    padding: GlobalVars.appLargeSpacing

                    TvLabel {
                        objectName: "hydraulicBalancingSampleCatalogueNote"
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: qsTranslate("Applet::HydraulicBalancing", "The valve catalogue holds sample values, not the manufacturers' figures. Check the Kvs value against the data sheet of the valve.")
                    }
                    TvLabel {
                        objectName: "hydraulicBalancingCatalogueProblem"
                        width: parent.width - 2 * parent.padding
                        visible: text.length > 0
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        color: TvStyle.errorColor
                        text: valveSelection.c ? valveSelection.c.valveCatalogueProblem : ""
                    }
                    Grid {
                        width: parent.width - 2 * parent.padding
                        columns: applet.application && applet.application.applicationColumns !== undefined
                                 ? Math.max(1, Math.min(2, applet.application.applicationColumns)) : 1
                        columnSpacing: GlobalVars.appLargeSpacing
                        rowSpacing: GlobalVars.appMediumSpacing
                        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                        TvTitledItem {
                            width: parent.cellWidth
                            title: qsTranslate("Applet::HydraulicBalancing", "Select valve manufacturer") + ":"
                            TvComboBox {
                                id: manufacturerBox
                                implicitWidth: Math.max(200, valveSelection.width / 2 - 3 * GlobalVars.appLargeSpacing)
                                objectName: "hydraulicBalancingManufacturerBox"
                                editable: true
                                model: valveSelection.c ? valveSelection.c.valveManufacturerList : []
                                onEditTextChanged: if (valveSelection.c) valveSelection.c.setCurrentManufacturer(editText)
                                onCurrentIndexChanged: {
                                    if (!valveSelection.c)
                                        return
                                    valveSelection.c.setValveTypeList(valveSelection.entryOf(manufacturerBox))
                                    typeBox.currentIndex = 0
                                    if (currentIndex > 0 && valveSelection.found(manufacturerBox))
                                        valveSelection.c.setCurrentManufacturer(valveSelection.entryOf(manufacturerBox))
                                    kvsField.text = "0.0"
                                }
                                onAccepted: {
                                    valveSelection.c.setValveTypeList(valveSelection.found(manufacturerBox) ? valveSelection.entryOf(manufacturerBox)
                                                                                                  : valveSelection.c.valveManufacturerList[0])
                                    kvsField.text = "0.0"
                                }
                            }
                        }
                        TvTitledItem {
                            width: parent.cellWidth
                            title: qsTranslate("Applet::HydraulicBalancing", "Select valve type") + ":"
                            TvComboBox {
                                id: typeBox
                                implicitWidth: Math.max(200, valveSelection.width / 2 - 3 * GlobalVars.appLargeSpacing)
                                objectName: "hydraulicBalancingTypeBox"
                                editable: true
                                model: valveSelection.c ? valveSelection.c.valveTypeList : []
                                onEditTextChanged: if (valveSelection.c) valveSelection.c.setCurrentValveType(editText)
                                onCurrentIndexChanged: {
                                    if (!valveSelection.c)
                                        return
                                    if (valveSelection.found(typeBox))
                                        valveSelection.c.setCurrentValveType(valveSelection.entryOf(typeBox))
                                    if (valveSelection.c.kvsValueNeeded) {
                                        valveSelection.c.setValveDesignList(valveSelection.entryOf(manufacturerBox), valveSelection.entryOf(typeBox))
                                        designBox.currentIndex = 0
                                        kvsField.text = "0.0"
                                    } else {
                                        valveSelection.c.searchMinDiffPressureFromValveSelection(valveSelection.entryOf(manufacturerBox), valveSelection.entryOf(typeBox))
                                    }
                                }
                                onAccepted: {
                                    if (valveSelection.c.kvsValueNeeded) {
                                        if (valveSelection.found(typeBox))
                                            valveSelection.c.setValveDesignList(valveSelection.entryOf(manufacturerBox), valveSelection.entryOf(typeBox))
                                        else
                                            valveSelection.c.setValveDesignList(valveSelection.c.valveManufacturerList[0], valveSelection.c.valveTypeList[0])
                                        kvsField.text = "0.0"
                                    } else {
                                        valveSelection.c.searchMinDiffPressureFromValveSelection(valveSelection.entryOf(manufacturerBox), valveSelection.entryOf(typeBox))
                                    }
                                }
                            }
                        }
                        TvTitledItem {
                            width: parent.cellWidth
                            title: qsTranslate("Applet::HydraulicBalancing", "Select valve design") + ":"
                            enabled: !!valveSelection.c && valveSelection.c.kvsValueNeeded
                            TvComboBox {
                                id: designBox
                                implicitWidth: Math.max(200, valveSelection.width / 2 - 3 * GlobalVars.appLargeSpacing)
                                objectName: "hydraulicBalancingDesignBox"
                                editable: true
                                model: valveSelection.c ? valveSelection.c.valveDesignList : []
                                onEditTextChanged: if (valveSelection.c) valveSelection.c.setCurrentValveDesign(editText)
                                onCurrentIndexChanged: {
                                    if (!valveSelection.c)
                                        return
                                    if (valveSelection.found(designBox))
                                        valveSelection.c.setCurrentValveDesign(valveSelection.entryOf(designBox))
                                    valveSelection.c.searchKvsFactorFromValveSelection(valveSelection.entryOf(manufacturerBox), valveSelection.entryOf(typeBox),
                                                                                  valveSelection.entryOf(designBox))
                                }
                                onAccepted: valveSelection.c.setCurrentValveDesign(valveSelection.found(designBox) ? valveSelection.entryOf(designBox)
                                                                                                          : valveSelection.c.valveDesignList[0])
                            }
                        }
                        TvTextField {
                            id: kvsField
                            objectName: "hydraulicBalancingKvsField"
                            width: parent.cellWidth
                            //: Kvs = flow factor. Don't change until absolutely sure.
                            title: qsTranslate("Applet::HydraulicBalancing", "Kvs value for flow measurement") + ":"
                            text: "0.0"
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            visible: !!valveSelection.c && valveSelection.c.kvsValueNeeded
                            readOnly: typeBox.currentIndex > 0
                            onTextChanged: {
                                if (valveSelection.c && text !== valveSelection.c.kvsValueString)
                                    valveSelection.c.setKvsValue(text)
                            }
                        }
                        TvTextField {
                            objectName: "hydraulicBalancingMinDiffPressureField"
                            width: parent.cellWidth
                            title: qsTranslate("Applet::HydraulicBalancing", "Minimum differential pressure [kPa]") + ":"
                            readOnly: true
                            visible: !!valveSelection.c && !valveSelection.c.kvsValueNeeded
                            text: valveSelection.c ? String(valveSelection.c.minDiffPressure) : ""
                        }
                    }
                }
            }
            StepSection {
                objectName: "hydraulicBalancingStep2"
                title: qsTranslate("Applet::HydraulicBalancing", "Step 2") + ": " + qsTranslate("Applet::HydraulicBalancing", "Connect measurement device to system")
                animation: "qrc:/applets/measurement/HydraulicBalancing/images/close-bypass.gif"
                bullets: [applet.closeBypassText,
                          qsTranslate("Applet::HydraulicBalancing", "Connect measurement device with system you want to test") + "."]
            }
            StepSection {
                objectName: "hydraulicBalancingStep3"
                //: Vent = Remove air from system
                title: qsTranslate("Applet::HydraulicBalancing", "Step 3") + ": " + qsTranslate("Applet::HydraulicBalancing", "Vent the pressure system")
                animation: "qrc:/applets/measurement/HydraulicBalancing/images/open-bypass.gif"
                bullets: [qsTranslate("Applet::HydraulicBalancing", "Open the bypass on the measurement device by turning the wheel to the left") + ".",
                          qsTranslate("Applet::HydraulicBalancing", "Wait until the connecting hoses are vented") + "."]
            }
            StepSection {
                objectName: "hydraulicBalancingStep4"
                title: qsTranslate("Applet::HydraulicBalancing", "Step 4") + ": " + qsTranslate("Applet::HydraulicBalancing", "Set Zero Point")
                header: TvSectionToolBar {
                    TvElevatedButton {
                        objectName: "hydraulicBalancingZeroPointButton"
                        text: qsTranslate("Applet::HydraulicBalancing", "Zero Point")
                        enabled: applet.workflowState === TvEnums.workflowSettings
                        onClicked: applet.controller.setZeroPoint()
                    }
                }
                bullets: [qsTranslate("Applet::HydraulicBalancing", "Please set the zero point while bypass is opened")]
                DataView {
                    objectName: "hydraulicBalancingZeroPointDataView"
                    width: parent ? parent.width - 2 * GlobalVars.appLargeSpacing : 0
                    dataViewInterface: applet.controller ? applet.controller.dataViewInterface : null
                    visible: applet.workflowState === TvEnums.workflowNone || applet.workflowState === TvEnums.workflowSettings
                             || applet.workflowState === TvEnums.workflowError
                }
            }
            StepSection {
                objectName: "hydraulicBalancingStep5"
                title: qsTranslate("Applet::HydraulicBalancing", "Step 5") + ": " + qsTranslate("Applet::HydraulicBalancing", "Close bypass on measurement device")
                animation: "qrc:/applets/measurement/HydraulicBalancing/images/close-bypass.gif"
                bullets: [applet.closeBypassText, qsTranslate("Applet::HydraulicBalancing", "Start the measurement") + "."]
            }
        }
    }

    property list<Item> _pages: [
        TvAppletPage {
            id: preparationPage
            objectName: "hydraulicBalancingPreparationPage"
            title: qsTranslate("Applet::HydraulicBalancing", "Preparations")
            iconSource: TvIcons.source("tune-variant")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvSectionClean {
                    objectName: "hydraulicBalancingPreparationSection"
                    width: parent.width
                    title: qsTranslate("Applet::HydraulicBalancing", "Preparation")
                    header: TvSectionToolBarSmall {
                        visible: (applet.workflowState === TvEnums.workflowSettings && !!applet.controller
                                  && applet.controller.initialMeasurementDone)
                                 || applet.workflowState === TvEnums.workflowPostMeasurement
                        TvElevatedButton {
                            objectName: "hydraulicBalancingPreparationButton"
                            highlighted: true
                            enabled: applet.workflowState !== TvEnums.workflowMeasurement
                            text: applet.workflowState === TvEnums.workflowPostMeasurement
                                  ? qsTranslate("TamvorinUi::SharePage", "New")
                                  : qsTranslate("TamvorinUi::ChartView", "Start")
                            onClicked: {
                                if (applet.workflowState === TvEnums.workflowPostMeasurement)
                                    sharePageItem.newMeasurementRequest()
                                else
                                    applet.startMeasurement()
                            }
                        }
                    }
                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appSmallSpacing
                        padding: GlobalVars.appLargeSpacing
                        Repeater {
                            model: [qsTranslate("Applet::HydraulicBalancing", "Open all consumers"),
                                    qsTranslate("Applet::HydraulicBalancing", "Set the pump to proportional mode"),
                                    qsTranslate("Applet::HydraulicBalancing", "Preset all valves to a theoretical pressure loss of 10 kPa")]
                            TvLabel {
                                required property string modelData
                                width: parent.width - 2 * GlobalVars.appLargeSpacing
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: "• " + modelData
                            }
                        }
                        AppletStatusView {
                            width: parent.width - 2 * GlobalVars.appLargeSpacing
                            controller: applet.controller
                            visible: applet.workflowState === TvEnums.workflowNone
                        }
                    }
                }
                Loader {
                    id: wizardLoader
                    objectName: "hydraulicBalancingWizardLoader"
                    width: parent.width
                    sourceComponent: wizardComponent
                }
            }
        },
        TvAppletPage {
            id: measurementPage
            objectName: "hydraulicBalancingMeasurementPage"
            title: qsTranslate("Applet::HydraulicBalancing", "Measurement")
            iconSource: TvIcons.source("table")
            enabled: applet.workflowState === TvEnums.workflowMeasurement
                     || applet.workflowState === TvEnums.workflowPostMeasurement
                     || applet.workflowState === TvEnums.workflowError

            readonly property var c: applet.controller
            readonly property var settings: c ? c.dynamicValveSettingList : []
            readonly property var kvValues: c ? c.dynamicKvValueList : []
            readonly property var factors: c ? c.dynamicDiffPList : []
            property alias slider: presettingSlider
            property alias kvField: kvField
            property alias stopButton: stopButton
            property alias saveButton: saveButton

            // The Kv value at a presetting: the table's value, the last one
            // where that is empty, "0.0" without a table.
            function kvAt(index) {
                if (kvValues.length === 0)
                    return "0.0"
                const value = index >= 0 && index < kvValues.length ? kvValues[index] : ""
                return value !== undefined && value.length > 0 ? value : kvValues[kvValues.length - 1]
            }

            Connections {
                target: applet.controller
                ignoreUnknownSignals: true
                function onDynamicValveSettingListChanged() {
                    applet._later(20, function() { presettingSlider.value = Math.max(0, measurementPage.settings.length - 1) })
                }
                function onDynamicKvValueListChanged() {
                    applet._later(20, function() {
                        if (measurementPage.kvValues.length > 0)
                            applet.controller.setKvsValue(measurementPage.kvAt(presettingSlider.value))
                    })
                }
                function onDynamicDiffPListChanged() {
                    const factors = applet.controller.dynamicDiffPList
                    applet.controller.setDiffPCorrFactor(factors.length > 0 ? factors[factors.length - 1] : "1.0")
                }
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvSectionClean {
                    objectName: "hydraulicBalancingValveSettingsSection"
                    width: parent.width
                    title: qsTranslate("Applet::HydraulicBalancing", "Valve settings")
                    visible: !!measurementPage.c && measurementPage.c.dynamicValveSettingsNeeded
                    enabled: applet.workflowState === TvEnums.workflowMeasurement

                    Column {
                        id: valveSettingsColumn
                        width: parent ? parent.width : 0
                        padding: GlobalVars.appLargeSpacing
                        Column {
                            width: valveSettingsColumn.width - 2 * valveSettingsColumn.padding
                            spacing: GlobalVars.appSmallSpacing
                            TvLabel {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: qsTranslate("Applet::HydraulicBalancing", "Modify valve setting for correct flow measurement")
                            }
                            TvSlider {
                                id: presettingSlider
                                objectName: "hydraulicBalancingPresettingSlider"
                                width: parent.width
                                from: 0
                                to: Math.max(0, measurementPage.settings.length - 1)
                                value: Math.max(0, measurementPage.settings.length - 1)
                                stepSize: 1
                                live: true
                                snapMode: Slider.SnapAlways
                                onValueChanged: {
                                    const index = Math.round(value)
                                    if (measurementPage.settings.length > 0)
                                        applet.controller.setValveAdjustment(measurementPage.settings[index])
                                    if (measurementPage.factors.length > 0 && index < measurementPage.factors.length)
                                        applet.controller.setDiffPCorrFactor(measurementPage.factors[index])
                                }
                            }
                            TvTitledItem {
                                width: parent.width
                                title: qsTranslate("Applet::HydraulicBalancing", "Current valve setting") + ":"
                                TvSpinBox {
                                    objectName: "hydraulicBalancingPresettingSpinBox"
                                    from: presettingSlider.from
                                    to: presettingSlider.to
                                    stepSize: 1
                                    editable: true
                                    value: presettingSlider.value
                                    textFromValue: function(value) {
                                        return value >= 0 && value < measurementPage.settings.length ? measurementPage.settings[value] : ""
                                    }
                                    valueFromText: function(text) {
                                        const index = measurementPage.settings.indexOf(text)
                                        return index >= 0 ? index : Math.max(0, measurementPage.settings.length - 1)
                                    }
                                    onValueModified: presettingSlider.value = value
                                }
                            }
                            TvTextField {
                                id: kvField
                                objectName: "hydraulicBalancingKvField"
                                width: parent.width
                                title: qsTranslate("Applet::HydraulicBalancing", "Current Kv value from valve setting") + ":"
                                readOnly: true
                                text: measurementPage.kvAt(Math.round(presettingSlider.value))
                                onTextChanged: if (applet.controller) applet.controller.setKvsValue(text)
                            }
                        }
                    }
                }

            Column {
                    id: dataHeader
                    objectName: "hydraulicBalancingMeasurementHeader"
                    width: parent.width
                    visible: applet.workflowState === TvEnums.workflowMeasurement
                             || applet.workflowState === TvEnums.workflowPostMeasurement
                             || applet.workflowState === TvEnums.workflowError
                    onVisibleChanged: console.debug("headerVisibleChanged: " + visible)
                    Component.onCompleted: console.debug("headerVisibleChanged: " + visible)
                    spacing: GlobalVars.appSmallSpacing
                    padding: GlobalVars.appLargeSpacing
                    Repeater {
                        model: [qsTranslate("Applet::HydraulicBalancing", "Start balancing by adjusting the flow of the valve") + ".",
                                qsTranslate("Applet::HydraulicBalancing", "Stop measurement when flow value is correct") + "."]
                        TvLabel {
                            required property string modelData
                            width: dataHeader.width - 2 * dataHeader.padding
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: "• " + modelData
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: GlobalVars.appLargeSpacing
                        TvElevatedButton {
                            id: stopButton
                            objectName: "hydraulicBalancingStopButton"
                            highlighted: true
                            width: GlobalVars.pushButtonWidth !== undefined ? Math.max(implicitWidth, GlobalVars.pushButtonWidth) : implicitWidth
                            text: applet.workflowState === TvEnums.workflowMeasurement
                                  ? qsTranslate("TamvorinUi::ChartView", "Stop")
                                  : qsTranslate("TamvorinUi::SharePage", "New")
                            onClicked: {
                                if (applet.workflowState === TvEnums.workflowMeasurement)
                                    applet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
                                else
                                    sharePageItem.newMeasurementRequest()
                            }
                        }
                        TvElevatedButton {
                            id: saveButton
                            objectName: "hydraulicBalancingSaveButton"
                            width: stopButton.width
                            visible: applet.workflowState === TvEnums.workflowPostMeasurement
                                     && typeof ApplicationController !== "undefined" && ApplicationController.dbUsageMode >= 0
                            text: qsTranslate("TamvorinUi::SharePage", "Save")
                            onClicked: applet.saveMeasurement()
                        }
                    }
                }
                DataViewSection {
                    objectName: "hydraulicBalancingDataViewSection"
                    width: parent.width
                    collapsible: true
                    visible: measurementPage.enabled
                    resetMinMaxButtonComponent: null
                    resetAverageButtonComponent: null
                }
            }
        },
        SharePage {
            id: sharePageItem
            objectName: "hydraulicBalancingSharePage"
            reportTitle: applet.title
            measurementType: applet.title
        }
    ]

    TvDialogFlickable {
        id: unitDialog
        objectName: "hydraulicBalancingUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing
            TvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                color: TvStyle.errorColor
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            TvSubSection {
                width: parent.width
                title: qsTranslate("Applet::HydraulicBalancing", "Pressure")
                Flow {
                    width: parent ? parent.width : 0
                    Repeater {
                        model: applet.controller ? applet.controller.allowedPressureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "hydraulicBalancingPressureUnit_" + index
                            required property int index
                            required property string modelData
                            text: modelData
                            checked: !!applet.controller && applet.controller.currentUnitPressureIndex === index
                            onClicked: applet.controller.setCurrentUnitPressureIndex(index)
                        }
                    }
                }
            }
            TvSubSection {
                width: parent.width
                title: qsTranslate("Applet::HydraulicBalancing", "Flow")
                Flow {
                    width: parent ? parent.width : 0
                    Repeater {
                        model: applet.controller ? applet.controller.allowedFlowUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "hydraulicBalancingFlowUnit_" + index
                            required property int index
                            required property string modelData
                            text: modelData
                            checked: !!applet.controller && applet.controller.currentUnitFlowIndex === index
                            onClicked: applet.controller.setCurrentUnitFlowIndex(index)
                        }
                    }
                }
            }
        }
    }

    // The adjustment result and the manual flow: typed after the
    // measurement, the result rows are held meanwhile.
    component ValueDialog: TvDialogFlickable {
        id: valueDialog
        property string fieldTitle
        property string targetProperty
        property var controller
        property alias field: valueField
        width: Math.min(1.5 * 320, parent ? parent.width : 480) - 48
        standardButtons: Dialog.Ok | Dialog.Cancel
        onOpened: {
            valueField.text = ""
            valueDialog.controller[targetProperty] = ""
            valueDialog.controller.isHold = false
        }
        onAccepted: {
            valueDialog.controller[targetProperty] = valueField.text
            valueDialog.controller.isHold = true
        }
        onRejected: {
            valueField.text = ""
            valueDialog.controller[targetProperty] = ""
            valueDialog.controller.isHold = true
        }
        TvTextField {
            id: valueField
            objectName: valueDialog.objectName + "Field"
            width: parent ? parent.width : 0
            title: valueDialog.fieldTitle + ":"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
    }

    ValueDialog {
        id: adjustmentDialog
        objectName: "hydraulicBalancingAdjustmentDialog"
        title: qsTranslate("Applet::HydraulicBalancing", "Valve adjustment results")
        fieldTitle: qsTranslate("Applet::HydraulicBalancing", "Enter results of valve adjustment")
        targetProperty: "valveAdjustment"
        controller: applet.controller
    }

    ValueDialog {
        id: manualFlowDialog
        objectName: "hydraulicBalancingManualFlowDialog"
        title: qsTranslate("Applet::HydraulicBalancing", "Manual volume flow")
        fieldTitle: qsTranslate("Applet::HydraulicBalancing", "Enter volume flow in [m³/h]")
        targetProperty: "manualFlowValue"
        controller: applet.controller
    }

    TvDialogFlickableText {
        id: kvsWarningDialog
        objectName: "hydraulicBalancingKvsWarningDialog"
        title: qsTranslate("Applet::HydraulicBalancing", "Kvs value not valid")
        text: qsTranslate("Applet::HydraulicBalancing", "Please set a valid Kvs value before proceeding. Value must be greater than 0.")
        standardButtons: Dialog.Ok
    }
}
