import QtQuick
import TamvorinUi

// Share page of an applet: the export format (the controller's offer) and the
// button that exports the measurement in it. Chart images the graph page hands
// over are kept, by title, for the report. Reads "appletController" from the
// applet that holds it.
TvAppletPage {
    id: page

    property string reportTitle
    property bool useStandardReportTitle: true
    property bool showUserDefinedPdfNameDialog: false
    property string measurementType
    readonly property alias measurementInput: input

    readonly property var _controller: typeof appletController !== "undefined" ? appletController : null
    readonly property var _formats: _controller ? _controller.exportFormatNames : []
    // ShareResult of the last export; -1 before the first.
    property int lastShareResult: -1

    function deleteFocusOnItems() {
        formatBox.focus = false
        shareButton.focus = false
    }

    function share() {
        if (!_controller)
            return
        lastShareResult = _controller.shareMeasurement(_controller.currentExportFormatName, page.reportTitle)
    }

    // Export problems and warnings (a fuel or measurement program the format
    // does not support, a file that could not be written) in the window's message dialog.
    Connections {
        target: page._controller
        function onShowMessage(title, text, informativeText, detailedText, warning) {
            if (typeof showMessage === "function")
                showMessage(title, informativeText.length > 0 ? text + "\n\n" + informativeText : text)
        }
    }

    title: qsTranslate("TamvorinUi::SharePage", "Share")
    iconSource: TvIcons.source("share-variant")

    QtObject {
        id: input
        objectName: "measurementInput"

        // [{ title, image, index }] in the order they came.
        property var graphs: []

        function addMeasurementGraph(image, title, index) {
            const kept = graphs.filter(entry => entry.title !== title)
            kept.push({ title: title, image: image, index: index === undefined ? -1 : index })
            graphs = kept
        }
        // "all" removes every image; a title removes its images and the
        // numbered ones of the same applet ("title 2").
        function removeMeasurementGraph(title) {
            if (title === "all")
                graphs = []
            else
                graphs = graphs.filter(entry => entry.title !== title && !entry.title.startsWith(title + " "))
        }
        function clearMeasurementPageValues(clear) {
            if (clear)
                graphs = []
        }
    }

    TvSectionClean {
        objectName: "exportSection"
        width: parent ? parent.width : 0
        title: qsTranslate("TamvorinUi::SharePage", "Export")

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvLabel {
                text: qsTranslate("TamvorinUi::SharePage", "Format")
            }
            TvComboBox {
                id: formatBox
                objectName: "exportFormatBox"
                width: parent.width
                model: page._formats
                currentIndex: page._controller ? page._formats.indexOf(page._controller.currentExportFormatName) : -1
                onActivated: index => page._controller.setCurrentExportFormatName(page._formats[index])
            }
            TvLabel {
                objectName: "chartImageCount"
                visible: input.graphs.length > 0
                text: qsTranslate("TamvorinUi::SharePage", "Chart images for the report: %1").arg(input.graphs.length)
            }
            TvLabel {
                objectName: "exportErrorLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: TvStyle.errorColor
                visible: text.length > 0
                text: page._controller ? page._controller.exportErrorText : ""
            }
        }

        footer: TvSectionToolBar {
            useInFooter: true
            TvElevatedButton {
                id: shareButton
                objectName: "shareButton"
                text: qsTranslate("TamvorinUi::SharePage", "Share")
                icon.source: TvIcons.source("share-variant")
                enabled: !!page._controller && page._controller.currentExportFormatName.length > 0
                onClicked: page.share()
            }
        }
    }
}
