import QtQuick
import TamvorinUi
import TamvorinTypes 1.0

// Content of the "Configure graph views" dialog of the graph page: the
// general chart settings, the axes of every chart and, in the generic applet,
// "Add graph" (four charts at most). A positioner, not a layout: the chart
// sections come and go with the charts while the dialog may be open, and a
// layout could still arrange a section already gone.
Column {
    id: configurationRoot

    // Delayed calls that are dropped with this item.
    ChartDelayedTasks { id: delayedTasks }

    property var currentChartItem: null
    property var currentChartConfiguration: appletController ? appletController.chartConfiguration : null
    property int oldAvailableConfigurationLength: 0
    property var chartAutoScaleList: []
    readonly property int maxChartCount: 4
    readonly property int currentChartCount: currentChartConfiguration ? currentChartConfiguration.chartCount : 0
    readonly property bool externalLogger: appletController ? appletController.isExternalLoggerUsed : false
    readonly property string appletTitle: typeof applet !== "undefined" && applet ? applet.title : ""
    property alias generalSettings: generalSettings

    signal chartCountChanged()

    function chartViews() {
        return typeof graphViewPage !== "undefined" && graphViewPage && graphViewPage.chartViewList
               ? graphViewPage.chartViewList : []
    }

    function configureGraphFromAxisSelection() {
        var views = chartViews()
        if (externalLogger || appletTitle === "SkarVeth") {
            for (var i = 0; i < views.length; ++i)
                if (views[i]) views[i].resetGraph()
        }
        if (appletController.workflowState === WorkflowState.Settings || externalLogger) {
            appletController.configureGraphFromAxisSelection(currentChartConfiguration.graphY1Selections,
                                                             currentChartConfiguration.graphY2Selections)
        }
        if (appletController.workflowState === WorkflowState.PostMeasurement || externalLogger) {
            for (var j = 0; j < views.length; ++j) {
                if (!views[j])
                    continue
                views[j].saveChartToPng()
                views[j].chartViewSettingsChanged()
            }
        }
    }

    function onResetSettings() {
        appletController.isGraphAdvancedModeActive = false
        var views = chartViews()
        for (var i = 0; i < views.length; ++i) {
            if (!views[i])
                continue
            if (views[i].chartSettings) {
                views[i].chartSettings.autoScaleY1 = true
                views[i].chartSettings.autoScaleY2 = true
            }
            views[i].chart.autoScaleY1 = true
            views[i].chart.autoScaleY2 = true
        }
        generalSettings.setTimingValues(true)
        if (currentChartConfiguration)
            currentChartConfiguration.showAllCharts(true)
    }

    function initializeAutoScaleList(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(false)
        chartAutoScaleList = list
    }

    function updateAutoScaleState(index, autoScale) {
        var list = chartAutoScaleList.slice()
        list[index] = autoScale
        chartAutoScaleList = list
        var all = list.length > 0
        for (var i = 0; i < list.length; ++i)
            all = all && list[i] === true
        generalSettings.autoScale = all
    }

    // The settings list grows at once, the announced chart count a moment
    // later: quick clicks count the list.
    readonly property int settingsCount: currentChartConfiguration && currentChartConfiguration.chartSettingsList
                                         ? currentChartConfiguration.chartSettingsList.length : 0
    function addGraph() {
        if (settingsCount < maxChartCount)
            currentChartConfiguration.insertChartSettingsInCollection(settingsCount)
    }

    Connections {
        target: typeof graphViewPage !== "undefined" ? graphViewPage : null
        ignoreUnknownSignals: true
        function onChartViewCreated(chartIndex) {
            if (chartIndex === 0 && configurationRoot.appletTitle === "SkarVeth")
                appletController.configureGraph()
        }
    }

    Connections {
        target: configurationRoot.currentChartConfiguration
        function onAvailableConfigurationChanged() {
            var length = configurationRoot.currentChartConfiguration.availableConfiguration.length
            if (configurationRoot.externalLogger && length !== configurationRoot.oldAvailableConfigurationLength) {
                configurationRoot.initializeAutoScaleList(configurationRoot.currentChartCount)
                configurationRoot.oldAvailableConfigurationLength = length
            }
        }
        function onChartCountChanged(chartCount) {
            configurationRoot.initializeAutoScaleList(chartCount)
            configurationRoot.currentChartCountChanged()
        }
        function onChartSettingsInserted(index) {
            var views = configurationRoot.chartViews()
            var existing = 0
            for (var i = 0; i < views.length; ++i)
                if (views[i]) ++existing
            // The count (read now: its announcement comes later) already
            // includes the new chart; up to four get a view.
            var count = configurationRoot.currentChartConfiguration.chartCount
            if (count <= configurationRoot.maxChartCount && existing < count && !views[index]) {
                // The page makes the view: this dialog may be closed before.
                if (typeof graphViewPage !== "undefined" && graphViewPage)
                    graphViewPage.createChartViewLater(index)
            } else if (views[index]) {
                views[index].chart.setChartSettings(configurationRoot.currentChartConfiguration.chartSettingsList[index])
            }
        }
        function onChartSettingsRemoved(index) {
            var configuration = configurationRoot.currentChartConfiguration
            if (typeof graphViewPage !== "undefined" && graphViewPage)
                graphViewPage.destroyChartViewLater(index, configuration)
            delayedTasks.call(1, function() {
                if (configuration.chartCount >= 1) {
                    chartRepeater.model = 0
                    chartRepeater.model = Qt.binding(function() { return configurationRoot.currentChartCount })
                }
            })
        }
        function onChartAxisSelectionReload() {
            configurationRoot.configureGraphFromAxisSelection()
        }
        function onChartAxisSelectionReset() {
            if (configurationRoot.chartViews().length > 0)
                delayedTasks.call(10, function() { configurationRoot.configureGraphFromAxisSelection() })
        }
    }

    width: parent ? parent.width : implicitWidth
    spacing: GlobalVars.appLargeSpacing

    ChartViewGeneralSettings {
        id: generalSettings
        x: GlobalVars.appMediumSpacing
        width: configurationRoot.width - 2 * GlobalVars.appMediumSpacing
    }

    Repeater {
        id: chartRepeater
        model: configurationRoot.currentChartCount
        TvSubSection {
            x: GlobalVars.appMediumSpacing
            width: configurationRoot.width - 2 * GlobalVars.appMediumSpacing
            title: qsTranslate("TamvorinUi::ChartView", "Configuration for graph ") + (index + 1)
            ChartViewAxisConfiguration {
                configIndex: index
                width: parent.width
                onUpdateAxisConfiguration: function(y1, y2) {
                    configurationRoot.currentChartConfiguration.reloadChartAxisSelection()
                }
                onAutoScaleChanged: configurationRoot.updateAutoScaleState(index, autoScale)
                Component.onCompleted: configurationRoot.updateAutoScaleState(index, autoScale)
            }
        }
    }

    TvSectionToolBarSmall {
        anchors.right: parent.right
        visible: configurationRoot.appletTitle === qsTranslate("Applet::GenericData", "Generic")
        TvElevatedButton {
            objectName: "addGraphButton"
            text: qsTranslate("TamvorinUi::ChartView", "Add graph")
            enabled: configurationRoot.settingsCount < configurationRoot.maxChartCount
            onClicked: configurationRoot.addGraph()
        }
    }
}
