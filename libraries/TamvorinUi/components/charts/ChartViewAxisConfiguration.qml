import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinTypes 1.0

// The axes of one chart (configIndex) in the "Configure graph views" dialog:
// per axis a channel chooser and, in advanced mode, the current range, the
// automatic scaling and a button to the detailed axis settings.
TvVerticalListView {
    id: axisConfigurationRoot

    property int configIndex: 0
    // The chart of this section (graph configIndex + 1) and its settings, so
    // that the switches and ranges shown are the ones the chart draws.
    readonly property var _graphPage: typeof graphViewPage !== "undefined" ? graphViewPage : null
    readonly property var _ownView: _graphPage && _graphPage.chartViewList && configIndex < _graphPage.chartViewList.length
                                    ? _graphPage.chartViewList[configIndex] : null
    property var currentChartItem: _ownView ? _ownView.chart : null
    property var currentChartSettings: _ownView && _ownView.chart && _ownView.chart.chartSettings
                                       ? _ownView.chart.chartSettings
                                       : (appletController ? appletController.chartSettings : null)
    property var currentChartConfiguration: appletController ? appletController.chartConfiguration : null
    property bool autoScale: axisSettings.autoScale
    property var axisNames: [qsTranslate("TamvorinUi::ChartView", "Y-axis") + " " + 1,
                             qsTranslate("TamvorinUi::ChartView", "Y-axis") + " " + 2]
    property int y1AxisSelection: selectionOf(1)
    property int y2AxisSelection: selectionOf(2)
    readonly property bool externalLogger: appletController ? appletController.isExternalLoggerUsed : false
    readonly property bool selectionPossible: typeof isSelectionPossible !== "undefined" ? isSelectionPossible : true
    readonly property int columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    // The values of the axes are chosen before a recording (an external
    // logger's at any time); during and after one they stay as recorded.
    readonly property bool choiceOpen: !!appletController
                                       && (appletController.workflowState === WorkflowState.Settings || externalLogger)
    readonly property string choiceClosedReason:
        qsTranslate("TamvorinUi::ChartView",
                    "The values are fixed while a measurement is recorded and after it. \"Reset\" on the graph page lets you choose them again.")

    signal updateAxisConfiguration(var y1AxisSelections, var y2AxisSelections)

    function selectionsOf(axis) {
        if (!currentChartConfiguration)
            return []
        return axis === 1 ? currentChartConfiguration.graphY1Selections : currentChartConfiguration.graphY2Selections
    }
    function selectionOf(axis) {
        var list = selectionsOf(axis)
        return configIndex < list.length ? list[configIndex] : -1
    }
    // Writes entry configIndex of an axis's selection list (the whole list is stored).
    function writeSelection(axis, value) {
        var list = selectionsOf(axis).slice()
        while (list.length <= configIndex)
            list.push(-1)
        list[configIndex] = value
        if (axis === 1) {
            currentChartConfiguration.graphY1Selections = list
            y1AxisSelection = value
        } else {
            currentChartConfiguration.graphY2Selections = list
            y2AxisSelection = value
        }
    }
    function announce() {
        updateAxisConfiguration(selectionOf(1), selectionOf(2))
    }
    // "O2 [Vol. %]"; a value without unit shows its name alone.
    function buildDisplayText(name, unit) {
        const text = name === undefined ? "" : String(name)
        if (unit !== undefined && unit !== null && String(unit).trim().length > 0)
            return text + " [" + unit + "]"
        return text
    }

    Connections {
        target: axisConfigurationRoot.currentChartConfiguration
        function onGraphY1SelectionsChanged() {
            var entry = axisConfigurationRoot.selectionOf(1)
            if (axisConfigurationRoot.externalLogger && entry === -1)
                axisConfigurationRoot.y1AxisSelection = -1
            else if (entry > -1 && entry !== axisConfigurationRoot.y1AxisSelection)
                axisConfigurationRoot.y1AxisSelection = entry
        }
        function onGraphY2SelectionsChanged() {
            var entry = axisConfigurationRoot.selectionOf(2)
            if (axisConfigurationRoot.externalLogger && entry === -1)
                axisConfigurationRoot.y2AxisSelection = -1
            else if (entry > -1 && entry !== axisConfigurationRoot.y2AxisSelection)
                axisConfigurationRoot.y2AxisSelection = entry
        }
        function onChartAxisSelectionReset() {
            for (var twice = 0; twice < 2; ++twice) {
                axisConfigurationRoot.writeSelection(1, -1)
                axisConfigurationRoot.writeSelection(2, -1)
                axisConfigurationRoot.updateAxisConfiguration(-1, -1)
            }
        }
    }

    width: parent ? parent.width : implicitWidth
    height: contentHeight
    implicitHeight: contentHeight
    interactive: false
    spacing: GlobalVars.appLargeSpacing
    model: axisNames

    delegate: TvItemDelegate {
        id: axisDelegate
        readonly property int delegateIndex: index
        readonly property int axisNumber: index + 1
        readonly property string suffix: "Y" + axisNumber
        readonly property int selectedValueIndex: axisNumber === 1 ? axisConfigurationRoot.y1AxisSelection
                                                                   : axisConfigurationRoot.y2AxisSelection
        readonly property int otherSelection: axisNumber === 1 ? axisConfigurationRoot.y2AxisSelection
                                                               : axisConfigurationRoot.y1AxisSelection
        readonly property var names: axisConfigurationRoot.currentChartConfiguration
                                     ? axisConfigurationRoot.currentChartConfiguration.availableConfigurationNames : []
        readonly property var units: axisConfigurationRoot.currentChartConfiguration
                                     ? axisConfigurationRoot.currentChartConfiguration.availableConfigurationUnits : []
        readonly property bool headerOnly: !!appletController && appletController.hasOnlyM6150HeaderData === true
        readonly property bool advanced: !!appletController && appletController.isGraphAdvancedModeActive
        readonly property var settings: axisConfigurationRoot.currentChartSettings

        function displayText() {
            if (headerOnly)
                return qsTranslate("TamvorinUi::ChartView", "No data")
            if (selectedValueIndex > -1 && selectedValueIndex < names.length)
                return axisConfigurationRoot.buildDisplayText(names[selectedValueIndex], units[selectedValueIndex])
            return qsTranslate("TamvorinUi::ChartView", "Select value")
        }
        function choose(channel) {
            axisConfigurationRoot.writeSelection(axisNumber, channel === selectedValueIndex ? -1 : channel)
        }

        width: axisConfigurationRoot.width
        hoverEnabled: false
        background: Rectangle { color: TvStyle.backgroundColor }

        contentItem: TvGroupBox {
            title: modelData

            GridLayout {
                width: parent.width
                columns: axisConfigurationRoot.columns * 2
                rowSpacing: GlobalVars.appMediumSpacing
                columnSpacing: GlobalVars.appLargeSpacing

                TvElevatedButton {
                    objectName: "channelChooser" + axisDelegate.suffix
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    visible: axisConfigurationRoot.selectionPossible
                    outlined: true
                    text: axisDelegate.displayText()
                    enabled: axisDelegate.names.length > 0 && !axisDelegate.headerOnly
                             && axisConfigurationRoot.choiceOpen
                    onClicked: chooserDialog.open()
                }
                // A greyed chooser says why: the values of a recording are fixed.
                TvLabel {
                    objectName: "channelChooserReason" + axisDelegate.suffix
                    Layout.columnSpan: axisConfigurationRoot.columns * 2
                    Layout.fillWidth: true
                    visible: axisConfigurationRoot.selectionPossible && axisDelegate.names.length > 0
                             && !axisDelegate.headerOnly && !axisConfigurationRoot.choiceOpen
                    wrapMode: Text.WordWrap
                    color: TvStyle.secondaryTextColor()
                    text: axisConfigurationRoot.choiceClosedReason
                }
                TvTextField {
                    objectName: "currentMinimumField" + axisDelegate.suffix
                    Layout.fillWidth: true
                    visible: axisDelegate.advanced
                    enabled: !autoScaleBox.checked
                    horizontalAlignment: Text.AlignHCenter
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    title: qsTranslate("TamvorinUi::ChartView", "Minimum")
                    text: axisDelegate.settings ? Number(axisDelegate.settings["currentMin" + axisDelegate.suffix]).toLocaleString(Qt.locale(), "f", 0) : "-100000"
                    onEditingFinished: axisDelegate.writeRange("currentMin", text)
                    TvVisibleBehavior on visible {}
                }
                TvTextField {
                    objectName: "currentMaximumField" + axisDelegate.suffix
                    Layout.fillWidth: true
                    visible: axisDelegate.advanced
                    enabled: !autoScaleBox.checked
                    horizontalAlignment: Text.AlignHCenter
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    title: qsTranslate("TamvorinUi::ChartView", "Maximum")
                    text: axisDelegate.settings ? Number(axisDelegate.settings["currentMax" + axisDelegate.suffix]).toLocaleString(Qt.locale(), "f", 0) : "100000"
                    onEditingFinished: axisDelegate.writeRange("currentMax", text)
                    TvVisibleBehavior on visible {}
                }
                TvCheckBox {
                    id: autoScaleBox
                    objectName: "autoscalingCheckBox" + axisDelegate.suffix
                    visible: axisDelegate.advanced
                    text: qsTranslate("TamvorinUi::ChartView", "Autoscaling")
                    checked: !!axisDelegate.settings && axisDelegate.settings["autoScale" + axisDelegate.suffix]
                    onClicked: {
                        if (axisDelegate.settings)
                            axisDelegate.settings["autoScale" + axisDelegate.suffix] = checked
                        if (axisConfigurationRoot.currentChartItem)
                            axisConfigurationRoot.currentChartItem["autoScale" + axisDelegate.suffix] = checked
                        if (axisDelegate.axisNumber === 1)
                            axisSettings.setBoundsInItems(checked, false)
                        else
                            axisSettings.setBoundsInItems(false, checked)
                    }
                    TvVisibleBehavior on visible {}
                }
                TvElevatedButton {
                    objectName: "axisSettingsButton" + axisDelegate.suffix
                    Layout.alignment: Qt.AlignRight
                    visible: axisDelegate.advanced
                    flat: true
                    icon.source: TvIcons.source("tune-variant")
                    Accessible.name: ToolTip.text
                    // The row does not follow the pointer; its tune button does, for its tool tip.
                    hoverEnabled: true
                    ToolTip.visible: (hovered || visualFocus) && Window.window !== null
                    ToolTip.delay: 500
                    ToolTip.text: qsTranslate("TamvorinUi::ChartView", "Axis settings: values shown and range")
                    onClicked: {
                        axisSettings.showAxisSettings = axisDelegate.suffix
                        axisSettingsDialog.open()
                    }
                    TvVisibleBehavior on visible {}
                }
            }
        }

        // Typed text that is no number changes nothing.
        // Number.fromLocaleString throws on such text instead of giving NaN.
        function writeRange(prefix, text) {
            var value = NaN
            try {
                value = Number.fromLocaleString(Qt.locale(), text)
            } catch (error) {
                value = NaN
            }
            if (isNaN(value))
                value = Number(text)
            if (isNaN(value) || text.trim() === "")
                return
            if (settings)
                settings[prefix + suffix] = value
            if (axisConfigurationRoot.currentChartItem)
                axisConfigurationRoot.currentChartItem[prefix + suffix] = value
        }

        // One quantity per axis: a scrolling list of radio buttons, so that
        // a long list stays inside the dialog.
        TvDialogFlickablePage {
            id: chooserDialog
            objectName: "channelChooserDialog" + axisDelegate.suffix
            title: qsTranslate("TamvorinUi::ChartView", "Select value") + " (" + modelData + ")"
            standardButtons: Dialog.NoButton
            // The charts are rebuilt for the choice once the dialog is gone,
            // so that OK answers at once.
            property bool _announceOnClose: false
            onClosed: {
                if (!_announceOnClose)
                    return
                _announceOnClose = false
                axisConfigurationRoot.announce()
            }

            Column {
                width: parent ? parent.width : implicitWidth
                Repeater {
                    model: axisDelegate.names.length
                    TvRadioButton {
                        objectName: "channel" + axisDelegate.suffix + "_" + index
                        width: parent ? parent.width : implicitWidth
                        text: axisConfigurationRoot.buildDisplayText(axisDelegate.names[index], axisDelegate.units[index])
                        checked: index === axisDelegate.selectedValueIndex
                        // The other axis's quantity cannot be chosen twice.
                        enabled: index !== axisDelegate.otherSelection
                        autoExclusive: false
                        onClicked: {
                            axisConfigurationRoot.writeSelection(axisDelegate.axisNumber, index)
                            checked = Qt.binding(() => index === axisDelegate.selectedValueIndex)
                        }
                    }
                }
            }
            footer: Rectangle {
                implicitHeight: GlobalVars.pushButtonHeight + 2 * GlobalVars.space6
                color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)
                Row {
                    anchors.centerIn: parent
                    spacing: GlobalVars.appLargeSpacing
                    TvElevatedButton {
                        objectName: "chooserUndo" + axisDelegate.suffix
                        flat: true
                        icon.source: TvIcons.source("undo")
                        text: qsTranslate("TamvorinUi::ChartView", "No value")
                        ToolTip.visible: (hovered || visualFocus) && Window.window !== null
                        ToolTip.delay: 500
                        ToolTip.text: qsTranslate("TamvorinUi::ChartView", "Show no value on this axis")
                        onClicked: {
                            axisConfigurationRoot.writeSelection(axisDelegate.axisNumber, -1)
                            chooserDialog._announceOnClose = true
                            chooserDialog.close()
                        }
                    }
                    TvElevatedButton {
                        objectName: "chooserAccept" + axisDelegate.suffix
                        flat: true
                        icon.source: TvIcons.checkboxMarked
                        text: qsTranslate("TamvorinUi::ChartView", "OK")
                        onClicked: {
                            chooserDialog._announceOnClose = true
                            chooserDialog.close()
                        }
                    }
                }
            }
        }
    }

    TvDialogFlickablePage {
        id: axisSettingsDialog
        objectName: "axisSettingsDialog"
        title: qsTranslate("TamvorinUi::ChartView", "Configure graph views")
        closePolicy: Popup.CloseOnEscape
        onAboutToShow: axisSettings.setBoundsInItems(false, false)
        onAccepted: axisSettings.showAxisSettings = "both"

        ChartViewAxisSettings {
            id: axisSettings
            currentChartItem: axisConfigurationRoot.currentChartItem
            currentChartSettings: axisConfigurationRoot.currentChartSettings
            currentChartConfiguration: axisConfigurationRoot.currentChartConfiguration
        }
    }
}
