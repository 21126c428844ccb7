import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DataView
import TamvorinUi.Pages.Share

// The applet of TightnessApplet.qml (and LoadTestApplet.qml), made in the
// context of its TvAppletLoader (`loader`). Pages: preparations (data view
// and the four-step wizard: zero point, settings, connect, pressurize), the
// stabilization graph with Skip, the measurement graph with Stop, and the
// share page. The workflow state of the controller leads from page to page.
TvApplet {
    id: applet
    objectName: loader.appletController && loader.appletController.objectName === "LoadTestAppletController"
                ? "loadTestApplet" : "tightnessApplet"

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    // The locale whose name decides on the line-volume field (a German one,
    // "_DE"); set by tests.
    property string localeName: Qt.locale().name
    // Only the tightness test in Germany asks for the line volume.
    readonly property bool lineVolumeShown: title === qsTranslate("Applet::Tightness", "Tightness Test")
                                            && localeName.endsWith("_DE")
    // The gas pipe's place in the controller's test objects.
    readonly property int gasPipeIndex: 4
    readonly property bool isGasPipe: !!controller && controller.testObjects.length > gasPipeIndex
                                      && controller.currentTestObject === controller.testObjects[gasPipeIndex]
    readonly property string pressureUnitSymbol: controller
            && controller.currentUnitPressureIndex >= 0
            && controller.currentUnitPressureIndex < controller.allowedPressureUnitDescriptionList.length
            ? controller.allowedPressureUnitDescriptionList[controller.currentUnitPressureIndex] : ""
    // The charts of the two graph pages, once their views exist.
    property var stabilizationChart: null
    property var measurementChart: null

    readonly property alias preparationsPage: preparationsPage
    readonly property alias stabilizationPage: stabilizationPage
    readonly property alias measurementPage: measurementPage
    readonly property alias sharePageItem: sharePageItem
    readonly property alias dataViewSection: dataViewSection
    readonly property alias wizardLoader: wizardLoader
    readonly property var wizard: wizardLoader.item
    readonly property alias unitDialog: unitDialog

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Usable without a module, before its data, or with a pressure module.
    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    confirmAppletChange: true
    sharePage: sharePageItem
    pages: [preparationsPage, stabilizationPage, measurementPage, sharePageItem]

    // "5 minute(s)" in the applet's locale, the plural by the value.
    function minutesText(value) {
        return Number(value).toLocaleString(Qt.locale(localeName), "f", 0) + " "
                + qsTranslate("Applet::Tightness", "minute(s)", "", value)
    }
    function lossText(value) {
        return Number(value).toLocaleString(Qt.locale(localeName), "f", 0) + " " + pressureUnitSymbol
    }
    function isModalDialogOpen() {
        const window = applet.application
        return unitDialog.visible || (!!window && !!window.isModalDialogVisible)
    }

    // The module's button: the next wizard step, the start, the share page or a new measurement.
    function handleModuleButton() {
        if (!controller || isModalDialogOpen())
            return
        const shareIndex = 3
        if (workflowState === TvEnums.workflowSettings) {
            if (wizard && !wizard.expertMode && wizard.currentIndex < wizard.count - 1) {
                wizard.currentIndex = wizard.currentIndex + 1
            } else {
                if (wizard)
                    wizard.finished = true
                controller.incrementCurrentWorkflowState()
            }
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
            break
        case TvEnums.workflowSettings:
            resetWizard()
            setCurrentAppletPageIndex(0)
            if (stabilizationChart)
                stabilizationChart.resetGraph()
            if (measurementChart)
                measurementChart.resetGraph()
            break
        case TvEnums.workflowPreMeasurement:
            setCurrentAppletPageIndex(1)
            if (stabilizationChart)
                stabilizationChart.startGraph()
            _info(qsTranslate("Applet::Tightness", "Stabilization phase started"))
            break
        case TvEnums.workflowMeasurement:
            if (oldState === TvEnums.workflowPreMeasurement && stabilizationChart)
                stabilizationChart.stopGraph()
            if (currentAppletPageIndex === 0)
                setCurrentAppletPageIndex(1)
            setCurrentAppletPageIndex(2)
            if (measurementChart)
                measurementChart.startGraph()
            _info(qsTranslate("Applet::Tightness", "Measurement phase started"))
            break
        case TvEnums.workflowPostMeasurement:
            if (measurementChart)
                measurementChart.stopGraph()
            _info(qsTranslate("Applet::Tightness", "Measurement phase finished"))
            break
        case TvEnums.workflowError:
            if (oldState === TvEnums.workflowPreMeasurement) {
                if (stabilizationChart)
                    stabilizationChart.stopGraph()
                _message(qsTranslate("Applet::Tightness", "Error"),
                         qsTranslate("Applet::Tightness", "An error occured during stabilization phase. Please try again."))
            } else {
                if (measurementChart)
                    measurementChart.stopGraph()
                _message(qsTranslate("Applet::Tightness", "Error"),
                         qsTranslate("Applet::Tightness", "An error occured during measurement phase. Please try again."))
            }
            break
        default:
            break
        }
    }

    onCurrentAppletPageIndexChanged: {
        sharePageItem.deleteFocusOnItems()
        if (currentAppletPageIndex === 1 && stabilizationChart && stabilizationChart.chart)
            stabilizationChart.chart.setChartRangeSettings()
        else if (currentAppletPageIndex === 2 && measurementChart && measurementChart.chart)
            measurementChart.chart.setChartRangeSettings()
    }

    Component.onCompleted: {
        sharePageItem.showNewMeasurementButton = true
        sharePageItem.measurementType = Qt.binding(() => applet.title)
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged(workflowState, oldWorkflowState) {
            applet.followWorkflowState(Number(workflowState), Number(oldWorkflowState))
        }
        function onIncrementSubWorkflowStateRequested() { applet.handleModuleButton() }
        // The wizard is made again in the new arrangement.
        function onExpertModeChanged() {
            wizardLoader.active = false
            wizardLoader.active = true
        }
    }

    contextMenu: TvMenu {
        objectName: "tightnessContextMenu"
        TvMenuItem {
            objectName: "tightnessUnitMenuItem"
            text: unitDialog.title + "..."
            icon.source: TvIcons.source("format-list-checkbox")
            enabled: applet.workflowState === TvEnums.workflowNone || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "tightnessExpertModeMenuItem"
            text: qsTranslate("Applet::Tightness", "Expert mode")
            checkable: true
            checked: !!applet.controller && applet.controller.expertMode
            onTriggered: applet.controller.setExpertMode(checked)
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "tightnessUnitDialog"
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
                title: qsTranslate("Applet::Tightness", "Pressure")

                Grid {
                    columns: Math.max(1, unitDialog._columns)
                    Repeater {
                        model: applet.controller ? applet.controller.allowedPressureUnitDescriptionList : []
                        TvRadioButton {
                            objectName: "tightnessUnit_" + index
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

    // The wizard of the preparations page; made anew on each change of the expert mode.
    Component {
        id: wizardComponent

        TvWizardExpert {
            id: wizard
            objectName: "tightnessWizard"
            expertMode: !!applet.controller && applet.controller.expertMode
            enabled: applet.workflowState === TvEnums.workflowSettings
                     || (applet.workflowState === TvEnums.workflowNone && expertMode)

            readonly property alias testObjectField: testObjectField
            readonly property alias testMediumField: testMediumField
            readonly property alias lineVolumeField: lineVolumeField
            readonly property alias lineVolumePlaceholder: lineVolumePlaceholder
            readonly property alias stabilizationField: stabilizationField
            readonly property alias measurementTimeField: measurementTimeField
            readonly property alias allowedLossField: allowedLossField

            // Outside the gas pipe no line volume; the gas pipe stabilizes and
            // starts with the first line-volume class.
            function applyLineVolumeRule() {
                if (!applet.lineVolumeShown || !applet.controller)
                    return
                if (!applet.isGasPipe) {
                    lineVolumeField.comboBox.currentIndex = -1
                } else {
                    applet.controller.usePreMeasurement = true
                    lineVolumeField.comboBox.currentIndex = 0
                }
            }

            finishButtonComponent: Component {
                TvElevatedButton {
                    objectName: "tightnessStartButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: {
                        wizard.finished = true
                        applet.controller.incrementWorkflowState(TvEnums.workflowSettings)
                    }
                }
            }

            TvSectionClean {
                objectName: "tightnessZeroPointSection"
                title: qsTranslate("Applet::Tightness", "Step 1: Set Zero point")
                header: TvSectionToolBar {
                    TvElevatedButton {
                        objectName: "tightnessZeroPointButton"
                        text: qsTranslate("Applet::Tightness", "Zero Point")
                        enabled: applet.workflowState === TvEnums.workflowSettings
                        onClicked: applet.controller.setZeroPoint()
                    }
                }
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::Tightness",
                                      "Please set the zero point while there is no pressure on the measuring device")
                }
            }

            TvSectionClean {
                objectName: "tightnessSettingsSection"
                title: qsTranslate("Applet::Tightness", "Step 2: Measurement settings")

                Grid {
                    id: settingsGrid
                    objectName: "tightnessSettingsGrid"
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    columns: width < GlobalVars.maxPhoneWidth ? 1 : 2
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appLargeSpacing
                    verticalItemAlignment: Grid.AlignBottom

                    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * columnSpacing) / columns
                    // One column: both time fields as wide as the wider of them.
                    readonly property real timeWidth: columns === 1
                            ? Math.max(stabilizationField.spinBox.implicitWidth, measurementTimeField.spinBox.implicitWidth)
                            : cellWidth

                    TvTitledComboBox {
                        id: testObjectField
                        objectName: "tightnessTestObjectField"
                        width: settingsGrid.cellWidth
                        title: qsTranslate("Applet::Tightness", "Select test object")
                        comboBox.editable: true
                        comboBox.model: applet.controller ? applet.controller.testObjects : []
                        property bool _ready: false

                        Connections {
                            target: testObjectField.comboBox
                            function onEditTextChanged() {
                                if (!testObjectField._ready)
                                    return
                                applet.controller.setCurrentTestObject(testObjectField.comboBox.editText)
                                wizard.applyLineVolumeRule()
                            }
                            function onAccepted() {
                                applet.controller.setCurrentTestObject(testObjectField.comboBox.editText)
                            }
                            function onCurrentIndexChanged() {
                                if (!testObjectField._ready)
                                    return
                                wizard.applyLineVolumeRule()
                                const index = testObjectField.comboBox.currentIndex
                                if (index >= 0)
                                    applet.controller.setCurrentTestObject(testObjectField.comboBox.model[index])
                            }
                        }
                        Component.onCompleted: {
                            const current = applet.controller ? applet.controller.currentTestObject : ""
                            const index = comboBox.model.indexOf(current)
                            comboBox.currentIndex = index
                            if (index < 0 && current.length > 0)
                                comboBox.editText = current
                            _ready = true
                        }
                    }

                    TvTitledComboBox {
                        id: testMediumField
                        objectName: "tightnessTestMediumField"
                        width: settingsGrid.cellWidth
                        title: qsTranslate("Applet::Tightness", "Select test medium")
                        comboBox.editable: true
                        comboBox.model: applet.controller ? applet.controller.testMediums : []
                        property bool _ready: false

                        Connections {
                            target: testMediumField.comboBox
                            function onEditTextChanged() {
                                if (testMediumField._ready)
                                    applet.controller.setCurrentTestMedium(testMediumField.comboBox.editText)
                            }
                            function onAccepted() {
                                applet.controller.setCurrentTestMedium(testMediumField.comboBox.editText)
                            }
                            function onCurrentIndexChanged() {
                                const index = testMediumField.comboBox.currentIndex
                                if (testMediumField._ready && index >= 0)
                                    applet.controller.setCurrentTestMedium(testMediumField.comboBox.model[index])
                            }
                        }
                        Component.onCompleted: {
                            const current = applet.controller ? applet.controller.currentTestMedium : ""
                            const index = comboBox.model.indexOf(current)
                            comboBox.currentIndex = index
                            if (index < 0 && current.length > 0)
                                comboBox.editText = current
                            _ready = true
                        }
                    }

                    TvTitledComboBox {
                        id: lineVolumeField
                        objectName: "tightnessLineVolumeField"
                        width: settingsGrid.cellWidth
                        visible: applet.lineVolumeShown
                        enabled: applet.isGasPipe
                        title: qsTranslate("Applet::Tightness", "Select line volume")
                        comboBox.model: applet.controller ? applet.controller.lineVolumes : []
                        comboBox.currentIndex: -1
                        property bool _ready: false

                        Connections {
                            target: lineVolumeField.comboBox
                            function onAccepted() {
                                applet.controller.setCurrentLineVolume(lineVolumeField.comboBox.editText)
                            }
                            function onCurrentIndexChanged() {
                                if (!lineVolumeField._ready)
                                    return
                                const index = lineVolumeField.comboBox.currentIndex
                                applet.controller.setCurrentLineVolume(index >= 0 ? lineVolumeField.comboBox.model[index] : "")
                            }
                        }
                        Component.onCompleted: {
                            _ready = true
                            wizard.applyLineVolumeRule()
                        }
                    }

                    Item {
                        id: lineVolumePlaceholder
                        objectName: "tightnessLineVolumePlaceholder"
                        visible: applet.lineVolumeShown
                        width: settingsGrid.cellWidth
                        height: 1
                    }

                    TvTitledCheckableSpinBox {
                        id: stabilizationField
                        objectName: "tightnessStabilizationField"
                        width: settingsGrid.timeWidth
                        title: qsTranslate("Applet::Tightness", "Stabilization Time")
                        checked: !!applet.controller && applet.controller.usePreMeasurement
                        editable: false
                        from: 1
                        to: 999
                        value: applet.controller ? Math.ceil(applet.controller.maximumStabilizationTime / 60) : 1
                        spinBox.enabled: !!applet.controller && applet.controller.usePreMeasurement
                        spinBox.textFromValue: function(value, locale) { return applet.minutesText(value) }

                        Connections {
                            target: stabilizationField.checkBox
                            function onClicked() {
                                applet.controller.usePreMeasurement = !applet.controller.usePreMeasurement
                                stabilizationField.checked = Qt.binding(() => !!applet.controller
                                                                        && applet.controller.usePreMeasurement)
                            }
                        }
                        Connections {
                            target: stabilizationField.spinBox
                            function onValueModified() {
                                applet.controller.setMaximumStabilizationTime(stabilizationField.spinBox.value * 60)
                            }
                        }
                    }

                    TvTitledSpinBox {
                        id: measurementTimeField
                        objectName: "tightnessMeasurementTimeField"
                        width: settingsGrid.timeWidth
                        title: qsTranslate("Applet::Tightness", "Measurement Time")
                        spinBox.editable: false
                        spinBox.from: 1
                        spinBox.to: 999
                        spinBox.value: applet.controller ? Math.ceil(applet.controller.maximumMeasurementTime / 60) : 1
                        spinBox.textFromValue: function(value, locale) { return applet.minutesText(value) }

                        Connections {
                            target: measurementTimeField.spinBox
                            function onValueModified() {
                                applet.controller.setMaximumMeasurementTime(measurementTimeField.spinBox.value * 60)
                            }
                        }
                    }

                    TvTitledSpinBox {
                        id: allowedLossField
                        objectName: "tightnessAllowedLossField"
                        width: settingsGrid.cellWidth
                        title: qsTranslate("Applet::Tightness", "Allowed Pressure Loss")
                        spinBox.editable: false
                        spinBox.value: applet.controller ? applet.controller.allowedPressureLoss : 0
                        spinBox.textFromValue: function(value, locale) { return applet.lossText(value) }

                        Connections {
                            target: allowedLossField.spinBox
                            function onValueModified() {
                                applet.controller.setAllowedPressureLoss(allowedLossField.spinBox.value)
                            }
                        }
                    }
                }
            }

            TvSectionClean {
                objectName: "tightnessConnectSection"
                title: qsTranslate("Applet::Tightness", "Step 3: Connect device to system")
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::Tightness", "Connect Measurement Device with System you want to test") + "."
                }
            }

            TvSectionClean {
                objectName: "tightnessPressurizeSection"
                title: qsTranslate("Applet::Tightness", "Step 4: Pressurize")
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::Tightness", "Pressurize System and start measurement") + "."
                }
            }
        }
    }

    property list<Item> _pages: [
        TvAppletPage {
            id: preparationsPage
            objectName: "tightnessPreparationsPage"
            title: qsTranslate("Applet::Tightness", "Preparations")
            iconSource: TvIcons.source("tune-variant")

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                DataViewSection {
                    id: dataViewSection
                    objectName: "tightnessDataViewSection"
                    width: parent ? parent.width : 0
                    forceHeaderVisible: applet.workflowState === TvEnums.workflowPostMeasurement
                                        || applet.workflowState === TvEnums.workflowError
                    // The header's one button starts a new measurement.
                    holdButtonComponent: Component {
                        TvElevatedButton {
                            objectName: "tightnessNewButton"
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
                    objectName: "tightnessWizardLoader"
                    width: parent ? parent.width : 0
                    sourceComponent: wizardComponent
                }
            }
        },
        GraphViewPage {
            id: stabilizationPage
            objectName: "tightnessStabilizationPage"
            title: qsTranslate("Applet::Tightness", "Stabilization")
            iconSource: TvIcons.source("chart-line-variant")
            settingsButtonEnabled: !!applet.controller && applet.workflowState !== TvEnums.workflowMeasurement
                                   && applet.workflowState !== TvEnums.workflowNone
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "tightnessSkipButton"
                    text: qsTranslate("Applet::Tightness", "Skip")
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
                applet.stabilizationChart = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, 1)
            }
            onGraphSettingsChanged: {
                if (applet.workflowState === TvEnums.workflowPostMeasurement && applet.measurementChart) {
                    applet.measurementChart.chart.setChartRangeSettings()
                    applet.measurementChart.saveChartToPng()
                }
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        GraphViewPage {
            id: measurementPage
            objectName: "tightnessMeasurementPage"
            title: qsTranslate("Applet::Tightness", "Measurement")
            settingsButtonEnabled: !!applet.controller && applet.workflowState !== TvEnums.workflowPreMeasurement
                                   && applet.workflowState !== TvEnums.workflowNone
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "tightnessStopButton"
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
                applet.measurementChart = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, 2)
            }
            onGraphSettingsChanged: {
                if (applet.workflowState === TvEnums.workflowPostMeasurement && applet.stabilizationChart) {
                    applet.stabilizationChart.chart.setChartRangeSettings()
                    applet.stabilizationChart.saveChartToPng()
                }
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        SharePage {
            id: sharePageItem
            objectName: "tightnessSharePage"
            reportTitle: applet.title
        }
    ]
}
