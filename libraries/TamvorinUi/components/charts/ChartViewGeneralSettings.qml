import QtQuick
import QtQuick.Layouts
import TamvorinUi
import TamvorinTypes 1.0
import "ChartFormat.js" as ChartFormat

// General options of the chart configuration page, for all charts of the
// applet at once (the chart views of "graphViewPage"): advanced mode,
// automatic scaling, time interval and number of values shown.
TvSubSectionClean {
    id: generalRoot

    property var currentChartSettings: appletController ? appletController.chartSettings : null
    property var currentChartConfiguration: appletController ? appletController.chartConfiguration : null
    property bool autoScale: true
    property int interval: 1
    property int maxVisibleValues: 28800
    readonly property bool advancedModeActive: appletController ? appletController.isGraphAdvancedModeActive : false
    readonly property bool externalLogger: appletController ? appletController.isExternalLoggerUsed : false
    readonly property int columns: typeof appletColumns !== "undefined" ? appletColumns : 2

    function calculateStepSize(value) {
        return ChartFormat.stepSize(value)
    }

    function showMeasurementDuration() {
        return ChartFormat.measurementDuration(maxVisibleValues, interval)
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

    function chartViews() {
        return typeof graphViewPage !== "undefined" && graphViewPage && graphViewPage.chartViewList
               ? graphViewPage.chartViewList : []
    }

    function applyAutoScale(on) {
        var views = chartViews()
        for (var i = 0; i < views.length; ++i) {
            if (!views[i])
                continue
            views[i].chart.autoScaleY1 = on
            views[i].chart.autoScaleY2 = on
            var settings = appletController.getChartSettingsFromList(i)
            if (settings) {
                settings.autoScaleY1 = on
                settings.autoScaleY2 = on
            }
        }
        autoScale = on
    }

    onIntervalChanged: {
        var views = chartViews()
        for (var i = 0; i < views.length; ++i) {
            if (views[i])
                views[i].chart.valuesInterval = interval
        }
        if (appletController)
            appletController.graphMeasurementTimeInterval = interval
    }
    onMaxVisibleValuesChanged: {
        if (!visible)
            return
        var views = chartViews()
        for (var i = 0; i < views.length; ++i) {
            if (views[i])
                views[i].chart.maxVisibleValues = maxVisibleValues
        }
        if (appletController)
            appletController.graphMaxMeasurementValues = maxVisibleValues
    }
    onVisibleChanged: if (visible) setTimingValues(false)

    title: qsTranslate("TamvorinUi::ChartView", "General configuration")

    ColumnLayout {
        width: parent.width
        spacing: GlobalVars.appLargeSpacing

        TvGroupBox {
            Layout.fillWidth: true
            title: qsTranslate("TamvorinUi::ChartView", "General options")
            GridLayout {
                width: parent.width
                columns: 2
                TvCheckBox {
                    objectName: "advancedModeCheckBox"
                    text: qsTranslate("TamvorinUi::ChartView", "Advanced mode")
                    checked: generalRoot.advancedModeActive
                    onClicked: appletController.isGraphAdvancedModeActive = checked
                }
                TvCheckBox {
                    objectName: "automaticScalingCheckBox"
                    text: qsTranslate("TamvorinUi::ChartView", "Automatic scaling")
                    checked: generalRoot.autoScale
                    onClicked: generalRoot.applyAutoScale(checked)
                }
            }
        }

        ChartTimingSettings {
            id: timing
            Layout.fillWidth: true
            columns: generalRoot.columns
            interval: generalRoot.interval
            maxVisibleValues: generalRoot.maxVisibleValues
            intervalVisible: generalRoot.advancedModeActive && !generalRoot.externalLogger
            intervalEnabled: !appletController || !ChartFormat.isRunningWorkflow(appletController.workflowState)
            intervalDisabledReason: qsTranslate("TamvorinUi::ChartView",
                                                "The interval cannot change while a measurement is recorded.")
            durationVisible: !generalRoot.externalLogger
            valuesVisible: !generalRoot.advancedModeActive && !generalRoot.externalLogger
            onIntervalChosen: function(seconds) { generalRoot.interval = seconds }
            onMaxVisibleValuesChosen: function(values) { generalRoot.maxVisibleValues = values }
        }
    }
}
