import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The logger-configuration applet in its loader on a plugged logger (German
// default locale): the dialog states, the summary fields of each trigger
// kind, duration and limit entry, the unit choices, and the connection dialog.
Item {
    id: root
    width: 1400
    height: 900

    property var messages: []
    // The application frame's message, as the applet uses it.
    function showMessage(title, text) {
        messages.push(title + ": " + text)
    }

    DataLoggerConfigApplet {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        id: test
        name: "DataLoggerConfigApplet"
        when: windowShown

        readonly property var applet: loader.item
        readonly property var controller: loader.appletController

        function messageButton(name) {
            return findChild(applet.messageDialog.footer, name)
        }
        function pressOk() {
            tryVerify(() => applet.messageDialog.opened)
            mouseClick(messageButton("messageOkButton"))
            tryVerify(() => !applet.messageDialog.visible)
        }
        function closeAll() {
            for (const dialog of [applet.messageDialog, applet.sensorDialog, applet.editDialog, applet.errorDialog]) {
                if (dialog.visible)
                    dialog.close()
            }
            tryVerify(() => !applet.messageDialog.visible && !applet.editDialog.visible && !applet.sensorDialog.visible
                      && !applet.errorDialog.visible)
        }
        function plug(profiles) {
            pluggedLogger.attach(controller)
            for (let i = 0; i < profiles.length; ++i)
                pluggedLogger.writeProfile(profiles[i][0], profiles[i][1], profiles[i].length > 2 ? profiles[i][2] : "")
            pluggedLogger.poll(controller)
            tryVerify(() => controller.qorbsInterfaceLoggerConnected)
        }
        function button(name) {
            return findChild(applet.page, name)
        }
        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        // A row's object; the list's own get() would make the row current.
        function rowObject(proxy, row) {
            return proxy.sourceModel.get(proxy.getSourceModelIndex(row))
        }
        function current() {
            return controller.currentLoggerConfigDataType
        }

        function initTestCase() {
            loader.active = true
            tryVerify(() => loader.item !== null)
            loader.item.visible = true
        }

        function init() {
            closeAll()
            applet.dialogState = ""
            root.messages = []
        }

        function test_appletTitleIconsAndPage() {
            compare(loader.title, "Data Logger Config")
            compare(loader.appletIconSource, "qrc:/libraries/TamvorinUi/images/DataLoggerConfig_Icon.png")
            // Nothing entered: leaving does not ask.
            verify(!applet.confirmAppletChange)
            compare(applet.pages.length, 1)
            compare(applet.pages[0].title, "Datalogger configuration")
            verify(controller.isVisible)
        }

        function test_addSaveAndItsDialogStates() {
            plug([])
            compare(controller.loggerConfigData.count, 0)
            verify(!button("editConfigurationButton").enabled)
            mouseClick(button("addConfigurationButton"))
            compare(applet.dialogState, "addConfiguration2")
            tryVerify(() => applet.messageDialog.opened)
            verify(applet.messageDialog.text.indexOf("QORBs") >= 0)
            compare(messageButton("messageSecondButton").text, "Select QORBs sens")
            pressOk()
            compare(applet.dialogState, "editConfiguration")
            tryVerify(() => applet.editDialog.opened)
            verify(applet.confirmAppletChange)
            compare(controller.loggerConfigData.count, 1)
            compare(current().currentLoggerConfigProfileName, "----")
            compare(applet.editForm.loggerConfigType, current())

            // Saving an unnamed profile is refused with a message; the form stays open.
            mouseClick(findChild(applet.editDialog.footer, "saveButton"))
            compare(applet.dialogState, "saveConfiguration")
            compare(messageButton("messageSecondButton").text, "Cancel")
            pressOk()
            compare(applet.dialogState, "")
            tryVerify(() => applet.errorDialog.opened)
            verify(applet.errorDialog.text.indexOf("could not be saved") >= 0)
            verify(applet.editDialog.visible)
            applet.errorDialog.close()
            tryVerify(() => !applet.errorDialog.visible)

            const field = applet.editForm.profileNameField
            field.forceActiveFocus()
            field.selectAll()
            typeText("Roof")
            compare(current().currentLoggerConfigProfileName, "Roof")
            mouseClick(findChild(applet.editDialog.footer, "saveButton"))
            pressOk()
            compare(applet.dialogState, "configurationSaved")
            tryVerify(() => !applet.editDialog.visible)
            // Saved on the logger: leaving no longer asks.
            verify(!applet.confirmAppletChange)
            verify(pluggedLogger.readProfile("006/310/001").indexOf("Profile_Name=Roof\r\n") >= 0)
        }

        function test_escapeClearsTheStateSoTheButtonOpensAgain() {
            plug([["006/310/001", "Roof"]])
            verify(button("removeConfigurationButton").enabled)
            mouseClick(button("removeConfigurationButton"))
            tryVerify(() => applet.messageDialog.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !applet.messageDialog.visible)
            compare(applet.dialogState, "")
            mouseClick(button("removeConfigurationButton"))
            tryVerify(() => applet.messageDialog.opened)
            mouseClick(messageButton("messageSecondButton"))
            tryVerify(() => !applet.messageDialog.visible)
            compare(applet.dialogState, "")
            compare(controller.loggerConfigData.count, 1)
        }

        function test_removeDeletesTheProfileAndRenumbers() {
            plug([["006/310/001", "A"], ["006/310/002", "B"], ["006/310/003", "C"]])
            compare(controller.loggerConfigData.count, 3)
            const sorted = controller.loggerConfigSortedLoggerConfigData
            let row = -1
            for (let i = 0; i < sorted.count; ++i) {
                if (rowObject(sorted, i).currentLoggerConfigProfileName === "A")
                    row = i
            }
            controller.selectCurrentLoggerConfigData(row)
            mouseClick(button("removeConfigurationButton"))
            pressOk()
            compare(applet.dialogState, "configurationRemoved")
            compare(controller.loggerConfigData.count, 2)
            compare(pluggedLogger.folders("006/310"), ["001", "002"])
            verify(!!current())
            verify(current().currentLoggerConfigProfileName !== "A")
        }

        function test_discardRestoresSavedValuesAndDropsUnsavedConfigurations() {
            plug([["006/310/001", "Saved"]])
            controller.selectCurrentLoggerConfigData(0)
            mouseClick(button("editConfigurationButton"))
            tryVerify(() => applet.editDialog.opened)
            current().loggerInterval = 600
            mouseClick(findChild(applet.editDialog.footer, "discardButton"))
            compare(applet.dialogState, "discardConfiguration")
            pressOk()
            compare(applet.dialogState, "configurationDiscarded")
            compare(current().loggerInterval, 10)
            compare(controller.loggerConfigData.count, 1)

            // A new one discarded right away is gone again.
            applet.dialogState = "addConfiguration2"
            pressOk()
            tryVerify(() => applet.editDialog.opened)
            compare(controller.loggerConfigData.count, 2)
            mouseClick(findChild(applet.editDialog.footer, "discardButton"))
            pressOk()
            compare(applet.dialogState, "configurationRemoved")
            compare(controller.loggerConfigData.count, 1)
            compare(pluggedLogger.folders("006/310"), ["001"])
        }

        function test_otherModuleIsChosenInTheSensorDialog() {
            plug([])
            mouseClick(button("addConfigurationButton"))
            tryVerify(() => applet.messageDialog.opened)
            mouseClick(messageButton("messageSecondButton"))
            compare(applet.dialogState, "selectQorbsSens")
            tryVerify(() => applet.sensorDialog.opened)
            const sensors = controller.loggerConfigSortedAvailableQorbsSens
            let row = -1
            for (let i = 0; i < sensors.count; ++i) {
                if (rowObject(sensors, i).qorbsSensName.indexOf("VT14") >= 0)
                    row = i
            }
            verify(row >= 0)
            controller.selectLoggerConfigQorbsSens(row)
            applet.sensorDialog.accept()
            tryVerify(() => applet.editDialog.opened)
            verify(current().selectedQorbsSens.qorbsSensName.indexOf("VT14") >= 0)
        }

        function test_limitOfNineProfilesShowsTheWarning() {
            const profiles = []
            for (let i = 1; i <= 9; ++i)
                profiles.push(["006/310/00" + i, "P" + i])
            plug(profiles)
            compare(controller.getAvailableLoggerConfigProfileNumbers(), 10)
            mouseClick(button("addConfigurationButton"))
            compare(applet.dialogState, "")
            compare(root.messages.length, 1)
            verify(root.messages[0].indexOf("Warning: Maxmum amount of configurations for") === 0)
            compare(controller.loggerConfigData.count, 9)
        }

        function test_detailsShowTheFieldsOfEachTriggerKind_data() {
            return [
                { tag: "manual start and stop", start: 0, stop: 0,
                  shown: ["startTriggerField", "stopTriggerField"],
                  hidden: ["startValueField", "startDateField", "stopDurationField", "stopDateField", "stopValueField"] },
                { tag: "start on date, stop after duration", start: 1, stop: 1,
                  shown: ["startDateField", "stopDurationField"], hidden: ["startValueField", "stopDateField"] },
                { tag: "start on higher value, stop on date", start: 2, stop: 2,
                  shown: ["startValueField", "startHigherField", "stopDateField"],
                  hidden: ["startLowerField", "stopValueField"] },
                { tag: "start on lower value, stop on higher value", start: 3, stop: 3,
                  shown: ["startValueField", "startLowerField", "stopValueField", "stopHigherField"],
                  hidden: ["startHigherField", "stopLowerField"] },
                { tag: "stop on lower value", start: 0, stop: 4,
                  shown: ["stopValueField", "stopLowerField"], hidden: ["stopHigherField", "startValueField"] }
            ]
        }
        function test_detailsShowTheFieldsOfEachTriggerKind(data) {
            plug([["006/310/001", "Kinds"]])
            controller.selectCurrentLoggerConfigData(0)
            controller.selectLoggerConfigStartTrigger(data.start)
            controller.selectLoggerConfigStopTrigger(data.stop)
            controller.selectLoggerConfigStartQorbsSensorData(0)
            controller.selectLoggerConfigStopQorbsSensorData(0)
            for (const name of data.shown)
                verify(findChild(applet.details, name).visible, name)
            for (const name of data.hidden)
                verify(!findChild(applet.details, name).visible, name)
            verify(!findChild(applet.details, "storageModeField").visible)
            verify(!findChild(applet.details, "alertTriggerField").visible)
        }

        function test_limitAndDurationEntry_data() {
            return [
                { tag: "decimal comma", text: "12,5", value: 12.5 },
                { tag: "decimal point", text: "7.25", value: 7.25 },
                { tag: "minus alone", text: "-", value: 0 },
                { tag: "negative", text: "-3,5", value: -3.5 }
            ]
        }
        function test_limitAndDurationEntry(data) {
            plug([["006/310/001", "Limits"]])
            controller.selectCurrentLoggerConfigData(0)
            mouseClick(button("editConfigurationButton"))
            tryVerify(() => applet.editDialog.opened)
            controller.selectLoggerConfigStartTrigger(2) // higher value
            const form = applet.editForm.startTriggerForm
            tryVerify(() => form.higherField.visible)
            form.higherField.forceActiveFocus()
            form.higherField.selectAll()
            keyClick(Qt.Key_Delete)
            typeText(data.text)
            compare(form.higherField.text, data.text)
            compare(current().currentLoggerConfigStartTrigger.startTriggerAutoStartValueHigher, data.value)
            // Letters are not taken.
            typeText("x")
            compare(form.higherField.text, data.text)

            // Stop after 150 hours: 540000 seconds, shown as 150:00.
            controller.selectLoggerConfigStopTrigger(1)
            const stop = applet.editForm.stopTriggerForm
            tryVerify(() => stop.durationField.visible)
            stop.durationDialog.open()
            tryVerify(() => stop.durationDialog.opened)
            stop.durationDialog.hours = 150
            stop.durationDialog.minutes = 0
            stop.durationDialog.accept()
            compare(current().currentLoggerConfigStopTrigger.stopTriggerAutoStopDuration, 540000)
            compare(stop.durationField.text, "150:00")
            compare(findChild(applet.details, "stopDurationField").text, "150:00")
            // Past the limit it is cut to 150 hours.
            stop.setDuration(150, 30)
            compare(current().currentLoggerConfigStopTrigger.stopTriggerAutoStopDuration, 540000)
        }

        function test_profileNameTakesAtMostSixteenCharacters() {
            plug([["006/310/001", "Name"]])
            controller.selectCurrentLoggerConfigData(0)
            mouseClick(button("editConfigurationButton"))
            tryVerify(() => applet.editDialog.opened)
            const field = applet.editForm.profileNameField
            field.forceActiveFocus()
            field.selectAll()
            typeText("ABCDEFGHIJKLMNOPQRST")
            compare(field.text, "ABCDEFGHIJKLMNOP")
            compare(current().currentLoggerConfigProfileName, "ABCDEFGHIJKLMNOP")
        }

        function test_unitCombosFollowTheValueList() {
            // A VT14 module: two temperatures, the second follows the first.
            plug([])
            // The module whose second temperature follows the first.
            const sensors = controller.loggerConfigSortedAvailableQorbsSens
            let typeRow = -1
            for (let i = 0; i < sensors.count && typeRow < 0; ++i) {
                controller.selectLoggerConfigQorbsSens(i)
                const values = controller.loggerConfigSortedAvailableQorbsSensorData
                for (let j = 0; j < values.count; ++j) {
                    if (rowObject(values, j).sensorQuantityName === "Temperature 2" && !rowObject(values, j).allowedUnitListVisible)
                        typeRow = i
                }
            }
            verify(typeRow >= 0)
            const type = rowObject(sensors, typeRow)
            applet.dialogState = "addConfiguration2"
            tryVerify(() => applet.messageDialog.opened)
            mouseClick(messageButton("messageSecondButton"))
            tryVerify(() => applet.sensorDialog.opened)
            for (let i = 0; i < sensors.count; ++i) {
                if (rowObject(sensors, i) === type)
                    controller.selectLoggerConfigQorbsSens(i)
            }
            compare(controller.currentSelectedQorbsSensType, type)
            applet.sensorDialog.accept()
            tryVerify(() => applet.editDialog.opened)
            compare(current().selectedQorbsSens, type)
            const combos = applet.editForm.unitCombos
            let first = null
            let second = null
            for (let i = 0; i < combos.count; ++i) {
                const name = combos.itemAt(i).value.sensorQuantityName
                if (name === "Temperature 1")
                    first = combos.itemAt(i)
                else if (name === "Temperature 2")
                    second = combos.itemAt(i)
            }
            verify(first && second)
            verify(first.visible)
            verify(!second.visible)
            verify(applet.editForm.unitGroup.visible)
            compare(first.comboBox.model, ["°C", "°F"])
            compare(first.comboBox.currentIndex, 0)
            first.comboBox.currentIndex = 1
            first.comboBox.activated(1)
            compare(first.value.sensorQuantitySelectedUnit, "°F")
            compare(second.value.sensorQuantitySelectedUnit, "°F")
            // The trigger forms list the values with the new unit.
            controller.selectLoggerConfigStartTrigger(2)
            const entries = applet.editForm.startTriggerForm.valueCombo.model
            verify(entries[0].indexOf("[°F]") > 0, entries[0])
        }

        function test_unpluggingOpensTheConnectionDialog() {
            plug([])
            verify(!applet.connectDialog.visible)
            pluggedLogger.setPlugged(false)
            pluggedLogger.poll(controller)
            tryVerify(() => applet.connectDialog.opened)
            verify(!controller.qorbsInterfaceLoggerConnected)
            // Closed by hand, the next poll without the logger opens it again.
            applet.connectDialog.close()
            tryVerify(() => !applet.connectDialog.visible)
            pluggedLogger.poll(controller)
            tryVerify(() => applet.connectDialog.opened)
            pluggedLogger.setPlugged(true)
            pluggedLogger.poll(controller)
            tryVerify(() => !applet.connectDialog.visible)
        }
    }
}
