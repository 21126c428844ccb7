import QtQuick
import TamvorinUi

// An order: id, description, status and creation date, and the ways to its
// location, its rooms and measuring points and its stored measurements. A
// new order starts "processing pending" with the present date; a finished
// order ("processing finished") can no longer be edited. The status is
// stored as its untranslated key and only shown translated.
EntryForm {
    id: form
    objectName: "orderEntryForm"

    property var orderDbEntry: _projects ? _projects.currentOrder : null

    readonly property var _order: orderDbEntry
    readonly property bool _finished: !!_order && _order.result === "processing finished"
    readonly property var _location: _projects ? _projects.currentLocation : null
    readonly property var _customer: _projects ? _projects.currentCustomer : null
    readonly property bool _appletMode: !parentItem || parentItem.appletMode !== false
    readonly property int _selectedRoomCount: _order && _order.selectedRooms ? _order.selectedRooms.length : 0
    readonly property int _selectedPointCount: _order && _order.selectedInspections
                                               ? _order.selectedInspections.length : 0
    readonly property int measurementCount: _projects && _projects.filteredMeasurements
                                            ? _projects.filteredMeasurements.count : 0

    title: _customer && _customer.contactName.length > 0
           ? _customer.contactName + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Order")
           : qsTranslate("TamvorinUi::ProjectManagement", "Order")
    record: orderDbEntry
    editEnabled: !_finished
    fields: [
        { label: qsTranslate("Tamvorin::ProjectManagement", "Order"), field: "orderId", icon: "file-document" },
        { label: qsTranslate("Tamvorin::LocationLabels", "Description"), field: "description", icon: "information" },
        { label: qsTranslate("Tamvorin::LocationLabels", "Result"), field: "result", icon: "check-circle",
          editable: false, display: function(value) { return qsTranslate("TamvorinUi::ProjectManagement", value) } },
        { label: qsTranslate("TamvorinUi::MeasurementInput", "Date"), field: "date", icon: "calendar-month",
          editable: false }
    ]
    prepareValues: function(values, isNew) {
        if (isNew) {
            values[2] = "processing pending"
            values[3] = new Date().toLocaleString(Qt.locale(), Locale.ShortFormat)
        } else if (_order) {
            // The stored key, never the text on screen.
            values[2] = _text(_order.result)
        }
        return values
    }
    refusalMessage: qsTranslate("TamvorinUi::ProjectManagement", "Please fill in valid order information!")
    addedMessage: qsTranslate("TamvorinUi::ProjectManagement", "New order added!")
    updatedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Current order updated!")
    failedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Could not store the order!")
    filteredModel: _projects ? _projects.filteredOrders : null
    errorSources: _projects ? [_projects] : []
    recordKey: function(entry) { return entry ? entry.orderKey : 0 }
    appendRecord: function(values) { _projects.appendOrder(values) }
    replaceRecord: function(row, values) { _projects.replaceOrder(row, values) }

    NavigationEntry {
        objectName: "navigationLocation"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Location")
        iconName: "office-building-marker"
        secondaryText: form._location && form._location.contactName.length > 0 ? form._location.contactInfo : ""
        enabled: form._selectedRoomCount === 0 && form._selectedPointCount === 0
        onClicked: form.navigate("location", "EntryFormOrder", "Location")
    }
    NavigationEntry {
        id: roomsEntry
        objectName: "navigationRooms"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Rooms")
        iconName: "home-map-marker"
        secondaryText: form._selectedRoomCount > 0 && form._selectedPointCount > 0
                       ? qsTranslate("TamvorinUi::ProjectManagement", "Selected rooms: %1, Selected inspections: %2")
                         .arg(form._selectedRoomCount).arg(form._selectedPointCount)
                       : ""
        enabled: !!form._location && form._location.contactKey > 0
        rightPadding: roomsEditButton.visible ? roomsEditButton.width + 2 * GlobalVars.appLargeSpacing : 0
        onClicked: {
            if (!form._appletMode && form.parentItem)
                form.parentItem.orderSelectionEnabled = true
            form.navigate("room", "EntryFormOrder", "Room")
        }

        // Opens the room list with check marks to change the order's points.
        SquareButton {
            id: roomsEditButton
            objectName: "roomsEditButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Edit the rooms")
            anchors.right: parent.right
            anchors.rightMargin: 2 * GlobalVars.appLargeSpacing
            anchors.verticalCenter: parent.verticalCenter
            visible: !form._appletMode && !form._finished
            icon.source: TvIcons.source("file-edit")
            onClicked: {
                if (form.parentItem)
                    form.parentItem.orderSelectionEnabled = false
                form.navigate("room", "EntryFormOrder", "Room")
            }
        }
    }
    Item {
        width: parent ? parent.width : 0
        implicitHeight: separator.implicitHeight + 4 * GlobalVars.appLargeSpacing
        height: implicitHeight

        TvLabeledSeparator {
            id: separator
            objectName: "storedMeasurementsSeparator"
            y: 2 * GlobalVars.appLargeSpacing
            width: parent.width
            labelText: qsTranslate("TamvorinUi::Collection", "Stored measurements")
            labelFont: TvStyle.textTheme.subtitle1
        }
    }
    NavigationEntry {
        objectName: "navigationMeasurements"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Measurements")
        iconName: "chart-line"
        secondaryText: form.measurementCount > 0
                       ? qsTranslate("TamvorinUi::ProjectManagement", "Available measurements: %1").arg(form.measurementCount)
                       : qsTranslate("TamvorinUi::ProjectManagement", "No measurement available")
        enabled: form.measurementCount > 0
        onClicked: form.navigate("measurement", "EntryFormOrder", "Measurement")
    }
}
