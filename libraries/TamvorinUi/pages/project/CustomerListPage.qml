import QtQuick
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The customers: a tap or the edit button opens the customer form, the add
// button a new customer, the delete button asks before the customer goes
// with its orders, locations, rooms and measuring points.
ProjectStackPage {
    id: page
    objectName: "projectCustomerPage"

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _customers: typeof customerInterface !== "undefined" ? customerInterface : null

    title: qsTranslate("TamvorinUi::ProjectManagement", "Customers")
    iconSource: TvIcons.source("account-box")
    sectionTitle: qsTranslate("TamvorinUi::ProjectManagement", "Customers")

    function _openForm(newEntry) {
        parentItem.customerFormPage.newEntry = newEntry
        parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormCustomer)
    }

    pageComponent: Component {
        ProjectManagementListView {
            id: list
            objectName: "customerListView"
            readonly property var view: page._projects ? page._projects.filteredCustomers : null

            model: view
            currentIndex: view ? view.currentIndex : -1
            newButtonVisible: true
            searchFieldVisible: !!page._customers && !!page._customers.customers
                                && page._customers.customers.count > 1
            standardHighlight: true
            content: page.parentItem ? page.parentItem.purpose : "customer"
            appletMode: page.parentItem ? page.parentItem.appletMode : true

            onItemSelected: index => {
                if (index >= 0) {
                    view.currentIndex = index
                    page._customers.onCustomerSelected(view.getSourceModelIndex(index))
                } else {
                    page._customers.onCustomerSelected(-1)
                }
                page._openForm(false)
            }
            onAddNewItemRequested: {
                view.currentIndex = -1
                page._customers.onCustomerSelected(-1)
                page._openForm(true)
            }
            onEditItemRequested: index => {
                view.currentIndex = index
                page._customers.onCustomerSelected(view.getSourceModelIndex(index))
                page._openForm(false)
            }
            onRemoveItemRequested: index => {
                page.parentItem.mgmtMessageDialog.showDialog(
                    qsTranslate("TamvorinUi::ProjectManagement", "Delete"),
                    qsTranslate("TamvorinUi::ProjectManagement",
                                "Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?"),
                    "delete", index)
            }
        }
    }
}
