import QtQuick
import QtTest
import TamvorinUi
import applets.measurement

// The two device-settings applets in their loaders, without the application
// (no instrument): the checks before anything goes out, fuel editing and the
// calibration page's rules per model.
Item {
    id: root
    width: 1200
    height: 900

    DeviceSettingsSkarvethApplet {
        id: settingsLoader
        anchors.fill: parent
    }
    CalibrationSettingsSkarvethApplet {
        id: calibrationLoader
        anchors.fill: parent
        visible: false
    }

    TestCase {
        name: "DeviceSettingsApplets"
        when: windowShown

        property var settingsPage: null
        property var calibrationPage: null

        function initTestCase() {
            settingsLoader.active = true
            tryVerify(() => settingsLoader.item !== null)
            settingsLoader.item.visible = true
            settingsPage = settingsLoader.item.settingsPage
            calibrationLoader.active = true
            tryVerify(() => calibrationLoader.item !== null)
            calibrationPage = calibrationLoader.item.calibrationPage
            tryVerify(() => calibrationPage.uiReady)
        }

        function test_addressWithLongLineIsRefusedBeforeSend() {
            const controller = settingsPage.controller
            settingsPage.addressArea.text = "Heizung und Sanitaer Mayr\nHauptstr. 1"
            compare(settingsPage.deviceSettingPrintAddress.printAddress, "Heizung und Sanitaer Mayr\nHauptstr. 1")
            verify(!settingsPage.checkPrintAddress())
            verify(settingsPage.transfer.lastMessage.indexOf("Too many characters entered in line 1!") === 0,
                   settingsPage.transfer.lastMessage)
            verify(settingsPage.transfer.lastMessage.indexOf("8 lines with max 24 characters") > 0)

            settingsPage.addressArea.text = "Mayr; Soehne"
            verify(!settingsPage.checkPrintAddress())
            verify(settingsPage.transfer.lastMessage.indexOf("\";\"") > 0)

            // An empty address passes the check and sends nothing.
            settingsPage.addressArea.text = ""
            verify(settingsPage.checkPrintAddress())
            compare(controller.createPrintAddressForTransmission(), "")
        }

        function test_fuelEditsSurviveChoosingAnotherFuel() {
            const chooser = settingsPage.fuelChooser
            chooser.currentIndex = 0
            tryVerify(() => settingsPage.currentUserFuel !== null)
            settingsPage.fuelNameField.forceActiveFocus()
            settingsPage.fuelNameField.selectAll()
            keyClick(Qt.Key_Delete)
            for (const letter of "Pellets Eiche")
                keyClick(letter)
            compare(settingsPage.currentUserFuel.inputValueName, "Pellets Eiche")
            settingsPage.setFuelInput(1, "0.68")
            chooser.currentIndex = 2
            tryCompare(settingsPage, "_currentFuelIndex", 2)
            compare(settingsPage.fuelNameField.text, settingsPage.currentUserFuel.inputValueName)
            chooser.currentIndex = 0
            tryCompare(settingsPage, "_currentFuelIndex", 0)
            compare(settingsPage.fuelNameField.text, "Pellets Eiche")
            compare(settingsPage.fuelInput()[1], "0.68")

            // Undo empties the fuel so that Send deletes it.
            // The button may lie below the fold of the page; its click is what counts.
            findChild(settingsPage, "userFuelsUndoButton").clicked()
            compare(settingsPage.currentUserFuel.inputValueName, "")
            compare(settingsPage.fuelNameField.placeholderText, "user fuel will be deleted")
            compare(settingsPage.fuelInput(), ["", "", "", "", "", "", "", "", ""])
            compare(settingsPage.fuelTypeChooser.currentIndex, 0)
        }

        // A new fuel shows the first type; naming it gives it that type, so
        // that Send and Export take it (a fuel without a type goes nowhere).
        function test_newlyNamedFuelTakesTheShownType() {
            settingsPage.fuelChooser.currentIndex = 4
            tryCompare(settingsPage, "_currentFuelIndex", 4)
            settingsPage.currentUserFuel.inputValueName = ""
            settingsPage.clearFuel()
            compare(settingsPage.fuelTypeChooser.currentIndex, 0)
            compare(settingsPage.fuelInput()[0], "")
            settingsPage.fuelNameField.forceActiveFocus()
            for (const letter of "Holz")
                keyClick(letter)
            const firstType = settingsPage.deviceSettingUserFuels.fuelTypes.get(0)
            compare(settingsPage.fuelInput()[0], String(firstType.dataValue))
            settingsPage.setFuelInput(1, "0.7")
            compare(settingsPage.fuelInput()[0], String(firstType.dataValue))
            const sent = settingsPage.controller.createUserFuelsForTransmission()
            verify(sent.indexOf("UserFuel;") >= 0 && sent.indexOf("Holz") > 0, sent)

            // A type chosen before stays.
            settingsPage.fuelChooser.currentIndex = 5
            tryCompare(settingsPage, "_currentFuelIndex", 5)
            settingsPage.currentUserFuel.inputValueName = ""
            settingsPage.clearFuel()
            const lastType = settingsPage.deviceSettingUserFuels.fuelTypes.get(2)
            settingsPage.setFuelInput(0, String(lastType.dataValue))
            settingsPage.setFuelName("Pellets")
            compare(settingsPage.fuelInput()[0], String(lastType.dataValue))
            settingsPage.currentUserFuel.inputValueName = ""
            settingsPage.clearFuel()
        }

        function test_fuelNameWithSeparatorIsRefused() {
            settingsPage.fuelChooser.currentIndex = 1
            tryCompare(settingsPage, "_currentFuelIndex", 1)
            settingsPage.currentUserFuel.inputValueName = "Gas;Luft"
            verify(!settingsPage.fuelNamesOk())
            settingsPage.currentUserFuel.inputValueName = "Gas\nLuft"
            verify(!settingsPage.fuelNamesOk())
            settingsPage.currentUserFuel.inputValueName = "Gas Luft"
            verify(settingsPage.fuelNamesOk())
            settingsPage.currentUserFuel.inputValueName = ""
        }

        function test_modelWithoutGasSensorsHidesTheirControls() {
            const chooser = calibrationPage.deviceTypeChooser.comboBox
            verify(chooser.count > 0)
            // A model no setting of 6 to 15 lists.
            let bare = -1
            for (let index = 0; index < chooser.count && bare < 0; ++index) {
                chooser.currentIndex = index
                let listed = false
                for (let position = 6; position <= 15; ++position)
                    listed = listed || calibrationPage.applies(position)
                if (!listed)
                    bare = index
            }
            if (bare < 0)
                skip("every shipped model has one of the further gas sensors")
            for (const name of ["separator_H2", "separator_NO", "separator_COhigh", "separator_SO2", "separator_XSens"])
                verify(!findChild(calibrationPage, name).visible, name)
            verify(!findChild(calibrationPage, "calibrationSetting_9").visible)
        }

        function test_oxygenReferenceShowsInTenths() {
            const setting = calibrationPage.setting(4)
            verify(setting)
            setting.dataValue = 209
            const control = findChild(calibrationPage, "calibrationSetting_4")
            const spin = control.children[0].item.spinBox
            compare(spin.displayText, Number(20.9).toLocaleString(Qt.locale(), "f", 1))
        }

        function test_serviceDateWaitsForPlaceAndUser() {
            const controller = calibrationPage.controller
            controller.userId = ""
            verify(!calibrationPage.serviceIdentityValid)
            verify(!calibrationPage.serviceDateExportButton.enabled)
            verify(!calibrationPage.isServicePlaceValid("81652"))
            verify(calibrationPage.isServicePlaceValid("81653"))
            verify(calibrationPage.isServicePlaceValid("81905"))
            verify(!calibrationPage.isServicePlaceValid("81906"))
            verify(!calibrationPage.isServicePlaceValid("8l700"))
            calibrationPage.servicePlace.dataValue = "81700"
            controller.userId = "AB"
            verify(calibrationPage.serviceIdentityValid)
            verify(calibrationPage.serviceDateExportButton.enabled)
            // Without the site's key no password opens the beacon.
            verify(!controller.servicePasswordConfigured)
            calibrationPage.servicePlaceDialog.pwVisible = true
            verify(!calibrationPage.inputCheck("81700", "AB", "ABCDEFGHIJ", false))
            verify(calibrationPage.transfer.lastMessage.indexOf("not configured") > 0)
            calibrationPage.servicePlaceDialog.pwVisible = false
        }
    }
}
