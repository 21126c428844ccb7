import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Components.Input

// The location form on the real "locationInterface" and "customerInterface":
// the one current location kept in "ServiceValues.xml" (single mode), and
// stored locations of a customer picked from the list, saved, overwritten
// and removed in the database (database mode).
Item {
    id: host
    width: 1000
    height: 2000

    property var messages: []
    property var infos: []
    property int appletColumns: 2
    property QtObject appletController: QtObject {
        property bool enableReportTableLayout: false
    }

    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }
    function showInfo(text) {
        infos = infos.concat([text])
    }

    readonly property var locationTexts: ["Haus B", "2. OG", "Whg 7", "Bad", "Therme X", "Zugang Hof"]
    readonly property var contactTexts: ["Kraus", "Ida", "Am Bach", "2", "93047", "Regensburg"]
    readonly property var locationIds: ["MEASLOC_BUILDING_FIELD", "MEASLOC_FLOOR_FIELD", "MEASLOC_APARTMENT_FIELD",
                                        "MEASLOC_ROOM_FIELD", "BOILER_TYPE_FIELD", "MEASLOC_COMMENT_FIELD"]
    readonly property var contactIds: ["MEASLOC_LASTNAME_FIELD", "MEASLOC_FIRSTNAME_FIELD", "MEASLOC_STREET_FIELD",
                                       "MEASLOC_STREETNO_FIELD", "MEASLOC_POSTCODE_FIELD", "MEASLOC_CITY_FIELD"]

    TextInput {
        id: elsewhere
        y: host.height - 20
        width: 100
        height: 20
    }

    Component {
        id: formComponent
        LocationInput {
            width: host.width
        }
    }

    TestCase {
        name: "LocationInput"
        when: windowShown

        function init() {
            FormTools.resetFiles()
            host.messages = []
            host.infos = []
            host.appletController.enableReportTableLayout = false
            ApplicationController.setDbControlsVisible(false)
        }

        function makeForm(properties) {
            const form = createTemporaryObject(formComponent, host, properties ? properties : {})
            verify(form)
            waitForRendering(form)
            // The load of the current location (200 ms after showing) is over.
            tryVerify(function() { return !form.loadTimer.running }, 1000)
            return form
        }

        function fill(form, locations, contacts) {
            for (let i = 0; i < 6; ++i) {
                form.locationField(i).textField.forceActiveFocus()
                form.locationField(i).text = locations[i]
            }
            for (let j = 0; j < 6; ++j) {
                form.contactField(j).textField.forceActiveFocus()
                form.contactField(j).text = contacts[j]
            }
            elsewhere.forceActiveFocus()
        }

        function count(statement) {
            return Number(FormTools.sqlValue(statement))
        }

        // A customer of the database, selected; its key.
        function selectNewCustomer(name) {
            customerInterface.appendCustomerToList([name, "Maier", "Eva", "Hofweg", "1", "80331", "München",
                                                    "", "", "", ""])
            verify(customerInterface.customerKey > 0)
            return customerInterface.customerKey
        }

        function test_labelsAndValueListsAsTheInterfaceReadsThem() {
            const form = makeForm({ measurementType: "Abgas" })
            compare(form.inputLabels.length, 14)
            compare(form.title, "Location")
            compare(form.locationField(0).title, "Building:")
            compare(form.locationField(4).title, "Heat generator:")
            compare(form.contactField(0).title, "Name:")
            fill(form, host.locationTexts, host.contactTexts)
            form.fillLocationValues()
            compare(form.measLocationValues.length, 2)
            compare(form.measLocationValues[0],
                    host.locationTexts.concat([" ", " ", "Abgas"]), "nine entries: fields, blank, comment, type")
            compare(form.measLocationValues[1], host.contactTexts)
            verify(form.measLocChanged)
            form.deselectLocation()
            compare(form.measLocationValues, [["", "", "", "", "", "", "", ""], ["", "", "", "", "", ""]])
            compare(form.locationField(0).text, "")
            verify(!form.addButton.visible, "the button without an action is hidden")
        }

        function test_singleModeStoresOnEveryFieldLeftAndLoadsWhenShown() {
            let form = makeForm()
            verify(!form.databaseMode)
            verify(!form.saveButton.visible)
            form.locationField(0).textField.forceActiveFocus()
            form.locationField(0).text = "Haus B"
            elsewhere.forceActiveFocus()
            compare(FormTools.parameter("service", "MEASLOC_BUILDING_FIELD"), "Haus B")
            compare(FormTools.parameter("template", "MEASLOC_BUILDING_FIELD"), "Haus B")
            fill(form, host.locationTexts, host.contactTexts)
            for (let i = 0; i < 6; ++i)
                compare(FormTools.parameter("service", host.contactIds[i]), host.contactTexts[i], host.contactIds[i])
            for (let i = 0; i < 5; ++i)
                compare(FormTools.parameter("service", host.locationIds[i]), host.locationTexts[i], host.locationIds[i])
            compare(FormTools.xmlProblems("service"), "")
            compare(FormTools.xmlProblems("template"), "")

            // Shown again: the stored location comes back 200 ms later.
            form.visible = false
            form.deselectLocation()
            form.visible = true
            compare(form.locationField(0).text, "")
            verify(form.loadTimer.running)
            tryCompare(form.locationField(0), "text", "Haus B", 1000)
            for (let j = 0; j < 6; ++j)
                compare(form.contactField(j).text, host.contactTexts[j])
        }

        function test_blankMarkersComeBackEmpty() {
            locationInterface.updateCurrentLocationValues(["----", " ", "Whg 7", "", "", "", " ", " ", "generic"],
                                                          [" ", "Ida", "", "", "", ""])
            const form = makeForm()
            tryCompare(form.locationField(2), "text", "Whg 7", 1000)
            compare(form.locationField(0).text, "")
            compare(form.locationField(1).text, "")
            compare(form.contactField(0).text, "")
            compare(form.contactField(1).text, "Ida")
        }

        function test_overLongFieldKeepsTheStoredLocation() {
            const form = makeForm()
            fill(form, host.locationTexts, host.contactTexts)
            const row = form.locationField(0)
            row.textField.forceActiveFocus()
            row.text = "Ein Gebäude mit einem sehr langen Namen"
            elsewhere.forceActiveFocus()
            verify(row.textField.errorState)
            compare(FormTools.parameter("service", "MEASLOC_BUILDING_FIELD"), "Haus B")
            host.appletController.enableReportTableLayout = true
            row.text = "Gebäude mit 35 Zeichen, genau so!!"
            compare(row.text.length, 34)
            row.textField.forceActiveFocus()
            elsewhere.forceActiveFocus()
            verify(!row.textField.errorState)
            compare(FormTools.parameter("service", "MEASLOC_BUILDING_FIELD"), "Gebäude mit 35 Zeichen, genau so!!")
        }

        function test_addressStatusShowsSingleCharacterEditsOnly() {
            const form = makeForm()
            const row = form.contactField(2)
            row.textField.forceActiveFocus()
            keyClick(Qt.Key_B)
            compare(row.statusIcon.state, "success")
            // Pasted at once: several characters.
            row.text = row.text + "ahnhofstraße"
            compare(row.statusIcon.state, "none")
            const location = form.locationField(0)
            location.textField.forceActiveFocus()
            location.text = "Haus"
            compare(location.statusIcon.state, "success")
        }

        function test_databaseModeSavesAndPicksLocationsOfTheCustomer() {
            ApplicationController.setDbControlsVisible(true)
            verify(FormTools.prepareModels())
            const key = selectNewCustomer("Lindner Bau")
            const form = makeForm({ specialVisible: true })
            verify(form.databaseMode)
            verify(form.saveButton.visible)
            fill(form, host.locationTexts, host.contactTexts)
            form.commentArea.text = "Schlüssel beim Hausmeister"
            // Nothing reaches the remembered location in this mode.
            compare(FormTools.parameter("service", "MEASLOC_BUILDING_FIELD") === "Haus B", false)
            mouseClick(form.saveButton)
            compare(host.messages.length, 0)
            compare(host.infos[host.infos.length - 1], "Location Therme X added!")
            compare(FormTools.sqlValue("SELECT building || '|' || floor || '|' || apartment || '|' || room FROM "
                                       + "measlocation WHERE customerKey = " + key),
                    "Haus B|2. OG|Whg 7|Bad")
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 1)
            compare(FormTools.parameter("template", "MEASLOC_BUILDING_FIELD"), "Haus B")
            compare(form.measLocationValues, [])

            // Picked from the list: the texts come back, the toast names the place.
            form.deselectLocation()
            form.showLocationList()
            tryCompare(form.listDialog, "opened", true)
            compare(form.locationList.count, 1)
            form.locationList.currentIndex = 0
            form.locationList.itemSelected(0)
            compare(host.infos[host.infos.length - 1], "Apartment Whg 7 in building Haus B selected!")
            tryCompare(form.listDialog, "visible", false)
            for (let i = 0; i < 6; ++i)
                compare(form.locationField(i).text, host.locationTexts[i], "location field " + i)
            for (let j = 0; j < 6; ++j)
                compare(form.contactField(j).text, host.contactTexts[j], "contact field " + j)
            compare(form.commentArea.text, "Schlüssel beim Hausmeister")
        }

        function test_sameBuildingApartmentAndRoomAsksToOverwriteAndNoKeepsIt() {
            ApplicationController.setDbControlsVisible(true)
            verify(FormTools.prepareModels())
            const key = selectNewCustomer("Overwrite GmbH")
            const form = makeForm()
            fill(form, host.locationTexts, host.contactTexts)
            form.save()
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 1)

            form.locationField(1).text = "Keller"
            form.save()
            tryCompare(form.questionDialog, "opened", true)
            compare(form.questionDialog.title, "Overwrite")
            compare(form.questionDialog.text, "Do you really want to overwrite current location?")
            form.questionDialog.reject()
            tryCompare(form.questionDialog, "visible", false)
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 1)
            compare(FormTools.sqlValue("SELECT floor FROM measlocation WHERE customerKey = " + key), "2. OG")

            form.save()
            tryCompare(form.questionDialog, "opened", true)
            form.questionDialog.accept()
            tryCompare(form.questionDialog, "visible", false)
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 1)
            compare(FormTools.sqlValue("SELECT floor FROM measlocation WHERE customerKey = " + key), "Keller")
            compare(host.infos[host.infos.length - 1], "Location Therme X updated!")
        }

        function test_saveIsRefusedWithoutRequiredFieldsCustomerOrRoomInTheReport_data() {
            return [
                { tag: "no name", name: "", building: "Haus", customer: true,
                  title: "Warning",
                  text: "Please fill in all required information before you add a new measurement location!" },
                { tag: "no building", name: "Kraus", building: "", customer: true,
                  title: "Warning",
                  text: "Please fill in all required information before you add a new measurement location!" },
                { tag: "building too long for the report", name: "Kraus",
                  building: "Verwaltungsgebäude Nordflügel Ost", customer: true, title: "Warning",
                  text: "Input text is too long: Building\nThe report has room for 25 characters per field." },
                { tag: "no customer", name: "Kraus", building: "Haus", customer: false,
                  title: "Warning", text: "Be sure that you have selected a customer!" }
            ]
        }

        function test_saveIsRefusedWithoutRequiredFieldsCustomerOrRoomInTheReport(data) {
            ApplicationController.setDbControlsVisible(true)
            verify(FormTools.prepareModels())
            if (data.customer)
                selectNewCustomer("Refused " + data.tag)
            else
                customerInterface.onCustomerSelected(-1)
            const before = count("SELECT count(*) FROM measlocation")
            const form = makeForm()
            form.locationField(0).text = data.building
            form.contactField(0).text = data.name
            form.save()
            compare(host.messages.length, 1)
            compare(host.messages[0].title, data.title)
            compare(host.messages[0].text, data.text)
            compare(count("SELECT count(*) FROM measlocation"), before)
        }

        function test_undoInDatabaseModeEmptiesTheFormAndKeepsTheRow() {
            ApplicationController.setDbControlsVisible(true)
            verify(FormTools.prepareModels())
            const key = selectNewCustomer("Undo KG")
            const form = makeForm()
            fill(form, host.locationTexts, host.contactTexts)
            form.save()
            mouseClick(form.undoButton)
            compare(form.locationField(0).text, "")
            compare(form.contactField(0).text, "")
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 1)
        }

        function test_undoInSingleModeAsksTheHost() {
            const form = makeForm()
            const spy = createTemporaryObject(spyComponent, host, { target: form, signalName: "undoClicked" })
            mouseClick(form.undoButton)
            compare(spy.count, 1)
        }

        function test_removedCustomerTakesItsLocationsShownOrNot_data() {
            return [{ tag: "form shown", visible: true }, { tag: "form hidden", visible: false }]
        }

        function test_removedCustomerTakesItsLocationsShownOrNot(data) {
            ApplicationController.setDbControlsVisible(true)
            verify(FormTools.prepareModels())
            const key = selectNewCustomer("Removed " + data.tag)
            const form = makeForm()
            fill(form, host.locationTexts, host.contactTexts)
            form.save()
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 1)
            form.showLocationList()
            form.listDialog.close()
            form.locationList.itemSelected(0)
            form.visible = data.visible
            const row = customerInterface.getCustomerIndexByCustomerKey(key)
            verify(row >= 0)
            customerInterface.removeCustomerFromList(row)
            compare(count("SELECT count(*) FROM measlocation WHERE customerKey = " + key), 0)
            compare(form.locationField(0).text, data.visible ? "" : "Haus B")
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }
}
