import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinTypes 1.0
import TamvorinUi.ChartPlot

ChartTestRoot {
    id: root

    ChartViewSettings {
        id: settingsPage
        width: 900
        currentChartItem: chartItem
    }

    ChartViewGeneralSettings {
        id: generalPage
        width: 900
    }

    ChartViewItem { id: chartItem; width: 400; height: 300 }

    TestCase {
        name: "ChartSettingsPages"
        when: windowShown

        function initTestCase() {
            root.renewController()
        }

        function test_durationTexts_data() {
            return [
                { tag: "8 hours at 1 s", values: 28800, interval: 1, text: "0d 08h 00m 00s" },
                { tag: "200 days at 10 min", values: 28800, interval: 600, text: "200d 00h 00m 00s" },
                { tag: "300 at 10 s", values: 300, interval: 10, text: "0d 00h 50m 00s" },
                { tag: "a day and a bit", values: 1441, interval: 60, text: "1d 00h 01m 00s" }
            ]
        }
        function test_durationTexts(data) {
            for (var page of [settingsPage, generalPage]) {
                page.maxVisibleValues = data.values
                page.interval = data.interval
                compare(page.showMeasurementDuration(), data.text)
            }
            var field = findChild(settingsPage, "durationField")
            compare(field.text, data.text)
        }

        function test_stepSizes_data() {
            return [
                { tag: "small", span: 5, step: 1 },
                { tag: "150", span: 150, step: 10 },
                { tag: "negative 150", span: -150, step: 10 },
                { tag: "1000", span: 1000, step: 100 },
                { tag: "20000", span: 20000, step: 1000 },
                { tag: "100000", span: 100000, step: 10000 },
                { tag: "huge", span: 5e7, step: 10000 }
            ]
        }
        function test_stepSizes(data) {
            compare(settingsPage.calculateStepSize(data.span), data.step)
            compare(generalPage.calculateStepSize(data.span), data.step)
        }

        function test_intervalsGoToChartAndController() {
            settingsPage.interval = 60
            compare(chartItem.valuesInterval, 60)
            compare(root.appletController.graphMeasurementTimeInterval, 60)
            var combo = findChild(settingsPage, "intervalComboBox")
            compare(combo.currentIndex, 2)
            settingsPage.interval = 30 // not in the list: the combo stays, the value is still written
            compare(combo.currentIndex, 2)
            compare(chartItem.valuesInterval, 30)
            compare(root.appletController.graphMeasurementTimeInterval, 30)
        }

        function test_defaultTimingValues() {
            settingsPage.interval = 600
            settingsPage.maxVisibleValues = 500
            settingsPage.setTimingValues(true)
            compare(settingsPage.interval, 1)
            compare(settingsPage.maxVisibleValues, 28800)
            compare(chartItem.maxVisibleValues, 28800)
        }

        function test_intervalComboIsDisabledWhileTheChartRuns() {
            var combo = findChild(settingsPage, "intervalComboBox")
            verify(combo.enabled)
            chartItem.setChartState(ChartState.CHART_STATE_RUNNING)
            verify(!combo.enabled)
            chartItem.setChartState(ChartState.CHART_STATE_STOP)
            verify(combo.enabled)
        }
    }
}
