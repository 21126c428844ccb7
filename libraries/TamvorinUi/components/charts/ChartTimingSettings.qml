import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import "ChartFormat.js" as ChartFormat

// The time base of the charts: the interval between recorded values and how
// many of them a chart shows, with the longest time that covers.
ColumnLayout {
    id: timing

    property int interval: 1
    property int maxVisibleValues: 28800
    property bool intervalEnabled: true
    // Shown under the greyed interval: why it cannot be changed now.
    property string intervalDisabledReason
    property bool intervalVisible: true
    property bool durationVisible: true
    property bool valuesVisible: true
    property int columns: 2

    signal intervalChosen(int seconds)
    signal maxVisibleValuesChosen(int values)

    readonly property string durationText: ChartFormat.measurementDuration(maxVisibleValues, interval)

    // The combo follows a known interval; another one leaves it as it is.
    function followInterval() {
        var index = ChartFormat.intervalIndex(interval)
        if (index >= 0)
            intervalCombo.currentIndex = index
    }

    onIntervalChanged: followInterval()
    Component.onCompleted: followInterval()
    spacing: GlobalVars.appLargeSpacing

    TvGroupBox {
        Layout.fillWidth: true
        visible: timing.intervalVisible
        title: qsTranslate("TamvorinUi::ChartView", "Time interval for measurements")
        TvVisibleBehavior on visible {}

        ColumnLayout {
            width: parent.width
            TvComboBox {
                id: intervalCombo
                objectName: "intervalComboBox"
                Layout.fillWidth: true
                editable: false
                enabled: timing.intervalEnabled
                textRole: "text"
                valueRole: "value"
                model: [
                    { text: qsTranslate("TamvorinUi::ChartView", "1 second"), value: 1 },
                    { text: qsTranslate("TamvorinUi::ChartView", "10 seconds"), value: 10 },
                    { text: qsTranslate("TamvorinUi::ChartView", "1 minute"), value: 60 },
                    { text: qsTranslate("TamvorinUi::ChartView", "10 minutes"), value: 600 }
                ]
                onActivated: function(index) { timing.intervalChosen(ChartFormat.intervals[index]) }
            }
            TvLabel {
                objectName: "intervalDisabledReason"
                Layout.fillWidth: true
                visible: !timing.intervalEnabled && text.length > 0
                wrapMode: Text.WordWrap
                color: TvStyle.secondaryTextColor()
                text: timing.intervalDisabledReason
            }
            TvTextField {
                objectName: "durationField"
                Layout.fillWidth: true
                visible: timing.durationVisible
                readOnly: true
                title: qsTranslate("TamvorinUi::ChartView", "Maximum measurement duration")
                text: timing.durationText
            }
        }
    }

    TvGroupBox {
        Layout.fillWidth: true
        visible: timing.valuesVisible
        title: qsTranslate("TamvorinUi::ChartView", "Maximum number of measurements shown")
        TvVisibleBehavior on visible {}

        GridLayout {
            width: parent.width
            columns: timing.columns
            TvSlider {
                objectName: "valuesSlider"
                Layout.fillWidth: true
                from: 300
                to: 28800
                stepSize: 100
                snapMode: Slider.SnapAlways
                live: true
                value: timing.maxVisibleValues
                onMoved: timing.maxVisibleValuesChosen(value)
            }
            TvSpinBox {
                objectName: "valuesSpinBox"
                from: 300
                to: 28800
                stepSize: 100
                editable: true
                value: timing.maxVisibleValues
                onValueModified: timing.maxVisibleValuesChosen(value)
            }
        }
    }
}
