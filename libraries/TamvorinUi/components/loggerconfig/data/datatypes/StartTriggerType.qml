import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Media
import "../LoggerConfigFormat.js" as Format

// Edit form of a start trigger: its kind and, by kind, the measured value with
// its limit or the date and time logging starts at.
Column {
    id: control
    objectName: "startTriggerType"

    property var startTrigger: null
    property var availableSensorData: null
    property var startTriggerSelectionList: []
    // Raised when a unit changes, so that the value entries show it.
    property int valueRevision: 0

    readonly property int triggerType: startTrigger ? startTrigger.startTriggerTypeAsInt : 0
    readonly property alias triggerCombo: triggerTitled.comboBox
    readonly property alias valueCombo: valueTitled.comboBox
    readonly property alias higherField: higherField
    readonly property alias lowerField: lowerField
    readonly property alias dateField: dateField
    readonly property alias timeField: timeField
    readonly property alias dateDialog: dateDialog
    readonly property alias timeDialog: timeDialog

    signal startTriggerSelected(int index)
    signal startTriggerMeasurementValueSelected(int index)

    function valueEntries() {
        const entries = []
        const list = availableSensorData
        for (let i = 0; list && i < list.count; ++i)
            entries.push(Format.valueText(Format.rowObject(list, i), true))
        return entries
    }
    // The row of the value the trigger watches, else the list's current row.
    function watchedRow() {
        const list = availableSensorData
        if (!list)
            return -1
        const watched = startTrigger ? startTrigger.selectedTriggerQorbsSensorData : null
        for (let i = 0; watched && i < list.count; ++i) {
            if (Format.rowObject(list, i) === watched)
                return i
        }
        return list.currentIndex
    }
    function loadLimits() {
        higherField.text = startTrigger ? Format.limitText(startTrigger.startTriggerAutoStartValueHigher, Qt.locale()) : ""
        lowerField.text = startTrigger ? Format.limitText(startTrigger.startTriggerAutoStartValueLower, Qt.locale()) : ""
    }
    function presetDate() {
        // A trigger without a date starts from today at midnight.
        if (startTrigger && isNaN(startTrigger.startTriggerAutoStartDateTime.getTime()))
            startTrigger.startTriggerAutoStartDateTime = Format.today()
    }

    spacing: GlobalVars.appMediumSpacing
    onStartTriggerChanged: {
        loadLimits()
        presetDate()
    }

    TvTitledComboBox {
        id: triggerTitled
        objectName: "startTriggerCombo"
        width: control.width
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select start trigger") + ":"
        comboBox.model: control.startTriggerSelectionList
        comboBox.currentIndex: control.triggerType - 1
        Connections {
            target: triggerTitled.comboBox
            function onActivated(index) { control.startTriggerSelected(index) }
        }
    }

    TvSubSection {
        objectName: "configureStartTrigger"
        width: control.width
        visible: control.triggerType > 1
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Configure start trigger")
        elevation: 0

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing

            TvTitledComboBox {
                id: valueTitled
                objectName: "startValueCombo"
                width: parent.width
                visible: control.triggerType > 2
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select measurement value") + ":"
                comboBox.model: { control.valueRevision; return control.valueEntries() }
                comboBox.currentIndex: { control.valueRevision; return control.watchedRow() }
                onVisibleChanged: {
                    if (visible)
                        control.startTriggerMeasurementValueSelected(control.watchedRow())
                }
                Connections {
                    target: valueTitled.comboBox
                    function onActivated(index) { control.startTriggerMeasurementValueSelected(index) }
                }
            }

            Row {
                visible: control.triggerType === 2
                width: parent.width
                spacing: GlobalVars.appSmallSpacing
                TvTextField {
                    id: dateField
                    objectName: "startDateField"
                    width: parent.width - calendarButton.width - parent.spacing
                    readOnly: true
                    title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger auto start date") + ":"
                    text: control.startTrigger ? Format.dateText(control.startTrigger.startTriggerAutoStartDateTime, Qt.locale()) : ""
                }
                TvElevatedButton {
                    id: calendarButton
                    objectName: "startCalendarButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose the date")
                    anchors.bottom: dateField.bottom
                    flat: true
                    icon.source: TvIcons.source("calendar")
                    onClicked: {
                        const current = control.startTrigger ? control.startTrigger.startTriggerAutoStartDateTime : new Date()
                        dateDialog.setNewSelectedDate(isNaN(current.getTime()) ? Format.today() : current)
                        dateDialog.open()
                    }
                }
            }
            Row {
                visible: control.triggerType === 2
                width: parent.width
                spacing: GlobalVars.appSmallSpacing
                TvTextField {
                    id: timeField
                    objectName: "startTimeField"
                    width: parent.width - clockButton.width - parent.spacing
                    readOnly: true
                    title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger auto start time") + ":"
                    text: control.startTrigger ? Format.timeText(control.startTrigger.startTriggerAutoStartDateTime) : ""
                }
                TvElevatedButton {
                    id: clockButton
                    objectName: "startClockButton"
                    toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose the time")
                    anchors.bottom: timeField.bottom
                    flat: true
                    icon.source: TvIcons.source("clock-time-nine")
                    onClicked: {
                        const current = control.startTrigger ? control.startTrigger.startTriggerAutoStartDateTime : new Date()
                        timeDialog.hours = isNaN(current.getTime()) ? 0 : current.getHours()
                        timeDialog.minutes = isNaN(current.getTime()) ? 0 : current.getMinutes()
                        timeDialog.open()
                    }
                }
            }

            TvTextField {
                id: higherField
                objectName: "startHigherField"
                width: parent.width
                visible: control.triggerType === 3
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start log on value higher") + ":"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9.,\-]*/ }
                onTextEdited: {
                    if (control.startTrigger)
                        control.startTrigger.startTriggerAutoStartValueHigher = Format.parseLimit(text, Qt.locale())
                }
            }
            TvTextField {
                id: lowerField
                objectName: "startLowerField"
                width: parent.width
                visible: control.triggerType === 4
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start log on value lower") + ":"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9.,\-]*/ }
                onTextEdited: {
                    if (control.startTrigger)
                        control.startTrigger.startTriggerAutoStartValueLower = Format.parseLimit(text, Qt.locale())
                }
            }
        }
    }

    DatePickerDialog {
        id: dateDialog
        objectName: "startDateDialog"
        onDialogClosed: {
            if (!control.startTrigger)
                return
            const current = control.startTrigger.startTriggerAutoStartDateTime
            const valid = !isNaN(current.getTime())
            control.startTrigger.startTriggerAutoStartDateTime
                    = Format.combine(selectedDateObject, valid ? current.getHours() : 0, valid ? current.getMinutes() : 0)
        }
    }
    TimePickerDialog {
        id: timeDialog
        objectName: "startTimeDialog"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Set time")
        onAccepted: {
            if (control.startTrigger)
                control.startTrigger.startTriggerAutoStartDateTime
                        = Format.combine(control.startTrigger.startTriggerAutoStartDateTime, hours, minutes)
        }
    }
}
