import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinUi.Components.ConnectionControl
import TamvorinUi.Components.DeviceControl
import TamvorinUi.Components.DeviceInfo

// The applet of ConnectionApplet.qml, made from this file in that file's
// context: `loader` is its TvAppletLoader (title and controller). The file is
// compiled while the window shows its first frames, not with the root view.
TvApplet {
    id: applet

    // The loaded device-control and connection-control items.
    property var deviceControl: null
    property var connectionControl: null

    readonly property var _app: ApplicationWindow.window

    title: loader.title
    appletController: loader.appletController

    // A suitable instrument: back to the applets, as the edition wants it.
    Connections {
        target: applet.appletController
        function onIsCompatibleChanged(isCompatible) {
            if (!isCompatible || !applet._app)
                return
            const app = applet._app
            app.callDelayedTask(1000, function() {
                const controller = typeof ApplicationController !== "undefined" ? ApplicationController : null
                if (controller && controller.isHomeAppletUsed) {
                    const name = Qt.application.displayName
                    const current = app.currentApplet ? app.currentApplet.title : ""
                    const compatible = app.getCompatibleApplets()
                    if (name === "Tamvorin link") {
                        const startTitles = [qsTranslate("TamvorinUi::Application", "Connections"),
                                             qsTranslate("TamvorinUi::Application", "Applets"),
                                             qsTranslate("TamvorinUi::Application", "Start")]
                        if (startTitles.indexOf(current) < 0)
                            return
                        app.activateStartPage()
                    } else if (name === "Tamvorin pulse" && compatible.length > 0 && compatible.length < 2
                               && applet.appletController.isCompatible) {
                        app.showInfo(qsTranslate("TamvorinUi::Application", "Starting compatible applet"))
                        app.activateApplicationPage(compatible[0])
                    } else {
                        app.showInfo(qsTranslate("TamvorinUi::Application", "Showing compatible applets"))
                        app.activateStartPage()
                    }
                }
                if (app.connectionDrawer && app.connectionDrawer.opened)
                    app.connectionDrawer.close()
            })
        }
    }

    pages: [
        TvAppletPage {
            title: loader.title

            ColumnLayout {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appLargeSpacing

                TvSectionClean {
                    objectName: "deviceControlSection"
                    Layout.fillWidth: true
                    title: qsTranslate("TamvorinUi::Application", "Device control")
                    header: TvSectionToolBar {
                        defaultWidth: GlobalVars.width254
                        Loader {
                            sourceComponent: applet.deviceControl ? applet.deviceControl.searchButtonComponent : null
                        }
                        Loader {
                            sourceComponent: applet.deviceControl ? applet.deviceControl.resetButtonComponent : null
                        }
                    }

                    ColumnLayout {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appLargeSpacing

                        Loader {
                            Layout.fillWidth: true
                            active: visible
                            sourceComponent: DeviceControl { }
                            onLoaded: applet.deviceControl = item
                            onActiveChanged: if (!active) applet.deviceControl = null
                        }
                        Loader {
                            Layout.fillWidth: true
                            active: visible
                            sourceComponent: ConnectionControl { }
                            onLoaded: applet.connectionControl = item
                            onActiveChanged: if (!active) applet.connectionControl = null
                        }
                    }
                }

                TvSectionClean {
                    objectName: "deviceInformationSection"
                    Layout.fillWidth: true
                    visible: !!applet.appletController && applet.appletController.isConnected
                    title: qsTranslate("TamvorinUi::Application", "Device information")
                    // The view is made the first time the section shows, then kept.
                    onVisibleChanged: if (visible) deviceDataLoader.active = true
                    Component.onCompleted: if (visible) deviceDataLoader.active = true

                    Loader {
                        id: deviceDataLoader
                        width: parent ? parent.width : 0
                        active: false
                        sourceComponent: DeviceDataView { objectName: "deviceDataView" }
                    }
                }
            }
        }
    ]
}
