import QtQuick
import TamvorinUi

// The test root view: an application window with three start applets, two
// measurement applets and one settings applet, as an edition declares them.
// scene "values" shows the first applet with values; "status" the first
// applet without an instrument; "wizard" its settings page; "stack" the
// second applet in stack mode; "start" leaves the start-up applet.
TvApplication {
    id: root

    property string scene: "start"
    readonly property var appletOne: measurementApplets[0]
    readonly property var appletTwo: measurementApplets[1]

    width: 1280
    height: 800
    skipDeviceSelectionStartApplet: true

    startApplets: [
        TestStartApplet { title: "Device selection" },
        TestStartApplet { title: "Connections" },
        TestStartApplet { title: "Start" }
    ]
    measurementApplets: [
        TestAppletOne { },
        TestAppletTwo { }
    ]
    settingsApplets: [
        TestStartApplet { title: "About"; active: false }
    ]

    Component.onCompleted: {
        if (scene === "values") {
            appletOne.appletController.deliverData()
            appletOne.appletController.workflowState = TvEnums.workflowSettings
            callDelayedTask(500, function() { root.activateApplicationPage(0) })
        } else if (scene === "status" || scene === "wizard") {
            callDelayedTask(500, function() { root.activateApplicationPage(0) })
        } else if (scene === "stack") {
            appletTwo.appletController.deliverData()
            appletTwo.appletController.workflowState = TvEnums.workflowPostMeasurement
            callDelayedTask(500, function() { root.activateApplicationPage(1) })
        }
    }

    // The second applet switches to its stack pages once it is shown; the
    // first one turns to its settings page after its first page was shown.
    onCurrentAppletChanged: {
        if (scene === "stack" && currentApplet && currentAppletLoader === appletTwo)
            currentApplet.useStackSelection = true
        if (scene === "wizard" && currentApplet && currentAppletLoader === appletOne)
            currentApplet.setCurrentAppletPageIndex(1, 200)
    }
}
