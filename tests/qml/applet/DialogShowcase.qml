import QtQuick
import TamvorinUi
import TamvorinTest 1.0

// The window's dialogs, one per scene, over a small application window, for
// the screenshots of tamvorin_dialog_shots. The scene's dialog is opened as
// the window opens it; "ready" turns true once it shows what the screenshot
// is about (the download half-way, the collections with their content).
TvApplication {
    id: root

    property string scene: "about"
    property bool ready: false
    property var dialog: null

    width: 1280
    height: 800
    skipDeviceSelectionStartApplet: true

    startApplets: [
        TestStartApplet { title: "Device selection" },
        TestStartApplet { title: "Connections" },
        TestStartApplet { title: "Start" }
    ]
    measurementApplets: [
        TestStartApplet { title: "Pressure test" }
    ]

    measurementDataCollectionComponent: Component { TestMeasurementCollection { stackViewDepth: 1 } }
    projectManagementCollectionComponent: Component {
        TestProjectCollection { currentStackSelectionPageIndex: 12 }
    }

    TestHttpServer { id: server }

    Component {
        id: downloadComponent
        DownloadDialog { }
    }

    QtObject {
        id: stored
        property QtObject measurementModel: QtObject { property int count: 3 }
        property int measurementModelCount: measurementModel.count
    }

    function settle() {
        callDelayedTask(800, function() { root.ready = true })
    }

    function openScene() {
        switch (scene) {
        case "about":
            dialog = openDialogFromComponent(aboutDialogComponent, {
                dialogText: "Tamvorin link is a companion program for measuring instruments. The values it shows "
                            + "and the reports it makes do not replace the instrument's own display and printout. "
                            + "Check every value on the instrument before you act on it."
            })
            break
        case "privacy":
            dialog = openDialogFromComponent(privacyDialogComponent, {
                dialogText: "<h3>Privacy policy of Tamvorin link</h3><p>The program keeps customer, location and "
                            + "measurement data on this computer only.</p>"
            })
            break
        case "extendedMode":
            dialog = openDialogFromComponent(extendedModeDialogComponent)
            dialog.adminPasswordText = "secret"
            break
        case "permissions":
            dialog = openDialogFromComponent(permissionsChangedDialogComponent)
            break
        case "confirmAppletChange":
            dialog = openDialogFromComponent(confirmAppletChangeDialogComponent)
            break
        case "confirmQuit":
            dialog = openDialogFromComponent(confirmQuitDialogComponent)
            break
        case "download":
            dialog = downloadComponent.createObject(root.contentItem)
            dialog.contentDownload.plainHttpOnLoopbackAllowed = true
            server.body = "x".repeat(8000)
            server.holdBack = true
            dialog.downloadContentUrl = server.baseUrl + "/firmware/QORBs_firmware_2.1.bin"
            dialog.downloadContentDestination = ApplicationController.getApplicationDataPath()
                                                + "/firmware/QORBs_firmware_2.1.bin"
            dialog.open()
            dialog.downloadContentRunning = true
            return
        case "measurementCollection":
            dialog = openDialogFromComponent(measurementCollectionDialog, { measurementData: stored })
            break
        case "projectManagement":
            ApplicationController.dbUsageMode = 1
            storeProjectMeasurement = true
            showProjectManagementDialog()
            return
        }
        settle()
    }

    onProjectManagementDialogChanged: {
        if (projectManagementDialog) {
            dialog = projectManagementDialog
            settle()
        }
    }

    Connections {
        target: server
        function onHeldBackCountChanged() {
            if (server.heldBackCount > 0)
                root.settle()
        }
    }

    Component.onCompleted: callDelayedTask(600, openScene)
}
