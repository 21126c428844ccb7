import TamvorinTypes 1.0
import TamvorinUi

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
    contentUrl: Qt.resolvedUrl("ProjectManagementAppletContent.qml")
}
