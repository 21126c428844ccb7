import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinTest 1.0
import TamvorinTypes 1.0

ChartTestRoot {
    id: root

    ChartTestFeeder { id: feeder }

    Component {
        id: pageComponent
        GraphViewPage {
            width: root.width
            height: root.height
        }
    }


    TestCase {
        name: "GraphViewPage"
        when: windowShown

        function init() {
            root.renewController()
        }

        function createPage() {
            var page = createTemporaryObject(pageComponent, root)
            tryVerify(function() { return page.chartView !== null })
            return page
        }

        function test_firstChartViewIsMadeOnceAcrossShows() {
            var page = createPage()
            var first = page.chartView
            page.visible = false
            page.visible = true
            page.visible = false
            page.visible = true
            wait(50)
            compare(page.chartViewList.length, 1)
            compare(page.chartView, first)
            compare(page.chartViewCount, 1)
        }

        function test_titleIsTheChartsUntilSeveral() {
            var page = createPage()
            compare(page.title, "Graph")
        }

        function test_buttonsFollowTheWorkflow() {
            var page = createPage()
            page.currentPageIndex = 0 // the page the applet shows
            var controller = root.appletController
            var start = findChild(page, "startGraphButton")
            var settings = findChild(page, "graphSettingsButton")
            compare(controller.workflowState, WorkflowState.None)
            verify(!start.enabled)
            verify(!settings.enabled)
            compare(start.text, "Start")

            controller.isVisible = true
            controller.incrementCurrentWorkflowState()
            compare(controller.workflowState, WorkflowState.Settings)
            verify(settings.enabled)
            page.chartView.chart.setChartState(ChartState.CHART_STATE_NONE)
            verify(!start.enabled) // the chart has not been offered channels
            feeder.offerChannels(controller, 1)
            feeder.selectChannels(controller, 0, 1)
            tryCompare(page.chartView.chart, "chartState", ChartState.CHART_STATE_READY)
            verify(start.enabled)

            start.clicked()
            compare(controller.workflowState, WorkflowState.Measurement)
            compare(start.text, "Stop")
            tryCompare(page, "tabBarIconState", "working")
            verify(page.showMeasurementState)
            start.clicked()
            compare(start.text, "Reset")
            tryCompare(page, "tabBarIconState", "success")
        }

        function test_sidePanelHeightWithoutChartViewsIsFinite() {
            var page = createTemporaryObject(pageComponent, root, { autoGenerateChartView: false,
                                                                    showDataSelectionComponent: true })
            compare(page.chartViewCount, 0)
            var height = page.availableHeight - 2 * page.contentPadding - page.footer.height
            verify(isFinite(height))
            var panel = findChild(page, "graphSidePanel")
            verify(panel.visible)
            tryVerify(function() { return isFinite(panel.height) && panel.height > 0 })
            page.prepareGraphViewPage(true)
            tryCompare(page, "chartViewCount", 1)
        }

        function test_addGraphStopsAtFourCharts() {
            var page = createPage()
            page.isSelectionPossible = true
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            var content = page.chartViewConfigurationDialog.dialogContent
            var add = findChild(content, "addGraphButton")
            verify(add.visible)
            var configuration = root.appletController.chartConfiguration
            for (var i = 0; i < 5; ++i) {
                if (add.enabled)
                    add.clicked()
            }
            tryCompare(configuration, "chartCount", 4)
            verify(!add.enabled)
            content.addGraph()
            compare(configuration.chartCount, 4)
            tryCompare(page, "chartViewCount", 4)
            tryCompare(page, "title", "Graphs")
        }

        function test_pendingChartCallsAreDroppedWithThePage() {
            var page = createPage()
            page.isSelectionPossible = true
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            findChild(page.chartViewConfigurationDialog.dialogContent, "addGraphButton").clicked()
            page.destroy() // the new chart's view is still to be made
            wait(100)
            verify(root.appletController.chartConfiguration)
        }

        function test_addGraphOnlyInTheGenericApplet() {
            root.applet.title = "Pressure"
            var page = createPage()
            page.isSelectionPossible = true
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            verify(!findChild(page.chartViewConfigurationDialog.dialogContent, "addGraphButton").visible)
            verify(findChild(page.chartViewConfigurationDialog.dialogContent, "channelChooserY1").visible)
            root.applet.title = "Generic"
        }
    }
}
