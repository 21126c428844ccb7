import QtQuick
import TamvorinUi
import "LoggerConfigFormat.js" as Format

// Read-only summary of a configuration: name, interval, the unit of each
// value and the start and stop triggers with the fields their kind uses.
Grid {
    id: control
    objectName: "loggerConfigDetails"

    property var loggerConfigDataType: null
    readonly property var startTrigger: loggerConfigDataType ? loggerConfigDataType.currentLoggerConfigStartTrigger : null
    readonly property var stopTrigger: loggerConfigDataType ? loggerConfigDataType.currentLoggerConfigStopTrigger : null
    readonly property var alertTrigger: loggerConfigDataType ? loggerConfigDataType.currentLoggerConfigAlertTrigger : null
    readonly property var sensorData: loggerConfigDataType ? loggerConfigDataType.sortedAvailableQorbsSensorData : null

    readonly property int startType: startTrigger ? startTrigger.startTriggerTypeAsInt : 0
    readonly property int stopType: stopTrigger ? stopTrigger.stopTriggerTypeAsInt : 0
    readonly property int alertType: alertTrigger ? alertTrigger.alertTriggerTypeAsInt : 0
    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

    function intervalText(seconds) {
        switch (seconds) {
        case 1: return qsTranslate("TamvorinUi::DataLoggerConfig", "1 second")
        case 10: return qsTranslate("TamvorinUi::DataLoggerConfig", "10 seconds")
        case 60: return qsTranslate("TamvorinUi::DataLoggerConfig", "1 minute")
        case 600: return qsTranslate("TamvorinUi::DataLoggerConfig", "10 minutes")
        default: return ""
        }
    }
    function limitText(value) {
        return Format.limitText(value, Qt.locale())
    }

    columns: width >= 2 * GlobalVars.width254 ? 2 : 1
    columnSpacing: GlobalVars.appLargeSpacing
    rowSpacing: GlobalVars.appSmallSpacing

    component DetailField: TvTextField {
        width: control.cellWidth
        readOnly: true
        horizontalAlignment: TextInput.AlignLeft
    }

    DetailField {
        objectName: "profileNameField"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger profile name")
        text: control.loggerConfigDataType ? control.loggerConfigDataType.currentLoggerConfigProfileName : ""
    }
    DetailField {
        objectName: "intervalField"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger interval for measurements")
        text: control.loggerConfigDataType ? control.intervalText(control.loggerConfigDataType.loggerInterval) : ""
    }
    Repeater {
        model: control.sensorData
        delegate: DetailField {
            objectName: "unitField"
            readonly property var value: model.dataObject
            title: qsTranslate("TamvorinUi::DataLoggerConfig", "Unit for %1").arg(value ? value.sensorQuantityName : "")
            text: value ? value.sensorQuantitySelectedUnit : ""
        }
    }
    // Keeps the triggers in the first column when the values are odd.
    Item {
        objectName: "fillerCell"
        width: control.cellWidth
        height: 1
        visible: control.columns === 2 && !!control.sensorData && control.sensorData.count % 2 === 1
    }
    DetailField {
        objectName: "storageModeField"
        visible: false
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Storage mode")
        text: control.loggerConfigDataType ? control.loggerConfigDataType.storageMode : ""
    }
    DetailField {
        objectName: "powerModeField"
        visible: false
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Power mode")
        text: control.loggerConfigDataType ? control.loggerConfigDataType.powerMode : ""
    }
    DetailField {
        objectName: "notificationField"
        visible: false
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Notification for alert")
        text: control.loggerConfigDataType ? control.loggerConfigDataType.notificationMode : ""
    }

    DetailField {
        objectName: "startTriggerField"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start trigger")
        text: control.startTrigger ? control.startTrigger.startTriggerName : ""
    }
    DetailField {
        objectName: "startValueField"
        visible: control.startType > 2
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start trigger measurement value")
        text: control.startTrigger ? Format.valueText(control.startTrigger.selectedTriggerQorbsSensorData, true) : ""
    }
    DetailField {
        objectName: "startDateField"
        visible: control.startType === 2
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start trigger auto start date")
        text: control.startTrigger ? Format.dateTimeText(control.startTrigger.startTriggerAutoStartDateTime, Qt.locale()) : ""
    }
    DetailField {
        objectName: "startHigherField"
        visible: control.startType === 3
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start trigger auto start value higher")
        text: control.startTrigger ? control.limitText(control.startTrigger.startTriggerAutoStartValueHigher) : ""
    }
    DetailField {
        objectName: "startLowerField"
        visible: control.startType === 4
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start trigger auto start value lower")
        text: control.startTrigger ? control.limitText(control.startTrigger.startTriggerAutoStartValueLower) : ""
    }

    DetailField {
        objectName: "stopTriggerField"
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger")
        text: control.stopTrigger ? control.stopTrigger.stopTriggerName : ""
    }
    DetailField {
        objectName: "stopValueField"
        visible: control.stopType > 3
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger measurement value")
        text: control.stopTrigger ? Format.valueText(control.stopTrigger.selectedTriggerQorbsSensorData, true) : ""
    }
    DetailField {
        objectName: "stopDurationField"
        visible: control.stopType === 2
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger auto stop duration")
        text: Format.durationText(control.stopTrigger ? control.stopTrigger.stopTriggerAutoStopDuration : 0)
    }
    DetailField {
        objectName: "stopDateField"
        visible: control.stopType === 3
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger auto stop date")
        text: control.stopTrigger ? Format.dateTimeText(control.stopTrigger.stopTriggerAutoStopDateTime, Qt.locale()) : ""
    }
    DetailField {
        objectName: "stopHigherField"
        visible: control.stopType === 4
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger auto start value higher")
        text: control.stopTrigger ? control.limitText(control.stopTrigger.stopTriggerAutoStopValueHigher) : ""
    }
    DetailField {
        objectName: "stopLowerField"
        visible: control.stopType === 5
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger auto stop value lower")
        text: control.stopTrigger ? control.limitText(control.stopTrigger.stopTriggerAutoStopValueLower) : ""
    }

    DetailField {
        objectName: "alertTriggerField"
        visible: false
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert trigger")
        text: control.alertTrigger ? control.alertTrigger.alertTriggerName : ""
    }
    DetailField {
        objectName: "alertValueField"
        visible: control.alertType > 0
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert trigger measurement value")
        text: control.alertTrigger ? Format.valueText(control.alertTrigger.selectedAlertTriggerQobrsSensorData, true) : ""
    }
    DetailField {
        objectName: "alertHigherField"
        visible: control.alertType === 1
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert trigger value higher")
        text: control.alertTrigger ? control.limitText(control.alertTrigger.alertTriggerValueHigher) : ""
    }
    DetailField {
        objectName: "alertLowerField"
        visible: control.alertType === 2
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert trigger value lower")
        text: control.alertTrigger ? control.limitText(control.alertTrigger.alertTriggerValueLower) : ""
    }
}
