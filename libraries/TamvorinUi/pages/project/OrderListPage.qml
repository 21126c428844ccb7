import QtQuick
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The orders: in the applet a tap opens the order form; in the collection
// of a measurement applet it leads to the order's rooms, where a measuring
// point is chosen for the next measurement.
ProjectStackPage {
    id: page
    objectName: "projectOrderPage"

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _customer: _projects ? _projects.currentCustomer : null
    readonly property int _customerKey: _customer ? _customer.customerKey : 0
    readonly property bool _appletMode: parentItem ? parentItem.appletMode : true

    title: qsTranslate("TamvorinUi::ProjectManagement", "Orders")
    iconSource: TvIcons.source("file-document")
    sectionTitle: _customer && _customer.contactName.length > 0
                  ? _customer.contactName + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Orders")
                  : qsTranslate("TamvorinUi::ProjectManagement", "Orders")

    function _openOrder() {
        if (_appletMode) {
            parentItem.orderFormPage.newEntry = false
            parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormOrder)
        } else {
            parentItem.orderSelectionEnabled = true
            parentItem.setStackPage(ProjectManagementPage.StackPage.Room)
        }
    }

    pageComponent: Component {
        ProjectManagementListView {
            id: list
            objectName: "orderListView"
            readonly property var view: page._projects ? page._projects.filteredOrders : null

            model: view
            currentIndex: view ? view.currentIndex : -1
            standardHighlight: true
            itemsEditable: !page._appletMode && page._customerKey > 0
            searchFieldVisible: !!page._projects && !!page._projects.orders && page._projects.orders.count > 0
            newButtonVisible: page.parentItem.lastStackPage === ProjectManagementPage.StackPage.Selection
                              ? false : page._customerKey > 0
            content: page.parentItem ? page.parentItem.purpose : "order"
            appletMode: page._appletMode

            onItemSelected: index => {
                if (index >= 0)
                    page._projects.onOrderSelected(index, true)
                else
                    page._projects.onOrderSelected(-1)
                page._openOrder()
            }
            onAddNewItemRequested: {
                page._projects.onOrderSelected(-1)
                page.parentItem.orderFormPage.newEntry = true
                page.parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormOrder)
            }
            onEditItemRequested: index => {
                page._projects.onOrderSelected(index, true)
                page.parentItem.callLater(100, function() { page._openOrder() })
            }
            onRemoveItemRequested: index => {
                page.parentItem.mgmtMessageDialog.showDialog(
                    qsTranslate("TamvorinUi::ProjectManagement", "Delete"),
                    qsTranslate("TamvorinUi::ProjectManagement",
                                "Do you want to delete current order and all corresponding references to locations, rooms and measuring points?"),
                    "delete", index)
            }
        }
    }
}
