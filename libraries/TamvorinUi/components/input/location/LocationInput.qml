import QtQuick
import QtQuick.Controls
import TamvorinUi
import TamvorinUi.Media
import TamvorinUi.Components.Input

// The measuring location of a measurement (building, floor, apartment, room,
// heat generator, additional information) with the contact there. With the
// database (ApplicationController.areDbControlsVisible()) the technician
// picks stored locations of the selected customer from a list, saves the
// form as a new location or over a stored one and deletes locations; without
// it there is one current location, stored through "locationInterface" each
// time a field loses the focus and loaded again when the form is shown.
//
// Values travel as two lists: the location list (six fields, a blank, the
// comment, the measurement type) and the contact list (name, forename,
// street, number, postcode, city). A field longer than the report has room
// for shows "Input text is too long" and is not stored: the stored text stays
// (current location), or Save refuses (database).
TvSectionClean {
    id: root

    property bool specialVisible: false
    property bool addressVisible: true
    property string measurementType: "generic"
    property int contactInputCount: 6
    property int locationInputCount: 6
    property var inputLabels: locationInterface.getLocationTranslations()
    property string comment1Label: inputLabels[12] !== undefined ? inputLabels[12] : ""
    property var measLocationValues: []
    property bool measLocChanged: false
    // Database mode: stored locations in a list; read when the form is made
    // and each time it is shown.
    property bool databaseMode: _databaseMode()

    readonly property alias locationList: locationList
    readonly property alias listDialog: listDialog
    readonly property alias questionDialog: questionDialog
    readonly property alias commentArea: commentArea
    readonly property alias photoPicker: photoPicker
    readonly property alias loadTimer: loadTimer
    readonly property alias listButton: listButton
    readonly property alias addButton: addButton
    readonly property alias saveButton: saveButton
    readonly property alias undoButton: undoButton

    // The report has room for this many characters per field.
    readonly property int maximumFieldLength: _tableLayout ? 35 : 25
    readonly property bool _tableLayout: typeof appletController !== "undefined" && appletController
                                         && appletController.enableReportTableLayout === true
    readonly property int _columns: typeof appletColumns !== "undefined" ? appletColumns : 2
    readonly property var _locationIcons: ["office-building", "home-group", "home", "home-map-marker",
                                           "information", "information"]
    readonly property var _contactIcons: ["account-details", "account-details", "home-account", "home-account",
                                          "city", "city"]
    // The lists last loaded, selected or stored: an over-long field stands
    // for its entry there.
    property var _keptValues: [["", "", "", "", "", "", "", ""], ["", "", "", "", "", ""]]

    signal undoClicked()

    function locationField(i) {
        return locationRepeater.itemAt(i)
    }
    function contactField(j) {
        return contactRepeater.itemAt(j)
    }

    // The fields whose text is longer than the report has room for.
    function tooLongFields() {
        const names = []
        for (let i = 0; i < locationInputCount; ++i) {
            const f = locationField(i)
            if (f && f.tooLong)
                names.push(inputLabels[6 + i])
        }
        for (let j = 0; j < contactInputCount; ++j) {
            const f = contactField(j)
            if (f && f.tooLong)
                names.push(inputLabels[j])
        }
        return names
    }

    function prepareLocationInput(prepare) {
        if (!prepare)
            return
        databaseMode = _databaseMode()
        loadTimer.restart()
    }

    function deleteFocusOnItems() {
        for (let i = 0; i < locationInputCount; ++i) {
            if (locationField(i))
                locationField(i).textField.focus = false
        }
        for (let j = 0; j < contactInputCount; ++j) {
            if (contactField(j))
                contactField(j).textField.focus = false
        }
        commentArea.focus = false
        if (typeof ApplicationController !== "undefined" && ApplicationController)
            ApplicationController.changeKeyboardVisibility(false)
    }

    function showLocationList() {
        const customerKey = customerInterface.customerKey
        if (locationInterface.getCustomerId() !== customerKey || !locationList.model) {
            locationInterface.getLocationObjectModel(customerKey)
            locationList.model = locationInterface.getLocationFilterModel()
            locationInterface.setCustomerId(customerKey)
            locationList.currentIndex = -1
        }
        listDialog.open()
    }

    function setInputTexts(locationValues) {
        const locations = locationValues && locationValues[0] ? locationValues[0] : []
        const contacts = locationValues && locationValues[1] ? locationValues[1] : []
        for (let i = 0; i < locationInputCount; ++i) {
            if (locationField(i))
                locationField(i).text = _text(locations[i + 1])
        }
        commentArea.text = _text(locations[7])
        for (let j = 0; j < contactInputCount; ++j) {
            if (contactField(j))
                contactField(j).text = _text(contacts[j])
        }
        _keptValues = [locations.slice(), contacts.slice()]
    }

    function fillLocationValues() {
        const kept = _keptValues
        const locations = []
        for (let i = 0; i < locationInputCount; ++i) {
            const f = locationField(i)
            locations.push(f && !f.tooLong ? f.text : _text(kept[0][i + 1]))
        }
        locations.push(" ")
        locations.push(commentArea.text.length > 0 ? commentArea.text : " ")
        locations.push(measurementType)
        const contacts = []
        for (let j = 0; j < contactInputCount; ++j) {
            const f = contactField(j)
            contacts.push(f && !f.tooLong ? f.text : _text(kept[1][j]))
        }
        measLocationValues = [locations, contacts]
    }

    function deselectLocation() {
        measLocationValues = [["", "", "", "", "", "", "", ""], ["", "", "", "", "", ""]]
        setInputTexts(measLocationValues)
    }

    function checkInputsBeforeSave() {
        const building = locationField(0) ? locationField(0).text : ""
        const name = contactField(0) ? contactField(0).text : ""
        if (building.trim() === "" || name.trim() === "") {
            _message(qsTranslate("TamvorinUi::LocationInput", "Warning"),
                     qsTranslate("TamvorinUi::LocationInput", "Please fill in all required information before you add a new measurement location!"))
            return false
        }
        const tooLong = tooLongFields()
        if (tooLong.length > 0) {
            _message(qsTranslate("TamvorinUi::LocationInput", "Warning"),
                     qsTranslate("TamvorinUi::Framework", "Input text is too long") + ": " + tooLong.join(", ")
                     + "\n" + qsTranslate("TamvorinUi::LocationInput", "The report has room for %1 characters per field.").arg(maximumFieldLength))
            return false
        }
        fillLocationValues()
        return true
    }

    function existsLocation(locationCount, locationExists) {
        const locations = measLocationValues[0]
        for (let i = 0; i < locationCount; ++i) {
            if (locationInterface.isLocationExisting(locations[0], locations[2], locations[3], i)) {
                if (locationExists)
                    locationExists.value = true
                return i
            }
        }
        return 0
    }

    function saveLocation(overWrite, locationIndex) {
        const model = locationInterface.getLocationObjectModel(locationInterface.getCustomerId())
        const picture = String(photoPicker.imageSource)
        const locations = measLocationValues[0]
        const contacts = measLocationValues[1]
        const heatGenerator = locations[4]
        if (overWrite) {
            locationInterface.replaceLocationInList(locations, contacts, picture, locationIndex)
            locationInterface.selectLocation(locationIndex)
            locationList.currentIndex = locationInterface.getFilterModelIndexFromObjectModelIndex(locationIndex)
            _info(qsTranslate("TamvorinUi::LocationInput", "Location %1 updated!").arg(heatGenerator))
        } else if (model && customerInterface.customerKey > 0) {
            locationList.model = locationInterface.getLocationFilterModel()
            locationInterface.appendLocationToList(locations, contacts, picture)
            locationInterface.selectLocation(locationIndex)
            locationList.currentIndex = locationInterface.getFilterModelIndexFromObjectModelIndex(locationIndex)
            _info(qsTranslate("TamvorinUi::LocationInput", "Location %1 added!").arg(heatGenerator))
        } else {
            _message(qsTranslate("TamvorinUi::LocationInput", "Warning"), qsTranslate("TamvorinUi::LocationInput", "Be sure that you have selected a customer!"))
        }
        _keptValues = [[measurementType].concat(locations.slice(0, 6), [locations[7]]), contacts.slice()]
        measLocationValues = []
    }

    function saveCurrentLocation() {
        if (measLocationValues.length < 2)
            fillLocationValues()
        locationInterface.appendLocationToList(measLocationValues[0], measLocationValues[1],
                                               String(photoPicker.imageSource))
    }

    function save() {
        if (!checkInputsBeforeSave())
            return
        // Saved for the customer selected now, also when the list was last
        // shown for another one.
        if (locationInterface.getCustomerId() !== customerInterface.customerKey) {
            locationInterface.getLocationObjectModel(customerInterface.customerKey)
            locationInterface.setCustomerId(customerInterface.customerKey)
            locationList.model = locationInterface.getLocationFilterModel()
        }
        const model = locationInterface.getLocationObjectModel(locationInterface.getCustomerId())
        const count = model ? model.count : 0
        const flag = { value: false }
        const index = existsLocation(count, flag)
        if (flag.value) {
            showDialog(qsTranslate("TamvorinUi::LocationInput", "Overwrite"), qsTranslate("TamvorinUi::LocationInput", "Do you really want to overwrite current location?"), "overwrite",
                       index, true)
        } else {
            saveLocation(false, count)
        }
    }

    function showDialog(title, text, purpose, locationCount, locationExists) {
        questionDialog.title = title
        questionDialog.text = text
        questionDialog.purpose = purpose
        questionDialog.locationCount = locationCount
        questionDialog.locationExists = locationExists
        questionDialog.open()
    }

    function _databaseMode() {
        return typeof ApplicationController !== "undefined" && !!ApplicationController
                && ApplicationController.areDbControlsVisible() === true
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _selectRow(filteredIndex) {
        const row = locationInterface.getObjectModelIndexFromSortModelIndex(filteredIndex)
        const locations = locationInterface.getLocationValues(row)
        const contacts = locationInterface.getContactValues(row)
        if (!locations || locations.length === 0)
            return
        //: the arguments are the names of apartment and building
        _info(qsTranslate("TamvorinUi::LocationInput", "Apartment %1 in building %2 selected!").arg(_text(locations[3])).arg(_text(locations[1])))
        locationInterface.selectLocation(row)
        setInputTexts([locations, contacts])
        measLocationValues = [locations, contacts]
        const picture = String(locationInterface.getLocationImages(row))
        // "file:" alone: the location has no stored picture.
        photoPicker.imageSource = picture === "file:" ? "" : picture
        listDialog.close()
    }

    // Every focus change out of a field: the form as lists, and without the
    // database the current location is stored at once.
    function _fieldLeft() {
        fillLocationValues()
        if (databaseMode)
            return
        locationInterface.updateCurrentLocationValues(measLocationValues[0], measLocationValues[1])
        const stored = measLocationValues[0]
        _keptValues = [[measurementType].concat(stored.slice(0, 6), [stored[7]]), measLocationValues[1].slice()]
    }

    function _info(text) {
        if (typeof showInfo === "function")
            showInfo(text)
    }

    function _message(title, text) {
        if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    width: parent ? parent.width : 0
    title: qsTranslate("TamvorinUi::LocationInput", "Location")

    onVisibleChanged: prepareLocationInput(visible)
    Component.onCompleted: if (visible) prepareLocationInput(true)

    header: TvSectionToolBarSmall {
        iconButtonsOnly: true
        toolbarAlignment: root.databaseMode ? Qt.AlignHCenter : Qt.AlignRight

        TvElevatedButton {
            id: listButton
            objectName: "locationListButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Choose from the list")
            visible: root.databaseMode
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("view-list")
            onClicked: root.showLocationList()
        }
        // Has no action: kept hidden.
        TvElevatedButton {
            id: addButton
            objectName: "locationAddButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "New location")
            visible: false
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("account-plus")
        }
        TvElevatedButton {
            id: saveButton
            objectName: "locationSaveButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Save")
            visible: root.databaseMode
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("content-save")
            onClicked: root.save()
        }
        TvElevatedButton {
            id: undoButton
            objectName: "locationUndoButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
            display: AbstractButton.IconOnly
            icon.source: TvIcons.source("undo")
            onClicked: {
                if (root.databaseMode)
                    root.deselectLocation()
                else
                    root.undoClicked()
            }
        }
    }

    Timer {
        id: loadTimer
        objectName: "locationLoadTimer"
        interval: 200
        onTriggered: {
            if (root.databaseMode)
                return
            root.measLocationValues = [locationInterface.getCurrentLocationValues(),
                                       locationInterface.getCurrentContactValues()]
            root.setInputTexts(root.measLocationValues)
        }
    }

    Connections {
        target: customerInterface
        // The interface removes the customer's locations itself; a form on
        // screen only lets go of what it shows.
        function onCustomerRemove(customerKey) {
            if (root.visible)
                root.deselectLocation()
        }
    }

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        TvSubSectionClean {
            objectName: "locationFieldsSection"
            width: parent.width
            title: locationInterface.getLocationTitleTranslation()

            Flow {
                id: locationFlow
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Repeater {
                    id: locationRepeater
                    model: root.locationInputCount

                    InputFieldRow {
                        objectName: "locationField" + index
                        width: root._columns < 2 ? locationFlow.width : (locationFlow.width - locationFlow.spacing) / 2
                        title: (root.inputLabels[6 + index] !== undefined ? root.inputLabels[6 + index] : "") + ":"
                        iconName: root._locationIcons[index]
                        maximumLengthCount: root.maximumFieldLength

                        onTextUpdated: {
                            if (textField.activeFocus && text === " ")
                                text = ""
                            if (text !== "" && text !== " ")
                                root.measLocChanged = true
                        }
                        onFocusLost: root._fieldLeft()
                    }
                }
            }
        }

        TvSubSectionClean {
            objectName: "addressFieldsSection"
            width: parent.width
            visible: root.addressVisible
            title: locationInterface.getContactTitleTranslation()

            Flow {
                id: contactFlow
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                Repeater {
                    id: contactRepeater
                    model: root.contactInputCount

                    InputFieldRow {
                        objectName: "contactField" + index
                        width: root._columns < 2 ? contactFlow.width : (contactFlow.width - contactFlow.spacing) / 2
                        title: (root.inputLabels[index] !== undefined ? root.inputLabels[index] : "") + ":"
                        iconName: root._contactIcons[index]
                        maximumLengthCount: root.maximumFieldLength
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                        successOnSingleCharacterOnly: true

                        onTextUpdated: if (text !== "" && text !== " ") root.measLocChanged = true
                        onFocusLost: root._fieldLeft()
                    }
                }
            }
        }

        Flow {
            id: specialFlow
            width: parent.width
            spacing: GlobalVars.appLargeSpacing
            visible: root.specialVisible

            TvSubSectionClean {
                objectName: "commentSection"
                width: root._columns < 2 ? specialFlow.width : (specialFlow.width - specialFlow.spacing) / 2
                title: locationInterface.getCommentTitleTranslation()

                TvTextArea {
                    id: commentArea
                    objectName: "locationCommentArea"
                    width: parent ? parent.width : 0
                    implicitHeight: 100
                    height: implicitHeight
                    wrapMode: TextEdit.Wrap
                    onActiveFocusChanged: {
                        if (activeFocus && text === " ")
                            text = ""
                        else if (!activeFocus)
                            root._fieldLeft()
                    }
                }
            }

            ImagePickerItem {
                id: photoPicker
                objectName: "locationPhotoPicker"
                width: root._columns < 2 ? specialFlow.width : (specialFlow.width - specialFlow.spacing) / 2
                title: locationInterface.getPhotoTitleTranslations()
            }
        }
    }

    TvDialogFixedSizePage {
        id: listDialog
        objectName: "locationListDialog"
        title: qsTranslate("TamvorinUi::LocationInput", "Choose Measurement Location")
        standardButtons: Dialog.Ok | Dialog.Cancel
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        contentItem: Item {
            TvObjectListView {
                id: locationList
                objectName: "locationListView"
                currentIndex: -1
                item1DescrText: (root.inputLabels[6] !== undefined ? root.inputLabels[6] : "") + ":"
                item2DescrText: (root.inputLabels[8] !== undefined ? root.inputLabels[8] : "") + ":"
                item2SeparatorText: ", "
                item3DescrText: locationInterface.getContactTitleTranslation() + ":"

                onItemSelected: (index) => root._selectRow(index)
                onRemoveIndexRequested: (index) => {
                    locationList.currentIndex = index
                    root.showDialog(qsTranslate("TamvorinUi::LocationInput", "Delete"), qsTranslate("TamvorinUi::LocationInput", "Do you really want to delete current location?"),
                                    "delete", 0, false)
                }
            }
        }
    }

    TvDialogFlickableText {
        id: questionDialog
        objectName: "locationQuestionDialog"

        property string purpose: ""
        property int locationCount: 0
        property bool locationExists: false

        implicitWidth: Math.min(225 + GlobalVars.space96, _parentWidth - GlobalVars.space96)
        width: implicitWidth
        standardButtons: Dialog.Yes | Dialog.No

        onAccepted: {
            if (purpose === "delete") {
                locationInterface.removeLocationFromList(
                    locationInterface.getObjectModelIndexFromSortModelIndex(locationList.currentIndex))
            } else if (purpose === "overwrite") {
                root.saveLocation(locationExists, locationCount)
            }
        }
    }
}
