import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinUi.Components.DataView
import TamvorinUi.Components.RawDataView
import TamvorinUi.Pages.Share

// The frame of a measurement applet: the Data page (the controller's data
// view with the raw reply in admin mode, Start and Hold in its footer), the
// Graph page whose chart images go to the report, and the Share page; the
// focus is cleared on every page change, and leaving asks first while a
// recorded measurement would be lost (the controller's willLooseData).
//
// An applet's content file imports this folder (import "../frame") and is
// this item with what is its own:
//   MeasurementApplet {
//       objectName: "myApplet"
//       namePrefix: "my"                  // "myDataPage", "myGraphPage", …
//       dataPageTitle: qsTranslate("Applet::My", "Data")
//       ownPages: [ TvAppletPage { … } ]  // between Data and Graph
//       dataHeader: Component { … }      // and dataFooter
//   }
// It is made in its applet file's context: `loader` is its TvAppletLoader.
TvApplet {
    id: applet

    // Prefix of the object names of the pages and their parts.
    property string namePrefix
    property string dataPageTitle
    // Made above and below the data view on the Data page, in the applet's
    // own file, so they see its ids.
    property Component dataHeader: null
    property Component dataFooter: null
    // The applet's own pages, shown between the Data and the Graph page.
    property list<Item> ownPages
    // Whether the applet has the Graph page (and the Data page its Start
    // button); an applet that shows no series sets it false.
    property bool graphShown: true
    // The start button of the Data page's footer: the Graph page's by
    // default; an applet whose Graph page stops instead gives its own.
    property Component dataStartButtonComponent: graphPage.startGraphButtonComponent
    // Whether the raw reply of the instrument is shown below the data view.
    property bool rawDataShown: typeof ApplicationController !== "undefined" && ApplicationController.adminMode

    readonly property alias dataPage: dataPage
    readonly property alias dataViewSection: dataViewSection
    readonly property alias graphPage: graphPage
    readonly property alias sharePageItem: sharePageItem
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

    pages: [dataPage, graphPage, sharePageItem]

    // The applet's own pages join before the views are made.
    Component.onCompleted: {
        if (ownPages.length === 0 && graphShown)
            return
        const list = [dataPage]
        for (let i = 0; i < ownPages.length; ++i)
            list.push(ownPages[i])
        if (graphShown)
            list.push(graphPage)
        list.push(sharePageItem)
        pages = list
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

    // The three pages of every measurement applet; `pages` shows them with the
    // applet's own.
    property list<Item> _framePages: [
        TvAppletPage {
            id: dataPage
            objectName: applet.namePrefix + "DataPage"
            title: applet.dataPageTitle
            iconSource: TvIcons.source("table")

            // The hold button lives in the page's footer.
            Component.onCompleted: {
                if (dataViewSection.holdButton)
                    dataViewSection.holdButton.visible = false
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Loader {
                    objectName: applet.namePrefix + "DataHeader"
                    width: parent ? parent.width : 0
                    active: !!applet.dataHeader
                    visible: active
                    sourceComponent: applet.dataHeader
                }
                DataViewSection {
                    id: dataViewSection
                    objectName: applet.namePrefix + "DataViewSection"
                    width: parent ? parent.width : 0
                }
                RawDataView {
                    objectName: applet.namePrefix + "RawDataView"
                    width: parent ? parent.width : 0
                    visible: applet.rawDataShown
                }
                Loader {
                    objectName: applet.namePrefix + "DataFooter"
                    width: parent ? parent.width : 0
                    active: !!applet.dataFooter
                    visible: active
                    sourceComponent: applet.dataFooter
                }
            }

            footer: TvSectionToolBar {
                objectName: applet.namePrefix + "DataPageToolBar"
                useInFooter: true
                bottomPadding: GlobalVars.space9

                Loader {
                    objectName: "graphStartButtonLoader"
                    active: applet.graphShown && !!applet.dataStartButtonComponent
                    visible: active
                    sourceComponent: applet.dataStartButtonComponent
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
            objectName: applet.namePrefix + "GraphPage"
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
            objectName: applet.namePrefix + "SharePage"
            reportTitle: applet.title
        }
    ]
}
