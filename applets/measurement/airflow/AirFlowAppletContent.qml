import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DataView
import TamvorinUi.Pages.Share

// The applet of AirFlowApplet.qml, made in the context of its TvAppletLoader
// (`loader`). Pages: preparations (data view and the three-step wizard: zero
// point, pitot factor and test object, start), the measurement chart with
// Stop, and the share page. The controller's workflow state leads from page
// to page; the page computes the test object's cross-section.
TvApplet {
    id: applet
    objectName: "airFlowApplet"

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property bool expertMode: !!controller && controller.expertMode
    // The chart of the measurement page, once its view exists.
    property var measureChartView: null

    readonly property alias preparationsPage: preparationsPage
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
    pages: [preparationsPage, measurementPage, sharePageItem]

    // A number typed in the user's way, else in the plain way (point as
    // decimal separator, the leading number of the text); NaN when neither.
    function parseNumber(text) {
        const trimmed = String(text).trim()
        try {
            const value = Number.fromLocaleString(Qt.locale(), trimmed)
            if (!isNaN(value))
                return value
        } catch (error) {
            // not in the locale's format
        }
        return parseFloat(trimmed)
    }

    // A dimension in mm: a negative or endless value, or none, counts as 0.
    function dimensionOf(text) {
        const value = parseNumber(text)
        return isFinite(value) && value >= 0 ? value : 0.0
    }

    // The cross-section in m² of a shape (1 circular, 2 rectangular) from
    // the stored dimensions, rounded to 6 decimals and handed to the
    // controller; other shapes leave it as it is.
    function applyCrossSection(shape) {
        if (!controller)
            return
        let area
        if (shape === 1)
            area = Math.PI * controller.shapeDiameter * controller.shapeDiameter / 4 * 0.000001
        else if (shape === 2)
            area = controller.shapeLength * controller.shapeWidth * 0.000001
        else
            return
        controller.setShapeCrossSection(Number(area.toFixed(6)))
    }

    // The shape chosen in the wizard: the chart follows (velocity or volume
    // flow) and the cross-section is computed from the stored dimensions.
    function chooseShape(index) {
        if (!controller || index < 0)
            return
        controller.setCurrentTestObjectShape(index)
        if (measurementPage.chartViewComponent && measurementPage.chartView)
            controller.configureGraph()
        applyCrossSection(index)
    }

    function setPitotFactorText(text) {
        const value = parseNumber(text)
        controller.setPitotFactor(isFinite(value) && value > 0 ? value : 1.0)
    }
    function setDiameterText(text) {
        controller.setShapeDiameter(dimensionOf(text))
        applyCrossSection(1)
    }
    function setLengthText(text) {
        controller.setShapeLength(dimensionOf(text))
        applyCrossSection(2)
    }
    function setWidthText(text) {
        controller.setShapeWidth(dimensionOf(text))
        applyCrossSection(2)
    }

    // Starts unless a shape is chosen without a cross-section.
    function startMeasurement() {
        if (!controller)
            return
        const shape = controller.currentTestObjectShape
        if (shape === 0 || (shape >= 1 && controller.shapeCrossSection > 0)) {
            if (wizard)
                wizard.finished = true
            controller.incrementWorkflowState(TvEnums.workflowSettings)
            return
        }
        if (wizard && wizard.currentIndex > 0)
            wizard.currentIndex = wizard.currentIndex - 1
        _message(qsTranslate("Applet::AirFlow", "Warning"),
                 qsTranslate("Applet::AirFlow", "Please enter valid shape dimensions before proceeding."))
    }

    function isModalDialogOpen() {
        const window = applet.application
        return unitDialog.visible || (!!window && !!window.isModalDialogVisible)
    }

    // The module's button: the next wizard step, the start, the share page or a new measurement.
    function handleModuleButton() {
        if (!controller || isModalDialogOpen())
            return
        const shareIndex = 2
        if (workflowState === TvEnums.workflowSettings) {
            if (wizard && !wizard.expertMode && wizard.currentIndex < wizard.count - 1)
                wizard.currentIndex = wizard.currentIndex + 1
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

    function followWorkflowState(state) {
        switch (state) {
        case TvEnums.workflowNone:
            if (wizard)
                wizard.reset()
            break
        case TvEnums.workflowSettings:
            if (wizard)
                wizard.reset()
            setCurrentAppletPageIndex(0)
            if (measureChartView)
                measureChartView.resetGraph()
            break
        case TvEnums.workflowMeasurement:
            setCurrentAppletPageIndex(1)
            if (measureChartView)
                measureChartView.startGraph()
            _info(qsTranslate("Applet::AirFlow", "Measurement phase started"))
            break
        case TvEnums.workflowPostMeasurement:
            if (measureChartView)
                measureChartView.stopGraph()
            _info(qsTranslate("Applet::AirFlow", "Measurement phase finished"))
            break
        case TvEnums.workflowError:
            if (measureChartView)
                measureChartView.stopGraph()
            _message(qsTranslate("Applet::AirFlow", "Error"),
                     qsTranslate("Applet::AirFlow", "An error occured during measurement phase. Please try again."))
            break
        default:
            break
        }
    }

    onCurrentAppletPageIndexChanged: sharePageItem.deleteFocusOnItems()

    Component.onCompleted: {
        sharePageItem.showNewMeasurementButton = true
        sharePageItem.measurementType = Qt.binding(() => applet.title)
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onWorkflowStateChanged(workflowState, oldWorkflowState) {
            applet.followWorkflowState(Number(workflowState))
        }
        function onIncrementSubWorkflowStateRequested() { applet.handleModuleButton() }
        // The wizard is made again in the other arrangement.
        function onExpertModeChanged() {
            wizardLoader.active = false
            wizardLoader.active = true
        }
    }

    contextMenu: TvMenu {
        objectName: "airFlowContextMenu"
        TvMenuItem {
            objectName: "airFlowUnitMenuItem"
            text: unitDialog.title + "..."
            icon.source: TvIcons.source("format-list-checkbox")
            enabled: applet.workflowState === TvEnums.workflowNone || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
        TvMenuItem {
            objectName: "airFlowExpertModeMenuItem"
            text: qsTranslate("Applet::AirFlow", "Expert mode")
            checkable: true
            checked: applet.expertMode
            onTriggered: applet.controller.setExpertMode(checked)
        }
    }

    // One group of unit buttons of the dialog.
    component UnitSection: TvSubSectionClean {
        id: unitSection
        property string namePrefix
        property var symbols: []
        property int currentIndex: -1
        signal chosen(int index)

        Grid {
            width: parent ? parent.width : 0
            columns: applet.application && applet.application.applicationColumns !== undefined
                     ? Math.max(1, applet.application.applicationColumns) : 2
            Repeater {
                model: unitSection.symbols
                TvRadioButton {
                    required property int index
                    required property string modelData
                    objectName: unitSection.namePrefix + "_" + index
                    width: Math.max(implicitWidth, GlobalVars.minWidth180)
                    text: modelData
                    checked: unitSection.currentIndex === index
                    onClicked: unitSection.chosen(index)
                }
            }
        }
    }

    TvDialogFlickable {
        id: unitDialog
        objectName: "airFlowUnitDialog"
        title: qsTranslate("TamvorinUi::UnitChangeDialog", "Change units")
        standardButtons: Dialog.Ok
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvLabel {
                objectName: "airFlowUnitWarning"
                width: parent.width
                wrapMode: Text.WordWrap
                color: "red"
                text: qsTranslate("TamvorinUi::UnitChangeDialog", "Changing unit will reset measurement data.")
            }
            UnitSection {
                objectName: "airFlowPressureUnits"
                width: parent.width
                title: qsTranslate("Applet::AirFlow", "Pressure")
                namePrefix: "airFlowPressureUnit"
                symbols: applet.controller ? applet.controller.allowedPressureUnitDescriptionList : []
                currentIndex: applet.controller ? applet.controller.currentUnitPressureIndex : -1
                onChosen: (index) => applet.controller.setCurrentUnitPressureIndex(index)
            }
            UnitSection {
                objectName: "airFlowTemperatureUnits"
                width: parent.width
                title: qsTranslate("Applet::AirFlow", "Temperature")
                namePrefix: "airFlowTemperatureUnit"
                symbols: applet.controller ? applet.controller.allowedTemperatureUnitDescriptionList : []
                currentIndex: applet.controller ? applet.controller.currentUnitTemperatureIndex : -1
                onChosen: (index) => applet.controller.setCurrentUnitTemperatureIndex(index)
            }
            UnitSection {
                objectName: "airFlowVelocityUnits"
                width: parent.width
                title: qsTranslate("Applet::AirFlow", "Air Flow")
                namePrefix: "airFlowVelocityUnit"
                symbols: applet.controller ? applet.controller.allowedAirFlowUnitDescriptionList : []
                currentIndex: applet.controller ? applet.controller.currentUnitAirFlowIndex : -1
                onChosen: (index) => applet.controller.setCurrentUnitAirFlowIndex(index)
            }
            UnitSection {
                objectName: "airFlowVolumeFlowUnits"
                width: parent.width
                title: qsTranslate("Applet::AirFlow", "Volume flow")
                namePrefix: "airFlowVolumeFlowUnit"
                symbols: applet.controller ? applet.controller.allowedVolumeFlowUnitDescriptionList : []
                currentIndex: applet.controller ? applet.controller.currentUnitVolumeFlowIndex : -1
                onChosen: (index) => applet.controller.setCurrentUnitVolumeFlowIndex(index)
            }
        }
    }

    // The wizard of the preparations page; made anew on each change of the expert mode.
    Component {
        id: wizardComponent

        TvWizardExpert {
            id: wizard
            objectName: "airFlowWizard"
            expertMode: applet.expertMode
            enabled: applet.workflowState === TvEnums.workflowSettings
                     || (applet.workflowState === TvEnums.workflowNone && expertMode)

            finishButtonComponent: Component {
                // The wizard names it "wizardFinishButton" (or "expertFinishButton").
                TvElevatedButton {
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.startMeasurement()
                }
            }

            TvSectionClean {
                objectName: "airFlowZeroPointSection"
                title: qsTranslate("Applet::AirFlow", "Step 1: Set Zero point")
                header: TvSectionToolBar {
                    TvElevatedButton {
                        objectName: "airFlowZeroPointButton"
                        text: qsTranslate("Applet::AirFlow", "Zero Point")
                        enabled: applet.workflowState === TvEnums.workflowSettings
                        onClicked: applet.controller.setZeroPoint()
                    }
                }
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::AirFlow",
                                      "Please set the zero point while there is no pressure on the measuring device")
                }
            }

            TvSectionClean {
                objectName: "airFlowSettingsSection"
                title: qsTranslate("Applet::AirFlow", "Step 2: Measurement settings")

                Column {
                    id: settingsColumn
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    spacing: GlobalVars.appLargeSpacing

                    readonly property real innerWidth: width - 2 * padding
                    readonly property int shape: shapeBox.currentIndex

                    TvTextField {
                        id: pitotFactorField
                        objectName: "airFlowPitotFactorField"
                        width: settingsColumn.innerWidth
                        visible: !!applet.controller && !applet.controller.useInternalPitotFactor
                        title: qsTranslate("Tamvorin::DeviceDataType", "Pitot factor") + ":"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: applet.controller ? Number(applet.controller.pitotFactor).toLocaleString(Qt.locale(), "g", 12) : ""
                        onEditingFinished: applet.setPitotFactorText(text)
                    }

                    TvGroupBox {
                        objectName: "airFlowTestObjectGroup"
                        width: settingsColumn.innerWidth

                        Column {
                            id: groupColumn
                            width: parent ? parent.width : 0
                            spacing: GlobalVars.appLargeSpacing

                            readonly property bool twoColumns: applet.application
                                    && applet.application.appletColumns !== undefined
                                    ? applet.application.appletColumns > 1 : width >= GlobalVars.maxPhoneWidth
                            readonly property real halfWidth: (width - spacing) / 2

                            TvTitledItem {
                                objectName: "airFlowShapeItem"
                                width: groupColumn.width
                                title: qsTranslate("Applet::AirFlow", "Shape of test object") + ":"
                                TvComboBox {
                                    id: shapeBox
                                    objectName: "airFlowShapeBox"
                                    width: parent ? parent.width : 0
                                    editable: false
                                    model: applet.controller ? applet.controller.testObjectShape : []
                                    onActivated: (index) => applet.chooseShape(index)
                                    Component.onCompleted: currentIndex = applet.controller
                                                           ? applet.controller.currentTestObjectShape : 0
                                }
                            }
                            TvTextField {
                                id: diameterField
                                objectName: "airFlowDiameterField"
                                width: groupColumn.width
                                visible: settingsColumn.shape === 1
                                title: qsTranslate("Applet::AirFlow", "Diameter [mm]") + ":"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                text: visible && applet.controller
                                      ? Number(applet.controller.shapeDiameter).toLocaleString(Qt.locale(), "g", 12) : ""
                                onEditingFinished: applet.setDiameterText(text)
                            }
                            Flow {
                                width: groupColumn.width
                                spacing: groupColumn.spacing
                                visible: settingsColumn.shape === 2
                                TvTextField {
                                    id: lengthField
                                    objectName: "airFlowLengthField"
                                    width: groupColumn.twoColumns ? groupColumn.halfWidth : groupColumn.width
                                    visible: settingsColumn.shape === 2
                                    title: qsTranslate("Applet::AirFlow", "Length [mm]") + ":"
                                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                                    text: visible && applet.controller
                                          ? Number(applet.controller.shapeLength).toLocaleString(Qt.locale(), "g", 12) : ""
                                    onEditingFinished: applet.setLengthText(text)
                                }
                                TvTextField {
                                    id: widthField
                                    objectName: "airFlowWidthField"
                                    width: groupColumn.twoColumns ? groupColumn.halfWidth : groupColumn.width
                                    visible: settingsColumn.shape === 2
                                    title: qsTranslate("Applet::AirFlow", "Width [mm]") + ":"
                                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                                    text: visible && applet.controller
                                          ? Number(applet.controller.shapeWidth).toLocaleString(Qt.locale(), "g", 12) : ""
                                    onEditingFinished: applet.setWidthText(text)
                                }
                            }
                            TvTextField {
                                id: crossSectionField
                                objectName: "airFlowCrossSectionField"
                                width: groupColumn.width
                                visible: settingsColumn.shape === 1 || settingsColumn.shape === 2
                                readOnly: true
                                title: qsTranslate("Applet::AirFlow", "Cross section of test object [m²]") + ":"
                                text: applet.controller
                                      ? Number(applet.controller.shapeCrossSection).toLocaleString(Qt.locale(), "f", 6) : ""
                            }
                        }
                    }
                }
            }

            TvSectionClean {
                objectName: "airFlowStartSection"
                title: qsTranslate("Applet::AirFlow", "Step 3: Start measurement")
                TvLabel {
                    width: parent ? parent.width : 0
                    padding: GlobalVars.appLargeSpacing
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Applet::AirFlow", "Start air flow measurement") + "."
                }
            }
        }
    }

    property list<Item> _pages: [
        TvAppletPage {
            id: preparationsPage
            objectName: "airFlowPreparationsPage"
            title: qsTranslate("Applet::AirFlow", "Preparations")
            iconSource: "qrc:/libraries/TamvorinUi/framework/images/app_settings.svg"

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                DataViewSection {
                    id: dataViewSection
                    objectName: "airFlowDataViewSection"
                    width: parent ? parent.width : 0
                    forceHeaderVisible: applet.workflowState === TvEnums.workflowPostMeasurement
                                        || applet.workflowState === TvEnums.workflowError
                    // The header's one button starts a new measurement.
                    holdButtonComponent: Component {
                        TvElevatedButton {
                            objectName: "airFlowNewButton"
                            text: qsTranslate("TamvorinUi::SharePage", "New")
                            highlighted: true
                            // Only after a measurement.
                            visible: dataViewSection.forceHeaderVisible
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
                    objectName: "airFlowWizardLoader"
                    width: parent ? parent.width : 0
                    sourceComponent: wizardComponent
                }
            }
        },
        GraphViewPage {
            id: measurementPage
            objectName: "airFlowMeasurementPage"
            title: qsTranslate("Applet::AirFlow", "Measurement")
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "airFlowStopButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Stop")
                    highlighted: true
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
                chartView.imageName = "graph1.png"
                applet.measureChartView = chartView
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, title)
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph("all")
        },
        SharePage {
            id: sharePageItem
            objectName: "airFlowSharePage"
            reportTitle: applet.title
        }
    ]
}
