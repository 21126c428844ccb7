import QtQuick
import QtQuick.Controls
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

        // The chart sections of the configuration dialog come and go with
        // the charts while it is open, and the window is resized meanwhile:
        // nothing may arrange a section that is gone.
        function test_chartSectionsComeAndGoWhileTheDialogIsOpen() {
            // A section removed right after it was made must not reach its
            // chart in the page's delayed set-up step.
            failOnWarning(/TypeError/)
            var page = createPage()
            page.isSelectionPossible = true
            var dialog = page.chartViewConfigurationDialog
            dialog.open()
            tryCompare(dialog, "opened", true)
            var content = dialog.dialogContent
            var configuration = root.appletController.chartConfiguration
            for (var round = 0; round < 3; ++round) {
                content.addGraph()
                content.addGraph()
                tryCompare(configuration, "chartCount", 3)
                configuration.removeChartSettingsFromCollection(2)
                configuration.removeChartSettingsFromCollection(1)
                tryCompare(configuration, "chartCount", 1)
                for (var w = 0; w < 4; ++w) {
                    root.width = 640 + 400 * (w % 2)
                    wait(0)
                }
            }
            root.width = 1000
            tryCompare(page, "chartViewCount", 1)
            verify(dialog.opened)
        }

        // A chart removed soon after it was added leaves no view behind,
        // whenever the page's delayed steps happen to run: the page makes and
        // drops views in the order they were asked for.
        function test_chartRemovedSoonAfterItWasAddedLeavesNoView() {
            var page = createPage()
            page.isSelectionPossible = true
            var dialog = page.chartViewConfigurationDialog
            dialog.open()
            tryCompare(dialog, "opened", true)
            var configuration = root.appletController.chartConfiguration
            for (var pause = 0; pause < 20; ++pause) {
                dialog.dialogContent.addGraph()
                compare(configuration.chartCount, 2)
                wait(pause)
                configuration.removeChartSettingsFromCollection(1)
                compare(configuration.chartCount, 1)
                tryVerify(function() { return page.pendingChartViewChanges.length === 0 })
                compare(page.chartViewCount, 1, "removed " + pause + " ms after it was added")
            }
            dialog.dialogContent.addGraph()
            tryCompare(page, "chartViewCount", 2)
        }

        // Two charts on the page get the same height.
        function test_chartViewsShareOneHeight() {
            var page = createPage()
            page.showTwoVisibleGraphs = true
            page.isSelectionPossible = true
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            page.chartViewConfigurationDialog.dialogContent.addGraph()
            tryCompare(page, "chartViewCount", 2)
            page.chartViewConfigurationDialog.close()
            tryVerify(function() { return page.chartViewList[1] && page.chartViewList[1].graphHeight > 0 })
            compare(page.chartViewList[0].graphHeight, page.chartViewList[1].graphHeight)
            compare(page.chartViewList[0].width, page.chartViewList[1].width)
        }

        // The axis sections of the configuration dialog, found by their
        // chart index.
        function axisSections(item, found) {
            if (item.configIndex !== undefined && item.currentChartSettings !== undefined)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                axisSections(item.children[i], found)
            return found
        }

        // Each chart's section shows that chart and its settings, also after
        // a later chart was made: "Configuration y-axis 1" of graph 1 never
        // switches on the values of graph 2.
        function test_axisSectionsFollowTheirOwnChart() {
            var page = createPage()
            page.isSelectionPossible = true
            var dialog = page.chartViewConfigurationDialog
            dialog.open()
            tryCompare(dialog, "opened", true)
            dialog.dialogContent.addGraph()
            tryCompare(page, "chartViewCount", 2)
            tryVerify(function() { return page.chartViewList[1] && page.chartViewList[1].chart.chartSettings })
            var configuration = root.appletController.chartConfiguration
            // The second chart's section is made by the dialog's repeater
            // once its chart is there, not at once.
            tryVerify(function() { return axisSections(dialog.dialogContent, []).length === 2 })
            var sections = axisSections(dialog.dialogContent, [])
            for (var i = 0; i < sections.length; ++i) {
                var index = sections[i].configIndex
                compare(sections[i].currentChartItem, page.chartViewList[index].chart, "chart of section " + index)
                compare(sections[i].currentChartSettings, configuration.chartSettingsList[index],
                        "settings of section " + index)
            }
            verify(sections[0].currentChartSettings !== sections[1].currentChartSettings)
            // The icon-only button to the axis settings names itself.
            var tune = findChild(sections[0], "axisSettingsButtonY1")
            compare(tune.ToolTip.text, "Axis settings: values shown and range")
            verify(tune.hoverEnabled)
        }

        // Outside the settings step the axis choice is greyed and says why.
        function test_greyedAxisChoiceSaysWhy() {
            var page = createPage()
            page.currentPageIndex = 0
            page.isSelectionPossible = true
            var controller = root.appletController
            controller.isVisible = true
            controller.incrementCurrentWorkflowState()
            compare(controller.workflowState, WorkflowState.Settings)
            feeder.offerChannels(controller, 2)
            var dialog = page.chartViewConfigurationDialog
            dialog.open()
            tryCompare(dialog, "opened", true)
            var chooser = findChild(dialog.dialogContent, "channelChooserY1")
            var reason = findChild(dialog.dialogContent, "channelChooserReasonY1")
            tryVerify(function() { return chooser.enabled })
            verify(!reason.visible)
            dialog.close()
            feeder.selectChannels(controller, 0, 1)
            tryCompare(page.chartView.chart, "chartState", ChartState.CHART_STATE_READY)
            findChild(page, "startGraphButton").clicked()
            compare(controller.workflowState, WorkflowState.Measurement)
            dialog.open()
            tryCompare(dialog, "opened", true)
            verify(!chooser.enabled)
            verify(reason.visible)
            compare(reason.text, "The values are fixed while a measurement is recorded and after it. "
                                 + "\"Reset\" on the graph page lets you choose them again.")
            dialog.close()
        }

        function test_axisChoiceTexts_data() {
            return [
                { tag: "with unit", name: "O2", unit: "Vol. %", text: "O2 [Vol. %]" },
                { tag: "without unit", name: "Excess air", unit: "", text: "Excess air" },
                { tag: "blank unit", name: "Fuel", unit: " ", text: "Fuel" },
                { tag: "no unit at all", name: "Status", unit: undefined, text: "Status" }
            ]
        }

        // A value without unit shows no empty brackets.
        function test_axisChoiceTexts(data) {
            var page = createPage()
            page.isSelectionPossible = true
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            var axes = findChild(page.chartViewConfigurationDialog.dialogContent, "channelChooserY1").parent
            while (axes && axes.buildDisplayText === undefined)
                axes = axes.parent
            verify(axes)
            compare(axes.buildDisplayText(data.name, data.unit), data.text)
        }

        function test_typedRangeTakesOnlyNumbers_data() {
            return [
                { tag: "number", text: "-250", value: -250 },
                { tag: "decimal", text: "12.5", value: 12.5 },
                { tag: "letters", text: "abc", value: 40 },
                { tag: "number and letters", text: "12x", value: 40 },
                { tag: "empty", text: "", value: 40 },
                { tag: "blanks", text: "   ", value: 40 }
            ]
        }

        // Text that is no number leaves the axis's minimum as it was.
        function test_typedRangeTakesOnlyNumbers(data) {
            var page = createPage()
            page.isSelectionPossible = true
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            var axis = findChild(page.chartViewConfigurationDialog.dialogContent, "channelChooserY1")
            while (axis && axis.writeRange === undefined)
                axis = axis.parent
            verify(axis)
            verify(axis.settings)
            axis.settings.currentMinY1 = 40
            axis.writeRange("currentMin", data.text)
            compare(axis.settings.currentMinY1, data.value)
        }

        // One quantity per axis, chosen from a list that scrolls inside its
        // dialog however long it is.
        function test_axisChooserTakesOneQuantity() {
            var controller = root.appletController
            var page = createPage()
            page.isSelectionPossible = true
            controller.isVisible = true
            controller.incrementCurrentWorkflowState()
            var configuration = controller.chartConfiguration
            var names = []
            var units = []
            for (var i = 0; i < 40; ++i) {
                names.push("Value " + i)
                units.push(i % 2 ? "hPa" : "")
            }
            configuration.setAvailableConfigurationNames(names)
            configuration.setAvailableConfigurationUnits(units)
            page.chartViewConfigurationDialog.open()
            tryCompare(page.chartViewConfigurationDialog, "opened", true)
            var chooserButton = findChild(page.chartViewConfigurationDialog.dialogContent, "channelChooserY1")
            tryVerify(function() { return chooserButton.enabled })
            chooserButton.clicked()
            // The chooser is a popup of the axis row: among its data, not its child items.
            var row = chooserButton
            while (row && row.delegateIndex === undefined)
                row = row.parent
            var chooser = null
            for (var d = 0; row && d < row.data.length; ++d)
                if (row.data[d].objectName === "channelChooserDialogY1")
                    chooser = row.data[d]
            verify(chooser)
            tryCompare(chooser, "opened", true)
            var first = findChild(chooser.dialogContent, "channelY1_0")
            var third = findChild(chooser.dialogContent, "channelY1_2")
            compare(first.text, "Value 0")
            compare(findChild(chooser.dialogContent, "channelY1_1").text, "Value 1 [hPa]")
            mouseClick(first)
            mouseClick(third)
            verify(third.checked)
            verify(!first.checked)
            compare(configuration.graphY1Selections[0], 2)
            // The list is taller than the dialog: it scrolls instead of spilling over.
            verify(chooser.flickable.contentHeight > chooser.flickable.height)
            verify(chooser.height <= page.chartViewConfigurationDialog.parent.height)
            chooser.close()
        }
    }
}
