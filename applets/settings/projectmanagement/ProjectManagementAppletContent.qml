import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Pages.Project

// The applet of ProjectManagementApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "projectManagementApplet"

    readonly property alias projectManagement: projectManagement

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    // Leaving asks while an entry is being edited (saving ends the editing).
    confirmAppletChange: projectManagement.editingEntry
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
