import QtQuick
import TamvorinUi

// A project location of the current customer (a building or property with
// its address), stored through the project interface. Outside edit mode it
// leads on to the location's rooms.
EntryForm {
    id: form
    objectName: "locationEntryForm"

    property var locationDbEntry: _projects ? _projects.currentLocation : null

    readonly property var _customer: _projects ? _projects.currentCustomer : null

    title: _customer && _customer.contactName.length > 0
           ? _customer.contactName + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Location")
           : qsTranslate("TamvorinUi::ProjectManagement", "Locations")
    record: locationDbEntry
    fields: [
        { label: qsTranslate("TamvorinUi::ProjectManagement", "Location name"), field: "contactName",
          icon: "office-building-marker", shownOutsideEdit: true },
        { label: qsTranslate("Tamvorin::ContactLabels", "Street"), field: "street", icon: "home-account",
          shownOutsideEdit: false },
        { label: qsTranslate("Tamvorin::ContactLabels", "Street No"), field: "streetNo", icon: "home-account",
          shownOutsideEdit: false },
        { label: qsTranslate("Tamvorin::ContactLabels", "Postcode"), field: "postCode", icon: "city",
          shownOutsideEdit: true },
        { label: qsTranslate("Tamvorin::ContactLabels", "City"), field: "city", icon: "city", shownOutsideEdit: true },
        { label: qsTranslate("Tamvorin::ContactLabels", "Phone"), field: "phone", icon: "phone",
          hints: Qt.ImhDialableCharactersOnly, shownOutsideEdit: false },
        { label: qsTranslate("Tamvorin::ContactLabels", "E-Mail"), field: "eMail", icon: "email",
          hints: Qt.ImhUrlCharactersOnly, shownOutsideEdit: false }
    ]
    refusalMessage: qsTranslate("TamvorinUi::ProjectManagement", "Please fill in valid project location information!")
    addedMessage: qsTranslate("TamvorinUi::ProjectManagement", "New project location added!")
    updatedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Current project location updated!")
    failedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Could not store the project location!")
    filteredModel: _projects ? _projects.filteredLocations : null
    errorSources: _projects ? [_projects] : []
    recordKey: function(entry) { return entry ? entry.contactKey : 0 }
    appendRecord: function(values) { _projects.appendLocation(values) }
    replaceRecord: function(row, values) { _projects.replaceLocation(row, values) }

    NavigationEntry {
        objectName: "navigationRooms"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Rooms")
        iconName: "home-map-marker"
        onClicked: form.navigate("room", "Location", "Room")
    }
}
