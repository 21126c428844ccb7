import QtQuick
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The measuring points: of the current room when entered from the room
// form, all stored points when entered from the location form. Removing a
// point asks first, as the other levels do.
ProjectStackPage {
    id: page
    objectName: "projectPointPage"

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _room: _projects ? _projects.currentRoom : null
    readonly property var _order: _projects ? _projects.currentOrder : null
    readonly property int _roomKey: _room ? _room.measlocKey : 0
    readonly property bool _orderNavigation: !!parentItem && parentItem.orderNavigationMode
    readonly property bool _orderSelection: !!parentItem && parentItem.orderSelectionEnabled

    title: qsTranslate("TamvorinUi::ProjectManagement", "Measuring points")
    iconSource: TvIcons.source("marker-check")
    sectionTitle: _orderNavigation
                  ? (_order && _order.orderId.length > 0
                     ? _order.orderId + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Measuring points")
                     : qsTranslate("TamvorinUi::ProjectManagement", "Measuring points"))
                  : (_room && _room.room.length > 0
                     ? _room.room + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Measuring points")
                     : qsTranslate("TamvorinUi::ProjectManagement", "Measuring points"))

    function _openForm(newEntry) {
        parentItem.pointFormPage.newEntry = newEntry
        parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormPoint)
    }

    pageComponent: Component {
        ProjectManagementListView {
            id: list
            objectName: "pointListView"
            readonly property var view: page._projects ? page._projects.filteredInspections : null

            model: view
            currentIndex: view ? view.currentIndex : -1
            standardHighlight: true
            searchFieldVisible: false
            newButtonVisible: page._roomKey > 0 && !page._orderSelection
            footerText: page._roomKey === 0 && !page._orderSelection
                        ? qsTranslate("TamvorinUi::ProjectManagement", "No room selected. Add or select a room first.")
                        : page._roomKey > 0 && page._orderNavigation
                          ? qsTranslate("TamvorinUi::ProjectManagement", "Available measuring points") : ""
            content: page.parentItem ? page.parentItem.purpose : "point"
            appletMode: page.parentItem ? page.parentItem.appletMode : true

            Component.onCompleted: {
                console.log("loading meas points")
                const projects = page._projects
                if (!projects)
                    return
                if (page.parentItem.lastStackPage === ProjectManagementPage.StackPage.EntryFormRoom) {
                    projects.updateInspections(true)
                    Qt.callLater(function() { projects.updateMeasurements() })
                } else if (page.parentItem.lastStackPage === ProjectManagementPage.StackPage.EntryFormLocation) {
                    projects.updateInspections(false)
                }
            }

            onItemSelected: index => {
                page._projects.onInspectionSelected(index >= 0 ? index : -1)
                page._openForm(false)
            }
            onAddNewItemRequested: {
                view.currentIndex = -1
                page._projects.onInspectionSelected(-1)
                page._openForm(true)
            }
            onEditItemRequested: index => {
                page.parentItem.pointFormPage.newEntry = false
                page._projects.onInspectionSelected(index)
                page.parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormPoint)
            }
            onCopyItemRequested: index => page._openForm(true)
            onRemoveItemRequested: index => {
                page.parentItem.mgmtMessageDialog.showDialog(
                    qsTranslate("TamvorinUi::ProjectManagement", "Delete"),
                    qsTranslate("TamvorinUi::ProjectManagement", "Do you want to delete current measuring point?"),
                    "delete", index)
            }
        }
    }
}
