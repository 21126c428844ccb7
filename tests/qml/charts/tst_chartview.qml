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
        id: viewComponent
        ChartView { width: 1000 }
    }

    SignalSpy { id: resetSpy; signalName: "chartViewResetImages" }
    SignalSpy { id: imageSpy; signalName: "chartViewImageChanged" }

    TestCase {
        name: "ChartView"
        when: windowShown

        property var view: null

        function init() {
            root.renewController()
            view = createTemporaryObject(viewComponent, root)
            view.chart.setAppletController(root.appletController, 0)
            view.chart.initChartView(false)
            resetSpy.target = view
            imageSpy.target = view
            resetSpy.clear()
            imageSpy.clear()
        }

        function test_titleIsNumberedOnlyWithSeveralCharts() {
            var configuration = root.appletController.chartConfiguration
            compare(view.title, "Graph")
            compare(view.imageName, "Graph.png")
            configuration.insertChartSettingsInCollection(1)
            tryCompare(view, "title", "Graph 1")
            configuration.removeChartSettingsFromCollection(1)
            configuration.chartCount = 1
            tryCompare(view, "title", "Graph")
        }

        function test_liveChartHeightNeverBelowItsMinimum() {
            view.graphHeight = 100
            compare(view.chart.height, 360)
            view.showTwoVisibleGraphs = true
            compare(view.chart.height, 305)
            view.graphHeight = 500
            compare(view.chart.height, 500)
        }

        function test_workflowStartsTwiceAndStopsOnceWithOneImage() {
            var controller = root.appletController
            controller.isVisible = true
            controller.usePreMeasurement = true
            feeder.offerChannels(controller, 2)
            feeder.selectChannels(controller, 0, 2)
            tryCompare(view.chart, "chartState", ChartState.CHART_STATE_READY)

            controller.incrementCurrentWorkflowState() // Settings
            compare(controller.workflowState, WorkflowState.Settings)
            controller.incrementCurrentWorkflowState() // PreMeasurement
            tryCompare(view.chart, "chartState", ChartState.CHART_STATE_START)
            controller.incrementCurrentWorkflowState() // Measurement
            tryCompare(resetSpy, "count", 2)
            tryCompare(view.chart, "chartState", ChartState.CHART_STATE_RUNNING)
            for (var s = 0; s < 5; ++s)
                feeder.measure(controller, 10 + s, s)
            verify(feeder.loggedRows(controller) >= 5)

            controller.incrementCurrentWorkflowState() // PostMeasurement
            compare(view.chart.chartState, ChartState.CHART_STATE_STOP)
            tryCompare(imageSpy, "count", 1)
            wait(100)
            compare(imageSpy.count, 1)
            compare(resetSpy.count, 2)
            var url = imageSpy.signalArguments[0][0]
            verify(url.endsWith("/Graph.png"), url)
            verify(feeder.fileExists(url))
            compare(feeder.imageSize(url), Qt.size(1280, 720))
            compare(imageSpy.signalArguments[0][1], 0)
        }

        function test_settingsOkWhileRunningClosesWithoutImage() {
            view.openSettingsDialog()
            tryCompare(view.settingsDialog, "opened", true)
            view.settingsDialog.acceptSettings()
            tryCompare(view.settingsDialog, "visible", false)
            wait(50)
            compare(imageSpy.count, 0)
        }
    }
}
