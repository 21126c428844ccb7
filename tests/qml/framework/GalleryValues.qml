import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi

// Second page of the gallery: spin boxes, combo boxes and titled items, data
// fields in their states, gauges, status icons, the record list and the
// applet tabs.
Item {
    id: page

    property real columnWidth: 500

    // Rows of a data view, as the applet framework fills them.
    component DataRow: DataViewDataStandIn { }

    // A record of a customer list.
    component Record: QtObject {
        property var values: []
        property bool itemChecked: false
    }

    QtObject {
        id: timedController
        property double currentMeasurementTime: 3725000
    }

    DataRow {
        id: normalRow
        title: "Flue gas temperature"
        valuetext: "182.4"
        unittext: "°C"
        infotext: "Sensor 1"
    }
    DataRow { id: warningRow; title: "CO undiluted"; valuetext: "412"; unittext: "ppm"; status: "warning"; infotext: "Above the warning limit" }
    DataRow { id: errorRow; title: "O2"; valuetext: "----"; unittext: "%"; status: "error"; infotext: "Sensor fault" }
    DataRow { id: successRow; title: "Draught"; valuetext: "-0.12"; unittext: "hPa"; status: "success" }
    DataRow { id: holdRow; title: "Ambient temperature"; valuetext: "21.7"; unittext: "°C"; hold: true; infotext: "Held" }
    DataRow { id: alarmRow; title: "CO2"; valuetext: "11.8"; unittext: "%"; valuealarm: true }
    DataRow {
        id: largeRow
        title: "Pressure"
        valuetext: "1013.25"
        unittext: "hPa"
        maxtext: "1014.02"
        mintext: "1012.88"
        avgtext: "1013.41"
        maxalarm: true
        infotext: "Differential pressure, sensor module 310"
    }
    DataRow {
        id: largeNoAverageRow
        title: "Leakage rate"
        valuetext: "0.84"
        unittext: "l/h"
        maxtext: "0.91"
        mintext: "0.80"
    }
    DataRow {
        id: editableRow
        title: "Smoke number 1"
        valuetext: "0.5"
        editable: true
        valueEditable: true
        isNumber: true
        infotext: "Editable"
    }

    ListModel { id: records }
    Component.onCompleted: {
        const data = [
            ["Heating Services Ltd.", "Berg", "Anna", "Mill Lane", "12", "24103", "Kiel"],
            ["Kessel & Sohn", "Olsen", "Jens", "Harbour Road", "3a", "24937", "Flensburg"],
            ["Town Hall", "", "", "", "", "", ""],
            ["Bakery North", "Lund", "Maja", "Market", "1", "23552", "Lübeck"]
        ]
        for (let i = 0; i < data.length; ++i) {
            const record = recordComponent.createObject(page, { values: data[i], itemChecked: i === 1 })
            records.append({ dataObject: record })
        }
    }
    Component { id: recordComponent; Record { } }

    Row {
        anchors.fill: parent
        anchors.margins: GlobalVars.appLargeSpacing
        spacing: GlobalVars.appLargeSpacing

        // Spin boxes, combo boxes and titled items
        ColumnLayout {
            width: page.columnWidth
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                title: "Settings"
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: GlobalVars.appMediumSpacing

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: GlobalVars.appLargeSpacing
                        TvSpinBox { Layout.fillWidth: true; value: 15 }
                        TvSpinBox {
                            Layout.fillWidth: true
                            from: 0
                            to: 1440
                            value: 1440
                            textFromValue: (value, locale) => value + " min"
                        }
                    }
                    TvTitledSpinBox {
                        Layout.fillWidth: true
                        title: "Stabilisation time in minutes"
                        spinBox.value: 10
                    }
                    TvTitledCheckableSpinBox {
                        Layout.fillWidth: true
                        title: "Serial time-out in milliseconds"
                        checked: true
                        to: 5000
                        value: 500
                    }
                    TvLabeledSeparator { labelText: "Units" }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: GlobalVars.appLargeSpacing
                        TvComboBox { Layout.fillWidth: true; model: ["Pa", "hPa", "mbar", "psi"]; currentIndex: 1 }
                        TvComboBox { Layout.fillWidth: true; model: ["Boiler room", "Cellar"]; editable: true }
                    }
                    TvTitledComboBox {
                        Layout.fillWidth: true
                        title: "Measurement application"
                        comboBox.model: ["Flue gas", "Draught", "Pressure"]
                    }
                    TvTitledCheckableTextField {
                        Layout.fillWidth: true
                        title: "Next service"
                        text: "2025-03-01"
                        button.visible: true
                    }
                }
            }

            TvGroupBox {
                Layout.fillWidth: true
                title: "Group with a title"
                TvLabel { text: "The frame opens behind the title." }
            }
            TvGroupBox {
                Layout.fillWidth: true
                color: GlobalVars.colorChromeLow
                TvLabel { text: "A group without a title: closed frame, filled." }
            }
        }

        // Data fields
        ColumnLayout {
            width: page.columnWidth
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                title: "Data fields"
                Layout.fillWidth: true

                GridLayout {
                    width: parent.width
                    columns: 2
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing

                    TvDataFieldQ { Layout.fillWidth: true; dataInput: normalRow }
                    TvDataFieldQ { Layout.fillWidth: true; dataInput: warningRow }
                    TvDataFieldQ { Layout.fillWidth: true; dataInput: errorRow }
                    TvDataFieldQ { Layout.fillWidth: true; dataInput: successRow }
                    TvDataFieldQ { Layout.fillWidth: true; dataInput: holdRow }
                    TvDataFieldQ { Layout.fillWidth: true; dataInput: alarmRow }
                    TvDataFieldQ { Layout.fillWidth: true; dataInput: normalRow; enabled: false }
                    TvEditableDataFieldQ { Layout.fillWidth: true; dataInput: editableRow }
                    TvDataFieldQ { Layout.fillWidth: true; Layout.columnSpan: 2; dataInput: largeRow; large: true }
                    TvDataFieldQ { Layout.fillWidth: true; Layout.columnSpan: 2; dataInput: largeNoAverageRow; large: true }
                }
            }

            TvSectionClean {
                title: "Gauges and status icons"
                Layout.fillWidth: true

                RowLayout {
                    width: parent.width
                    spacing: GlobalVars.appLargeSpacing

                    TvCircularSlider {
                        Layout.preferredWidth: 140
                        Layout.preferredHeight: 140
                        value: 0.62
                        trackWidth: 10
                        progressWidth: 10
                    }
                    TvCircularSlider {
                        Layout.preferredWidth: 140
                        Layout.preferredHeight: 140
                        rotation: 180
                        startAngle: 40
                        endAngle: 320
                        maxValue: 100
                        value: 71
                        interactive: false
                        trackWidth: GlobalVars.appSmallSpacing
                        progressWidth: 2 * GlobalVars.appLargeSpacing
                        capStyle: Qt.FlatCap
                        progressColor: TvStyle.orange
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        Repeater {
                            model: ["none", "success", "working", "warning", "error"]
                            delegate: RowLayout {
                                required property string modelData
                                TvStatusIcon { state: modelData; Layout.preferredWidth: 20 }
                                TvLabel { text: modelData }
                            }
                        }
                    }
                }
            }
        }

        // Record list and applet tabs
        ColumnLayout {
            width: page.columnWidth
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                title: "Customers"
                Layout.fillWidth: true

                Item {
                    width: parent.width
                    implicitHeight: 440
                    height: implicitHeight
                    TvObjectListView {
                        model: records
                        listControlsEnabled: true
                        item1DescrText: "Company"
                        item2DescrText: "Contact"
                        item3DescrText: "Address"
                        item2SeparatorText: ", "
                    }
                }
            }

            TvSectionClean {
                title: "Applet tabs"
                Layout.fillWidth: true

                ListView {
                    width: parent.width
                    implicitHeight: TvStyle.toolBarHeight
                    height: implicitHeight
                    orientation: ListView.Horizontal
                    interactive: false
                    currentIndex: 2
                    model: [
                        { title: "Settings", icon: "pencil", measurement: false, state: "none" },
                        { title: "Measurement", icon: "", measurement: true, state: "working" },
                        { title: "Result", icon: "check-circle", measurement: false, state: "none" }
                    ]
                    delegate: TvAppletTabButton {
                        pageTitle: modelData.title
                        pageIconSource: modelData.icon.length > 0 ? TvIcons.source(modelData.icon) : ""
                        pageShowMeasurementState: modelData.measurement
                        pageTabBarIconState: modelData.state
                        boundAppletController: timedController
                        isCurrent: ListView.isCurrentItem
                        tabButtonWidth: ListView.view.width / 3
                    }
                }
            }
        }
    }
}
