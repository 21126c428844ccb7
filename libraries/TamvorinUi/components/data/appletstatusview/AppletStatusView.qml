import QtQuick
import QtQuick.Layouts
import TamvorinUi

// What an applet without values to show tells the user, in three lines: is
// an instrument connected, does it suit the applet, do values arrive. Below,
// the instruments that suit the applet while the connected one does not, and
// the way to the connections.
ColumnLayout {
    id: view

    // The controller shown; by default the enclosing applet's.
    property var controller: typeof appletController !== "undefined" ? appletController : null
    property alias title: statusSection.title
    property alias color: statusSection.color
    property alias titleBorderWidth: statusSection.titleBorderWidth
    property alias titleRadius: statusSection.titleRadius
    property alias titleBottomLine: statusSection.titleBottomLine
    property alias backgroundRadius: statusSection.backgroundRadius
    property alias backgroundBorderWidth: statusSection.backgroundBorderWidth
    property alias elevation: statusSection.elevation
    property alias compatibleDevicesVisible: compatibleDevices.visible
    property alias compatibleDevicesCollapsible: compatibleDevices.collapsible
    property alias connectionDrawerButtonVisible: connectionMenuButton.visible

    // The application window's connection handling and the application
    // controller, by plain name; absent outside the application.
    readonly property bool _connectionDrawerEnabled: typeof connectionDrawerEnabled !== "undefined"
                                                     && connectionDrawerEnabled
    readonly property var _connectionDrawer: typeof connectionDrawer !== "undefined" ? connectionDrawer : null
    readonly property bool _homeAppletUsed: typeof ApplicationController !== "undefined" && !!ApplicationController
                                            && ApplicationController.isHomeAppletUsed

    readonly property bool _connected: !!controller && controller.isConnected
    readonly property bool _hasDeviceData: !!controller && controller.hasDeviceData
    readonly property bool _compatible: !!controller && controller.isCompatible
    readonly property bool _hasMeasurementData: !!controller && controller.hasMeasurementData

    // Lines shown, for callers and tests: the texts of the visible lines.
    readonly property var statusTexts: {
        const texts = [connectionLine.text]
        if (deviceLine.visible)
            texts.push(deviceLine.text)
        if (measurementLine.visible)
            texts.push(measurementLine.text)
        return texts
    }

    spacing: GlobalVars.appLargeSpacing

    // One status line: an icon and a text, centred.
    component StatusLine: Row {
        property alias iconState: icon.state
        property alias text: label.text
        spacing: GlobalVars.appMediumSpacing
        Layout.alignment: Qt.AlignHCenter

        TvStatusIcon {
            id: icon
            objectName: "statusIcon"
            anchors.verticalCenter: parent.verticalCenter
        }
        TvLabel {
            id: label
            objectName: "statusText"
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    TvElevatedButton {
        id: connectionMenuButton
        objectName: "showConnectionMenuButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: GlobalVars.width278
        text: qsTranslate("TamvorinUi::AppletStatusView", "Show Connection Menu")
        visible: view._connectionDrawerEnabled
        enabled: !view._connectionDrawer || !view._connectionDrawer.opened
        onClicked: {
            if (view._connectionDrawer)
                view._connectionDrawer.open()
        }
    }

    TvSubSectionClean {
        id: statusSection
        objectName: "appletStatusSection"
        Layout.fillWidth: true
        title: qsTranslate("TamvorinUi::AppletStatusView", "Applet Status")

        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            TvSectionToolBar {
                id: showConnectionsBar
                objectName: "showConnectionsToolBar"
                Layout.alignment: Qt.AlignHCenter
                useInSubSection: true
                visible: !view._connected && !view._connectionDrawerEnabled

                TvVisibleBehavior on visible {
                    fadeTarget: showConnectionsBar
                }

                TvElevatedButton {
                    objectName: "showConnectionsButton"
                    text: qsTranslate("TamvorinUi::Applet", "Show connections")
                    onClicked: {
                        if (view._homeAppletUsed) {
                            if (typeof activateConnectionPage === "function")
                                activateConnectionPage()
                        } else if (view._connectionDrawer) {
                            view._connectionDrawer.open()
                        }
                    }
                }
            }

            StatusLine {
                id: connectionLine
                objectName: "connectionStatusLine"
                states: [
                    State {
                        name: "connected"
                        when: view._connected
                        PropertyChanges { target: connectionLine; iconState: "success"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "Device connected") }
                    },
                    State {
                        name: "disconnected"
                        when: !view._connected
                        PropertyChanges { target: connectionLine; iconState: "warning"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "No device connected") }
                    }
                ]
            }

            StatusLine {
                id: deviceLine
                objectName: "deviceStatusLine"
                visible: view._connected
                states: [
                    State {
                        name: "readingDeviceData"
                        when: !view._hasDeviceData
                        PropertyChanges { target: deviceLine; iconState: "working"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "Reading device data") }
                    },
                    State {
                        name: "compatible"
                        when: view._hasDeviceData && view._compatible
                        PropertyChanges { target: deviceLine; iconState: "success"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "Device compatible") }
                    },
                    State {
                        name: "incompatible"
                        when: view._hasDeviceData && !view._compatible
                        PropertyChanges { target: deviceLine; iconState: "error"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "Device not compatible") }
                    }
                ]
            }

            StatusLine {
                id: measurementLine
                objectName: "measurementStatusLine"
                visible: view._compatible
                states: [
                    State {
                        name: "receivedData"
                        when: view._hasMeasurementData
                        PropertyChanges { target: measurementLine; iconState: "success"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "Received measurement data") }
                    },
                    State {
                        name: "readingData"
                        when: !view._hasMeasurementData
                        PropertyChanges { target: measurementLine; iconState: "working"
                            text: qsTranslate("TamvorinUi::AppletStatusView", "Reading measurement data") }
                    }
                ]
            }
        }
    }

    CompatibleDevicesView {
        id: compatibleDevices
        objectName: "compatibleDevicesView"
        Layout.fillWidth: true
        controller: view.controller
        color: view.color
        titleBorderWidth: view.titleBorderWidth
        titleRadius: view.titleRadius
        titleBottomLine: view.titleBottomLine
        backgroundRadius: view.backgroundRadius
        backgroundBorderWidth: view.backgroundBorderWidth
        elevation: view.elevation
        // Replaces the view's own rule: shown, with its title, also when the
        // list is empty.
        visible: !view._compatible
    }
}
