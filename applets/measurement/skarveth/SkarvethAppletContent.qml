import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DataView
import TamvorinUi.Components.RawDataView
import TamvorinUi.Pages.Share

// The applet of SkarvethApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "skarvethApplet"

    readonly property alias dataPage: dataPage
    readonly property alias graphPage: graphPage
    readonly property var chartConfiguration: appletController ? appletController.chartConfiguration : null

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Asks before leaving only while a recorded measurement would be lost.
    confirmAppletChange: !!appletController && appletController.willLooseData
    sharePage: sharePageItem

    // Which of viewCount chart views show: a view without any axis
    // selection (-1 on both axes) is hidden, but of the first chartCount
    // views one always stays.
    function chartViewVisibilities(y1, y2, viewCount, chartCount) {
        const shown = []
        for (let i = 0; i < viewCount; ++i) {
            const unselected = (i >= y1.length || y1[i] === -1) && (i >= y2.length || y2[i] === -1)
            shown.push(!unselected)
        }
        const count = Math.min(chartCount, viewCount)
        if (viewCount > 0 && !shown.slice(0, count).includes(true))
            shown[0] = true
        return shown
    }

    function updateChartViewVisibility() {
        const configuration = applet.chartConfiguration
        const views = graphPage.chartViewList
        if (!configuration || !views)
            return
        const shown = chartViewVisibilities(configuration.graphY1Selections, configuration.graphY2Selections,
                                            views.length, configuration.chartCount)
        for (let i = 0; i < views.length; ++i) {
            if (views[i])
                views[i].visible = shown[i]
        }
    }

    // The title a chart image is kept under in the report.
    function graphImageTitle(index) {
        const configuration = applet.chartConfiguration
        return configuration && configuration.chartCount > 1 ? applet.title + " " + (index + 1) : applet.title
    }

    onCurrentAppletPageIndexChanged: sharePageItem.deleteFocusOnItems()

    onVisibleChanged: {
        if (visible && appletController)
            appletController.showEditableDataView = GlobalVars.isDesktopMode
    }

    Connections {
        target: applet.appletController
        ignoreUnknownSignals: true
        // A new program on the instrument starts without the old chart images.
        function onWorkflowStateChanged() {
            if (Number(applet.appletController.workflowState) === TvEnums.workflowSettings)
                sharePageItem.measurementInput.removeMeasurementGraph("all")
        }
    }

    Connections {
        target: applet.chartConfiguration
        ignoreUnknownSignals: true
        function onGraphSelectionsChanged() { applet.updateChartViewVisibility() }
    }

    pages: [
        TvAppletPage {
            id: dataPage
            objectName: "skarvethDataPage"
            title: qsTranslate("Applet::Skarveth", "Data")
            iconSource: TvIcons.source("table")

            // The hold button lives in the page's footer.
            Component.onCompleted: {
                if (dataViewSection.holdButton)
                    dataViewSection.holdButton.visible = false
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                DataViewSection {
                    id: dataViewSection
                    objectName: "skarvethDataViewSection"
                    width: parent.width
                }
                RawDataView {
                    objectName: "skarvethRawDataView"
                    width: parent.width
                    visible: typeof ApplicationController !== "undefined" && ApplicationController.adminMode
                }
            }

            footer: TvSectionToolBar {
                objectName: "skarvethDataPageToolBar"
                useInFooter: true
                bottomPadding: GlobalVars.space9

                Loader {
                    objectName: "graphStartButtonLoader"
                    active: !!graphPage.startGraphButtonComponent
                    visible: active
                    sourceComponent: graphPage.startGraphButtonComponent
                }
                Loader {
                    objectName: "dataHoldButtonLoader"
                    sourceComponent: dataViewSection.holdButtonComponent
                    enabled: !!applet.appletController && applet.appletController.hasMeasurementData
                             && !applet.appletController.useEditableDataMode
                }
            }
        },
        GraphViewPage {
            id: graphPage
            objectName: "skarvethGraphPage"
            iconSource: TvIcons.source("chart-multiple")
            // The user chooses the quantities of each axis.
            isSelectionPossible: true
            showTwoVisibleGraphs: true
            handleMeasurementStateAlways: true
            startButtonEnabled: !!applet.appletController && !applet.appletController.useEditableDataMode

            Component.onCompleted: {
                const controller = applet.appletController
                if (controller && controller.chartSettings)
                    controller.chartSettings.isY2AxisActive = true
                dataView.collapsible = true
                dataView.collapsed = true
            }
            onGraphImageChanged: (graphImage, graphIndex) => {
                sharePageItem.measurementInput.addMeasurementGraph(graphImage, applet.graphImageTitle(graphIndex),
                                                                   graphIndex + 1) // the section counts charts from 1
            }
            onGraphImagesReset: sharePageItem.measurementInput.removeMeasurementGraph(applet.title)
        },
        SharePage {
            id: sharePageItem
            objectName: "skarvethSharePage"
            reportTitle: applet.title
        }
    ]
}
