import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import "../frame"
import "../pyrovane"

// The applet of TemperatureProfileApplet.qml, in that file's context
// (`loader`). Pages: Data (start conditions, Start), the cold-water chart
// (PWC, "Start PWH"), the hot-water chart (PWH, Stop) and the share page.
// At 5 litres of a phase a message offers the next step; the module's button
// takes the same steps.
MeasurementApplet {
    id: applet
    objectName: "temperatureProfileApplet"
    namePrefix: "temperatureProfile"
    dataPageTitle: qsTranslate("Applet::TemperatureProfile", "Data")
    graphShown: false
    ownPages: [pwcPage, pwhPage]

    readonly property var controller: appletController
    readonly property int workflowState: controller ? Number(controller.workflowState) : TvEnums.workflowNone
    readonly property int dbUsageMode: typeof ApplicationController !== "undefined" && !!ApplicationController
                                       && ApplicationController.dbUsageMode !== undefined
                                       ? ApplicationController.dbUsageMode : -1
    readonly property int sharePageIndex: 3
    readonly property alias phaseMessage: phaseMessage
    readonly property alias unitDialog: unitDialog
    readonly property alias pwcPage: pwcPage
    readonly property alias pwhPage: pwhPage
    property bool restartHintShown: false

    enabled: !controller || !controller.isConnected || !controller.hasDeviceData || controller.isCompatible
    toolButtonCollectionsEnabled: !!contextMenu && dbUsageMode === 0
    projectManagementEnabled: dbUsageMode === 1
    selectNextProjectItem: true

    Component.onCompleted: {
        sharePageItem.measurementType = Qt.binding(() => applet.title)
        sharePageItem.showNewMeasurementButton = true
        if (dataViewSection.resetMinMaxButton)
            dataViewSection.resetMinMaxButton.visible = false
    }

    function rinseHint() {
        return qsTranslate("Applet::TemperatureProfile", "The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement") + "!"
    }

    dataHeader: Component {
        TvSectionToolBar {
            visible: applet.workflowState === TvEnums.workflowPostMeasurement
                     || applet.workflowState === TvEnums.workflowError
            TvElevatedButton {
                objectName: "temperatureProfileNewButton"
                text: qsTranslate("TamvorinUi::SharePage", "New")
                highlighted: true
                onClicked: {
                    applet.selectNextProjectItem = true
                    applet.sharePageItem.newMeasurementRequest()
                    projectHooks.startProjectSelection()
                }
            }
        }
    }

    dataFooter: Component {
        TvSectionClean {
            objectName: "temperatureProfileStartConditions"
            title: qsTranslate("Applet::TemperatureProfile", "Start conditions")
            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appSmallSpacing
                padding: GlobalVars.appLargeSpacing
                TvLabel {
                    objectName: "temperatureProfileRestartHint"
                    width: parent.width - 2 * GlobalVars.appLargeSpacing
                    visible: applet.restartHintShown
                    font.bold: true
                    wrapMode: Text.WordWrap
                    text: applet.rinseHint()
                }
                Repeater {
                    model: [
                        qsTranslate("Applet::TemperatureProfile", "Place the Pyrovane R2/R2x vertically under the tapping point") + ".",
                        qsTranslate("Applet::TemperatureProfile", "Slightly turn on the cold water at the tapping point and press the \"Start PWC measurement\" button to start the measurement.") + ".",
                        qsTranslate("Applet::TemperatureProfile", "Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement") + ".",
                        qsTranslate("Applet::TemperatureProfile", "Then turn on the cold water fully at the tapping point") + "."
                    ]
                    TvLabel {
                        width: parent.width - 2 * GlobalVars.appLargeSpacing
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: modelData
                    }
                }
                TvElevatedButton {
                    objectName: "temperatureProfileStartButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Start")
                    highlighted: true
                    visible: applet.workflowState !== TvEnums.workflowNone
                    enabled: applet.workflowState === TvEnums.workflowSettings
                    onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowSettings)
                }
            }
        }
    }

    contextMenu: TvMenu {
        objectName: "temperatureProfileContextMenu"
        TvMenuItem {
            objectName: "temperatureProfileUnitsItem"
            icon.source: TvIcons.source("format-list-checkbox")
            text: unitDialog.title + "..."
            enabled: applet.workflowState === TvEnums.workflowNone
                     || applet.workflowState === TvEnums.workflowSettings
            onTriggered: unitDialog.open()
        }
    }

    // --- the two charts --------------------------------------------------------------
    // Their own state handling is off: the cold-water chart runs in
    // PreMeasurement, the hot-water chart in Measurement.
    function chartOf(page) {
        return page ? page.chartView : null
    }
    function startChart(page) {
        const view = chartOf(page)
        if (!view) {
            page.startWhenCreated = true
            return
        }
        view.chart.setChartSettings(view.settingsAt(0))
        chartStarter.view = view
        chartStarter.restart()
    }
    function stopChart(page) {
        page.startWhenCreated = false
        const view = chartOf(page)
        if (view)
            view.stopGraph()
    }
    function resetCharts() {
        for (const page of [pwcPage, pwhPage]) {
            page.startWhenCreated = false
            const view = chartOf(page)
            if (view)
                view.resetGraph()
        }
    }

    Timer {
        id: chartStarter
        property var view: null
        interval: 32
        onTriggered: if (view) view.startGraph()
    }

    component PhaseGraphPage: GraphViewPage {
        id: phasePage
        property string imageName
        property int reportIndex: 1
        property bool startWhenCreated: false
        property var partner: null
        isSelectionPossible: true
        showTwoVisibleGraphs: true
        handleMeasurementStateAlways: true
        onChartViewCreated: index => {
            if (index !== 0 || !chartView)
                return
            chartView.enableStateHandling = false
            chartView.imageName = imageName
            if (startWhenCreated) {
                startWhenCreated = false
                applet.startChart(phasePage)
            }
        }
        onGraphImageChanged: (graphImage, graphIndex) => {
            applet.sharePageItem.measurementInput.addMeasurementGraph(graphImage, title, reportIndex)
        }
        onGraphImagesReset: applet.sharePageItem.measurementInput.removeMeasurementGraph("all")
        onGraphSettingsChanged: {
            if (applet.workflowState !== TvEnums.workflowPostMeasurement || !partner)
                return
            const view = applet.chartOf(partner)
            if (view) {
                view.setChartConfiguration()
                view.saveChartToPng()
            }
        }
    }

    property list<Item> _phasePages: [
        PhaseGraphPage {
            id: pwcPage
            objectName: "temperatureProfilePwcPage"
            title: qsTranslate("Applet::TemperatureProfile", "PWC (potable water cold)")
            iconSource: TvIcons.source("chart-line-variant")
            imageName: "graph1.png"
            reportIndex: 1
            partner: pwhPage
            settingsButtonEnabled: applet.workflowState !== TvEnums.workflowNone
                                   && applet.workflowState !== TvEnums.workflowMeasurement
            Component.onCompleted: dataView.visible = Qt.binding(() => applet.workflowState === TvEnums.workflowPreMeasurement)
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "temperatureProfileStartPwhButton"
                    text: qsTranslate("Applet::TemperatureProfile", "Start PWH")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowPreMeasurement
                    onClicked: {
                        applet.controller.generatePreMeasurementCsvContent()
                        applet.controller.incrementWorkflowState(TvEnums.workflowPreMeasurement)
                    }
                }
            }
        },
        PhaseGraphPage {
            id: pwhPage
            objectName: "temperatureProfilePwhPage"
            title: qsTranslate("Applet::TemperatureProfile", "PWH (potable water warm)")
            iconSource: TvIcons.source("chart-line-variant")
            imageName: "graph2.png"
            reportIndex: 2
            partner: pwcPage
            settingsButtonEnabled: applet.workflowState !== TvEnums.workflowNone
                                   && applet.workflowState !== TvEnums.workflowPreMeasurement
            Component.onCompleted: dataView.visible = Qt.binding(() => applet.workflowState === TvEnums.workflowMeasurement
                                                                  || applet.workflowState === TvEnums.workflowPostMeasurement)
            startGraphButtonComponent: Component {
                TvElevatedButton {
                    objectName: "temperatureProfileStopButton"
                    text: qsTranslate("TamvorinUi::ChartView", "Stop")
                    highlighted: true
                    enabled: applet.workflowState === TvEnums.workflowMeasurement
                    onClicked: applet.controller.incrementWorkflowState(TvEnums.workflowMeasurement)
                }
            }
        }
    ]

    // The project selection of page 0 is the hooks'; a chart page takes its chart's range settings again.
    onCurrentAppletPageIndexChanged: {
        const page = currentAppletPageIndex === 1 ? pwcPage : currentAppletPageIndex === 2 ? pwhPage : null
        const view = chartOf(page)
        if (view)
            view.setChartConfiguration()
    }

    // --- workflow ---------------------------------------------------------------------
    function switchToPage(index) {
        if (currentAppletPageIndex !== index)
            setCurrentAppletPageIndex(index, 0)
    }

    function isModalDialogShown() {
        const window = applet.application
        return !!window && !!window.isModalDialogVisible
    }

    function toast(text) {
        const window = applet.application
        if (window && typeof window.showInfo === "function")
            window.showInfo(text)
    }

    function showError(text) {
        const window = applet.application
        if (window && typeof window.showMessage === "function")
            window.showMessage(qsTranslate("Applet::TemperatureProfile", "Error"), text)
    }

    Timer {
        id: advanceLater
        interval: 25
        onTriggered: applet.controller.incrementCurrentWorkflowState()
    }

    Timer {
        id: pwhPageLater
        interval: 75
        onTriggered: applet.switchToPage(2)
    }

    Connections {
        target: applet.controller
        ignoreUnknownSignals: true
        function onIncrementSubWorkflowStateRequested() {
            const measuring = applet.workflowState === TvEnums.workflowPreMeasurement
                              || applet.workflowState === TvEnums.workflowMeasurement
            if (measuring && phaseMessage.visible) {
                phaseMessage.close()
                if (applet.workflowState === TvEnums.workflowPreMeasurement)
                    applet.controller.generatePreMeasurementCsvContent()
                advanceLater.restart()
                return
            }
            if (applet.isModalDialogShown())
                return
            if (applet.workflowState === TvEnums.workflowPostMeasurement) {
                if (applet.currentAppletPageIndex === applet.sharePageIndex)
                    applet.sharePageItem.newMeasurementRequest()
                else
                    applet.switchToPage(applet.sharePageIndex)
                return
            }
            if (applet.workflowState === TvEnums.workflowPreMeasurement)
                applet.controller.generatePreMeasurementCsvContent()
            applet.controller.incrementCurrentWorkflowState()
        }
        function onWorkflowStateChanged(state, oldState) {
            const now = Number(state)
            const before = Number(oldState)
            switch (now) {
            case TvEnums.workflowNone:
                applet.restartHintShown = false
                break
            case TvEnums.workflowSettings:
                applet.switchToPage(0)
                applet.resetCharts()
                break
            case TvEnums.workflowPreMeasurement:
                applet.restartHintShown = false
                applet.switchToPage(1)
                applet.startChart(pwcPage)
                applet.toast(qsTranslate("Applet::TemperatureProfile", "PWC measurement started"))
                break
            case TvEnums.workflowMeasurement:
                if (before === TvEnums.workflowPreMeasurement)
                    applet.stopChart(pwcPage)
                if (applet.currentAppletPageIndex === 0) {
                    applet.switchToPage(1)
                    pwhPageLater.restart()
                } else {
                    applet.switchToPage(2)
                }
                applet.startChart(pwhPage)
                applet.toast(qsTranslate("Applet::TemperatureProfile", "PWH measurement started"))
                break
            case TvEnums.workflowPostMeasurement:
                applet.restartHintShown = true
                applet.stopChart(pwhPage)
                applet.toast(qsTranslate("Applet::TemperatureProfile", "Measurement phase finished"))
                break
            case TvEnums.workflowError:
                if (before === TvEnums.workflowPreMeasurement) {
                    applet.stopChart(pwcPage)
                    applet.showError(qsTranslate("Applet::TemperatureProfile", "An error occured during cold water measurement. Please try again."))
                } else {
                    applet.stopChart(pwhPage)
                    applet.showError(qsTranslate("Applet::TemperatureProfile", "An error occured during hot water measurement. Please try again."))
                }
                break
            default:
                break
            }
        }
        function onColdWaterPhaseEnd() {
            if (applet.workflowState !== TvEnums.workflowPreMeasurement)
                return
            phaseMessage.showDialog(qsTranslate("Applet::TemperatureProfile", "Measurement volume reached"),
                qsTranslate("Applet::TemperatureProfile", "5 liters have been reached") + ". "
                + qsTranslate("Applet::TemperatureProfile", "To start the PWH (hot water) measurement, slightly turn on the hot water and press the \"Start PWH measurement\" button") + ". "
                + qsTranslate("Applet::TemperatureProfile", "Alternatively, press the power button on the Pyrovane R2/R2x") + ".\n"
                + qsTranslate("Applet::TemperatureProfile", "Then turn on the hot water fully at the tapping point") + ".\n"
                + qsTranslate("Applet::TemperatureProfile", "Beware of scalding from spilling water") + "!")
        }
        function onHotWaterPhaseEnd() {
            if (applet.workflowState !== TvEnums.workflowMeasurement)
                return
            phaseMessage.showDialog(qsTranslate("Applet::TemperatureProfile", "Measurement volume reached"),
                qsTranslate("Applet::TemperatureProfile", "5 liters have been reached") + ". "
                + qsTranslate("Applet::TemperatureProfile", "Press the \"Stop measurement\" button to end the measurement") + ". "
                + qsTranslate("Applet::TemperatureProfile", "Alternatively, press the power button on the Pyrovane R2/R2x") + ".\n\n"
                + applet.rinseHint())
        }
    }

    PyrovaneProjectHooks {
        id: projectHooks
        applet: applet
    }

    PyrovaneUnitDialog {
        id: unitDialog
        objectName: "temperatureProfileUnitDialog"
        controller: applet.controller
        namePrefix: "temperatureProfile"
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        columns: applet.application && applet.application.applicationColumns !== undefined
                 ? applet.application.applicationColumns : 2
        temperatureTitle: qsTranslate("Applet::TemperatureProfile", "Temperature")
        volumeFlowTitle: qsTranslate("Applet::TemperatureProfile", "Volume Flow")
    }

    TvDialogFlickableText {
        id: phaseMessage
        objectName: "temperatureProfilePhaseMessage"
        standardButtons: Dialog.NoButton
        width: Math.min(560, applet.width - 4 * GlobalVars.appLargeSpacing)
        function showDialog(dialogTitle, dialogText) {
            title = dialogTitle
            text = dialogText
            open()
        }
        footer: DialogButtonBox {
            TvElevatedButton {
                objectName: "temperatureProfilePhaseAccept"
                highlighted: true
                text: applet.workflowState === TvEnums.workflowPreMeasurement
                      ? qsTranslate("Applet::TemperatureProfile", "Start PWH")
                      : applet.workflowState === TvEnums.workflowMeasurement
                        ? qsTranslate("TamvorinUi::ChartView", "Stop")
                        : qsTranslate("Applet::TemperatureProfile", "Ok")
                onClicked: {
                    if (applet.workflowState === TvEnums.workflowPreMeasurement)
                        applet.controller.generatePreMeasurementCsvContent()
                    applet.controller.incrementCurrentWorkflowState()
                    phaseMessage.close()
                }
            }
            TvElevatedButton {
                objectName: "temperatureProfilePhaseContinue"
                text: qsTranslate("Applet::TemperatureProfile", "Continue")
                onClicked: phaseMessage.close()
            }
        }
    }
}
