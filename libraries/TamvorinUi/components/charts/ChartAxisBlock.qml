import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinTypes 1.0
import "ChartFormat.js" as ChartFormat

// The settings of one y-axis of a chart: which channels it shows, automatic
// or manual scaling and the manual range (slider and two spin boxes). A
// choice goes to the chart item (drawn at once) and to the chart settings
// (kept for the next start).
ColumnLayout {
    id: block

    property int axis: 1
    property var chartItem: null
    property var chartSettings: null
    property var chartConfiguration: null
    // true: the switches follow the chart settings' names, else the chart item's.
    property bool namesFromSettings: false
    property real stepSize: 1
    property int columns: 2

    readonly property string suffix: "Y" + axis
    readonly property var names: {
        var source = namesFromSettings ? chartSettings : chartItem
        return source ? source["selectedConfigurationNames" + suffix] : []
    }
    readonly property bool autoScale: chartSettings ? chartSettings["autoScale" + suffix] : true
    readonly property real rangeMin: chartSettings ? chartSettings["rangeMin" + suffix] : 0
    readonly property real rangeMax: chartSettings ? chartSettings["rangeMax" + suffix] : 100

    // The host refreshes the range controls after a scaling choice.
    signal scalingChosen(bool automatic)

    function setBounds(defaultValues) {
        if (!chartSettings)
            return
        var low = defaultValues ? chartSettings["rangeMin" + suffix] : chartSettings["currentMin" + suffix]
        var high = defaultValues ? chartSettings["rangeMax" + suffix] : chartSettings["currentMax" + suffix]
        rangeSlider.setValues(low, high)
        applyLower()
        applyUpper()
    }

    function applyLower() {
        if (rangeSlider.first.value >= rangeSlider.second.value)
            rangeSlider.first.value = rangeSlider.second.value - rangeSlider.stepSize
        var v = rangeSlider.first.value
        if (chartItem)
            chartItem["currentMin" + suffix] = v
        if (chartSettings)
            chartSettings["currentMin" + suffix] = v
        minimumSpinBox.value = chartItem ? chartItem["currentMin" + suffix] : v
    }

    function applyUpper() {
        if (rangeSlider.second.value <= rangeSlider.first.value)
            rangeSlider.second.value = rangeSlider.first.value + rangeSlider.stepSize
        var v = rangeSlider.second.value
        if (chartItem)
            chartItem["currentMax" + suffix] = v
        if (chartSettings)
            chartSettings["currentMax" + suffix] = v
        maximumSpinBox.value = chartItem ? chartItem["currentMax" + suffix] : v
    }

    function chooseScaling(automatic) {
        if (chartItem)
            chartItem["autoScale" + suffix] = automatic
        if (chartSettings)
            chartSettings["autoScale" + suffix] = automatic
        scalingChosen(automatic)
    }

    spacing: GlobalVars.appLargeSpacing

    TvGroupBox {
        Layout.fillWidth: true
        title: qsTranslate("TamvorinUi::ChartView", "Measurement values")

        Grid {
            width: parent.width
            columns: 2 * block.columns
            spacing: GlobalVars.appMediumSpacing

            TvLabel {
                visible: block.names.length === 0
                text: qsTranslate("TamvorinUi::ChartView", "No values selected")
            }
            Repeater {
                model: block.names.length
                TvSwitch {
                    objectName: "valueSwitch" + block.suffix + "_" + index
                    readonly property var assigned: block.chartSettings ? block.chartSettings.assignedAxisConfigurations : []
                    readonly property var configNames: block.chartConfiguration ? block.chartConfiguration.availableConfigurationNames : []
                    readonly property var configUnits: block.chartConfiguration ? block.chartConfiguration.availableConfigurationUnits : []
                    visible: index < assigned.length && assigned[index] === block.axis
                    readonly property string unitText: index < configUnits.length && configUnits[index]
                                                       ? String(configUnits[index]).trim() : ""
                    // A value without unit shows no empty brackets.
                    text: (index < configNames.length ? configNames[index] : "")
                          + (unitText.length > 0 ? " [" + unitText + "]" : "")
                    checked: index < block.names.length && block.names[index] !== ""
                    onClicked: {
                        var shown = block.chartItem ? block.chartItem["selectedConfigurationNames" + block.suffix] : []
                        var isShown = index < shown.length && shown[index] !== ""
                        block.chartConfiguration.modifyChartVisibility(block.chartSettings.graphIndex, index,
                                                                       block.axis, !isShown)
                    }
                }
            }
        }
    }

    TvGroupBox {
        Layout.fillWidth: true
        title: qsTranslate("TamvorinUi::ChartView", "Measurement range")

        GridLayout {
            width: parent.width
            columns: 2
            columnSpacing: GlobalVars.appLargeSpacing

            ButtonGroup { id: scalingGroup }
            TvRadioButton {
                objectName: "automaticRadio" + block.suffix
                text: qsTranslate("TamvorinUi::ChartView", "Automatic")
                checked: block.autoScale
                ButtonGroup.group: scalingGroup
                onClicked: block.chooseScaling(true)
            }
            TvRadioButton {
                objectName: "manualRadio" + block.suffix
                text: qsTranslate("TamvorinUi::ChartView", "Manual")
                checked: !block.autoScale
                ButtonGroup.group: scalingGroup
                onClicked: block.chooseScaling(false)
            }
            TvRangeSlider {
                id: rangeSlider
                objectName: "rangeSlider" + block.suffix
                Layout.columnSpan: 2
                Layout.fillWidth: true
                visible: !block.autoScale
                from: block.rangeMin
                to: block.rangeMax
                stepSize: block.stepSize
                live: true
                snapMode: RangeSlider.SnapAlways
                first.onMoved: block.applyLower()
                second.onMoved: block.applyUpper()
            }
            RowLayout {
                visible: !block.autoScale
                layoutDirection: block.columns > 1 ? Qt.RightToLeft : Qt.LeftToRight
                TvSpinBox {
                    id: minimumSpinBox
                    objectName: "minimumSpinBox" + block.suffix
                    from: block.rangeMin
                    to: block.rangeMax
                    stepSize: block.stepSize
                    value: block.rangeMin
                    editable: true
                    validator: IntValidator { bottom: minimumSpinBox.from; top: minimumSpinBox.to }
                    valueFromText: function(text, locale) { return Number.fromLocaleString(locale, text) }
                    onValueModified: {
                        if (value >= maximumSpinBox.value)
                            value = maximumSpinBox.value - rangeSlider.stepSize
                        block.chartSettings["currentMin" + block.suffix] = value
                        rangeSlider.setValues(block.chartSettings["currentMin" + block.suffix],
                                              block.chartSettings["currentMax" + block.suffix])
                        block.applyLower()
                        block.applyUpper()
                    }
                }
                TvLabel { text: qsTranslate("TamvorinUi::ChartView", "Minimum") }
            }
            RowLayout {
                visible: !block.autoScale
                Layout.alignment: block.columns > 1 ? Qt.AlignRight : Qt.AlignLeft
                TvLabel { text: qsTranslate("TamvorinUi::ChartView", "Maximum") }
                TvSpinBox {
                    id: maximumSpinBox
                    objectName: "maximumSpinBox" + block.suffix
                    from: block.rangeMin
                    to: block.rangeMax
                    stepSize: block.stepSize
                    value: block.rangeMax
                    editable: true
                    validator: IntValidator { bottom: maximumSpinBox.from; top: maximumSpinBox.to }
                    valueFromText: function(text, locale) { return Number.fromLocaleString(locale, text) }
                    onValueModified: {
                        if (value <= minimumSpinBox.value)
                            value = minimumSpinBox.value + rangeSlider.stepSize
                        block.chartSettings["currentMax" + block.suffix] = value
                        rangeSlider.setValues(block.chartSettings["currentMin" + block.suffix],
                                              block.chartSettings["currentMax" + block.suffix])
                        block.applyLower()
                        block.applyUpper()
                    }
                }
            }
        }
    }
}
