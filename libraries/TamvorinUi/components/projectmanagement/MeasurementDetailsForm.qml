import QtQuick
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Components.DataView

// One stored measurement, read-only: its values through the data view, the
// date, type, comment and test result, up to three graphs and the photo,
// all bound to what the measurement interface holds for the measurement
// selected in the list.
Column {
    id: form
    objectName: "measurementDetailsForm"

    // Kept for the host's uniform handling of its forms; no effect here.
    property bool newEntry: false
    property bool editing: false
    property var parentItem: null

    readonly property var _measurements: typeof measurementInterface !== "undefined" ? measurementInterface : null
    readonly property var measurement: _measurements ? _measurements.measurement : null
    readonly property var _labels: _measurements ? _measurements.getMeasurementTranslations() : []
    readonly property string _folder: typeof appPath !== "undefined" && appPath ? String(appPath) : ""
    readonly property string result: measurement && _measurements ? _measurements.storedText(measurement.measResult) : ""
    readonly property bool passFail: result === "pass" || result === "fail"
    // The three graph paths while a measurement with a first graph is
    // selected, else none.
    readonly property var graphPaths: {
        if (!measurement || !_measurements)
            return []
        const first = _measurements.storedText(measurement.graphImg1)
        if (first.length === 0)
            return []
        return [first, _measurements.storedText(measurement.graphImg2), _measurements.storedText(measurement.graphImg3)]
    }
    readonly property url photoSource: measurement && _measurements
                                       ? _measurements.pictureUrl(measurement.inspectionImg, _folder) : ""
    readonly property int _columns: {
        const window = form.Window.window
        if (window && window.appletColumns !== undefined)
            return window.appletColumns
        return width < GlobalVars.maxPhoneWidth ? 1 : 2
    }

    function _label(i) {
        return _labels && i < _labels.length ? _labels[i] : ""
    }
    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    width: parent ? parent.width : 0
    spacing: GlobalVars.appLargeSpacing

    onGraphPathsChanged: {
        if (measurement && graphPaths.length > 0)
            console.log("graphs: " + JSON.stringify(graphPaths) + ", first: " + graphPaths[0])
    }

    TvSectionClean {
        objectName: "measurementDataSection"
        width: form.width
        title: qsTranslate("TamvorinUi::Collection", "Data")

        DataView {
            objectName: "measurementDataView"
            width: parent ? parent.width : 0
            large: true
            dataViewInterface: form._measurements ? form._measurements.dataViewInterface : null
        }
    }

    TvSectionClean {
        objectName: "measurementSection"
        width: form.width
        title: qsTranslate("TamvorinUi::MeasurementInput", "Measurement")

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvSubSectionClean {
                objectName: "overviewSection"
                width: parent.width
                title: form._label(0)

                Grid {
                    id: overviewGrid
                    width: parent ? parent.width : 0
                    columns: form._columns
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing

                    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                    TvTextField {
                        objectName: "dateField"
                        width: overviewGrid.cellWidth
                        readOnly: true
                        title: form._label(1) + ":"
                        leftPadding: dateIcon.width + GlobalVars.space6
                        text: form.measurement ? form._text(form.measurement.measDate) : ""
                        FieldIcon { id: dateIcon; iconName: "credit-card-clock" }
                    }
                    TvTextField {
                        objectName: "typeField"
                        width: overviewGrid.cellWidth
                        readOnly: true
                        title: form._label(2) + ":"
                        leftPadding: typeIcon.width + GlobalVars.space6
                        text: form.measurement ? form._text(form.measurement.measType) : ""
                        FieldIcon { id: typeIcon; iconName: "information" }
                    }
                    TvTextField {
                        objectName: "commentField"
                        width: overviewGrid.cellWidth
                        readOnly: true
                        title: form._label(5) + ":"
                        leftPadding: commentIcon.width + GlobalVars.space6
                        text: form.measurement && form._measurements
                              ? form._measurements.storedText(form.measurement.measComment) : ""
                        FieldIcon { id: commentIcon; iconName: "information" }
                    }
                    TvTitledItem {
                        objectName: "testResultItem"
                        width: overviewGrid.cellWidth
                        visible: form.passFail
                        title: form._label(6) + ":"

                        TvComboBox {
                            id: resultChooser
                            objectName: "testResultChooser"
                            // Green for a pass, red for a fail, also while disabled.
                            readonly property color resultColor: form.result === "pass" ? "green" : "red"
                            topPadding: GlobalVars.appMediumSpacing
                            width: parent ? parent.width : 0
                            enabled: false
                            model: [qsTranslate("TamvorinUi::MeasurementInput", "pass"),
                                    qsTranslate("TamvorinUi::MeasurementInput", "fail")]
                            currentIndex: ["pass", "fail"].indexOf(form.result)

                            Binding {
                                target: resultChooser.contentItem
                                property: "color"
                                value: resultChooser.resultColor
                            }
                        }
                    }
                    // A result text of an applet (neither pass nor fail):
                    // shown as it is, in black.
                    TvTextField {
                        objectName: "resultTextField"
                        width: overviewGrid.cellWidth
                        visible: !form.passFail && form.result.length > 0
                        readOnly: true
                        title: form._label(6) + ":"
                        color: "black"
                        text: form.result
                    }
                }
            }

            TvSubSectionClean {
                objectName: "graphsSection"
                width: parent.width
                title: form._label(3)

                Column {
                    id: graphColumn
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appLargeSpacing

                    TvLabel {
                        objectName: "noGraphsLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: form.graphPaths.length === 0
                        text: qsTranslate("TamvorinUi::MeasurementInput", "No measurement graphs available")
                    }

                    Repeater {
                        model: 3

                        TvTitledItem {
                            id: graphFrame
                            required property int index
                            readonly property string path: index < form.graphPaths.length ? form.graphPaths[index] : ""
                            objectName: "graphFrame" + index
                            width: graphColumn.width
                            visible: path.length > 0
                            height: visible ? Math.min(2 * GlobalVars.width254, graphColumn.width) * 9 / 16 : 0
                            title: form.measurement ? form._text(form.measurement.measType) + " " + (index + 1) : ""

                            Item {
                                width: parent ? parent.width : 0
                                height: graphFrame.availableHeight

                                Image {
                                    objectName: "graphImage"
                                    anchors.fill: parent
                                    anchors.margins: GlobalVars.space6
                                    fillMode: Image.PreserveAspectFit
                                    verticalAlignment: Image.AlignVCenter
                                    sourceSize.height: graphFrame.height
                                    cache: false
                                    source: form._measurements && graphFrame.path.length > 0
                                            ? form._measurements.pictureUrl(graphFrame.path, form._folder) : ""
                                    onSourceChanged: console.log("diagram: " + source)
                                }
                            }
                        }
                    }
                }
            }

            TvSubSectionClean {
                objectName: "photoSection"
                width: parent.width
                title: form._label(4)
                visible: photo.status === Image.Ready

                Item {
                    width: parent ? parent.width : 0
                    height: 300

                    Image {
                        id: photo
                        objectName: "photoImage"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        verticalAlignment: Image.AlignVCenter
                        source: form.photoSource
                        onSourceChanged: console.log("image: " + source)
                    }
                }
            }
        }
    }
}
