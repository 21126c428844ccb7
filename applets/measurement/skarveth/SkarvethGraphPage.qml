import QtQuick
import TamvorinUi

// The applet's graph page, standing in for the chart library's graph view
// page while that is not part of the program: the same properties and
// signals, and a note instead of the charts.
TvAppletPage {
    id: page

    property bool isSelectionPossible: false
    property bool showTwoVisibleGraphs: false
    property bool handleMeasurementStateAlways: false
    property bool startButtonEnabled: true
    property bool chartVisible: true
    property var chartViewList: []
    property Component startGraphButtonComponent: null

    signal chartViewCreated(var chartView)
    signal graphImageChanged(var image, int index)
    signal graphImagesReset(int index)

    function collapseDataView() { }

    title: qsTranslate("Applet::Skarveth", "Graph")

    TvLabel {
        objectName: "chartsUnavailableLabel"
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTranslate("Applet::Skarveth", "Charts are not available in this version of the program.")
    }
}
