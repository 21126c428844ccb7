import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import TamvorinUi

// Every control of the library on one page, for the screenshot tests and for
// the check that all controls load together. scene "dialog" opens a message
// box and a page dialog over it; scene "values" shows the second page: the
// controls that show and edit measured values and records.
Rectangle {
    id: gallery

    property string scene: "controls"

    width: 1600
    height: 1000
    color: TvStyle.primaryColor

    readonly property real columnWidth: (width - 4 * GlobalVars.appLargeSpacing) / 3

    // Columns of fixed width: sections take their parent's width, so the
    // columns must not be sized by their content.
    Row {
        visible: gallery.scene !== "values"
        anchors.fill: parent
        anchors.margins: GlobalVars.appLargeSpacing
        spacing: GlobalVars.appLargeSpacing

        // Sections, tool bars and fields
        ColumnLayout {
            width: gallery.columnWidth
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                title: "Customer data"
                Layout.fillWidth: true
                header: TvSectionToolBar {
                    TvElevatedButton { text: "Save"; highlighted: true; icon.source: TvIcons.source("content-save") }
                    TvElevatedButton { text: "Reset"; icon.source: TvIcons.source("refresh") }
                    TvElevatedButton { text: "Delete"; icon.source: TvIcons.source("delete") }
                }

                GridLayout {
                    width: parent.width
                    columns: 2
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing

                    TvTextField {
                        Layout.fillWidth: true
                        title: "Customer"
                        text: "Heating Services Ltd."
                        infotext: "Name as printed in the report"
                    }
                    TvTextField {
                        Layout.fillWidth: true
                        title: "Street"
                        placeholderText: "Street and number"
                    }
                    TvTextField {
                        Layout.fillWidth: true
                        title: "Order number"
                        titleIsBold: true
                        checkTextLength: true
                        maximumLengthCount: 10
                        infotext: "At most 10 characters"
                        text: "ORD-2024-000815"
                        edited: true
                    }
                    TvTextField {
                        Layout.fillWidth: true
                        title: "Serial number"
                        text: "71203456"
                        readOnly: true
                    }
                    TvTextField {
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        title: "Large value"
                        text: "1013.25"
                        large: true
                    }
                }
            }

            TvSectionClean {
                title: "Collapsed section"
                Layout.fillWidth: true
                collapsible: true
                collapsed: true
                TvLabel { text: "hidden" }
            }

            TvSection {
                title: "Plain section, not collapsible"
                Layout.fillWidth: true
                footer: TvSectionToolBar {
                    useInFooter: true
                    toolbarAlignment: Qt.AlignRight
                    TvElevatedButton { text: "Cancel"; flat: true }
                    TvElevatedButton { text: "Apply"; highlighted: true }
                }
                RowLayout {
                    width: parent.width
                    spacing: GlobalVars.appLargeSpacing
                    Repeater {
                        model: [
                            GlobalVars.fontIcon_ArrowDown, GlobalVars.fontIcon_ArrowUp,
                            GlobalVars.fontIcon_Average, GlobalVars.fontIcon_Check,
                            GlobalVars.fontIcon_ExclamationTriangle, GlobalVars.fontIcon_Hourglass
                        ]
                        TvLabel {
                            required property string modelData
                            text: modelData
                            font.family: GlobalVars.fontAwesome.name
                            font.pixelSize: GlobalVars.iconFontSizeL
                            color: TvStyle.accentColor
                        }
                    }
                    TvLabel {
                        Layout.fillWidth: true
                        text: "Icon glyphs; <a href=\"https://example.invalid\">a link</a>"
                        textFormat: Text.RichText
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }

            TvSectionClean {
                title: "Text area"
                Layout.fillWidth: true
                TvTextArea {
                    width: parent.width
                    height: fontMetrics.height * 3 + topPadding + bottomPadding
                    text: "Notes of the technician,\nwritten over several lines."
                }
            }
        }

        // Input controls and subsections
        ColumnLayout {
            width: gallery.columnWidth
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                title: "Input controls"
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: GlobalVars.appMediumSpacing

                    RowLayout {
                        TvCheckBox { text: "Checked"; checked: true }
                        TvCheckBox { text: "Unchecked" }
                        TvCheckBox { text: "Disabled"; enabled: false; checked: true }
                    }
                    TvCheckBox {
                        Layout.fillWidth: true
                        text: "A check box with a long text that wraps onto a second line instead of being cut off at the right edge"
                    }
                    RowLayout {
                        TvSwitch { text: "Auto hold"; checked: true }
                        TvRadioButton { text: "Pa"; checked: true; ButtonGroup.group: units }
                        TvRadioButton { text: "hPa"; ButtonGroup.group: units }
                        TvNonExclusiveButtonGroup { id: units }
                    }
                    TvSlider { Layout.fillWidth: true; value: 0.35 }
                    TvRangeSlider { Layout.fillWidth: true; first.value: 0.2; second.value: 0.7 }
                    TvDragRangeSlider {
                        Layout.fillWidth: true
                        first.value: 250
                        second.value: 600
                    }
                    TvProgressBar { Layout.fillWidth: true; value: 0.6 }
                }
            }

            TvSectionClean {
                title: "Subsections"
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: GlobalVars.appMediumSpacing

                    TvSubSectionClean {
                        title: "Ambient conditions"
                        Layout.fillWidth: true
                        collapsible: true
                        footer: TvSectionToolBar {
                            useInSubSection: true
                            useInFooter: true
                            TvElevatedButton { text: "Measure"; highlighted: true }
                            TvElevatedButton { text: "Clear" }
                        }
                        GridLayout {
                            width: parent.width
                            columns: 2
                            TvTextField { Layout.fillWidth: true; title: "Temperature"; text: "21.4 °C" }
                            TvTextField { Layout.fillWidth: true; title: "Pressure"; text: "1013 hPa" }
                        }
                    }
                    TvSubSectionClean {
                        title: "Collapsed subsection"
                        Layout.fillWidth: true
                        collapsible: true
                        collapsed: true
                        TvLabel { text: "hidden" }
                    }
                    Repeater {
                        model: ["Flue gas", "Draught"]
                        TvSubSectionCleanDelegate {
                            required property int index
                            required property string modelData
                            Layout.fillWidth: true
                            title: modelData
                            highlighted: index === 0
                            collapsed: index !== 0
                            TvLabel {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: "The current choice is expanded and highlighted."
                            }
                        }
                    }
                }
            }
        }

        // Buttons, surfaces and lists
        ColumnLayout {
            width: gallery.columnWidth
            spacing: GlobalVars.appLargeSpacing

            TvSectionClean {
                title: "Buttons"
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: GlobalVars.appMediumSpacing

                    Flow {
                        Layout.fillWidth: true
                        spacing: GlobalVars.appLargeSpacing
                        TvElevatedButton { text: "Normal" }
                        TvElevatedButton { text: "Highlighted"; highlighted: true }
                        TvElevatedButton { text: "Flat" ; flat: true }
                        TvElevatedButton { text: "Flat highlighted"; flat: true; highlighted: true }
                        TvElevatedButton { text: "Outlined"; outlined: true }
                        TvElevatedButton { text: "Checked"; checkable: true; checked: true }
                        TvElevatedButton { text: "Disabled"; enabled: false }
                        TvElevatedButton { text: "Icon"; icon.source: TvIcons.source("bluetooth") }
                    }
                    Row {
                        spacing: GlobalVars.appExtraLargeSpacing
                        TvFloatingActionButton { icon.source: TvIcons.source("plus") }
                        TvFloatingActionButton {
                            mini: true
                            highlighted: true
                            customHighlightColor: GlobalVars.colorSignalViolet
                            customForegroundColor: "white"
                            icon.source: TvIcons.check
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        TvFloatingActionButton {
                            mini: true
                            highlighted: true
                            customHighlightColor: "#b3b3b3"
                            customForegroundColor: "white"
                            icon.source: TvIcons.close
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    TvSectionToolBarSmall {
                        iconButtonsOnly: true
                        Repeater {
                            model: ["magnify", "pencil", "trash-can", "dots-vertical", "menu"]
                            ToolButton {
                                required property string modelData
                                icon.source: TvIcons.source(modelData)
                            }
                        }
                    }
                }
            }

            TvSectionClean {
                title: "Elevation"
                Layout.fillWidth: true

                Flow {
                    width: parent.width
                    spacing: 20
                    topPadding: 8
                    bottomPadding: 16
                    leftPadding: 8
                    Repeater {
                        model: [0, 1, 2, 3, 6, 8, 12, 24]
                        TvElevatedItem {
                            id: surface
                            required property int modelData
                            width: 72
                            height: 56
                            elevation: modelData
                            backgroundRadius: 6
                            TvLabel {
                                anchors.centerIn: parent
                                text: "level " + surface.modelData
                            }
                        }
                    }
                }
            }

            TvSectionClean {
                title: "List"
                Layout.fillWidth: true

                TvVerticalListView {
                    id: list
                    width: parent.width
                    implicitHeight: 200
                    height: implicitHeight
                    pageHeight: height
                    currentIndex: 1
                    model: [
                        { name: "Dorvantix V1", detail: "Flue-gas analyser · 71203456", icon: "bluetooth" },
                        { name: "M2150", detail: "Pressure module · connected", icon: "check-circle" },
                        { name: "Logger 3", detail: "Data logger", icon: "information-outline" },
                        { name: "Logger 4", detail: "Data logger", icon: "information-outline" }
                    ]
                    delegate: TvItemDelegate {
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        text: modelData.name
                        secondaryText: modelData.detail
                        icon.source: TvIcons.source(modelData.icon)
                        highlighted: ListView.isCurrentItem
                        drawSeparator: true
                    }
                }
            }
        }
    }

    GalleryValues {
        visible: gallery.scene === "values"
        anchors.fill: parent
        columnWidth: gallery.columnWidth
    }

    TvToast {
        id: toast
    }

    TvDialogFlickableText {
        id: messageBox
        standardButtons: okCancelButtons
    }

    // Popups open once the page is in its window.
    Timer {
        running: true
        interval: 50
        onTriggered: gallery.showScene()
    }

    function showScene() {
        if (scene === "dialog") {
            messageBox.showDialog("Device not compatible",
                                  "The connected instrument cannot be used with this applet.<br><br>"
                                  + "Connect one of the instruments listed on the start page, or open "
                                  + "<a href=\"https://example.invalid/help\">the connection help</a>.")
        } else if (scene !== "values") {
            toast.show("Measurement saved")
        }
    }
}
