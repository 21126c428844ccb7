import QtQuick
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The project locations. Below a customer they lead to the location form;
// below an order (order navigation) a tap only marks the candidate, and the
// host's accept button makes it the order's location.
ProjectStackPage {
    id: page
    objectName: "projectLocationPage"

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _customer: _projects ? _projects.currentCustomer : null
    readonly property var _order: _projects ? _projects.currentOrder : null
    readonly property bool _orderNavigation: !!parentItem && parentItem.orderNavigationMode
    readonly property var _host: parentItem ? parentItem.appletItem : null

    title: qsTranslate("TamvorinUi::ProjectManagement", "Locations")
    iconSource: TvIcons.source("office-building-marker")
    sectionTitle: _orderNavigation
                  ? (_order && _order.orderId.length > 0
                     ? _order.orderId + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Selected location")
                     : qsTranslate("TamvorinUi::ProjectManagement", "Locations"))
                  : (_customer && _customer.contactName.length > 0
                     ? _customer.contactName + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Locations")
                     : qsTranslate("TamvorinUi::ProjectManagement", "Locations"))

    function _openForm(newEntry) {
        parentItem.locationFormPage.newEntry = newEntry
        parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormLocation)
    }

    pageComponent: Component {
        ProjectManagementListView {
            id: list
            objectName: "locationListView"
            readonly property var view: page._projects ? page._projects.filteredLocations : null
            readonly property bool hasCurrentRow: !!view && view.currentIndex >= 0

            model: view
            currentIndex: view ? view.currentIndex : -1
            standardHighlight: true
            itemsEditable: page._orderNavigation
            searchFieldVisible: !!page._projects && !!page._projects.locations && page._projects.locations.count > 0
            newButtonVisible: !!page._customer && page._customer.customerKey > 0
            content: page.parentItem ? page.parentItem.purpose : "location"
            appletMode: page.parentItem ? page.parentItem.appletMode : true

            // The host's buttons are this page's while it is shown; their
            // state is set here, not bound, so that no other page inherits it.
            function _setUpButtons() {
                const host = page._host
                if (!host)
                    return
                if (page._orderNavigation) {
                    host.rejectActionButton.icon.source = TvIcons.source("file-edit")
                    host.rejectActionButton.visible = false
                    host.acceptActionButton.icon.source = TvIcons.source("check")
                    host.acceptActionButton.visible = true
                    host.acceptActionButton.enabled = hasCurrentRow
                    host.appletFABsVisible = true
                } else {
                    host.appletFABsVisible = false
                }
            }

            onHasCurrentRowChanged: {
                if (page._orderNavigation && page._host)
                    page._host.acceptActionButton.enabled = hasCurrentRow
            }
            Component.onCompleted: _setUpButtons()
            Component.onDestruction: {
                if (page._host)
                    page._host.appletFABsVisible = false
            }

            Connections {
                target: page._orderNavigation ? page._host : null
                ignoreUnknownSignals: true
                function onAcceptActionButtonClicked() {
                    page._projects.onLocationSelected(list.view.currentIndex, false, true)
                    page.parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormOrder)
                }
            }

            onItemSelected: index => {
                if (page._orderNavigation) {
                    view.currentIndex = index
                    return
                }
                if (index >= 0)
                    page._projects.onLocationSelected(index, newButtonVisible)
                else
                    page._projects.onLocationSelected(-1)
                page._openForm(false)
            }
            onAddNewItemRequested: {
                page._projects.onLocationSelected(-1)
                page._openForm(true)
            }
            onEditItemRequested: index => {
                page._projects.onLocationSelected(index, newButtonVisible)
                page._openForm(false)
            }
            onRemoveItemRequested: index => {
                page.parentItem.mgmtMessageDialog.showDialog(
                    qsTranslate("TamvorinUi::ProjectManagement", "Delete"),
                    qsTranslate("TamvorinUi::ProjectManagement",
                                "Do you want to delete current location and all corresponding rooms and measuring points?"),
                    "delete", index)
            }
        }
    }
}
