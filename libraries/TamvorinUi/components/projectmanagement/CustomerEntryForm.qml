import QtQuick
import TamvorinUi

// The customer of the project-management page: shown read-only, edited or
// entered new, and stored through the customer interface. Outside edit mode
// it leads on to the customer's locations and orders and to a new order.
EntryForm {
    id: form
    objectName: "customerEntryForm"

    property var customerDbEntry: _projects ? _projects.currentCustomer : null

    // The labels of the customer interface's standard mode (read once).
    readonly property var _contactLabels: _standardLabels()

    function _standardLabels() {
        if (!_customers)
            return []
        // Another screen may have left the additional customer data on:
        // its two extra values would put every value two fields off.
        _customers.customerAdditionalData = false
        return _customers.getCustomerContactTranslations()
    }
    function _label(i) {
        return _contactLabels && i < _contactLabels.length ? _contactLabels[i] : ""
    }

    title: qsTranslate("TamvorinUi::CustomerInputSection", "Customer")
    record: customerDbEntry
    editIcon: "account-edit"
    fields: [
        { label: _label(0), field: "contactName", icon: "account-box", shownOutsideEdit: true },
        { label: _label(1), field: "lastName", icon: "account-details", shownOutsideEdit: false },
        { label: _label(2), field: "firstName", icon: "account-details", shownOutsideEdit: false },
        { label: _label(3), field: "street", icon: "home-account", shownOutsideEdit: false },
        { label: _label(4), field: "streetNo", icon: "home-account", shownOutsideEdit: false },
        { label: _label(5), field: "postCode", icon: "city", shownOutsideEdit: true },
        { label: _label(6), field: "city", icon: "city", shownOutsideEdit: true },
        { label: _label(7), field: "phone", icon: "phone", hints: Qt.ImhDialableCharactersOnly, shownOutsideEdit: false },
        { label: _label(8), field: "fax", icon: "fax", hints: Qt.ImhDialableCharactersOnly, shownOutsideEdit: false },
        { label: _label(9), field: "eMail", icon: "email", hints: Qt.ImhUrlCharactersOnly, shownOutsideEdit: false },
        { label: _label(10), field: "homepage", icon: "web", hints: Qt.ImhUrlCharactersOnly, shownOutsideEdit: false }
    ]
    refusalMessage: qsTranslate("TamvorinUi::ProjectManagement", "Please fill in valid customer information!")
    addedMessage: qsTranslate("TamvorinUi::ProjectManagement", "New customer added!")
    updatedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Current customer updated!")
    failedMessage: qsTranslate("TamvorinUi::ProjectManagement", "Could not store the customer!")
    filteredModel: _projects ? _projects.filteredCustomers : null
    errorSources: _customers ? [_customers] : []
    recordKey: function(entry) { return entry ? entry.customerKey : 0 }
    appendRecord: function(values) {
        _customers.customerAdditionalData = false
        _customers.appendCustomerToList(values)
        // The new customer becomes the list's current row, so that a second
        // save in this form replaces it.
        const key = recordKey(customerDbEntry)
        const view = filteredModel
        if (key > 0 && view) {
            const row = _customers.getCustomerIndexByCustomerKey(key)
            if (row >= 0)
                view.currentIndex = view.getProxyModelIndex(row)
        }
    }
    replaceRecord: function(row, values) {
        _customers.customerAdditionalData = false
        _customers.replaceCustomerInList(values, row)
    }

    NavigationEntry {
        objectName: "navigationLocations"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Locations")
        iconName: "office-building-marker"
        secondaryText: form._projects && form._projects.currentLocation
                       && form._projects.currentLocation.contactName.length > 0
                       ? form._projects.currentLocation.contactName : ""
        onClicked: form.navigate("location", "EntryFormCustomer", "Location")
    }
    NavigationEntry {
        objectName: "navigationOrders"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Orders")
        iconName: "file-document"
        secondaryText: form._projects && form._projects.currentOrder
                       && form._projects.currentOrder.orderId.length > 0
                       ? form._projects.currentOrder.orderId : ""
        onClicked: form.navigate("order", "EntryFormCustomer", "Order")
    }
    NavigationEntry {
        objectName: "navigationAddOrder"
        text: qsTranslate("TamvorinUi::ProjectManagement", "Add order")
        iconName: "file-plus"
        onClicked: {
            if (form._projects)
                form._projects.onOrderSelected(-1)
            form.navigate("addorder", "", "EntryFormOrder")
        }
    }
}
