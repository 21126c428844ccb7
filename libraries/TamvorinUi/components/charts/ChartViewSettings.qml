import QtQuick
import QtQuick.Layouts
import TamvorinUi
import TamvorinTypes 1.0
import "ChartFormat.js" as ChartFormat

// Content of the settings dialog of one chart: time base, automatic scaling
// and, in advanced mode, one section per y-axis. Every choice takes effect at
// once on the chart item and in its settings.
ColumnLayout {
    id: settingsRoot

    property var currentChartItem: null
    property var currentChartSettings: appletController ? appletController.chartSettings : null
    property var currentChartConfiguration: appletController ? appletController.chartConfiguration : null
    property bool advancedModeActive: appletController ? appletController.isGraphAdvancedModeActive : false
    property real stepSizeY1: calculateStepSize(currentChartItem ? currentChartItem.currentMaxY1 - currentChartItem.currentMinY1 : 0)
    property real stepSizeY2: calculateStepSize(currentChartItem ? currentChartItem.currentMaxY2 - currentChartItem.currentMinY2 : 0)
    property int decimals: 0
    property int maxVisibleValues: 28800
    property int interval: 1
    readonly property int columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    readonly property bool y2Shown: !!currentChartItem && currentChartItem.y2AxisActive

    function calculateStepSize(value) {
        return ChartFormat.stepSize(value)
    }

    function showMeasurementDuration() {
        return ChartFormat.measurementDuration(maxVisibleValues, interval)
    }

    function setBoundsInItems(defaultValues) {
        axisBlockY1.setBounds(defaultValues)
        axisBlockY2.setBounds(defaultValues)
    }

    function setTimingValues(defaultValues) {
        if (defaultValues) {
            interval = 1
            maxVisibleValues = 28800
        } else if (appletController) {
            interval = appletController.graphMeasurementTimeInterval
            maxVisibleValues = appletController.graphMaxMeasurementValues
        }
    }

    onIntervalChanged: {
        if (currentChartItem)
            currentChartItem.valuesInterval = interval
        if (appletController)
            appletController.graphMeasurementTimeInterval = interval
    }
    onMaxVisibleValuesChanged: {
        if (!visible)
            return
        if (currentChartItem)
            currentChartItem.maxVisibleValues = maxVisibleValues
        if (appletController)
            appletController.graphMaxMeasurementValues = maxVisibleValues
    }
    onVisibleChanged: {
        if (visible) {
            setBoundsInItems(false)
            setTimingValues(false)
        }
    }

    width: parent ? parent.width : implicitWidth
    spacing: GlobalVars.appLargeSpacing

    TvSubSectionClean {
        Layout.fillWidth: true
        title: qsTranslate("TamvorinUi::ChartView", "General configuration")

        ColumnLayout {
            width: parent.width
            spacing: GlobalVars.appLargeSpacing

            ChartTimingSettings {
                id: timing
                Layout.fillWidth: true
                columns: settingsRoot.columns
                interval: settingsRoot.interval
                maxVisibleValues: settingsRoot.maxVisibleValues
                intervalEnabled: !settingsRoot.currentChartItem
                                 || settingsRoot.currentChartItem.chartState !== ChartState.CHART_STATE_RUNNING
                onIntervalChosen: function(seconds) { settingsRoot.interval = seconds }
                onMaxVisibleValuesChosen: function(values) { settingsRoot.maxVisibleValues = values }
            }

            TvGroupBox {
                Layout.fillWidth: true
                visible: !settingsRoot.advancedModeActive
                title: qsTranslate("TamvorinUi::ChartView", "Measurement range")
                TvCheckBox {
                    objectName: "automaticScalingCheckBox"
                    text: qsTranslate("TamvorinUi::ChartView", "Automatic")
                    checked: !!settingsRoot.currentChartSettings && settingsRoot.currentChartSettings.autoScaleY1
                             && settingsRoot.currentChartSettings.autoScaleY2
                    onClicked: {
                        var on = checked
                        for (var target of [settingsRoot.currentChartItem, settingsRoot.currentChartSettings]) {
                            if (target) {
                                target.autoScaleY1 = on
                                target.autoScaleY2 = on
                            }
                        }
                        settingsRoot.setBoundsInItems(on)
                    }
                }
            }
        }
    }

    TvSubSectionClean {
        Layout.fillWidth: true
        visible: settingsRoot.advancedModeActive
        collapsible: true
        title: settingsRoot.y2Shown ? qsTranslate("TamvorinUi::ChartView", "Configuration y-axis 1")
                                    : qsTranslate("TamvorinUi::ChartView", "Configuration y-axis")
        ChartAxisBlock {
            id: axisBlockY1
            width: parent.width
            axis: 1
            chartItem: settingsRoot.currentChartItem
            chartSettings: settingsRoot.currentChartSettings
            chartConfiguration: settingsRoot.currentChartConfiguration
            stepSize: settingsRoot.stepSizeY1
            columns: settingsRoot.columns
            onScalingChosen: function(automatic) { settingsRoot.setBoundsInItems(automatic) }
        }
    }

    TvSubSectionClean {
        Layout.fillWidth: true
        visible: settingsRoot.advancedModeActive && settingsRoot.y2Shown
        collapsible: true
        title: qsTranslate("TamvorinUi::ChartView", "Configuration y-axis 2")
        ChartAxisBlock {
            id: axisBlockY2
            width: parent.width
            axis: 2
            chartItem: settingsRoot.currentChartItem
            chartSettings: settingsRoot.currentChartSettings
            chartConfiguration: settingsRoot.currentChartConfiguration
            stepSize: settingsRoot.stepSizeY2
            columns: settingsRoot.columns
            onScalingChosen: function(automatic) { settingsRoot.setBoundsInItems(automatic) }
        }
    }
}
