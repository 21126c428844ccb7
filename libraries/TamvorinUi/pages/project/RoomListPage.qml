import QtQuick
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The rooms of the current location. Below an order the rooms unfold into
// their measuring points, which the user marks for the order and stores with
// the host's save button; in the collection of a measurement applet only the
// order's points are shown and a tap picks one for the next measurement.
ProjectStackPage {
    id: page
    objectName: "projectRoomPage"

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _location: _projects ? _projects.currentLocation : null
    readonly property var _order: _projects ? _projects.currentOrder : null
    readonly property bool _orderFinished: !!_order && _order.result === "processing finished"
    readonly property bool _orderNavigation: !!parentItem && parentItem.orderNavigationMode
    readonly property bool _orderSelection: !!parentItem && parentItem.orderSelectionEnabled
    readonly property var _host: parentItem ? parentItem.appletItem : null

    title: qsTranslate("TamvorinUi::ProjectManagement", "Rooms")
    iconSource: TvIcons.source("home-map-marker")
    sectionTitle: _orderNavigation
                  ? (_order && _order.orderId.length > 0
                     ? _order.orderId + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Rooms")
                     : qsTranslate("TamvorinUi::ProjectManagement", "Rooms"))
                  : (_location && _location.contactName.length > 0
                     ? _location.contactName + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Rooms")
                     : qsTranslate("TamvorinUi::ProjectManagement", "Rooms"))

    function _openForm(newEntry) {
        parentItem.roomFormPage.newEntry = newEntry
        parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormRoom)
    }

    pageComponent: Component {
        ProjectManagementListView {
            id: list
            objectName: "roomListView"
            readonly property var view: page._projects ? page._projects.filteredRooms : null

            // Shown through the list's own filter in select-only mode.
            rows: view
            currentIndex: view ? shownRow(view.currentIndex) : -1
            selectOnlyMode: page._orderSelection || page._orderFinished
            standardHighlight: !page._order || page._order.orderKey === 0
            searchFieldVisible: !!page._projects && !!page._projects.rooms && page._projects.rooms.count > 0
            newButtonVisible: !!page._location && page._location.contactKey > 0 && !page._orderSelection
            showAllButtonVisible: page._orderNavigation
            itemsSelectable: !!page._order && page._order.orderKey > 0 && page._orderNavigation
            itemsEditable: itemsSelectable
            content: page.parentItem ? page.parentItem.purpose : "room"
            appletMode: page.parentItem ? page.parentItem.appletMode : true

            // The host's buttons are this page's while it is shown: icons,
            // visibility and their enabled state are set here.
            function _updateButtons() {
                const host = page._host
                if (!host || !page._orderNavigation)
                    return
                host.rejectActionButton.icon.source = TvIcons.source("checkbox-multiple-marked-circle-outline")
                host.rejectActionButton.visible = true
                host.rejectActionButton.enabled = true
                host.acceptActionButton.icon.source = TvIcons.source("content-save")
                host.acceptActionButton.visible = true
                host.acceptActionButton.enabled = true
                host.appletFABsVisible = !page._orderSelection && !page._orderFinished && itemsSelectable
            }

            Component.onCompleted: {
                if (page._projects) {
                    page._projects.updateRooms(true)
                    const projects = page._projects
                    Qt.callLater(function() { projects.updateMeasurements() })
                }
                if (page._host && !page._orderNavigation)
                    page._host.appletFABsVisible = false
                _updateButtons()
                if (page._orderNavigation)
                    allItemsMarked = isAllItemsMarked(rows)
            }
            Component.onDestruction: {
                if (page._host)
                    page._host.appletFABsVisible = false
            }
            onItemsSelectableChanged: _updateButtons()
            onModelChanged: {
                if (page._orderNavigation)
                    allItemsMarked = isAllItemsMarked(rows)
            }

            Connections {
                target: page._orderNavigation ? page._host : null
                ignoreUnknownSignals: true
                function onRejectActionButtonClicked() {
                    list.markAllItems(!list.allItemsMarked, list.rows)
                }
                function onAcceptActionButtonClicked() {
                    const marked = list.isItemMarked(list.rows)
                    page.parentItem.mgmtMessageDialog.showDialog(
                        marked ? qsTranslate("TamvorinUi::ProjectManagement", "Store")
                               : qsTranslate("TamvorinUi::ProjectManagement", "Clear"),
                        marked ? qsTranslate("TamvorinUi::ProjectManagement",
                                             "Do you want to store selection of measurement points to current order?")
                               : qsTranslate("TamvorinUi::ProjectManagement",
                                             "Do you want to clear selection of measurement points from current order?"),
                        "storeRoom", 0)
                }
            }

            onItemSelected: index => {
                if (index >= 0)
                    page._projects.onRoomSelected(index, newButtonVisible)
                else
                    page._projects.onRoomSelected(-1)
                page.parentItem.roomFormPage.newEntry = false
                page.parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormRoom)
            }
            onSubItemSelected: (rootIndex, subIndex) => page._projects.onInspectionSelectedFromRoom(rootIndex, subIndex)
            onAddNewItemRequested: {
                view.currentIndex = -1
                page._projects.onRoomSelected(-1)
                page._openForm(true)
            }
            onEditItemRequested: index => {
                page.parentItem.roomFormPage.newEntry = false
                page._projects.onRoomSelected(index, newButtonVisible)
                page.parentItem.setStackPage(ProjectManagementPage.StackPage.EntryFormRoom)
            }
            onCopyItemRequested: index => page._openForm(true)
            onRemoveItemRequested: index => {
                page.parentItem.mgmtMessageDialog.showDialog(
                    qsTranslate("TamvorinUi::ProjectManagement", "Delete"),
                    qsTranslate("TamvorinUi::ProjectManagement",
                                "Do you want to delete current room and all corresponding measuring points?"),
                    "delete", index)
            }
        }
    }
}
