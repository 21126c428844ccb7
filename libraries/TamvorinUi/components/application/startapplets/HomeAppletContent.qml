import QtQuick
import QtQuick.Controls
import TamvorinTypes 1.0
import TamvorinUi

// The applet of HomeApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet

    // The window that shows the applet.
    readonly property var _window: ApplicationWindow.window

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    function activateStartPageApplet(index) {
        if (_window)
            _window.activateApplicationPage(index)
    }

    // A second press on the selected kind clears the selection.
    function selectDeviceType(selectableDevice) {
        if (!_window)
            return
        const selected = loader._applicationController ? loader._applicationController.selectedDevice
                                                       : TvEnums.deviceTypeNone
        _window.setSelectedDeviceType(selectableDevice !== selected ? selectableDevice
                                                                    : TvEnums.deviceTypeNone)
    }

    // A compatible instrument starts the only offered applet by itself
    // (editions without the home applet); the connection drawer closes.
    Connections {
        target: applet.appletController
        function onIsCompatibleChanged(isCompatible) {
            const app = applet._window
            if (!isCompatible || !app || loader._applicationController
                    && loader._applicationController.isHomeAppletUsed)
                return
            const controller = applet.appletController
            app.callDelayedTask(1000, function() {
                const compatible = app.getCompatibleApplets()
                if (!app.connectionDrawerEnabled)
                    return
                const name = Qt.application.displayName
                if (name.includes("Tamvorin link") || name === "Tamvorin pulse") {
                    if (compatible.length > 0 && compatible.length < 2 && controller.isCompatible) {
                        app.showInfo(qsTranslate("TamvorinUi::Application", "Starting compatible applet"))
                        if (!app.startAutoAppletActive) {
                            app.startAutoAppletActive = true
                            app.activateApplicationPage(compatible[0])
                        }
                    }
                } else if (name === "Tamvorin proof" && Qt.locale().name.endsWith("_NL")) {
                    app.showInfo(qsTranslate("TamvorinUi::Application", "Starting compatible applet"))
                    app.activateApplicationPage(6)
                }
            })
            if (app.connectionDrawer && app.connectionDrawer.opened)
                app.connectionDrawer.close()
        }
    }

    pages: [
        TvAppletPage {
            id: page

            readonly property real _availableWidth: page.width - 2 * page.contentPadding
            readonly property int _columnsFromWidth: Math.floor(
                                                         _availableWidth / (GlobalVars.startButtonSize + GlobalVars.space64))

            // Positioners, centred on the page: the buttons come and go
            // with the offered applets, and a grid holds only as many
            // columns as it shows buttons, so that a short row stays centred.
            Item {
                objectName: "homeAppletColumn"
                width: page._availableWidth
                height: Math.max(content.implicitHeight, page.height - 2 * page.contentPadding)
                implicitHeight: content.implicitHeight

                Column {
                    id: content
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: GlobalVars.space32

                    Column {
                        id: deviceGrid
                        objectName: "deviceSelectionGrid"
                        readonly property int columns: Math.max(2, page._columnsFromWidth)
                        readonly property int shownButtons: {
                            let shown = 0
                            const kinds = loader._homeAppletUsed ? loader.deviceTypes : []
                            for (let i = 0; i < kinds.length; ++i)
                                if (kinds[i] && kinds[i].visible)
                                    ++shown
                            return shown
                        }
                        visible: loader.showHandleSelection
                        width: parent.width
                        spacing: GlobalVars.space32

                        TvLabel {
                            objectName: "selectHandleLabel"
                            visible: loader._homeAppletUsed
                            width: parent.width
                            font: TvStyle.textTheme.subtitle1
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTranslate("Application", "Select your handle")
                        }

                        Grid {
                            objectName: "deviceButtonGrid"
                            anchors.horizontalCenter: parent.horizontalCenter
                            columns: Math.max(1, Math.min(deviceGrid.columns, deviceGrid.shownButtons))
                            rowSpacing: GlobalVars.space32
                            columnSpacing: GlobalVars.space32

                            // Buttons only for the kind of page shown: the other
                            // grid stays hidden, so its buttons would never be seen.
                            Repeater {
                                objectName: "deviceKindRepeater"
                                model: loader._homeAppletUsed && loader.showHandleSelection
                                       ? loader.deviceTypes : []
                                delegate: StartPageButton {
                                    required property var modelData
                                    objectName: "deviceSelectionButton"
                                    visible: modelData.visible
                                    deviceSelection: true
                                    selectableDevice: modelData.selectableDevice
                                    startPageButtonTitle: modelData.title
                                    appletIconSource: checked ? modelData.appletIconSourceHighlighted
                                                              : modelData.appletIconSource
                                    onClicked: applet.selectDeviceType(selectableDevice)
                                }
                            }
                        }
                    }

                    Column {
                        id: appletGrid
                        objectName: "appletSelectionGrid"
                        readonly property int columns: Math.max(1, page._columnsFromWidth)
                        readonly property int shownButtons: {
                            let shown = 0
                            const applets = loader.startPageApplets
                            for (let i = 0; i < applets.length; ++i)
                                if (applets[i] && applets[i].currentVisible === true)
                                    ++shown
                            return shown
                        }
                        visible: !loader.showHandleSelection
                        width: parent.width
                        spacing: GlobalVars.space32

                        TvLabel {
                            objectName: "chooseAppletLabel"
                            width: parent.width
                            font: TvStyle.textTheme.subtitle1
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTranslate("Application", "Choose your applet")
                        }

                        Grid {
                            objectName: "appletButtonGrid"
                            anchors.horizontalCenter: parent.horizontalCenter
                            columns: Math.max(1, Math.min(appletGrid.columns, appletGrid.shownButtons))
                            rowSpacing: GlobalVars.space32
                            columnSpacing: GlobalVars.space32

                            Repeater {
                                objectName: "startPageAppletRepeater"
                                model: loader.showHandleSelection ? [] : loader.startPageApplets
                                delegate: StartPageButton {
                                    required property var modelData
                                    required property int index
                                    objectName: "appletButton" + index
                                    visible: modelData.currentVisible === true
                                    enabled: modelData.enabled
                                    appletIconSource: modelData.appletIconSource
                                    startPageButtonTitle: modelData.title
                                    selectableDevice: modelData.selectableDevice
                                    onClicked: applet.activateStartPageApplet(index)
                                }
                            }
                        }
                    }
                }
            }
        }
    ]
}
