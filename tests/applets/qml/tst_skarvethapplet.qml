import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The live-data applet in its loader, without the application around it.
Item {
    id: root
    width: 1200
    height: 800

    SkarvethApplet {
        id: loader
        anchors.fill: parent
    }

    // The window's message dialog, as the pages reach it by its plain name.
    property var messages: []
    function showMessage(title, text) {
        messages = messages.concat([[title, text]])
    }

    TestCase {
        name: "SkarvethApplet"
        when: windowShown

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function test_appletShowsItsThreePages() {
            const applet = loader.item
            compare(applet.title, "SkarVeth")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/Skarveth_Icon.png")
            // The applet asks before it is left only while a measurement would be lost.
            verify(!applet.confirmAppletChange)
            loader.appletController.willLooseData = true
            verify(applet.confirmAppletChange)
            loader.appletController.willLooseData = false
            compare(applet.pages.length, 3)
            compare(applet.pages[0].title, "Data")
            compare(applet.pages[1].objectName, "skarvethGraphPage")
            compare(applet.pages[2].title, "Share")
            // The frame tells the controller that the applet is shown.
            verify(loader.appletController.isVisible)
            compare(loader.appletController.showEditableDataView, GlobalVars.isDesktopMode)
        }

        // Only the formats the program can make are offered (no report
        // renderer here: no PDF), and the export uses one of them.
        function test_sharePageOffersTheControllersFormats() {
            const controller = loader.appletController
            const box = findChild(loader.item.sharePage, "exportFormatBox")
            verify(box)
            compare(box.count, controller.availableExportFormatNames.length)
            verify(controller.availableExportFormatNames.indexOf("PDF") < 0)
            verify(controller.availableExportFormatNames.indexOf("CSV") >= 0)
            compare(box.currentText, controller.effectiveExportFormatName)
            box.activated(box.count - 1)
            compare(controller.currentExportFormatName, controller.availableExportFormatNames[box.count - 1])
            compare(box.currentText, controller.effectiveExportFormatName)
        }

        function test_exportWarningsOfTheControllerReachTheWindow() {
            root.messages = []
            loader.appletController.showMessage("Export", "Selected fuel is not supported.", "", "", true)
            loader.appletController.showMessage("Export", "Exported file is empty.", "Record a graph first.", "", true)
            compare(root.messages.length, 2)
            compare(root.messages[0][0], "Export")
            compare(root.messages[0][1], "Selected fuel is not supported.")
            compare(root.messages[1][1], "Exported file is empty.\n\nRecord a graph first.")
        }

        function test_chartImagesGoToTheReportUnderTheAppletsTitle() {
            const graph = loader.item.graphPage
            const input = loader.item.sharePage.measurementInput
            graph.graphImageChanged("image-1", 0)
            compare(input.measurementGraphPathsLength, 1)
            compare(input.measurementGraphTitles[0], "SkarVeth")
            graph.graphImageChanged("image-2", 0)
            compare(input.measurementGraphPathsLength, 1)
            compare(input.measurementGraphPaths[0], "image-2")
            graph.graphImagesReset(0)
            compare(input.measurementGraphPathsLength, 0)

            // A new program on the instrument (Settings) drops every image.
            graph.graphImageChanged("image-3", 0)
            input.addMeasurementGraph("other", "SkarVeth 2", 1)
            loader.appletController.incrementCurrentWorkflowState(true)
            compare(Number(loader.appletController.workflowState), TvEnums.workflowSettings)
            compare(input.measurementGraphPathsLength, 0)
        }

        function test_chartViewsWithoutSelectionAreHidden_data() {
            return [
                { tag: "both selected", y1: [0, 3], y2: [-1, -1], count: 2, shown: [true, true] },
                { tag: "second unselected", y1: [0, -1], y2: [1, -1], count: 2, shown: [true, false] },
                { tag: "only Y2 on the second", y1: [-1, -1], y2: [-1, 2], count: 2, shown: [false, true] },
                { tag: "nothing selected keeps the first", y1: [-1, -1], y2: [-1, -1], count: 2, shown: [true, false] },
                { tag: "shorter lists count as unselected", y1: [4], y2: [], count: 2, shown: [true, false] },
                { tag: "only a view beyond the count selected", y1: [-1, -1, 2], y2: [-1, -1, -1], count: 2,
                  shown: [true, false, true] },
            ]
        }
        function test_chartViewsWithoutSelectionAreHidden(data) {
            compare(loader.item.chartViewVisibilities(data.y1, data.y2, data.shown.length, data.count), data.shown)
        }
    }
}
