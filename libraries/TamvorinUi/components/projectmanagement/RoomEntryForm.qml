import QtQuick
import TamvorinUi

// A room of the current project location (room, floor, apartment,
// building) that holds measuring points, stored through the project
// interface. Outside edit mode it leads on to the room's measuring points.
EntryForm {
    id: form
    objectName: "roomEntryForm"

    property var roomDbEntry: _projects ? _projects.currentRoom : null
    // Written as the room's measurement type on every save.
    property string measurementType: "all"

    readonly property bool _orderNavigation: !!parentItem && parentItem.orderNavigationMode === true
    readonly property string _owner: {
        if (!_projects)
            return ""
        if (_orderNavigation)
            return _projects.currentOrder ? _projects.currentOrder.orderId : ""
        return _projects.currentLocation ? _projects.currentLocation.contactName : ""
    }

    title: _owner.length > 0 ? _owner + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Room")
                             : qsTranslate("TamvorinUi::ProjectManagement", "Room")
    record: roomDbEntry
    valueCount: 7
    fields: [
        { label: qsTranslate("Tamvorin::LocationLabels", "Room"), field: "room", icon: "home-map-marker",
          shownOutsideEdit: true },
        { label: qsTranslate("Tamvorin::LocationLabels", "Floor"), field: "floor", icon: "home-group",
          shownOutsideEdit: true },
        { label: qsTranslate("Tamvorin::LocationLabels", "Apartment"), field: "apartment", icon: "home",
          shownOutsideEdit: false },
        { label: qsTranslate("Tamvorin::LocationLabels", "Building"), field: "building", icon: "office-building",
          shownOutsideEdit: true },
        { label: qsTranslate("Tamvorin::LocationLabels", "Location specific comment"), field: "measComment1",
          icon: "information", shownOutsideEdit: false },
        { label: qsTranslate("Tamvorin::LocationLabels", "Additional information"), field: "measComment2",
          icon: "information", shownOutsideEdit: false }
    ]
    valuesOf: function(entry) {
        const values = ["", "", "", "", "", "", ""]
        if (!entry)
            return values
        const names = ["room", "floor", "apartment", "building", "measComment1", "measComment2", "measType"]
        for (let i = 0; i < names.length; ++i)
            values[i] = _text(entry[names[i]])
        return values
    }
    prepareValues: function(values, isNew) {
        values[6] = measurementType
        console.log("room values: " + JSON.stringify(values))
        return values
    }
    refusalMessage: qsTranslate("TamvorinUi::ProjectManagement", "Please fill in valid room information!")
    addedMessage: qsTranslate("TamvorinUi::ProjectManagement", "New room added!")
    updatedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Current room updated!")
    failedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Could not store the room!")
    filteredModel: _projects ? _projects.filteredRooms : null
    errorSources: _projects ? [_projects] : []
    recordKey: function(entry) { return entry ? entry.measlocKey : 0 }
    appendRecord: function(values) { _projects.appendRoom(values) }
    replaceRecord: function(row, values) { _projects.replaceRoom(row, values) }

    NavigationEntry {
        objectName: "navigationPoints"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Measuring points")
        iconName: "marker-check"
        onClicked: form.navigate("point", "EntryFormRoom", "Point")
    }
}
