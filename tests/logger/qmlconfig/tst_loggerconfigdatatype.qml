import QtQuick
import QtTest
import TamvorinTypes 1.0

Item {
    id: root
    width: 200
    height: 200

    LoggerConfigDataType {
        id: config
    }

    LoggerConfigStartTriggerType {
        id: declaredTrigger
    }

    Column {
        Repeater {
            id: startTriggers
            model: config.loggerConfigStartTriggerData
            delegate: Text {
                required property QtObject dataObject
                text: dataObject ? dataObject.startTriggerName : ""
            }
        }
    }

    Text {
        id: currentName
        text: config.currentLoggerConfigStartTrigger ? config.currentLoggerConfigStartTrigger.startTriggerName : "none"
    }

    Component {
        id: configComponent
        LoggerConfigDataType {}
    }

    Component {
        id: triggerComponent
        LoggerConfigStartTriggerType {}
    }

    TestCase {
        name: "LoggerConfigDataType"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function test_newConfigurationReadsItsDefaults() {
            var config = createTemporaryObject(configComponent, root)
            compare(config.currentLoggerConfigProfile, -1)
            compare(config.storageMode, "Storage full")
            compare(config.powerMode, "Normal power")
            compare(config.notificationMode, "With sound")
            compare(config.loggerInterval, 1)
            compare(config.sortedAvailableQorbsSensorData, null)
            compare(config.loggerConfigStopTriggerData.count, 1)
            compare(config.currentLoggerConfigStopTrigger.stopTriggerTypeAsInt, 1)
            compare(config.currentLoggerConfigAlertTrigger.alertTriggerName, "None")
        }

        function test_intSettersFromQmlMapUnknownNumbers() {
            config.setStorageMode(7)
            compare(config.storageMode, "Unknown")
            config.setPowerMode(0)
            compare(config.powerMode, "Low power")
            config.currentLoggerConfigStopTrigger.setStopTriggerName(2)
            compare(config.currentLoggerConfigStopTrigger.stopTriggerName, "Automatic after duration")
            config.setStorageMode(0)
            config.setPowerMode(1)
        }

        function test_triggerListSurvivesAddRemoveAndCollection() {
            config.addStartTriggerToLoggerConfigStartTriggerData()
            config.addStartTriggerToLoggerConfigStartTriggerData(triggerComponent.createObject(null))
            config.addStartTriggerToLoggerConfigStartTriggerData(declaredTrigger)
            compare(startTriggers.count, 4)
            compare(config.loggerConfigStartTriggerData.currentIndex, 3)
            verify(config.currentLoggerConfigStartTrigger === declaredTrigger)

            // The trigger QML created without a parent now belongs to the list.
            gc()
            wait(0)
            gc()
            verify(config.loggerConfigStartTriggerData.get(2) !== null)
            config.loggerConfigStartTriggerData.get(2).setStartTriggerName(2)
            compare(startTriggers.itemAt(2).text, "Automatic on selected date / time")

            config.removeStartTriggerFromLoggerConfigStartTriggerData(2)
            compare(startTriggers.count, 3)
            compare(config.loggerConfigStartTriggerData.currentIndex, 1)
            config.selectStartTriggerFromLoggerConfigStartTriggerData(0)
            compare(currentName.text, "Manual")
            // Removed rows are released only after the views let go: no warnings.
            wait(0)
            while (config.loggerConfigStartTriggerData.count > 0)
                config.removeStartTriggerFromLoggerConfigStartTriggerData(0)
            wait(0)
            compare(startTriggers.count, 0)
            compare(currentName.text, "none")
            config.addStartTriggerToLoggerConfigStartTriggerData()
            compare(currentName.text, "Manual")
        }
    }
}
