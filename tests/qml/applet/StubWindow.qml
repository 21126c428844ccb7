import QtQuick
import QtQuick.Controls

// Stands in for the application window (TvApplication) where a frame item is
// tested alone: the navigation functions only note their calls, delayed
// tasks run when the test asks, and the drawers are plain objects.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true

    property bool overlapMode: false
    property bool connectionDrawerEnabled: false
    property bool startAutoAppletActive: false
    property var currentApplet: null
    property var measurementCollectionDialog: null
    property var applicationDrawer: StubDrawer { }
    property var connectionDrawer: StubDrawer { }

    // What the window was asked, in order ("start", "application 2", ...).
    property var calls: []
    property var infos: []
    property var openedDialogs: []
    property var pendingTasks: []

    component StubDrawer: QtObject {
        property bool visible: false
        property bool opened: visible
        property real position: visible ? 1 : 0
        function open() { visible = true }
        function close() { visible = false }
    }

    function _note(text) { calls = calls.concat([text]) }

    function activateDeviceSelectionPage() { _note("deviceSelection") }
    function activateConnectionPage() { _note("connection") }
    function activateStartPage() { _note("start") }
    function activateApplicationPage(index) { _note("application " + index) }
    function activateSettingsPage(index) { _note("settings " + index) }
    function setSelectedDeviceType(deviceType) {
        _note("device " + deviceType)
        ApplicationController.selectedDevice = deviceType
    }
    // Indexes of the measurement applets on offer, as the test sets them.
    property var compatibleApplets: []
    function getCompatibleApplets() { return compatibleApplets }
    function showInfo(text) { infos = infos.concat([text]) }
    // Short steps (an applet's page change) run at once; the waits of a
    // second and more stay pending until the test runs them.
    function callDelayedTask(interval, callback, args) {
        if (interval < 1000)
            callback(args)
        else
            pendingTasks = pendingTasks.concat([{ interval: interval, callback: callback, args: args }])
    }
    function openDialogFromComponent(component, properties) {
        openedDialogs = openedDialogs.concat([component])
        return null
    }

    // Runs the delayed tasks that are due, as the task manager would.
    function runPendingTasks() {
        const tasks = pendingTasks
        pendingTasks = []
        for (let i = 0; i < tasks.length; ++i)
            tasks[i].callback(tasks[i].args)
    }
}
