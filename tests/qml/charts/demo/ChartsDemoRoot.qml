import QtQuick
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinTypes 1.0

// The application window with one measurement applet whose only page is the
// graph page, and the script of the demo run.
TvApplication {
    id: root

    readonly property var loader: measurementApplets[0]
    readonly property var controller: loader.appletController
    property int step: 0
    property string imageUrl: ""
    property var page: null

    width: 1280
    height: 800
    visible: true
    skipDeviceSelectionStartApplet: true

    startApplets: [ TvAppletLoader { title: "Start"; appletController: AppletControllerBase { } } ]
    measurementApplets: [ ChartsDemoApplet { } ]

    function log(text) {
        console.log("charts demo: " + text)
    }

    function shoot(name, then) {
        var path = demoOutputFolder + "/" + name
        log((windowShooter.save(root, path) ? "saved " : "could not save ") + path)
        then()
    }

    Component.onCompleted: callDelayedTask(300, function() { root.activateApplicationPage(0) })

    Connections {
        target: root.controller
        function onWorkflowStateChanged(state, oldState) {
            root.log("workflow " + oldState + " -> " + state)
        }
    }

    Connections {
        target: root.page
        function onGraphImageChanged(graphImage, graphIndex) {
            root.log("chart image " + graphIndex + ": " + graphImage)
            root.imageUrl = graphImage
        }
    }

    // One step a quarter second; each waits for what it needs.
    Timer {
        interval: 250
        repeat: true
        running: true
        property int ticks: 0
        onTriggered: {
            ++ticks
            var chart = root.page && root.page.chartView ? root.page.chartView.chart : null
            switch (root.step) {
            case 0: // the controller enters Settings on the module's first values, and
                    // their channels reach the chart configuration a second later
                if (root.page && chart && root.controller.workflowState === WorkflowState.Settings
                        && root.controller.chartConfiguration.availableConfiguration.length > 1
                        && root.controller.chartConfiguration.availableConfigurationNames.indexOf("Unknown") < 0) {
                    root.controller.chartSettings.isY2AxisActive = true
                    root.controller.configureGraphFromAxisSelection([0], [1])
                    root.page.chartView.setChartConfiguration()
                    root.log("channels " + root.controller.chartConfiguration.availableConfigurationNames
                             + " / " + root.controller.chartConfiguration.availableConfigurationUnits)
                    root.step = 1
                }
                break
            case 1: // the start button is enabled once the chart is ready
                if (root.page.startGraphButton && root.page.startGraphButton.enabled
                        && chart.chartState === ChartState.CHART_STATE_READY) {
                    root.log("chart names " + chart.selectedConfigurationNamesY1 + " | " + chart.selectedConfigurationNamesY2
                             + " available " + chart.availableConfigurations.length)
                    root.page.startGraphButton.clicked() // Measurement
                    root.log("workflow " + root.controller.workflowState)
                    ticks = 0
                    root.step = 2
                }
                break
            case 2: // twelve seconds of values
                if (ticks % 8 === 0)
                    root.log("running: chart state " + chart.chartState + ", measurement time "
                             + root.controller.currentMeasurementTime)
                if (ticks >= 48) {
                    root.step = 3
                    root.log("state " + chart.chartState + " page " + root.page.height + " available "
                             + root.page.availableHeight + " graph " + root.page.chartLayout.computedGraphHeight
                             + " chart " + chart.height + " view " + root.page.chartView.height + " content "
                             + root.page.flickable.contentHeight + " data view " + root.page.dataView.height
                             + " chrome " + root.page.chartView.chromeHeight)
                    root.shoot("graph_running.png", function() {
                        root.page.startGraphButton.clicked() // PostMeasurement: stop and save
                        root.log("workflow " + root.controller.workflowState)
                        ticks = 0
                        root.step = 4
                    })
                }
                break
            case 4:
                if (ticks >= 8 && root.imageUrl !== "") {
                    root.step = 5
                    var fault = windowShooter.checkChartImage(root.imageUrl, demoOutputFolder + "/graph_image.png")
                    if (fault !== "")
                        root.log("chart image: " + fault)
                    root.shoot("graph_stopped.png", function() { Qt.exit(fault === "" ? 0 : 5) })
                } else if (ticks >= 40) {
                    root.log("no chart image was saved")
                    Qt.exit(1)
                }
                break
            }
        }
    }
}
