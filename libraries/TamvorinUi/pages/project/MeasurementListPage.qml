import QtQuick
import TamvorinUi
import TamvorinUi.Components.ProjectManagement

// The measurements stored for the measuring points of the current order
// (without an order: those that belong to no measuring point). A tap opens
// the measurement's details. Stored measurements are not removed here.
ProjectStackPage {
    id: page
    objectName: "projectMeasurementPage"

    readonly property var _projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var _order: _projects ? _projects.currentOrder : null

    title: qsTranslate("TamvorinUi::ProjectManagement", "Measurements")
    iconSource: TvIcons.source("chart-line")
    sectionTitle: _order && _order.orderId.length > 0
                  ? _order.orderId + " - " + qsTranslate("TamvorinUi::ProjectManagement", "Measurements")
                  : qsTranslate("TamvorinUi::ProjectManagement", "Measurements")

    pageComponent: Component {
        ProjectManagementListView {
            id: list
            objectName: "measurementListView"
            readonly property var view: page._projects ? page._projects.filteredMeasurements : null

            model: view
            currentIndex: view ? view.currentIndex : -1
            standardHighlight: true
            searchFieldVisible: false
            newButtonVisible: false
            deleteButtonVisible: false
            content: page.parentItem ? page.parentItem.purpose : "measurement"
            appletMode: page.parentItem ? page.parentItem.appletMode : true

            Component.onCompleted: {
                const projects = page._projects
                if (!projects)
                    return
                const point = projects.currentInspection
                projects.updateMeasurements(!!point && point.inspectionKey > 0)
                console.log("stored measurements: " + (view ? view.count : 0))
            }

            function _open(index) {
                page._projects.onMeasurementSelected(index >= 0 ? index : -1)
                page.parentItem.setStackPage(ProjectManagementPage.StackPage.MeasurementDetailsForm)
            }

            onItemSelected: index => _open(index)
            onEditItemRequested: index => _open(index)
        }
    }
}
