import QtQuick
import TamvorinUi

// Project management of the applets on the flow and temperature module, with
// the program's "projectInterface" and "customerInterface": shown, the applet
// starts without a selected inspection and, when the user asked for it,
// opens the project selection; left, it drops the selection of inspection,
// order, location and customer. The project rows of the data view follow
// the current inspection.
Item {
    id: hooks

    property var applet: null
    // How long after showing the applet the project selection opens.
    property int autoStartDelay: 1500

    readonly property var controller: applet ? applet.appletController : null
    readonly property var projects: typeof projectInterface !== "undefined" ? projectInterface : null
    readonly property var customers: typeof customerInterface !== "undefined" ? customerInterface : null
    readonly property bool active: !!applet && applet.projectManagementEnabled && !!projects

    // The start of a project-managed measurement: no inspection selected, the
    // selection offered once.
    function startProjectSelection() {
        if (!active || !applet.selectNextProjectItem)
            return
        projects.onInspectionSelectedFromRoom(-1, -1)
        if (projects.pmAutoStart)
            autoStartTimer.restart()
        applet.selectNextProjectItem = false
    }

    function leave() {
        if (!active)
            return
        autoStartTimer.stop()
        projects.onInspectionSelectedFromRoom(-1, -1)
        projects.onOrderSelected(-1)
        projects.onLocationSelected(-1)
        if (customers)
            customers.onCustomerSelected(-1)
    }

    Timer {
        id: autoStartTimer
        interval: hooks.autoStartDelay
        onTriggered: {
            const window = hooks.applet ? hooks.applet.application : null
            if (window && typeof window.showProjectManagementDialog === "function")
                window.showProjectManagementDialog()
        }
    }

    Connections {
        target: hooks.controller
        ignoreUnknownSignals: true
        function onIsVisibleChanged(isVisible) {
            if (isVisible)
                hooks.startProjectSelection()
            else
                hooks.leave()
        }
    }

    Connections {
        target: hooks.projects
        ignoreUnknownSignals: true
        function onCurrentInspectionChanged() {
            if (!hooks.controller)
                return
            const inspection = hooks.projects.currentInspection
            hooks.controller.setProjectManagementValues(!!inspection && inspection.inspectionKey > 0)
        }
    }

    Connections {
        target: hooks.applet
        ignoreUnknownSignals: true
        function onCurrentAppletPageIndexChanged() {
            if (hooks.applet.currentAppletPageIndex === 0 && hooks.controller
                    && Number(hooks.controller.workflowState) === TvEnums.workflowSettings)
                hooks.startProjectSelection()
        }
    }
}
