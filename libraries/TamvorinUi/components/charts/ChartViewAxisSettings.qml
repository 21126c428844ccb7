import QtQuick
import QtQuick.Layouts
import TamvorinUi
import TamvorinTypes 1.0
import "ChartFormat.js" as ChartFormat

// The y-axes of one chart, for the dialog the axis configuration opens for
// one axis ("Y1", "Y2") or for both ("both").
ColumnLayout {
    id: axisSettingsRoot

    // The chart whose axes are shown, and its settings: given by the host
    // (the section of one chart), never the chart made last on the page.
    property var currentChartItem: null
    property var currentChartSettings: appletController ? appletController.chartSettings : null
    property var currentChartConfiguration: appletController ? appletController.chartConfiguration : null
    property string showAxisSettings: "both"
    property bool advancedModeActive: appletController ? appletController.isGraphAdvancedModeActive : false
    property real stepSizeY1: calculateStepSize(currentChartSettings ? currentChartSettings.currentMaxY1 - currentChartSettings.currentMinY1 : 0)
    property real stepSizeY2: calculateStepSize(currentChartSettings ? currentChartSettings.currentMaxY2 - currentChartSettings.currentMinY2 : 0)
    property int decimals: 0
    property bool autoScale: !!currentChartSettings && currentChartSettings.autoScaleY1 && currentChartSettings.autoScaleY2
    readonly property bool y2Active: !!currentChartSettings && currentChartSettings.isY2AxisActive
    readonly property int columns: typeof appletColumns !== "undefined" ? appletColumns : 2

    function calculateStepSize(value) {
        return ChartFormat.stepSize(value)
    }

    function setBoundsInItems(y1DefaultValues, y2DefaultValues) {
        axisBlockY1.setBounds(!!y1DefaultValues)
        axisBlockY2.setBounds(!!y2DefaultValues)
    }

    onVisibleChanged: if (visible) setBoundsInItems(false, false)

    width: parent ? parent.width : implicitWidth
    spacing: GlobalVars.appLargeSpacing

    TvSubSectionClean {
        Layout.fillWidth: true
        visible: axisSettingsRoot.showAxisSettings === "Y1"
                 || (axisSettingsRoot.showAxisSettings === "both" && axisSettingsRoot.advancedModeActive)
        title: axisSettingsRoot.showAxisSettings === "Y1"
               || (axisSettingsRoot.showAxisSettings === "both" && axisSettingsRoot.y2Active)
               ? qsTranslate("TamvorinUi::ChartView", "Configuration y-axis 1")
               : qsTranslate("TamvorinUi::ChartView", "Configuration y-axis")
        ChartAxisBlock {
            id: axisBlockY1
            width: parent.width
            axis: 1
            namesFromSettings: true
            chartItem: axisSettingsRoot.currentChartItem
            chartSettings: axisSettingsRoot.currentChartSettings
            chartConfiguration: axisSettingsRoot.currentChartConfiguration
            stepSize: axisSettingsRoot.stepSizeY1
            columns: axisSettingsRoot.columns
            onScalingChosen: function(automatic) { axisSettingsRoot.setBoundsInItems(automatic, false) }
        }
    }

    TvSubSectionClean {
        Layout.fillWidth: true
        visible: axisSettingsRoot.showAxisSettings === "Y2"
                 || (axisSettingsRoot.showAxisSettings === "both" && axisSettingsRoot.advancedModeActive
                     && axisSettingsRoot.y2Active)
        title: qsTranslate("TamvorinUi::ChartView", "Configuration y-axis 2")
        ChartAxisBlock {
            id: axisBlockY2
            width: parent.width
            axis: 2
            namesFromSettings: true
            chartItem: axisSettingsRoot.currentChartItem
            chartSettings: axisSettingsRoot.currentChartSettings
            chartConfiguration: axisSettingsRoot.currentChartConfiguration
            stepSize: axisSettingsRoot.stepSizeY2
            columns: axisSettingsRoot.columns
            onScalingChosen: function(automatic) { axisSettingsRoot.setBoundsInItems(false, automatic) }
        }
    }
}
