import QtQuick
import QtQuick.Controls
import TamvorinUi
import "../LoggerConfigFormat.js" as Format

// Edit form of one configuration: name and interval, the unit of each value
// that offers a choice, and the start and stop triggers. The owner sets
// loggerConfigType and availableSensorData to null and back to re-read them.
Column {
    id: control
    objectName: "loggerConfigType"

    readonly property int maxProfileNameLength: 16
    readonly property var intervals: [1, 10, 60, 600]

    property var loggerConfigType: null
    property var availableSensorData: null
    property var startTriggerSelectionList: []
    property var stopTriggerSelectionList: []
    property var alertTriggerSelectionList: []
    property var storageModeSelectionList: []
    property var powerModeSelectionList: []
    property var notificationSelectionList: []
    // The controller the trigger choices go to (a DataLoggerConfigAppletController).
    property var controller: null
    // Raised when a unit changes: the trigger forms show the value entries anew.
    property int valueRevision: 0

    readonly property alias profileNameField: profileNameField
    readonly property alias intervalCombo: intervalTitled.comboBox
    readonly property alias unitCombos: unitRepeater
    readonly property alias unitGroup: unitGroup
    readonly property alias startTriggerForm: startForm
    readonly property alias stopTriggerForm: stopForm
    readonly property alias alertTriggerForm: alertForm

    function intervalIndex() {
        return loggerConfigType ? intervals.indexOf(loggerConfigType.loggerInterval) : -1
    }

    spacing: GlobalVars.appMediumSpacing

    TvSubSection {
        objectName: "generalSettings"
        width: control.width
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "General settings")

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appMediumSpacing

            TvLabel {
                text: qsTranslate("TamvorinUi::DataLoggerConfig", "General logger settings") + ":"
                font: TvStyle.textTheme.subtitle2
            }
            TvTextField {
                id: profileNameField
                objectName: "profileNameField"
                width: parent.width
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger profile name") + ":"
                maximumLength: control.maxProfileNameLength
                maximumLengthCount: control.maxProfileNameLength
                checkTextLength: true
                text: control.loggerConfigType ? control.loggerConfigType.currentLoggerConfigProfileName : ""
                onTextEdited: {
                    if (control.loggerConfigType)
                        control.loggerConfigType.currentLoggerConfigProfileName = text
                }
            }
            TvTitledComboBox {
                id: intervalTitled
                objectName: "intervalCombo"
                width: parent.width
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Logger interval for measurements")
                comboBox.model: [qsTranslate("TamvorinUi::DataLoggerConfig", "1 second"),
                                 qsTranslate("TamvorinUi::DataLoggerConfig", "10 seconds"),
                                 qsTranslate("TamvorinUi::DataLoggerConfig", "1 minute"),
                                 qsTranslate("TamvorinUi::DataLoggerConfig", "10 minutes")]
                comboBox.currentIndex: control.intervalIndex()
                Connections {
                    target: intervalTitled.comboBox
                    function onActivated(index) {
                        if (control.loggerConfigType)
                            control.loggerConfigType.loggerInterval = control.intervals[index]
                    }
                }
            }
        }
    }

    Column {
        id: unitGroup
        objectName: "unitGroup"
        width: control.width
        spacing: GlobalVars.appMediumSpacing
        // Shown while a value offers a unit choice.
        readonly property bool hasChoice: {
            control.valueRevision
            const list = control.availableSensorData
            for (let i = 0; list && i < list.count; ++i) {
                const value = Format.rowObject(list, i)
                if (value && value.allowedUnitListVisible)
                    return true
            }
            return false
        }
        visible: hasChoice

        TvLabel {
            text: qsTranslate("TamvorinUi::DataLoggerConfig", "Unit selection of measurement values") + ":"
            font: TvStyle.textTheme.subtitle2
        }
        Repeater {
            id: unitRepeater
            model: control.availableSensorData
            delegate: TvTitledComboBox {
                id: unitTitled
                objectName: "unitCombo"
                readonly property var value: model.dataObject
                width: unitGroup.width
                visible: !!value && value.allowedUnitListVisible
                title: qsTranslate("TamvorinUi::DataLoggerConfig", "Select unit for %1").arg(value ? value.sensorQuantityName : "") + ":"
                comboBox.model: value ? value.allowedUnitList : []
                comboBox.currentIndex: value && visible ? value.currentUnitIndex : -1
                Connections {
                    target: unitTitled.comboBox
                    function onActivated(index) {
                        if (!unitTitled.value)
                            return
                        unitTitled.value.setCurrentUnitIndex(index)
                        control.valueRevision++
                    }
                }
            }
        }
    }

    // The loggers take storage, power and notification as they are; the
    // choices stay hidden.
    Column {
        objectName: "operationModes"
        visible: false
        width: control.width
        TvLabel { text: qsTranslate("TamvorinUi::DataLoggerConfig", "QORBs device operation modes") + ":" }
        TvLabel { text: qsTranslate("TamvorinUi::DataLoggerConfig", "Select storage mode") + ":" }
        Repeater {
            model: control.storageModeSelectionList
            delegate: TvRadioButton {
                text: modelData
                checked: !!control.loggerConfigType && control.loggerConfigType.storageMode === modelData
                onClicked: control.loggerConfigType.setStorageMode(index)
            }
        }
        TvLabel { text: qsTranslate("TamvorinUi::DataLoggerConfig", "Select power mode") + ":" }
        Repeater {
            model: control.powerModeSelectionList
            delegate: TvRadioButton {
                text: modelData
                checked: !!control.loggerConfigType && control.loggerConfigType.powerMode === modelData
                onClicked: control.loggerConfigType.setPowerMode(index)
            }
        }
        TvLabel { text: qsTranslate("TamvorinUi::DataLoggerConfig", "Select alert notification") + ":" }
        Repeater {
            model: control.notificationSelectionList
            delegate: TvRadioButton {
                text: modelData
                checked: !!control.loggerConfigType && control.loggerConfigType.notificationMode === modelData
                onClicked: control.loggerConfigType.setNotificationMode(index)
            }
        }
    }

    TvSubSection {
        objectName: "startTriggerSection"
        width: control.width
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Start trigger")
        StartTriggerType {
            id: startForm
            width: parent ? parent.width : 0
            startTrigger: control.loggerConfigType ? control.loggerConfigType.currentLoggerConfigStartTrigger : null
            availableSensorData: control.availableSensorData
            startTriggerSelectionList: control.startTriggerSelectionList
            valueRevision: control.valueRevision
            onStartTriggerSelected: index => {
                if (control.controller)
                    control.controller.selectLoggerConfigStartTrigger(index)
            }
            onStartTriggerMeasurementValueSelected: index => {
                if (control.controller)
                    control.controller.selectLoggerConfigStartQorbsSensorData(index)
            }
        }
    }

    TvSubSection {
        objectName: "stopTriggerSection"
        width: control.width
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Stop trigger")
        StopTriggerType {
            id: stopForm
            width: parent ? parent.width : 0
            stopTrigger: control.loggerConfigType ? control.loggerConfigType.currentLoggerConfigStopTrigger : null
            availableSensorData: control.availableSensorData
            stopTriggerSelectionList: control.stopTriggerSelectionList
            valueRevision: control.valueRevision
            onStopTriggerSelected: index => {
                if (control.controller)
                    control.controller.selectLoggerConfigStopTrigger(index)
            }
            onStopTriggerMeasurementValueSelected: index => {
                if (control.controller)
                    control.controller.selectLoggerConfigStopQorbsSensorData(index)
            }
        }
    }

    TvSubSection {
        objectName: "alertTriggerSection"
        width: control.width
        visible: false
        title: qsTranslate("TamvorinUi::DataLoggerConfig", "Alert trigger")
        AlertTriggerType {
            id: alertForm
            width: parent ? parent.width : 0
            alertTrigger: control.loggerConfigType ? control.loggerConfigType.currentLoggerConfigAlertTrigger : null
            availableSensorData: control.availableSensorData
            alertTriggerSelectionList: control.alertTriggerSelectionList
            valueRevision: control.valueRevision
            onAlertTriggerSelected: index => {
                if (control.controller)
                    control.controller.selectLoggerConfigAlertTrigger(index)
            }
            onAlertTriggerMeasurementValueSelected: index => {
                if (control.controller)
                    control.controller.selectLoggerConfigAlertQorbsSensorData(index)
            }
        }
    }
}
