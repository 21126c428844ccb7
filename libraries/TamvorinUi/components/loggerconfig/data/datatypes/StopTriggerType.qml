import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Media
import "../LoggerConfigFormat.js" as Format

// Edit form of a stop trigger: its kind and, by kind, the duration, the date
// and time logging stops at, or the measured value with its limit.
Column {
    id: control
    objectName: "stopTriggerType"

    // Longest duration the logger takes.
    readonly property int maxDurationHours: 150

    property var stopTrigger: null
    property var availableSensorData: null
    property var stopTriggerSelectionList: []
    // Raised when a unit changes, so that the value entries show it.
    property int valueRevision: 0

    readonly property int triggerType: stopTrigger ? stopTrigger.stopTriggerTypeAsInt : 0
    readonly property alias triggerCombo: triggerTitled.comboBox
    readonly property alias valueCombo: valueTitled.comboBox
    readonly property alias durationField: durationField
    readonly property alias higherField: higherField
    readonly property alias lowerField: lowerField
    readonly property alias dateField: dateField
    readonly property alias timeField: timeField
    readonly property alias dateDialog: dateDialog
    readonly property alias timeDialog: timeDialog
    readonly property alias durationDialog: durationDialog

    signal stopTriggerSelected(int index)
    signal stopTriggerMeasurementValueSelected(int index)

    function valueEntries() {
        const entries = []
        const list = availableSensorData
        for (let i = 0; list && i < list.count; ++i)
            entries.push(Format.valueText(Format.rowObject(list, i), true))
        return entries
    }
    function watchedRow() {
        const list = availableSensorData
        if (!list)
            return -1
        const watched = stopTrigger ? stopTrigger.selectedTriggerQorbsSensorData : null
        for (let i = 0; watched && i < list.count; ++i) {
            if (Format.rowObject(list, i) === watched)
                return i
        }
        return list.currentIndex
    }
    function loadLimits() {
        higherField.text = stopTrigger ? Format.limitText(stopTrigger.stopTriggerAutoStopValueHigher, Qt.locale()) : ""
        lowerField.text = stopTrigger ? Format.limitText(stopTrigger.stopTriggerAutoStopValueLower, Qt.locale()) : ""
    }
    function presetDate() {
        if (stopTrigger && isNaN(stopTrigger.stopTriggerAutoStopDateTime.getTime()))
            stopTrigger.stopTriggerAutoStopDateTime = Format.today()
    }
    // A duration of hours and minutes, at most maxDurationHours.
    function setDuration(hours, minutes) {
        if (!stopTrigger)
            return
        stopTrigger.stopTriggerAutoStopDuration = Math.min(Format.durationSeconds(hours, minutes),
                                                           Format.durationSeconds(maxDurationHours, 0))
    }

    spacing: GlobalVars.appMediumSpacing
    onStopTriggerChanged: {
        loadLimits()
        presetDate()
    }

    TvTitledComboBox {
        id: triggerTitled
        objectName: "stopTriggerCombo"
        width: control.width
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select stop trigger") + ":"
        comboBox.model: control.stopTriggerSelectionList
        comboBox.currentIndex: control.triggerType - 1
        Connections {
            target: triggerTitled.comboBox
            function onActivated(index) { control.stopTriggerSelected(index) }
        }
    }

    TvSubSection {
        objectName: "configureStopTrigger"
        width: control.width
        visible: control.triggerType > 1
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Configure stop trigger")
        elevation: 0

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing

            TvTitledComboBox {
                id: valueTitled
                objectName: "stopValueCombo"
                width: parent.width
                visible: control.triggerType > 3
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select measurement value") + ":"
                comboBox.model: { control.valueRevision; return control.valueEntries() }
                comboBox.currentIndex: { control.valueRevision; return control.watchedRow() }
                onVisibleChanged: {
                    if (visible)
                        control.stopTriggerMeasurementValueSelected(control.watchedRow())
                }
                Connections {
                    target: valueTitled.comboBox
                    function onActivated(index) { control.stopTriggerMeasurementValueSelected(index) }
                }
            }

            Row {
                visible: control.triggerType === 2
                width: parent.width
                spacing: GlobalVars.appSmallSpacing
                TvTextField {
                    id: durationField
                    objectName: "stopDurationField"
                    width: parent.width - durationButton.width - parent.spacing
                    readOnly: true
                    title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop log after duration (max 150 h)") + ":"
                    text: Format.durationText(control.stopTrigger ? control.stopTrigger.stopTriggerAutoStopDuration : 0)
                }
                TvElevatedButton {
                    id: durationButton
                    objectName: "stopDurationButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose the duration")
                    anchors.bottom: durationField.bottom
                    flat: true
                    icon.source: TvIcons.source("clock-time-nine")
                    onClicked: {
                        const seconds = control.stopTrigger ? control.stopTrigger.stopTriggerAutoStopDuration : 0
                        durationDialog.hours = Math.floor(seconds / 3600)
                        durationDialog.minutes = Math.floor((seconds % 3600) / 60)
                        durationDialog.open()
                    }
                }
            }

            Row {
                visible: control.triggerType === 3
                width: parent.width
                spacing: GlobalVars.appSmallSpacing
                TvTextField {
                    id: dateField
                    objectName: "stopDateField"
                    width: parent.width - calendarButton.width - parent.spacing
                    readOnly: true
                    title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger auto stop date") + ":"
                    text: control.stopTrigger ? Format.dateText(control.stopTrigger.stopTriggerAutoStopDateTime, Qt.locale()) : ""
                }
                TvElevatedButton {
                    id: calendarButton
                    objectName: "stopCalendarButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose the date")
                    anchors.bottom: dateField.bottom
                    flat: true
                    icon.source: TvIcons.source("calendar")
                    onClicked: {
                        const current = control.stopTrigger ? control.stopTrigger.stopTriggerAutoStopDateTime : new Date()
                        dateDialog.setNewSelectedDate(isNaN(current.getTime()) ? Format.today() : current)
                        dateDialog.open()
                    }
                }
            }
            Row {
                visible: control.triggerType === 3
                width: parent.width
                spacing: GlobalVars.appSmallSpacing
                TvTextField {
                    id: timeField
                    objectName: "stopTimeField"
                    width: parent.width - clockButton.width - parent.spacing
                    readOnly: true
                    title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger auto stop time") + ":"
                    text: control.stopTrigger ? Format.timeText(control.stopTrigger.stopTriggerAutoStopDateTime) : ""
                }
                TvElevatedButton {
                    id: clockButton
                    objectName: "stopClockButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose the time")
                    anchors.bottom: timeField.bottom
                    flat: true
                    icon.source: TvIcons.source("clock-time-nine")
                    onClicked: {
                        const current = control.stopTrigger ? control.stopTrigger.stopTriggerAutoStopDateTime : new Date()
                        timeDialog.hours = isNaN(current.getTime()) ? 0 : current.getHours()
                        timeDialog.minutes = isNaN(current.getTime()) ? 0 : current.getMinutes()
                        timeDialog.open()
                    }
                }
            }

            TvTextField {
                id: higherField
                objectName: "stopHigherField"
                width: parent.width
                visible: control.triggerType === 4
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop log on value higher") + ":"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9.,\-]*/ }
                onTextEdited: {
                    if (control.stopTrigger)
                        control.stopTrigger.stopTriggerAutoStopValueHigher = Format.parseLimit(text, Qt.locale())
                }
            }
            TvTextField {
                id: lowerField
                objectName: "stopLowerField"
                width: parent.width
                visible: control.triggerType === 5
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop log on value lower") + ":"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9.,\-]*/ }
                onTextEdited: {
                    if (control.stopTrigger)
                        control.stopTrigger.stopTriggerAutoStopValueLower = Format.parseLimit(text, Qt.locale())
                }
            }
        }
    }

    DatePickerDialog {
        id: dateDialog
        objectName: "stopDateDialog"
        onDialogClosed: {
            if (!control.stopTrigger)
                return
            const current = control.stopTrigger.stopTriggerAutoStopDateTime
            const valid = !isNaN(current.getTime())
            control.stopTrigger.stopTriggerAutoStopDateTime
                    = Format.combine(selectedDateObject, valid ? current.getHours() : 0, valid ? current.getMinutes() : 0)
        }
    }
    TimePickerDialog {
        id: timeDialog
        objectName: "stopTimeDialog"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Set time")
        onAccepted: {
            if (control.stopTrigger)
                control.stopTrigger.stopTriggerAutoStopDateTime
                        = Format.combine(control.stopTrigger.stopTriggerAutoStopDateTime, hours, minutes)
        }
    }
    TimePickerDialog {
        id: durationDialog
        objectName: "stopDurationDialog"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Set time")
        maxHours: control.maxDurationHours + 1
        onAccepted: control.setDuration(hours, minutes)
    }
}
