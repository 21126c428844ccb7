import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Pages.Project

// Project management: customers, orders, locations, rooms and measuring
// points maintained on the project-management page. A thin frame: the
// applet shows the page's stack pages and forgets the project selection
// whenever it is hidden, so that a measurement applet opened afterwards
// starts without a preselected customer, order or measuring point.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::ProjectManagementApplet", "Project Management")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Projectmanagement_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Projectmanagement_Icon_highlight.png"
    appletController: AppletControllerBase {}

    sourceComponent: TvApplet {
        id: applet
        objectName: "projectManagementApplet"

        readonly property alias projectManagement: projectManagement

        title: loader.title
        appletIconSource: loader.appletIconSource
        appletController: loader.appletController
        confirmAppletChange: true
        enabled: true
        useStackSelection: true
        defaultVisibleHandling: false
        useStackStepBackToIndex: true
        stackBackButton.enabled: currentStackSelectionPageIndex > 0
        stackSelectionPages: projectManagement.projectManagementPages
        // The page's list pages show the action buttons where they use them.
        appletFABsVisible: false

        onVisibleChanged: {
            if (visible || typeof projectInterface === "undefined" || !projectInterface)
                return
            projectInterface.onInspectionSelectedFromRoom(-1, -1)
            projectInterface.onOrderSelected(-1)
            projectInterface.onLocationSelected(-1)
            if (typeof customerInterface !== "undefined" && customerInterface)
                customerInterface.onCustomerSelected(-1)
        }

        ProjectManagementPage {
            id: projectManagement
            appletItem: applet
        }
    }
}
