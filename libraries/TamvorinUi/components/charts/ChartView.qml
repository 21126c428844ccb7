import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinTypes 1.0
import TamvorinUi.ChartPlot

// One chart of an applet in a titled section: binds its chart item to the
// applet controller ("appletController" of the enclosing applet), starts and
// stops it with the workflow, replays stored logs through the chart states,
// saves report images and owns the chart's settings dialog. The graph page
// ("graphViewPage") creates one per chart.
TvSectionClean {
    id: chartViewRoot

    // Delayed calls that are dropped with this item.
    ChartDelayedTasks { id: delayedTasks }

    property int currentViewIndex: 0
    property bool enableStateHandling: true
    property bool advancedModeActive: false
    property alias chart: chartItem
    property alias chartSettings: chartItem.chartSettings
    property string graphUrl: ""
    property string imageName: title + ".png"
    property bool showTwoVisibleGraphs: false
    property int graphHeight
    readonly property int graphMinimumHeight: showTwoVisibleGraphs ? Math.floor(1.1 * GlobalVars.width278) : 360
    readonly property var chartConfiguration: appletController ? appletController.chartConfiguration : null
    readonly property bool showsStoredData: !!appletController
                                            && (appletController.isExternalLoggerUsed
                                                || appletController.useLocalDeviceProvider)
    property alias settingsDialog: settingsDialog
    // Height of the section around the chart (title bar, paddings, margins).
    readonly property real chromeHeight: topPadding + bottomPadding + 2 * GlobalVars.space2

    signal chartViewConfigured()
    signal chartViewImageChanged(string graphImage, int graphIndex)
    signal chartViewResetImages(int graphIndex)
    signal defaultSettingsRequested()
    signal chartViewSettingsChanged()

    title: chartConfiguration && chartConfiguration.chartCount > 1
           ? qsTranslate("TamvorinUi::ChartView", "Graph") + " " + (currentViewIndex + 1)
           : qsTranslate("TamvorinUi::ChartView", "Graph")
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    function staggerMs() {
        return (currentViewIndex + 1) * 16
    }

    function settingsAt(index) {
        if (!chartConfiguration || !chartConfiguration.chartSettingsList)
            return null
        return index < chartConfiguration.chartSettingsList.length ? chartConfiguration.chartSettingsList[index] : null
    }

    function setChartConfiguration() {
        delayedTasks.call(staggerMs(), function() {
            if (!chartItem)
                return
            // The chart configuration owns the marker (the graph page sets it
            // up, an applet may pin it, the user switches it): never override it.
            var configuration = chartViewRoot.chartConfiguration
            chartItem.isItemLineValueDisplayVisible = configuration ? configuration.isItemLineValueDisplayVisible
                                                                    : appletController.isExternalLoggerUsed
            chartItem.isItemLineValueDisplayInteractive = configuration
                    ? configuration.isItemLineValueDisplayInteractive : appletController.isExternalLoggerUsed
            chartItem.setChartRangeSettings()
            setBoundsInChartItem()
            chartViewRoot.chartViewConfigured()
        })
    }

    function startGraph() {
        chartViewResetImages(currentViewIndex)
        if (!showsStoredData) {
            chartItem.configureMeasurementLogger(chartItem.selectedConfigurationNamesY1)
            chartItem.configureMeasurementLogger(chartItem.selectedConfigurationNamesY2)
        }
        chartItem.start()
    }

    function restartGraph() {
        chartViewResetImages(currentViewIndex)
        chartItem.start()
    }

    function stopGraph() {
        chartItem.stop()
        saveChartToPng()
    }

    function saveChartToPng() {
        if (!visible)
            return
        delayedTasks.call(staggerMs(), function() {
            graphUrl = chartItem.saveChartToPng(imageName)
            chartViewRoot.chartViewImageChanged(graphUrl, currentViewIndex)
        })
    }

    function resetGraph() {
        if (!chartItem)
            return
        delayedTasks.call(staggerMs(), function() {
            chartItem.reset()
            chartViewRoot.chartViewResetImages(currentViewIndex)
            if (chartConfiguration)
                chartConfiguration.showAllCharts(true)
        })
    }

    function setBoundsInChartItem() {
        settingsContent.setBoundsInItems(false)
    }

    function openSettingsDialog() {
        settingsDialog.open()
    }

    Connections {
        target: appletController
        enabled: chartViewRoot.enableStateHandling

        function onWorkflowStateChanged(workflowState, oldWorkflowState) {
            if (workflowState === WorkflowState.PreMeasurement || workflowState === WorkflowState.Measurement) {
                chartItem.setChartSettings(chartViewRoot.settingsAt(chartViewRoot.currentViewIndex))
                delayedTasks.call(32, function() { chartViewRoot.startGraph() })
            } else if (workflowState === WorkflowState.PostMeasurement || workflowState === WorkflowState.Error) {
                chartViewRoot.stopGraph()
            }
        }

        function onIsConnectedChanged(isConnected) {
            if (appletController.workflowState === WorkflowState.PostMeasurement && isConnected)
                appletController.incrementCurrentWorkflowState()
        }
    }

    Connections {
        target: chartItem.chartSettings
        ignoreUnknownSignals: true

        function onChartAxisRangeMinimumListChanged() {
            chartViewRoot.setChartConfiguration()
        }
        function onChartAxisRangeMaximumListChanged() {
            chartViewRoot.setChartConfiguration()
        }
    }

    Connections {
        target: chartItem

        function onChartStateChanged(chartState) {
            if (!chartViewRoot.showsStoredData)
                return
            switch (chartState) {
            case ChartState.CHART_STATE_NONE:
                chartItem.setAvailableConfigurations(chartViewRoot.chartConfiguration.availableConfiguration)
                chartItem.setChartSettings(chartViewRoot.settingsAt(chartViewRoot.currentViewIndex))
                break
            case ChartState.CHART_STATE_READY:
                delayedTasks.call(10, function() { chartViewRoot.startGraph() })
                break
            case ChartState.CHART_STATE_START:
                chartItem.setChartRangeSettings()
                chartItem.setLoggedData()
                break
            case ChartState.CHART_STATE_RUNNING:
                delayedTasks.call(32, function() { chartViewRoot.stopGraph() })
                break
            case ChartState.CHART_STATE_STOP:
                if (appletController.isExternalLoggerUsed && chartViewRoot.currentViewIndex === 0) {
                    // The controller outlives this view: its flag is reset even when the view goes.
                    var controller = appletController
                    callDelayedTask(100, function() { controller.loggedDataLoadingInProgress = false })
                }
                break
            default:
                break
            }
        }

        function onChartSettingsChanged() {
        }

        function onWheelAngleChanged(yAngleDelta) {
            if (!GlobalVars.isDesktopMode || typeof graphViewPage === "undefined" || !graphViewPage
                    || !graphViewPage.scrollBar)
                return
            var bar = graphViewPage.scrollBar
            bar.stepSize = 0.025
            if (yAngleDelta > 0)
                bar.decrease()
            else
                bar.increase()
            bar.stepSize = 0.0
        }
    }

    ChartViewItem {
        id: chartItem
        objectName: "chartViewItem"
        enableStateHandling: chartViewRoot.enableStateHandling
        implicitWidth: Math.max(GlobalVars.width254, chartViewRoot.width - 2 * chartViewRoot.padding)
        implicitHeight: chartViewRoot.showsStoredData ? chartViewRoot.graphHeight
                                                      : Math.max(chartViewRoot.graphMinimumHeight, chartViewRoot.graphHeight)
        width: implicitWidth
        height: implicitHeight
    }

    TvDialogFlickablePage {
        id: settingsDialog
        objectName: "chartSettingsDialog"
        title: qsTranslate("TamvorinUi::ChartView", "Graph Settings")

        ChartViewSettings {
            id: settingsContent
            width: parent ? parent.width : implicitWidth
            spacing: GlobalVars.appLargeSpacing
            currentChartItem: chartItem
            currentChartSettings: chartItem.chartSettings ? chartItem.chartSettings
                                                          : (appletController ? appletController.chartSettings : null)
            currentChartConfiguration: appletController ? appletController.chartConfiguration : null
            advancedModeActive: chartViewRoot.advancedModeActive
        }

        footer: Column {
            spacing: GlobalVars.appSmallSpacing
            TvCheckBox {
                objectName: "advancedSettingsCheckBox"
                x: buttonBox.leftPadding
                text: qsTranslate("TamvorinUi::ChartView", "Show advanced settings")
                checked: chartViewRoot.advancedModeActive
                onClicked: {
                    chartViewRoot.advancedModeActive = !chartViewRoot.advancedModeActive
                    appletController.isGraphAdvancedModeActive = chartViewRoot.advancedModeActive
                }
            }
            TvDialogButtonBox {
                id: buttonBox
                width: settingsDialog.width
                standardButtons: Dialog.Ok | Dialog.Reset
                onAccepted: settingsDialog.acceptSettings()
                onReset: settingsDialog.resetSettings()
            }
        }

        function acceptSettings() {
            if (chartItem.chartState === ChartState.CHART_STATE_STOP) {
                chartViewRoot.saveChartToPng()
                chartViewRoot.chartViewSettingsChanged()
                delayedTasks.call(50, function() { settingsDialog.close() })
            } else {
                settingsDialog.close()
            }
        }

        function resetSettings() {
            appletController.isGraphAdvancedModeActive = false
            if (chartViewRoot.chartSettings) {
                chartViewRoot.chartSettings.autoScaleY1 = true
                chartViewRoot.chartSettings.autoScaleY2 = true
            }
            settingsContent.setBoundsInItems(true)
            settingsContent.setTimingValues(true)
            if (chartViewRoot.chartConfiguration)
                chartViewRoot.chartConfiguration.showAllCharts(true)
            chartViewRoot.defaultSettingsRequested()
        }
    }
}
