import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinUi.Components.DataView
import TamvorinTypes 1.0
import "ChartFormat.js" as ChartFormat

// The chart page of a measurement applet: the applet's data view above one
// or more chart views, a control bar with start/stop/reset and the settings,
// and for stored logger data a header with log selection and a time-range
// slider, a side panel and the marker and layout buttons. It keeps the chart
// views in chart order, sizes them to the free height, forwards their images
// and marks its tab with the measurement state.
TvAppletPage {
    id: graphViewPage

    // Delayed calls that are dropped with this page.
    ChartDelayedTasks { id: delayedTasks }

    // --- configuration --------------------------------------------------------
    property var controller: typeof appletController !== "undefined" ? appletController : null
    property bool autoGenerateChartView: true
    property bool showTwoVisibleGraphs: false
    property bool advancedModeActive: controller ? controller.isGraphAdvancedModeActive : false
    property bool isSelectionPossible: false
    property bool showDataSelectionComponent: false
    property bool chartVisible: true
    property bool handleMeasurementStateAlways: false
    property bool startButtonEnabled: true
    property bool settingsButtonEnabled: !!controller && controller.workflowState !== WorkflowState.None
    property var specialButtonComponent: null
    property var dataSelectionComponent: null

    // --- chart management -----------------------------------------------------
    readonly property Component tempChartViewComponent: chartViewFactory
    property Component chartViewComponent: null
    property var chartView: null
    property var chartViewList: []

    property Component chartViewConfigurationDialogComponent: defaultConfigurationDialog
    property Component startGraphButtonComponent: defaultStartButton
    property Component graphSettingsButtonComponent: defaultSettingsButton
    property Component storageInfoItemComponent: defaultStorageInfo
    property Component selectPreviousButtonComponent: defaultPreviousButton
    property Component selectNextButtonComponent: defaultNextButton
    property Component layoutChangeButtonComponent: defaultLayoutButton
    property Component lineMarkerVisibleButtonComponent: defaultMarkerButton
    property Component currentLogLabelComponent: defaultCurrentLogLabel
    property Component dragRangeSliderComponent: defaultRangeSlider

    readonly property alias dataView: dataViewItem
    readonly property alias chartLayout: chartGrid
    readonly property alias startGraphButton: startButtonLoader.item
    readonly property alias graphSettingsButton: settingsButtonLoader.item
    readonly property alias chartViewConfigurationDialog: configurationDialogLoader.item
    readonly property alias dataSelectionItem: dataSelectionLoader.item
    readonly property alias dragRangeSlider: rangeSliderLoader.item
    readonly property alias settingsControlsToolbar: controlBar

    readonly property var chartConfiguration: controller ? controller.chartConfiguration : null
    readonly property bool externalLogger: !!controller && controller.isExternalLoggerUsed
    readonly property int chartViewCount: {
        var n = 0
        for (var i = 0; i < chartViewList.length; ++i)
            if (chartViewList[i]) ++n
        return n
    }

    signal chartViewCreated(var chartIndex)
    signal graphSettingsChanged()
    signal graphImageChanged(string graphImage, int graphIndex)
    signal graphImagesReset(int graphIndex)

    title: chartConfiguration && chartConfiguration.chartCount > 1 ? qsTranslate("TamvorinUi::ChartView", "Graphs")
                                                                   : (chartView ? chartView.title : "")
    iconSource: TvIcons.source("chart-line")

    function createChartViewComponent(index) {
        if (index === undefined)
            index = 0
        var view = tempChartViewComponent.createObject(chartGrid, { currentViewIndex: index })
        if (!view) {
            console.warn("GraphViewPage: chart view " + index + " could not be created")
            return null
        }
        view.advancedModeActive = Qt.binding(function() { return graphViewPage.advancedModeActive })
        view.width = Qt.binding(function() { return chartGrid.width })
        view.graphHeight = Qt.binding(function() { return chartGrid.graphHeightPerView })
        view.showTwoVisibleGraphs = Qt.binding(function() { return graphViewPage.showTwoVisibleGraphs })
        view.visible = Qt.binding(function() { return graphViewPage.chartVisible })
        view.chartViewImageChanged.connect(onChartViewImageChanged)
        view.chartViewResetImages.connect(onChartViewResetImages)
        view.chartViewSettingsChanged.connect(graphSettingsChanged)
        view.defaultSettingsRequested.connect(view.setChartConfiguration)
        view.chart.setAppletController(controller, index)
        view.chart.initChartView(controller.isExternalLoggerUsed)
        if (index > 0 && chartView && chartView.chartSettings && view.chartSettings)
            view.chartSettings.isY2AxisActive = chartView.chartSettings.isY2AxisActive

        var list = chartViewList.slice()
        while (list.length <= index)
            list.push(null)
        list[index] = view
        chartViewList = list
        if (index === 0) {
            chartViewComponent = tempChartViewComponent
            chartView = view
        }
        delayedTasks.call(25, function() {
            // A section removed again before this step (its view is going,
            // its chart already gone) is left alone.
            if (!view || !view.chart || !graphViewPage || !controller || !chartConfiguration)
                return
            chartConfiguration.isItemLineValueDisplayVisible = controller.isExternalLoggerUsed
            chartConfiguration.isItemLineValueDisplayInteractive = controller.isExternalLoggerUsed
            view.chart.onVisibleChanged(graphViewPage.visible)
            chartGrid.visibleGraphsOnPage = (controller.isExternalLoggerUsed || showTwoVisibleGraphs)
                                            && chartViewCount > 1 ? 2 : 1
            view.setChartConfiguration()
            graphViewPage.chartViewCreated(index)
        })
        return view
    }

    // The settings dialog asks for these; the page keeps the pending call,
    // so closing the dialog at once loses no chart view. The changes run in
    // the order they were asked for, each after its own delay once the one
    // before it ran: a chart removed right after it was added loses the view
    // that was made for it, and never finds it still to be made.
    property var pendingChartViewChanges: []

    function changeChartViewLater(ms, change) {
        pendingChartViewChanges = pendingChartViewChanges.concat([{ ms: ms, change: change }])
        if (pendingChartViewChanges.length === 1)
            delayedTasks.call(ms, runNextChartViewChange)
    }

    function runNextChartViewChange() {
        var next = pendingChartViewChanges[0]
        pendingChartViewChanges = pendingChartViewChanges.slice(1)
        if (pendingChartViewChanges.length > 0)
            delayedTasks.call(pendingChartViewChanges[0].ms, runNextChartViewChange)
        next.change()
    }

    function createChartViewLater(index) {
        changeChartViewLater(10, function() { graphViewPage.createChartViewComponent(index) })
    }

    function destroyChartViewLater(index, configuration) {
        changeChartViewLater(1, function() {
            if (configuration && configuration.chartCount >= 1)
                graphViewPage.destroyChartViewComponent(index)
        })
    }

    function destroyChartViewComponent(index) {
        var view = index < chartViewList.length ? chartViewList[index] : null
        if (view) {
            view.chart.unsetChartSettings()
            view.destroy()
            var list = chartViewList.slice()
            list.splice(index, 1)
            chartViewList = list
            if (index === 0)
                chartView = list.length > 0 ? list[0] : null
        }
        if (chartViewCount === 1)
            chartGrid.visibleGraphsOnPage = 1
    }

    // The first chart view is made once; showing the page again keeps it and
    // its drawn series.
    function prepareGraphViewPage(prepare) {
        if (prepare && !(chartViewList.length > 0 && chartViewList[0]))
            createChartViewComponent(0)
    }

    function onChartViewImageChanged(graphImage, graphIndex) {
        graphImageChanged(graphImage, graphIndex)
    }

    function onChartViewResetImages(graphIndex) {
        graphImagesReset(graphIndex)
    }

    // Kept for callers of the page: every chart view follows the page's one
    // height per view by its binding.
    function applyGraphHeights() {
        for (var i = 0; i < chartViewList.length; ++i) {
            if (chartViewList[i])
                chartViewList[i].graphHeight = Qt.binding(function() { return chartGrid.graphHeightPerView })
        }
    }

    onVisibleChanged: if (autoGenerateChartView) prepareGraphViewPage(visible)
    Component.onCompleted: if (autoGenerateChartView && visible) prepareGraphViewPage(true)

    Connections {
        target: graphViewPage.controller
        enabled: !!graphViewPage.controller
        function onWorkflowStateChanged(workflowState, oldWorkflowState) {
            var state = workflowState
            delayedTasks.call(100, function() {
                if (graphViewPage)
                    graphViewPage.showWorkflowState(state)
            })
        }
    }

    function showWorkflowState(state) {
        switch (state) {
        case WorkflowState.Settings:
            showMeasurementState = false
            tabBarIconState = "none"
            break
        case WorkflowState.PreMeasurement:
        case WorkflowState.Measurement: {
            var hasApplet = typeof applet !== "undefined" && applet
            var current = handleMeasurementStateAlways
                    || (hasApplet && currentPageIndex === applet.currentAppletPageIndex)
                    || (hasApplet && applet.useStackSelection && currentPageIndex === applet.currentStackSelectionPageIndex)
            if (current) {
                showMeasurementState = true
                tabBarIconState = "working"
            } else if (tabBarIconState === "working") {
                tabBarIconState = "success"
            }
            break
        }
        case WorkflowState.PostMeasurement:
            tabBarIconState = "success"
            break
        case WorkflowState.Error:
            tabBarIconState = "error"
            break
        default:
            break
        }
    }

    Component {
        id: chartViewFactory
        ChartView { }
    }

    // --- header: stored logs ----------------------------------------------------
    header: Pane {
        id: loggerHeader
        visible: graphViewPage.externalLogger
        padding: 0
        implicitHeight: visible ? controlBar.implicitHeight + GlobalVars.space6
                                  + (rangeSliderLoader.item ? rangeSliderLoader.item.implicitHeight : 0) : 0
        background: Rectangle { color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow) }

        Loader {
            id: storageInfoLoader
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: GlobalVars.space2
                      leftMargin: GlobalVars.space9 }
            width: 1.2 * GlobalVars.width278
            sourceComponent: graphViewPage.storageInfoItemComponent
        }
        RowLayout {
            id: loggerTopRow
            anchors { left: storageInfoLoader.right; right: parent.right; top: parent.top }
            Loader { sourceComponent: graphViewPage.selectPreviousButtonComponent }
            Loader { Layout.fillWidth: true; sourceComponent: graphViewPage.currentLogLabelComponent }
            Loader { sourceComponent: graphViewPage.selectNextButtonComponent }
        }
        Loader {
            id: rangeSliderLoader
            anchors { left: storageInfoLoader.right; right: parent.right; bottom: parent.bottom
                      leftMargin: 2 * GlobalVars.appMediumSpacing; rightMargin: GlobalVars.appMediumSpacing }
            sourceComponent: graphViewPage.dragRangeSliderComponent
        }
    }

    // --- body -------------------------------------------------------------------
    RowLayout {
        id: body
        width: parent ? parent.width : 0
        spacing: GlobalVars.appMediumSpacing

        Pane {
            id: sidePanel
            objectName: "graphSidePanel"
            visible: graphViewPage.externalLogger || graphViewPage.showDataSelectionComponent
            padding: 0
            Layout.preferredWidth: 1.2 * GlobalVars.width278
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: graphViewPage.flickable.contentY
            // Divides by the number of chart views only once there is one.
            Layout.preferredHeight: graphViewPage.chartVisible && graphViewPage.chartViewCount > 0
                    ? (chartGrid.implicitHeight / graphViewPage.chartViewCount) * chartGrid.visibleGraphsOnPage
                    : graphViewPage.availableHeight - 2 * graphViewPage.contentPadding
            // Made at once, not asynchronously: the side panel goes with its
            // applet, and an item still being made when the applet goes (a
            // memory chooser among it) leaves the QML engine counting an
            // unfinished creation, which holds back every later binding error.
            Loader {
                id: dataSelectionLoader
                anchors.fill: parent
                active: sidePanel.visible && !(typeof applet !== "undefined" && applet && applet.isAppletChanging)
                visible: status === Loader.Ready
                sourceComponent: graphViewPage.dataSelectionComponent
            }
        }

        // Positioners, not layouts: chart views are made and destroyed while
        // the page is shown, and a layout could still arrange a view already gone.
        Column {
            id: mainColumn
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: GlobalVars.appLargeSpacing

            DataView {
                id: dataViewItem
                objectName: "graphDataView"
                width: mainColumn.width
            }

            Column {
                id: chartGrid
                objectName: "chartLayout"
                property int visibleGraphsOnPage: 1
                readonly property int columns: 1
                readonly property real columnSpacing: GlobalVars.appLargeSpacing
                readonly property real rowSpacing: spacing
                readonly property int computedGraphHeight: {
                    // The page's available height already leaves out its header and
                    // control bar; the applet's tab bar lies outside the page.
                    var h = graphViewPage.availableHeight - 2 * graphViewPage.contentPadding
                    if (dataViewItem.visible)
                        h -= dataViewItem.height + mainColumn.spacing
                    // The chart's own section takes its title bar and paddings.
                    if (graphViewPage.chartView)
                        h -= graphViewPage.chartView.chromeHeight
                    var count = graphViewPage.chartViewCount
                    h -= count > 1 ? (count / columns + 1) * columnSpacing : 2 * columnSpacing
                    return Math.floor(h)
                }
                // Every chart view gets the same height: the free height, or
                // its share of it while two charts show on the page.
                readonly property int graphHeightPerView: visibleGraphsOnPage <= 1
                        ? computedGraphHeight
                        : Math.floor(computedGraphHeight / visibleGraphsOnPage - 3.5 * columnSpacing)
                width: mainColumn.width
                spacing: GlobalVars.appMediumSpacing
            }
        }
    }

    // --- control bar ----------------------------------------------------------------
    footer: Pane {
        id: controlBar
        padding: 0
        implicitHeight: toolbar.implicitHeight
        background: Rectangle { color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow) }

        TvSectionToolBar {
            id: toolbar
            anchors.centerIn: parent
            spacing: GlobalVars.appMediumSpacing
            topPadding: GlobalVars.space6
            bottomPadding: GlobalVars.space6
            Loader {
                id: configurationDialogLoader
                active: graphViewPage.isSelectionPossible
                sourceComponent: graphViewPage.chartViewConfigurationDialogComponent
                width: 0
                height: 0
            }
            Loader { id: startButtonLoader; sourceComponent: graphViewPage.startGraphButtonComponent }
            Loader {
                active: graphViewPage.specialButtonComponent !== null
                visible: active
                sourceComponent: graphViewPage.specialButtonComponent
            }
            Loader { id: settingsButtonLoader; sourceComponent: graphViewPage.graphSettingsButtonComponent }
        }
        TvSectionToolBarSmall {
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            visible: graphViewPage.externalLogger
            Loader { sourceComponent: graphViewPage.lineMarkerVisibleButtonComponent }
            Loader { sourceComponent: graphViewPage.layoutChangeButtonComponent }
        }
    }

    // --- default parts ------------------------------------------------------------------
    Component {
        id: defaultStartButton
        TvElevatedButton {
            objectName: "startGraphButton"
            readonly property int workflowState: graphViewPage.controller ? graphViewPage.controller.workflowState
                                                                          : WorkflowState.None
            readonly property bool primaryReady: !!graphViewPage.chartView && !!graphViewPage.chartView.chart
                    && [ChartState.CHART_STATE_RESET, ChartState.CHART_STATE_LOGGERRESET, ChartState.CHART_STATE_NONE]
                       .indexOf(graphViewPage.chartView.chart.chartState) < 0
            text: ChartFormat.isRunningWorkflow(workflowState) ? qsTranslate("TamvorinUi::ChartView", "Stop")
                  : workflowState === WorkflowState.PostMeasurement || workflowState === WorkflowState.Error
                    ? qsTranslate("TamvorinUi::ChartView", "Reset") : qsTranslate("TamvorinUi::ChartView", "Start")
            enabled: graphViewPage.startButtonEnabled
                     && (ChartFormat.isRunningWorkflow(workflowState)
                         || workflowState === WorkflowState.PostMeasurement || workflowState === WorkflowState.Error
                         || (workflowState === WorkflowState.Settings && primaryReady))
            onClicked: graphViewPage.controller.incrementCurrentWorkflowState()
        }
    }

    Component {
        id: defaultSettingsButton
        TvElevatedButton {
            objectName: "graphSettingsButton"
            text: qsTranslate("TamvorinUi::ChartView", "Settings")
            enabled: graphViewPage.settingsButtonEnabled && !!graphViewPage.controller
                     && graphViewPage.controller.workflowState !== WorkflowState.None
            onClicked: {
                if (!graphViewPage.isSelectionPossible) {
                    if (graphViewPage.chartView)
                        graphViewPage.chartView.openSettingsDialog()
                } else if (graphViewPage.chartViewConfigurationDialog) {
                    graphViewPage.chartViewConfigurationDialog.open()
                }
            }
        }
    }

    Component {
        id: defaultConfigurationDialog
        TvDialogFlickablePage {
            id: configurationDialog
            objectName: "chartViewConfigurationDialog"
            title: qsTranslate("TamvorinUi::ChartView", "Configure graph views")
            standardButtons: Dialog.Ok | Dialog.Reset
            closePolicy: Popup.CloseOnEscape
            onAboutToShow: configurationContent.currentChartItem = graphViewPage.chartViewList.length > 0
                           && graphViewPage.chartViewList[0] ? graphViewPage.chartViewList[0].chart : null
            onAccepted: configurationContent.configureGraphFromAxisSelection()
            onReset: configurationContent.onResetSettings()
            ChartViewConfiguration { id: configurationContent }
        }
    }

    Component {
        id: defaultStorageInfo
        Rectangle {
            implicitWidth: 1.2 * GlobalVars.width278
            implicitHeight: GlobalVars.pushButtonHeight
            color: "transparent"
        }
    }
    Component {
        id: defaultPreviousButton
        TvElevatedButton { text: qsTranslate("TamvorinUi::ChartView", "Previous") }
    }
    Component {
        id: defaultNextButton
        TvElevatedButton { text: qsTranslate("TamvorinUi::ChartView", "Next") }
    }
    Component {
        id: defaultCurrentLogLabel
        TvLabel { text: "Current log"; horizontalAlignment: Text.AlignHCenter }
    }
    Component {
        id: defaultMarkerButton
        TvElevatedButton {
            objectName: "markerValuesButton"
            ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("TamvorinUi::ChartView", "Show the values at the marker")
            checkable: true
            flat: true
            icon.source: "qrc:/TamvorinUi/Components/Charts/GraphMarkerIcon.svg"
            checked: !!graphViewPage.chartConfiguration && graphViewPage.chartConfiguration.isItemLineValueDisplayVisible
            onClicked: graphViewPage.chartConfiguration.isItemLineValueDisplayVisible
                       = !graphViewPage.chartConfiguration.isItemLineValueDisplayVisible
        }
    }
    Component {
        id: defaultLayoutButton
        TvElevatedButton {
            objectName: "layoutButton"
            ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("TamvorinUi::ChartView", "Show two graphs on the page")
            checkable: true
            flat: true
            icon.source: "qrc:/TamvorinUi/Components/Charts/MultiGraphIcon.svg"
            enabled: !!graphViewPage.chartConfiguration && graphViewPage.chartConfiguration.chartCount === 2
            checked: chartGrid.visibleGraphsOnPage === 2
            onClicked: chartGrid.visibleGraphsOnPage = checked ? 2 : 1
        }
    }
    Component {
        id: defaultRangeSlider
        TvDragRangeSlider {
            id: rangeSlider
            objectName: "timeRangeSlider"
            enabled: graphViewPage.externalLogger && !!graphViewPage.chartView
                     && graphViewPage.chartView.chart.chartState === ChartState.CHART_STATE_STOP
                     && graphViewPage.controller.loggedDataLoadingInProgress !== true
            from: graphViewPage.controller ? graphViewPage.controller.graphMinRangeX : 0
            to: graphViewPage.controller ? graphViewPage.controller.graphMaxRangeX : 1000
            first.value: graphViewPage.controller ? graphViewPage.controller.graphMinX : 0
            second.value: graphViewPage.controller ? graphViewPage.controller.graphMaxX : 1000
            onEnabledChanged: {
                if (!enabled || !graphViewPage.controller)
                    return
                from = graphViewPage.controller.graphMinRangeX
                to = graphViewPage.controller.graphMaxRangeX
                setValues(graphViewPage.controller.graphMinX, graphViewPage.controller.graphMaxX)
            }
            first.onValueChanged: {
                for (var i = 0; i < graphViewPage.chartViewList.length; ++i)
                    if (graphViewPage.chartViewList[i])
                        graphViewPage.chartViewList[i].chart.currentMinRangeX = first.value
                // Written only when it differs: the value is bound to it, and a
                // write of the same value would re-run that binding (a loop).
                if (graphViewPage.controller && graphViewPage.controller.graphMinX !== first.value)
                    graphViewPage.controller.graphMinX = first.value
            }
            second.onValueChanged: {
                for (var i = 0; i < graphViewPage.chartViewList.length; ++i)
                    if (graphViewPage.chartViewList[i])
                        graphViewPage.chartViewList[i].chart.currentMaxRangeX = second.value
                if (graphViewPage.controller && graphViewPage.controller.graphMaxX !== second.value)
                    graphViewPage.controller.graphMaxX = second.value
            }
        }
    }
}
