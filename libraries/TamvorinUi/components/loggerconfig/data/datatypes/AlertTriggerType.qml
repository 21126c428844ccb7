import QtQuick
import QtQuick.Controls
import TamvorinUi
import "../LoggerConfigFormat.js" as Format

// Edit form of an alert trigger: its kind, the measured value and the limit.
// The loggers take no alert settings yet; the form is kept hidden.
Column {
    id: control
    objectName: "alertTriggerType"

    property var alertTrigger: null
    property var availableSensorData: null
    property var alertTriggerSelectionList: []
    property int valueRevision: 0

    readonly property int triggerType: alertTrigger ? alertTrigger.alertTriggerTypeAsInt : 0
    readonly property alias triggerCombo: triggerTitled.comboBox

    signal alertTriggerSelected(int index)
    signal alertTriggerMeasurementValueSelected(int index)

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
        const watched = alertTrigger ? alertTrigger.selectedAlertTriggerQobrsSensorData : null
        for (let i = 0; watched && i < list.count; ++i) {
            if (Format.rowObject(list, i) === watched)
                return i
        }
        return list.currentIndex
    }

    spacing: GlobalVars.appMediumSpacing
    onAlertTriggerChanged: {
        higherField.text = alertTrigger ? Format.limitText(alertTrigger.alertTriggerValueHigher, Qt.locale()) : ""
        lowerField.text = alertTrigger ? Format.limitText(alertTrigger.alertTriggerValueLower, Qt.locale()) : ""
    }

    TvTitledComboBox {
        id: triggerTitled
        objectName: "alertTriggerCombo"
        width: control.width
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select alert trigger") + ":"
        comboBox.model: control.alertTriggerSelectionList
        comboBox.currentIndex: control.triggerType
        Connections {
            target: triggerTitled.comboBox
            function onActivated(index) { control.alertTriggerSelected(index) }
        }
    }

    TvSubSection {
        width: control.width
        visible: control.triggerType > 0
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Configure alert trigger")
        elevation: 0

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing

            TvTitledComboBox {
                id: valueTitled
                width: parent.width
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select measurement value") + ":"
                comboBox.model: { control.valueRevision; return control.valueEntries() }
                comboBox.currentIndex: { control.valueRevision; return control.watchedRow() }
                Connections {
                    target: valueTitled.comboBox
                    function onActivated(index) { control.alertTriggerMeasurementValueSelected(index) }
                }
            }
            TvTextField {
                id: higherField
                width: parent.width
                enabled: control.triggerType === 1
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert on value higher") + ":"
                validator: RegularExpressionValidator { regularExpression: /[0-9.,\-]*/ }
                onTextEdited: {
                    if (control.alertTrigger)
                        control.alertTrigger.alertTriggerValueHigher = Format.parseLimit(text, Qt.locale())
                }
            }
            TvTextField {
                id: lowerField
                width: parent.width
                enabled: control.triggerType === 2
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert on value lower") + ":"
                validator: RegularExpressionValidator { regularExpression: /[0-9.,\-]*/ }
                onTextEdited: {
                    if (control.alertTrigger)
                        control.alertTrigger.alertTriggerValueLower = Format.parseLimit(text, Qt.locale())
                }
            }
        }
    }
}
