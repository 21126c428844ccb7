import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DataView
import TamvorinUi.Pages.Share

// The applet of LeakageRateApplet.qml, made in the context of its
// TvAppletLoader (`loader`). Pages: preparations (data view and the
// five-step wizard: zero point, test pressure, line volume, measurement
// settings, start), the stabilization graph with Skip, the measurement graph
// with Stop, and the share page with the usability class. The automatic
// line-volume determination runs in its own dialog while the workflow is in
// Settings; its waiting step lasts at most 120 s (volDeterminationTick).
TvApplet {
    id: applet
    objectName: "leakageRateApplet"

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int volState: controller ? Number(controller.volDeterminationState) : VolDeterminationState.None
    // The waiting step's length in seconds (the progress bar's end).
    readonly property int volDeterminationSeconds: 120
    property int volDeterminationSecondsCounter: 0
    property var stabiChartView: null
    property var measureChartView: null
    // The step before the last change of the volume determination.
    property int _lastVolState: VolDeterminationState.None

    readonly property alias preparationsPage: preparationsPage
    readonly property alias stabilizationPage: stabilizationPage
    readonly property alias measurementPage: measurementPage
    readonly property alias sharePageItem: sharePageItem
    readonly property alias dataViewSection: dataViewSection
    readonly property alias wizardLoader: wizardLoader
    readonly property var wizard: wizardLoader.item
    readonly property alias unitDialog: unitDialog
    readonly property alias volDeterminationDialog: volDeterminationDialog
    readonly property alias volDeterminationTimer: volDeterminationTimer

    readonly property string volDeterminationStartText: {
        switch (volState) {
        case VolDeterminationState.Settings:
        case VolDeterminationState.None:
            return qsTranslate("Applet::LeakageRate", "Start process")
        case VolDeterminationState.PreMeasurement:
            return qsTranslate("Applet::LeakageRate", "Confirm changes")
        case VolDeterminationState.Measurement:
            return qsTranslate("Applet::LeakageRate", "Stop measurement")
        case VolDeterminationState.PostMeasurement:
            return qsTranslate("Applet::LeakageRate", "Assume volume")
        default:
            return ""
        }
    }
    readonly property string volDeterminationCancelText: {
        switch (volState) {
        case VolDeterminationState.PreMeasurement:
            return qsTranslate("Applet::LeakageRate", "Discard changes")
        case VolDeterminationState.Measurement:
            return qsTranslate("Applet::LeakageRate", "Cancel measurement")
        case VolDeterminationState.PostMeasurement:
            return qsTranslate("Applet::LeakageRate", "Restart measurement")
        default:
            return ""
        }
    }
    readonly property string volDeterminationInstruction: {
        switch (volState) {
        case VolDeterminationState.Settings:
            return qsTranslate("Applet::LeakageRate", "Enter your reference volume")
        case VolDeterminationState.PreMeasurement:
            return qsTranslate("Applet::LeakageRate", "Change the line volume by removing the reference volume (carefully pull the syringe) and confirm")
        case VolDeterminationState.Measurement:
            return qsTranslate("Applet::LeakageRate", "Wait for compensation time")
        case VolDeterminationState.PostMeasurement:
            return qsTranslate("Applet::LeakageRate", "Accept measurement or restart")
        default:
            return ""
        }
    }
    readonly property int _appletColumns: application && application.appletColumns !== undefined
                                          ? Math.max(1, application.appletColumns) : 2

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Usable without a module, before its data, or with a compatible module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    confirmAppletChange: true
    sharePage: sharePageItem
    pages: [preparationsPage, stabilizationPage, measurementPage, sharePageItem]

    // A number typed in the applet's locale, else a plain one; NaN for anything else.
    function readNumber(text) {
        const trimmed = String(text).trim()
        if (trimmed.length === 0)
            return NaN
        let value = NaN
        try {
            value = Number.fromLocaleString(Qt.locale(), trimmed)
        } catch (error) {
            value = Number(trimmed)
        }
        return isFinite(value) ? value : NaN
    }
    function parseStringToFloat(text) {
        const value = readNumber(text)
        return isNaN(value) ? 0.0 : value
    }
    // "----" for a pressure the determination has not taken yet.
    function pressureText(value) {
        return value < -1000 ? "----" : Number(value).toLocaleString(Qt.locale(), "f", 2)
    }
    function isModalDialogOpen() {
        const window = applet.application
        return unitDialog.visible || (!!window && !!window.isModalDialogVisible)
    }

    // A typed line volume: a number makes it valid (also the same as before), anything else invalid.
    function acceptLineVolumeText(text) {
        if (!controller)
            return
        const value = readNumber(text)
        if (isNaN(value)) {
            controller.lineVolumeValid = false
            return
        }
        controller.lineVolume = value
        controller.lineVolumeValid = true
    }

    // The waiting timer's tick: the determination ends on the tick that finds the bar full.
    function volDeterminationTick() {
        if (volDeterminationSecondsCounter >= volDeterminationSeconds && controller)
            controller.volDeterminationState = VolDeterminationState.PostMeasurement
        volDeterminationSecondsCounter = volDeterminationSecondsCounter + 1
    }

    function showLineVolumeError() {
        _message(qsTranslate("Applet::LeakageRate", "Error"),
                 qsTranslate("Applet::LeakageRate", "For correct measurement a valid line volume is needed!"))
    }

    function standardContinueClickedHandler() {
        if (!wizard || !controller)
            return
        if (wizard.currentIndex === 2) {
            if (wizard.manualRadio.checked && wizard.lineVolumeField.text.length > 0)
                acceptLineVolumeText(wizard.lineVolumeField.text)
            if (!controller.lineVolumeValid) {
                showLineVolumeError()
                return
            }
            controller.assignMeasurementMaximumTimingsFromVolume()
        }
        if (wizard.currentIndex < wizard.count - 1)
            wizard.currentIndex = wizard.currentIndex + 1
    }

    function volDeterminationStartClickedHandler() {
        if (!controller)
            return
        if (volState === VolDeterminationState.PostMeasurement) {
            if (wizard)
                wizard.lineVolumeField.text = Number(controller.lineVolume).toLocaleString(Qt.locale(), "f", 2)
            if (!controller.lineVolumeValid) {
                showLineVolumeError()
                if (wizard)
                    wizard.currentIndex = 2
                return
            }
            controller.incrementVolDeterminationState()
            if (wizard && wizard.currentIndex < wizard.count - 1)
                wizard.currentIndex = wizard.currentIndex + 1
        } else {
            controller.incrementVolDeterminationState()
        }
    }

    function volDeterminationCancelClickedHandler() {
        if (!controller)
            return
        controller.volDeterminationState = volState === VolDeterminationState.PostMeasurement
                ? VolDeterminationState.PreMeasurement : VolDeterminationState.Settings
    }

    function startMeasurement() {
        if (wizard)
            wizard.finished = true
        controller.incrementWorkflowState(TvEnums.workflowSettings)
    }

    // The module's button: the dialog's main button, the next wizard step, the start, the share page.
    function handleModuleButton() {
        if (!controller || (isModalDialogOpen() && !volDeterminationDialog.visible))
            return
        const shareIndex = 3
        if (workflowState === TvEnums.workflowSettings) {
            if (volDeterminationDialog.visible)
                volDeterminationStartClickedHandler()
            else if (wizard && !wizard.expertMode && wizard.currentIndex < wizard.count - 1)
                wizard.continueClicked()
            else
                startMeasurement()
        } else if (workflowState === TvEnums.workflowPostMeasurement) {
            if (currentAppletPageIndex !== shareIndex)
                setCurrentAppletPageIndex(shareIndex)
            else
                sharePageItem.newMeasurementRequest()
        } else {
            controller.incrementCurrentWorkflowState()
        }
    }

    function resetWizard() {
        if (wizard)
            wizard.reset()
    }

    function followWorkflowState(state, oldState) {
        switch (state) {
        case TvEnums.workflowNone:
            resetWizard()
            controller.volDeterminationState = VolDeterminationState.None
            break
        case TvEnums.workflowSettings:
            resetWizard()
            setCurrentAppletPageIndex(0)
            if (stabiChartView)
                stabiChartView.resetGraph()
            if (measureChartView)
                measureChartView.resetGraph()
            if (wizard)
                wizard.lineVolumeField.text = ""
            break
        case TvEnums.workflowPreMeasurement:
            setCurrentAppletPageIndex(1)
            if (stabiChartView)
                stabiChartView.startGraph()
            _info(qsTranslate("Applet::LeakageRate", "Stabilization phase started"))
            break
        case TvEnums.workflowMeasurement:
            if (oldState === TvEnums.workflowPreMeasurement && stabiChartView)
                stabiChartView.stopGraph()
            if (currentAppletPageIndex === 0)
                setCurrentAppletPageIndex(1)
            setCurrentAppletPageIndex(2)
            if (measureChartView)
                measureChartView.startGraph()
            _info(qsTranslate("Applet::LeakageRate", "Measurement phase started"))
            break
        case TvEnums.workflowPostMeasurement:
            if (measureChartView)
                measureChartView.stopGraph()
            _info(qsTranslate("Applet::LeakageRate", "Measurement phase finished"))
            break
        case TvEnums.workflowError:
            if (oldState === TvEnums.workflowPreMeasurement) {
                if (stabiChartView)
                    stabiChartView.stopGraph()
                _message(qsTranslate("Applet::LeakageRate", "Error"),
                         qsTranslate("Applet::LeakageRate", "An error occured during stabilization phase. Please try again."))
            } else {
                if (measureChartView)
                    measureChartView.stopGraph()
                _message(qsTranslate("Applet::LeakageRate", "Error"),
                         qsTranslate("Applet::LeakageRate", "An error occured during measurement phase. Please try again."))
            }
            break
        default:
            break
        }
    }

    function followVolDeterminationState(step) {
        const previous = _lastVolState
        _lastVolState = step
        switch (step) {
        case VolDeterminationState.Settings:
            volDeterminationDialog.close()
            volDeterminationTimer.stop()
            if (previous === VolDeterminationState.PreMeasurement || previous === VolDeterminationState.Measurement
                    || previous === VolDeterminationState.PostMeasurement || previous === VolDeterminationState.Error) {
                // Back to typing: unchecking the automatic mode ends the determination.
                if (wizard)
                    wizard.manualRadio.checked = true
            }
            break
        case VolDeterminationState.PreMeasurement:
            if (!volDeterminationDialog.visible)
                volDeterminationDialog.open()
            volDeterminationTimer.stop()
            volDeterminationSecondsCounter = 0
            break
        case VolDeterminationState.Measurement:
            if (wizard) {
                const reference = readNumber(wizard.referenceVolumeField.text)
                if (!isNaN(reference))
                    controller.referenceVolume = reference
            }
            volDeterminationTimer.start()
            break
        case VolDeterminationState.PostMeasurement:
            volDeterminationTimer.stop()
            volDeterminationSecondsCounter = volDeterminationSeconds
            _info(qsTranslate("Applet::LeakageRate", "Volume determination ended") + ".")
            break
        case VolDeterminationState.Error:
            controller.volDeterminationState = VolDeterminationState.Settings
            _message(qsTranslate("Applet::LeakageRate", "Error"),
                     qsTranslate("Applet::LeakageRate", "Volume determination is not possible! Pressure difference is too low."))
            break
        default:
            break
        }
    }

    onCurrentAppletPageIndexChanged: {
        sharePageItem.deleteFocusOnItems()
        if (currentAppletPageIndex === 1 && stabiChartView && stabiChartView.chart)
            stabiChartView.chart.setChartRangeSettings()
        else if (currentAppletPageIndex === 2 && measureChartView && measureChartView.chart)
            measureChartView.chart.setChartRangeSettings()
    }

    Component.onCompleted: {
        sharePageItem.showNewMeasurementButton = true
        sharePageItem.measurementType = Qt.binding(() => applet.title)
        sharePageItem.measurementResultVisible = false
        sharePageItem.measurementResult = Qt.binding(() => applet.controller ? applet.controller.measurementResult : "")
        _lastVolState = volState
    }

    Timer {
        id: volDeterminationTimer
        objectName: "leakageRateVolDeterminationTimer"
        interval: 1000
        repeat: true
        onTriggered: applet.volDeterminationTick()
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged(workflowState, oldWorkflowState) {
            applet.followWorkflowState(Number(workflowState), Number(oldWorkflowState))
        }
        function onVolDeterminationStateChanged(state) {
            applet.followVolDeterminationState(Number(state))
        }
        function onIncrementSubWorkflowStateRequested() { applet.handleModuleButton() }
        // The wizard is made again in the new arrangement.
        function onExpertModeChanged() {
            wizardLoader.active = false
            wizardLoader.active = true
        }
    }

    // The two buttons of the volume determination (on the wizard's third step and in the dialog).
    Component {
        id: volDeterminationStart
        TvElevatedButton {
            objectName: "leakageRateVolDeterminationStartButton"
            text: applet.volDeterminationStartText
            highlighted: true
            onClicked: applet.volDeterminationStartClickedHandler()
        }
    }
    Component {
        id: volDeterminationCancel
        TvElevatedButton {
            objectName: "leakageRateVolDeterminationCancelButton"
            text: applet.volDeterminationCancelText
            visible: applet.volState !== VolDeterminationState.Settings
            onClicked: applet.volDeterminationCancelClickedHandler()
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "leakageRateUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")

        readonly property int _columns: applet.application && applet.application.applicationColumns !== undefined
                                        ? applet.application.applicationColumns : 1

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
                title: qsTranslate("Applet::LeakageRate", "Pressure")

                Grid {
                    columns: Math.max(1, unitDialog._columns)
                    Repeater {
                        model: applet.controller ? applet.controller.allowedPressureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "leakageRateUnit_" + index
                            required property int index
                            required property string modelData
                            width: Math.max(implicitWidth, GlobalVars.minWidth180)
                            text: modelData
                            checked: !!applet.controller && applet.controller.currentUnitPressureIndex === index
                            onClicked: applet.controller.setCurrentUnitPressureIndex(index)
                        }
                    }
                }
            }
        }
    }

    TvDialogFlickableFull {
        id: volDeterminationDialog
        objectName: "leakageRateVolDeterminationDialog"
        title: qsTranslate("Applet::LeakageRate", "Volume determination")
        closePolicy: Popup.NoAutoClose

        readonly property alias startPressureField: startPressureField
        readonly property alias endPressureField: endPressureField
        readonly property alias lineVolumeResultField: lineVolumeResultField
        readonly property alias progressBar: progressBar
        readonly property alias instructionLabel: dialogInstruction
        readonly property var startButton: dialogStartLoader.item
        readonly property var cancelButton: dialogCancelLoader.item

        footer: Rectangle {
            objectName: "leakageRateVolDeterminationFooter"
            implicitHeight: TvStyle.toolBarHeight + GlobalVars.appLargeSpacing
            color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)

            TvElevationEffect {
                z: -1
                anchors.fill: parent
                source: parent
                elevation: GlobalVars.elevation2
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: GlobalVars.appLargeSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: GlobalVars.appLargeSpacing
                Loader { id: dialogCancelLoader; sourceComponent: volDeterminationCancel }
                Loader { id: dialogStartLoader; sourceComponent: volDeterminationStart }
            }
        }

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            DataView {
                objectName: "leakageRateVolDeterminationDataView"
                width: parent.width
                dataViewInterface: applet.controller ? applet.controller.dataViewInterface : null
            }

            TvSubSection {
                objectName: "leakageRateVolDeterminationDuration"
                width: parent.width
                title: qsTranslate("Applet::LeakageRate", "Duration")
                visible: applet.volState === VolDeterminationState.Measurement
                         || applet.volState === VolDeterminationState.PostMeasurement
                TvProgressBar {
                    id: progressBar
                    objectName: "leakageRateVolDeterminationProgress"
                    width: parent ? parent.width : 0
                    from: 0
                    to: applet.volDeterminationSeconds
                    value: applet.volDeterminationSecondsCounter
                }
            }

            TvSubSection {
                width: parent.width
                title: qsTranslate("Applet::LeakageRate", "Information")
                collapsible: false

                // A flow, so that the instruction and the determined volume can take a whole row.
                Flow {
                    id: dialogGrid
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appLargeSpacing
                    readonly property int columns: applet._appletColumns
                    readonly property real cellWidth: Math.floor((width - (columns - 1) * spacing) / columns) - 1

                    AnimatedImage {
                        objectName: "leakageRateVolDeterminationAnimation"
                        width: dialogGrid.cellWidth
                        height: visible ? Math.min(150, implicitHeight) : 0
                        fillMode: Image.PreserveAspectFit
                        horizontalAlignment: Image.AlignHCenter
                        source: "qrc:/applets/measurement/LeakageRate/images/vol_determination.gif"
                        visible: applet.volState === VolDeterminationState.PreMeasurement
                        playing: visible
                        TvVisibleBehavior on visible {}
                    }
                    TvLabel {
                        id: dialogInstruction
                        objectName: "leakageRateVolDeterminationInstruction"
                        width: applet.volState === VolDeterminationState.PreMeasurement
                               ? dialogGrid.cellWidth : dialogGrid.width
                        wrapMode: Text.WordWrap
                        visible: applet.volState !== VolDeterminationState.None
                        text: applet.volDeterminationInstruction
                    }
                    TvTextField {
                        id: startPressureField
                        objectName: "leakageRateVolDetStartPressureField"
                        width: dialogGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "Start pressure [hPa]")
                        text: applet.controller ? applet.pressureText(applet.controller.volDetStartPressure) : "----"
                    }
                    TvTextField {
                        id: endPressureField
                        objectName: "leakageRateVolDetEndPressureField"
                        width: dialogGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "End pressure [hPa]")
                        text: applet.controller ? applet.pressureText(applet.controller.volDetEndPressure) : "----"
                    }
                    TvTextField {
                        id: lineVolumeResultField
                        objectName: "leakageRateVolDetLineVolumeField"
                        width: dialogGrid.width
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "Determined gas line volume [l]")
                        text: applet.controller && applet.volState === VolDeterminationState.PostMeasurement
                              ? Number(applet.controller.lineVolume).toLocaleString(Qt.locale(), "f", 2) : "----"
                    }
                }
            }
        }
    }

    // The wizard of the preparations page; made anew on each change of the expert mode.
    Component {
        id: wizardComponent

        TvWizardExpert {
            id: wizard
            objectName: "leakageRateWizard"
            expertMode: !!applet.controller && applet.controller.expertMode
            enabled: applet.workflowState === TvEnums.workflowSettings
                     || (applet.workflowState === TvEnums.workflowNone && expertMode)

            readonly property alias testMediumField: testMediumField
            readonly property alias operatingPressureField: operatingPressureField
            readonly property alias testPressureField: testPressureField
            readonly property alias manualRadio: manualRadio
            readonly property alias automaticRadio: automaticRadio
            readonly property alias lineVolumeField: lineVolumeField
            readonly property alias referenceVolumeField: referenceVolumeField
            readonly property alias stabilizationTimeField: stabilizationTimeField
            readonly property alias measurementTimeField: measurementTimeField
            readonly property alias referencePressureField: referencePressureField
            // The third step runs the determination's buttons while it is chosen.
            readonly property bool volDeterminationButtons: currentIndex === 2
                                                            && applet.volState !== VolDeterminationState.None

            // What the Continue button of the current step does.
            function continueClicked() {
                if (volDeterminationButtons)
                    applet.volDeterminationStartClickedHandler()
                else
                    applet.standardContinueClickedHandler()
            }

            continueButtonComponent: Component {
                TvElevatedButton {
                    text: wizard.volDeterminationButtons ? applet.volDeterminationStartText
                                                         : qsTranslate("TamvorinUi::WizardExpert", "Continue")
                    highlighted: wizard.volDeterminationButtons
                    onClicked: wizard.continueClicked()
                }
            }
            backButtonComponent: Component {
                TvElevatedButton {
                    text: wizard.volDeterminationButtons ? applet.volDeterminationCancelText
                                                         : qsTranslate("TamvorinUi::WizardExpert", "Back")
                    visible: !wizard.volDeterminationButtons || applet.volState !== VolDeterminationState.Settings
                    onClicked: {
                        if (wizard.volDeterminationButtons)
                            applet.volDeterminationCancelClickedHandler()
                        else if (wizard.currentIndex > 0)
                            wizard.currentIndex = wizard.currentIndex - 1
                    }
                }
            }
            finishButtonComponent: Component {
                TvElevatedButton {
                    objectName: "leakageRateStartButton"
                    text: qsTranslate("Applet::LeakageRate", "Start")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.startMeasurement()
                }
            }

            TvSectionClean {
                objectName: "leakageRateZeroPointSection"
                title: qsTranslate("Applet::LeakageRate", "Step 1: Set Zero point")
                header: TvSectionToolBar {
                    TvElevatedButton {
                        objectName: "leakageRateZeroPointButton"
                        text: qsTranslate("Applet::LeakageRate", "Zero Point")
                        enabled: applet.workflowState === TvEnums.workflowSettings
                        onClicked: applet.controller.setZeroPoint()
                    }
                }
                Column {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    spacing: GlobalVars.appMediumSpacing
                    TvLabel {
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Applet::LeakageRate", "Open the impression valve on the measuring device before setting the zero point") + "."
                    }
                    TvLabel {
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Applet::LeakageRate", "Please set the zero point while there is no pressure on the measuring device") + "."
                    }
                }
            }

            TvSectionClean {
                objectName: "leakageRateTestPressureSection"
                title: qsTranslate("Applet::LeakageRate", "Step 2: Apply test pressure")

                Grid {
                    id: pressureGrid
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    columns: applet._appletColumns
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing
                    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * columnSpacing) / columns

                    TvTitledComboBox {
                        id: testMediumField
                        objectName: "leakageRateTestMediumField"
                        width: pressureGrid.cellWidth
                        title: qsTranslate("Applet::LeakageRate", "Select test medium")
                        comboBox.model: applet.controller ? applet.controller.testMediums : []
                        property bool _ready: false

                        Connections {
                            target: testMediumField.comboBox
                            function onCurrentIndexChanged() {
                                const index = testMediumField.comboBox.currentIndex
                                if (testMediumField._ready && index >= 0)
                                    applet.controller.setCurrentTestMedium(testMediumField.comboBox.model[index])
                            }
                        }
                        Component.onCompleted: {
                            const current = applet.controller ? applet.controller.currentTestMedium : ""
                            comboBox.currentIndex = comboBox.model.indexOf(current)
                            _ready = true
                        }
                    }

                    TvTitledComboBox {
                        id: operatingPressureField
                        objectName: "leakageRateOperatingPressureField"
                        width: pressureGrid.cellWidth
                        title: qsTranslate("Applet::LeakageRate", "Choose operating pressure from list")
                        comboBox.model: applet.controller ? applet.controller.operatingPressureList : []
                        property bool _ready: false

                        // "23 hPa" gives 23.
                        function applyIndex(index) {
                            if (!applet.controller || index < 0)
                                return
                            applet.controller.operatingPressureIndex = index
                            const text = String(comboBox.model[index])
                            const blank = text.indexOf(" ")
                            applet.controller.operatingPressure = applet.parseStringToFloat(blank >= 0 ? text.substring(0, blank) : text)
                        }
                        Connections {
                            target: operatingPressureField.comboBox
                            function onCurrentIndexChanged() {
                                if (operatingPressureField._ready)
                                    operatingPressureField.applyIndex(operatingPressureField.comboBox.currentIndex)
                            }
                        }
                        Component.onCompleted: {
                            comboBox.currentIndex = applet.controller ? applet.controller.operatingPressureIndex : 0
                            _ready = true
                            applyIndex(comboBox.currentIndex)
                        }
                    }

                    TvTextField {
                        id: testPressureField
                        objectName: "leakageRateTestPressureField"
                        width: pressureGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "Test pressure [hPa]")
                        text: {
                            if (!applet.controller)
                                return ""
                            const index = applet.controller.operatingPressureIndex
                            const list = testMediumField.comboBox.currentIndex === 1 ? applet.controller.operatingPressureList
                                                                                     : applet.controller.testingPressureList
                            return index >= 0 && index < list.length ? list[index] : ""
                        }
                    }
                }
                Column {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    spacing: GlobalVars.appMediumSpacing
                    TvLabel {
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Applet::LeakageRate", "Connect Measurement Device with System you want to test") + "."
                    }
                    TvLabel {
                        width: parent.width - 2 * parent.padding
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Applet::LeakageRate", "Apply test pressure to system and start measurement") + "."
                    }
                }
            }

            TvSectionClean {
                objectName: "leakageRateVolumeSection"
                title: qsTranslate("Applet::LeakageRate", "Step 3: Volume determination")

                Grid {
                    id: volumeGrid
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    columns: applet._appletColumns
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing
                    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * columnSpacing) / columns
                    readonly property bool choosable: applet.volState === VolDeterminationState.Settings
                                                      || applet.volState === VolDeterminationState.None

                    TvLabel {
                        width: volumeGrid.cellWidth
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Applet::LeakageRate", "Please choose between manual volume input or automatic volume determination of the gas line") + "."
                    }
                    Column {
                        width: volumeGrid.cellWidth
                        TvRadioButton {
                            id: manualRadio
                            objectName: "leakageRateManualRadio"
                            text: qsTranslate("Applet::LeakageRate", "Manual volume input")
                            checked: true
                            enabled: volumeGrid.choosable
                        }
                        TvRadioButton {
                            id: automaticRadio
                            objectName: "leakageRateAutomaticRadio"
                            text: qsTranslate("Applet::LeakageRate", "Automatic volume determination")
                            enabled: volumeGrid.choosable
                            onCheckedChanged: {
                                if (!applet.controller)
                                    return
                                if (checked) {
                                    lineVolumeField.text = ""
                                    applet.controller.volDeterminationState = VolDeterminationState.Settings
                                } else {
                                    applet.controller.volDeterminationState = VolDeterminationState.None
                                }
                            }
                        }
                    }
                    TvGroupBox {
                        width: volumeGrid.cellWidth
                        enabled: manualRadio.checked
                        TvTextField {
                            id: lineVolumeField
                            objectName: "leakageRateLineVolumeField"
                            width: parent ? parent.width : 0
                            title: qsTranslate("Applet::LeakageRate", "Gas line volume [l]")
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            onEditingFinished: applet.acceptLineVolumeText(text)
                        }
                    }
                    TvGroupBox {
                        width: volumeGrid.cellWidth
                        enabled: automaticRadio.checked
                        Column {
                            width: parent ? parent.width : 0
                            spacing: GlobalVars.appMediumSpacing
                            TvLabel {
                                objectName: "leakageRateVolumeInstruction"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                visible: applet.volState !== VolDeterminationState.None
                                text: applet.volDeterminationInstruction
                            }
                            TvTextField {
                                id: referenceVolumeField
                                objectName: "leakageRateReferenceVolumeField"
                                width: parent.width
                                title: qsTranslate("Applet::LeakageRate", "Reference volume [ml]")
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                enabled: applet.volState === VolDeterminationState.Settings
                                text: applet.controller ? Number(applet.controller.referenceVolume).toLocaleString(Qt.locale(), "f", 1) : ""
                            }
                        }
                    }
                }
            }

            TvSectionClean {
                objectName: "leakageRateSettingsSection"
                title: qsTranslate("Applet::LeakageRate", "Step 4: Measurement settings")

                Grid {
                    id: settingsGrid
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    columns: width < GlobalVars.maxPhoneWidth ? 1 : 2
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing
                    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * columnSpacing) / columns

                    TvLabel {
                        width: settingsGrid.cellWidth
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Applet::LeakageRate", "After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)")
                    }
                    TvTextField {
                        id: stabilizationTimeField
                        objectName: "leakageRateStabilizationTimeField"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "Stabilization Time [min]")
                        text: applet.controller ? String(applet.controller.maximumStabilizationTime) : ""
                    }
                    TvTextField {
                        id: measurementTimeField
                        objectName: "leakageRateMeasurementTimeField"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "Measurement Time [min]")
                        text: applet.controller ? String(applet.controller.maximumMeasurementTime) : ""
                    }
                    TvTextField {
                        id: referencePressureField
                        objectName: "leakageRateReferencePressureField"
                        width: settingsGrid.cellWidth
                        readOnly: true
                        title: qsTranslate("Applet::LeakageRate", "Reference operating pressure [hPa]")
                        text: applet.controller ? String(applet.controller.operatingPressure) : ""
                    }
                }
            }

            TvSectionClean {
                objectName: "leakageRateStartSection"
                title: qsTranslate("Applet::LeakageRate", "Step 5: Start measurement")
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::LeakageRate", "Start leakage rate test") + "."
                }
            }
        }
    }

    property list<Item> _pages: [
        TvAppletPage {
            id: preparationsPage
            objectName: "leakageRatePreparationsPage"
            title: qsTranslate("Applet::LeakageRate", "Preparations")
            iconSource: TvIcons.source("tune-variant")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                DataViewSection {
                    id: dataViewSection
                    objectName: "leakageRateDataViewSection"
                    width: parent ? parent.width : 0
                    title: qsTranslate("Applet::LeakageRate", "Preparation data")
                    forceHeaderVisible: applet.workflowState === TvEnums.workflowPostMeasurement
                                        || applet.workflowState === TvEnums.workflowError
                    holdButtonComponent: Component {
                        TvElevatedButton {
                            objectName: "leakageRateNewButton"
                            text: qsTranslate("TamvorinUi::SharePage", "New")
                            highlighted: true
                            onClicked: sharePageItem.newMeasurementRequest()
                        }
                    }
                    resetMinMaxButtonComponent: null
                    resetAverageButtonComponent: null
                    editModeToggleComponent: null
                    onForceHeaderVisibleChanged: if (forceHeaderVisible && header) header.visible = true
                }

                Loader {
                    id: wizardLoader
                    objectName: "leakageRateWizardLoader"
                    width: parent ? parent.width : 0
                    sourceComponent: wizardComponent
                }
            }
        },
        GraphViewPage {
            id: stabilizationPage
            objectName: "leakageRateStabilizationPage"
            title: qsTranslate("Applet::LeakageRate", "Stabilization")
            iconSource: TvIcons.source("chart-line-variant")
            settingsButtonEnabled: !!applet.controller && applet.workflowState !== TvEnums.workflowMeasurement
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "leakageRateSkipButton"
                    text: qsTranslate("Applet::LeakageRate", "Skip")
                    enabled: applet.workflowState === TvEnums.workflowPreMeasurement
                    onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowPreMeasurement)
                }
            }
            Binding {
                target: stabilizationPage.dataView
                property: "visible"
                value: applet.workflowState === TvEnums.workflowPreMeasurement
            }
            onChartViewCreated: (index) => {
                if (index !== 0 || !chartView)
                    return
                chartView.enableStateHandling = false
                chartView.imageName = "graph1.png"
                applet.stabiChartView = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, 1)
            }
            onGraphSettingsChanged: {
                if (applet.workflowState === TvEnums.workflowPostMeasurement && applet.measureChartView) {
                    applet.measureChartView.chart.setChartRangeSettings()
                    applet.measureChartView.saveChartToPng()
                }
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        GraphViewPage {
            id: measurementPage
            objectName: "leakageRateMeasurementPage"
            title: qsTranslate("Applet::LeakageRate", "Measurement")
            settingsButtonEnabled: !!applet.controller && applet.workflowState !== TvEnums.workflowPreMeasurement
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "leakageRateStopButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Stop")
                    enabled: applet.workflowState === TvEnums.workflowMeasurement
                    onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
                }
            }
            Binding {
                target: measurementPage.dataView
                property: "visible"
                value: applet.workflowState === TvEnums.workflowMeasurement
                       || applet.workflowState === TvEnums.workflowPostMeasurement
            }
            onChartViewCreated: (index) => {
                if (index !== 0 || !chartView)
                    return
                chartView.enableStateHandling = false
                chartView.imageName = "graph2.png"
                applet.measureChartView = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, 2)
            }
            onGraphSettingsChanged: {
                if (applet.workflowState === TvEnums.workflowPostMeasurement && applet.stabiChartView) {
                    applet.stabiChartView.chart.setChartRangeSettings()
                    applet.stabiChartView.saveChartToPng()
                }
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        SharePage {
            id: sharePageItem
            objectName: "leakageRateSharePage"
            reportTitle: applet.title
        }
    ]
}
