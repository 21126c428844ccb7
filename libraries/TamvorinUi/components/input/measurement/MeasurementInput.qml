import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Media
import TamvorinUi.Components.Input

// What a measurement is, before it is reported or stored: date, type,
// comment and test result, the graph pictures the applet's chart pages made,
// whether a customer signature is asked for, and up to two photos. The form
// hands them to "measurementInterface" as lists: the value list (type, date,
// comment, result, result colour), the graph list (titles, paths) and the
// photo list. An emptied value is a single blank, which clears it in the
// report data template.
Column {
    id: root

    property bool customerSignatureRequested: _controller ? _controller.isCustomerSignatureRequested === true : false
    property bool collapsible: true
    property bool collapsed: false
    property bool signatureDialogActive: false
    property var measurementGraphPaths: []
    property int measurementGraphPathsLength: 0
    property var measurementGraphTitles: []
    property string measurementType: "Measurement"
    property bool measurementResultVisible: true
    property string measurementResult: ""
    property alias measurementResultChooserCurrentIndex: resultChooser.currentIndex
    property string measurementSymbolFileName: ""
    property var inputLabels: measurementInterface.getMeasurementTranslations()
    property int inputCount: 5
    property var measurementValues: [" ", " ", " ", " ", " "]
    property var graphValues

    readonly property alias dateField: dateField
    readonly property alias typeField: typeField
    readonly property alias commentField: commentField
    readonly property alias resultChooser: resultChooser
    readonly property alias resultText: resultText
    readonly property alias signatureCheckBox: signatureCheckBox
    readonly property alias firstPhotoPicker: firstPhotoPicker
    readonly property alias secondPhotoPicker: secondPhotoPicker
    readonly property alias graphRepeater: graphRepeater

    readonly property var _controller: typeof appletController !== "undefined" ? appletController : null
    readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    readonly property bool _projectMode: typeof currentApplet !== "undefined" && !!currentApplet
                                         && currentApplet.projectManagementEnabled === true
    readonly property bool _orderAndPointSelected: _projectMode && typeof projectInterface !== "undefined"
                                                   && projectInterface.currentOrder.orderKey > 0
                                                   && projectInterface.currentInspection.inspectionKey > 0
    readonly property bool _customerSelected: _projectMode && typeof projectInterface !== "undefined"
                                              && projectInterface.currentCustomer.customerKey > 0
    readonly property bool _cameraOpen: firstPhotoPicker.camDialogActive || secondPhotoPicker.camDialogActive
    // The untranslated result words; the chooser shows them translated.
    readonly property var _resultWords: [QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "pass"),
                                         QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "fail")]

    signal undoCommentClicked()
    signal undoResultClicked()
    signal camDialogActive()

    function _now() {
        return new Date().toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    function _blankWhenEmpty(text) {
        return text === undefined || text === null || String(text) === "" ? " " : String(text)
    }

    function _photoList() {
        return [String(firstPhotoPicker.imageSource), String(secondPhotoPicker.imageSource)]
    }

    function addMeasurementGraph(graphPath, title, graphIndex) {
        if (graphIndex === undefined)
            graphIndex = -1
        const count = measurementGraphPathsLength
        // The views are rebuilt with the new list.
        measurementGraphPathsLength = 0
        const titles = measurementGraphTitles.slice()
        const paths = measurementGraphPaths.slice()
        const existing = titles.indexOf(title)
        if (existing >= 0) {
            paths[existing] = graphPath
        } else if (graphIndex === -1) {
            titles[count] = title
            paths[count] = graphPath
        } else if (graphIndex > 0) {
            // Chart pages with several charts pass their 1-based number.
            titles[graphIndex - 1] = title
            paths[graphIndex - 1] = graphPath
        }
        measurementGraphTitles = titles
        measurementGraphPaths = paths
        measurementGraphPathsLength = paths.length
    }

    function removeMeasurementGraph(graphNameToRemove) {
        if (measurementGraphPathsLength === 0)
            return []
        let graphList
        if (graphNameToRemove === "all") {
            measurementGraphPathsLength = 0
            measurementGraphTitles = [" "]
            measurementGraphPaths = [" "]
            graphList = [measurementGraphTitles, measurementGraphPaths]
        } else {
            const titles = measurementGraphTitles.slice()
            const paths = measurementGraphPaths.slice()
            const position = titles.indexOf(graphNameToRemove)
            measurementGraphPathsLength = 0
            if (position >= 0) {
                titles.splice(position, 1)
                paths.splice(position, 1)
            }
            measurementGraphTitles = titles
            measurementGraphPaths = paths
            graphList = [titles, paths]
            measurementInterface.setMeasurementData(measurementValues, graphList, _photoList(),
                                                    measurementSymbolFileName)
            measurementGraphPathsLength = paths.length
        }
        return graphList
    }

    function clearMeasurementPageValues(removeAll) {
        measurementValues = [" ", " ", " ", " ", " "]
        commentField.text = " "
        if (measurementResult === "")
            resultText.text = " "
        clearAttachedImages()
        measurementSymbolFileName = ""
        let graphList = [measurementGraphTitles, measurementGraphPaths]
        if (removeAll) {
            graphList = removeMeasurementGraph("all")
            measurementGraphTitles = []
            measurementGraphPaths = []
        }
        // Blanks the measurement part of the report data template.
        measurementInterface.setMeasurementData([" ", " ", " ", " ", " "], graphList, [" ", " "], " ")
        measurementValues = [" ", " ", " ", " ", " "]
    }

    function clearMeasurementComment() {
        commentField.text = " "
    }

    function clearMeasurementResult() {
        measurementResult = ""
        resultText.text = " "
        resultChooser.currentIndex = -1
    }

    function clearAttachedImages() {
        firstPhotoPicker.clearImage()
        secondPhotoPicker.clearImage()
    }

    function prepareMeasurementValues() {
        const index = resultChooser.currentIndex
        measurementValues = [
            _blankWhenEmpty(typeField.text),
            _blankWhenEmpty(dateField.text),
            _blankWhenEmpty(commentField.text),
            _blankWhenEmpty(measurementResult),
            index === 0 ? "green" : index === 1 ? "red" : " "
        ]
        graphValues = [measurementGraphTitles, measurementGraphPaths]
    }

    function setMeasurementPageValues() {
        prepareMeasurementValues()
        measurementInterface.setMeasurementData(measurementValues, graphValues, _photoList(),
                                                measurementSymbolFileName)
    }

    function saveCurrentMeasurement(isProjectMeasurement) {
        prepareMeasurementValues()
        measurementInterface.setMeasurementData(measurementValues, graphValues, _photoList(),
                                                measurementSymbolFileName)
        return measurementInterface.saveCurrentMeasurement(measurementValues, isProjectMeasurement, graphValues)
    }

    width: parent ? parent.width : 0
    spacing: GlobalVars.appLargeSpacing

    onMeasurementResultChanged: resultText.text = qsTranslate("TamvorinUi::MeasurementInput", measurementResult)

    TvSectionClean {
        id: measurementSection
        objectName: "measurementSection"
        width: root.width
        title: qsTranslate("TamvorinUi::MeasurementInput", "Measurement")
        collapsible: root.collapsible
        collapsed: root.collapsed

        Component.onCompleted: root.measurementValues = [" ", " ", " ", " ", " "]

        Timer {
            objectName: "dateTimer"
            interval: 1000
            running: true
            repeat: true
            onTriggered: dateField.text = root._now()
        }

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvSubSectionClean {
                objectName: "overviewSection"
                width: parent.width
                title: root.inputLabels[0] !== undefined ? root.inputLabels[0] : ""
                collapsible: root.collapsible

                Column {
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appLargeSpacing

                    Flow {
                        id: overviewFlow
                        width: parent.width
                        spacing: GlobalVars.appLargeSpacing

                        InputFieldRow {
                            id: dateField
                            objectName: "dateField"
                            width: root._columns < 2 ? overviewFlow.width : (overviewFlow.width - overviewFlow.spacing) / 2
                            title: (root.inputLabels[1] !== undefined ? root.inputLabels[1] : "") + ":"
                            iconName: "credit-card-clock"
                            readOnly: true
                            maximumLengthCount: -1
                            text: root._now()
                        }
                        InputFieldRow {
                            id: typeField
                            objectName: "typeField"
                            width: dateField.width
                            title: (root.inputLabels[2] !== undefined ? root.inputLabels[2] : "") + ":"
                            iconName: "information"
                            readOnly: true
                            maximumLengthCount: -1
                            text: root.measurementType
                        }
                    }

                    Item {
                        width: parent.width
                        height: commentField.height

                        InputFieldRow {
                            id: commentField
                            objectName: "commentField"
                            width: parent.width - commentUndo.width - GlobalVars.appMediumSpacing
                            title: (root.inputLabels[5] !== undefined ? root.inputLabels[5] : "") + ":"
                            iconName: "information"
                            maximumLengthCount: -1
                            text: " "
                        }
                        TvElevatedButton {
                            id: commentUndo
                            objectName: "undoCommentButton"
                            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: GlobalVars.width48
                            flat: true
                            display: AbstractButton.IconOnly
                            icon.source: TvIcons.source("undo")
                            onClicked: root.undoCommentClicked()
                        }
                    }

                    TvTitledItem {
                        objectName: "resultItem"
                        width: parent.width
                        title: (root.inputLabels[6] !== undefined ? root.inputLabels[6] : "") + ":"

                        Item {
                            width: parent ? parent.width : 0
                            implicitHeight: Math.max(resultChooser.visible ? resultChooser.implicitHeight : 0,
                                                     resultText.visible ? resultText.implicitHeight : 0)
                            height: implicitHeight

                            TvComboBox {
                                id: resultChooser
                                objectName: "resultChooser"
                                width: parent.width
                                visible: root.measurementResultVisible
                                model: [qsTranslate("TamvorinUi::MeasurementInput", "pass"),
                                        qsTranslate("TamvorinUi::MeasurementInput", "fail")]
                                currentIndex: -1
                                Material.foreground: currentIndex === 0 ? "green"
                                                     : currentIndex === 1 ? "red" : TvStyle.primaryTextColor()
                                onCurrentIndexChanged: {
                                    if (!root.measurementResultVisible)
                                        return
                                    root.measurementResult = currentIndex === 0 || currentIndex === 1
                                            ? root._resultWords[currentIndex] : ""
                                }
                            }
                            TvTextArea {
                                id: resultText
                                objectName: "resultText"
                                width: parent.width - resultUndo.width - GlobalVars.appMediumSpacing
                                visible: !root.measurementResultVisible
                                wrapMode: TextEdit.Wrap
                                color: root.measurementResult === "pass" ? "green"
                                       : root.measurementResult === "fail" ? "red" : "black"
                                text: " "
                                onActiveFocusChanged: if (activeFocus && text === " ") text = ""
                            }
                            TvElevatedButton {
                                id: resultUndo
                                objectName: "undoResultButton"
                                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: GlobalVars.width48
                                visible: resultText.visible
                                flat: true
                                display: AbstractButton.IconOnly
                                icon.source: TvIcons.source("undo")
                                onClicked: root.undoResultClicked()
                            }
                        }
                    }
                }
            }

            TvSubSectionClean {
                objectName: "graphsSection"
                width: parent.width
                title: root.inputLabels[3] !== undefined ? root.inputLabels[3] : ""
                collapsible: true
                collapsed: true

                Column {
                    id: graphColumn
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appLargeSpacing

                    TvLabel {
                        objectName: "noGraphsLabel"
                        width: parent.width
                        visible: root.measurementGraphPathsLength === 0
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTranslate("TamvorinUi::MeasurementInput", "No measurement graphs available")
                    }

                    Repeater {
                        id: graphRepeater
                        model: root.measurementGraphPathsLength

                        TvTitledItem {
                            id: graphView
                            objectName: "graphView"
                            readonly property string graphTitle: root.measurementGraphTitles[index] === undefined
                                                                 ? "" : String(root.measurementGraphTitles[index])
                            readonly property string graphPath: root.measurementGraphPaths[index] === undefined
                                                                ? "" : String(root.measurementGraphPaths[index])
                            width: graphColumn.width
                            title: graphTitle

                            Item {
                                width: parent ? parent.width : 0
                                implicitHeight: Math.min(2 * GlobalVars.width254, width) * 9 / 16
                                height: implicitHeight

                                Image {
                                    objectName: "graphImage"
                                    anchors.fill: parent
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                    cache: false
                                    source: graphView.graphPath === "" || graphView.graphPath === " "
                                            ? "" : "file:" + graphView.graphPath
                                }
                                TvElevatedButton {
                                    objectName: "removeGraphButton"
                                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Remove the graph")
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    anchors.margins: GlobalVars.space3
                                    width: GlobalVars.width48
                                    flat: true
                                    outlined: true
                                    display: AbstractButton.IconOnly
                                    icon.source: TvIcons.trashCan
                                    onClicked: root.removeMeasurementGraph(graphView.graphTitle)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    TvSectionClean {
        id: attachmentSection
        objectName: "attachmentSection"
        width: root.width
        title: measurementInterface.getAttachmentTranslation()
        collapsible: root.collapsible
        collapsed: root.collapsed

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvCheckBox {
                id: signatureCheckBox
                objectName: "customerSignatureCheckBox"
                visible: !root._orderAndPointSelected
                text: qsTranslate("TamvorinUi::MeasurementInput", "Add customer signature")
                checked: root.customerSignatureRequested
                onToggled: {
                    root.customerSignatureRequested = checked
                    if (root._controller)
                        root._controller.isCustomerSignatureRequested = checked
                }
            }

            Component {
                id: captureComponent
                ImageCaptureItem { }
            }

            ImagePickerItem {
                id: firstPhotoPicker
                objectName: "firstPhotoPicker"
                width: parent.width
                title: root.inputLabels[4] !== undefined ? root.inputLabels[4] : ""
                collapsed: true
                captureImageButtonVisible: true
                imageCaptureItemComponent: captureComponent
                visible: !root.signatureDialogActive && !root._cameraOpen
                onCollapsedChanged: secondPhotoPicker.collapsed = collapsed
                onCamDialogActiveChanged: if (camDialogActive) root.camDialogActive()
            }

            ImagePickerItem {
                id: secondPhotoPicker
                objectName: "secondPhotoPicker"
                width: parent.width
                title: root.inputLabels[4] !== undefined ? root.inputLabels[4] : ""
                collapsed: true
                captureImageButtonVisible: true
                imageCaptureItemComponent: captureComponent
                visible: !root.signatureDialogActive && !root._cameraOpen
                         && (firstPhotoPicker.imageStatus === Image.Ready || imageStatus === Image.Ready)
                         && !root._customerSelected
                onCamDialogActiveChanged: if (camDialogActive) root.camDialogActive()
            }
        }
    }
}
