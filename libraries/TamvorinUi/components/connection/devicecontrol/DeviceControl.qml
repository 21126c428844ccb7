import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi
import TamvorinUi.Media
import TamvorinUi.Components.ConnectionHelp
import TamvorinUi.Components.DeviceInfo

// The found instruments as buttons (image, three-line text, state icon and
// battery gauge), the busy indicator of running searches and resets, the
// "No devices" hint, the help button and, in the drawer, the action buttons.
// Talks to the context property "DeviceController".
ColumnLayout {
    id: deviceControl

    readonly property var _app: ApplicationWindow.window
    readonly property var _controller: typeof DeviceController !== "undefined" ? DeviceController : null
    readonly property bool connectionDrawerEnabled: !!_app && !!_app.connectionDrawerEnabled
    readonly property int applicationColumns: _app && _app.applicationColumns !== undefined
                                              ? _app.applicationColumns : 1
    readonly property var deviceButtonNames: _controller ? _controller.deviceButtonNames : []
    readonly property bool hasButtons: deviceButtonNames.length > 0
    readonly property bool busy: busyCounter > 0

    property bool connectionError: false
    property int busyCounter: 0

    readonly property alias buttonRepeater: buttonRepeater
    readonly property alias busyIndicator: busyIndicator
    readonly property alias hintLabel: hintLabel
    readonly property alias helpButton: helpButton
    readonly property alias connectionHelp: connectionHelp
    // The two dialogs are made the first time they open; until then each
    // name answers with a closed stand-in whose open() makes and opens it.
    readonly property var deviceInfoDialog: deviceInfoDialogOnDemand.dialog
    readonly property alias statusLogButton: statusLogButton
    readonly property var statusLogDialog: statusLogDialogOnDemand.dialog

    property Component searchButtonComponent: TvElevatedButton {
        objectName: "searchButton"
        text: qsTranslate("TamvorinUi::DeviceControl", "Search for devices")
        onClicked: if (deviceControl._controller) deviceControl._controller.onSearchButtonClicked()
    }
    property Component resetButtonComponent: TvElevatedButton {
        objectName: "resetButton"
        text: qsTranslate("TamvorinUi::DeviceControl", "Reset connections")
        onClicked: if (deviceControl._controller) deviceControl._controller.onResetButtonClicked()
    }
    property Component showDeviceInfoButton: TvElevatedButton {
        objectName: "showDeviceInfoButton"
        text: qsTranslate("TamvorinUi::DeviceControl", "Show Device Info")
        onClicked: deviceControl.deviceInfoDialog.open()
    }
    // Phones and tablets only: opens the applet that scans instrument codes.
    property Component scanQrCodeButtonComponent: TvElevatedButton {
        objectName: "scanButton"
        readonly property string appName: Qt.application.name
        readonly property var applets: deviceControl._app && deviceControl._app.measurementApplets
                                       ? deviceControl._app.measurementApplets : []
        readonly property int appletIndex: appName === "Tamvorin pulse" ? applets.length - 1
                                         : appName.indexOf("Tamvorin link") >= 0 ? 1 : -1
        visible: !GlobalVars.isDesktopMode && appletIndex >= 0 && appletIndex < applets.length
        text: qsTranslate("TamvorinUi::DeviceControl", "Scan") + " "
              + (visible ? applets[appletIndex].title : "")
        onClicked: deviceControl._app.activateApplicationPage(appletIndex)
    }

    function setDeviceButtonState(index, state) {
        const button = buttonRepeater.itemAt(index)
        if (button)
            button.statusIcon.state = state
        let error = false
        for (let i = 0; i < buttonRepeater.count; ++i) {
            const item = buttonRepeater.itemAt(i)
            if (item && item.statusIcon.state === "error")
                error = true
        }
        connectionError = error
    }

    function setDeviceBatteryState(index, value) {
        const button = buttonRepeater.itemAt(index)
        if (!button)
            return
        if (value === -1) {
            button.battery.visible = false
        } else {
            button.battery.value = value
            button.battery.visible = true
        }
    }

    // Searches and resets nest: the indicator stays while any runs. An end
    // without a start (one begun before this page existed) is not counted.
    function setBusy(isBusy) {
        busyCounter = Math.max(0, busyCounter + (isBusy ? 1 : -1))
    }

    function searchIfNotConnected() {
        const applet = _app ? _app.currentApplet : null
        if (_controller && visible && applet && applet.appletController && !applet.appletController.isConnected)
            _controller.onSearchButtonClicked()
    }

    width: parent ? parent.width : implicitWidth
    spacing: GlobalVars.appLargeSpacing

    ConnectionHelp {
        id: connectionHelp
        objectName: "connectionHelp"
    }

    TvDialogOnDemand {
        id: deviceInfoDialogOnDemand
        component: TvDialogFlickablePage {
            objectName: "deviceInfoDialog"
            parent: deviceControl
            title: qsTranslate("TamvorinUi::DeviceControl", "Device Info")
            standardButtons: Dialog.Ok

            Loader {
                width: parent ? parent.width : 0
                active: deviceControl.connectionDrawerEnabled
                sourceComponent: DeviceDataView { }
            }
        }
    }

    TvSubSectionClean {
        id: devicesSection
        objectName: "devicesSection"
        Layout.fillWidth: true
        title: qsTranslate("TamvorinUi::DeviceControl", "Devices found")

        Column {
            width: parent ? parent.width : 0
            spacing: GlobalVars.appLargeSpacing

            Item {
                width: parent.width
                implicitHeight: grid.implicitHeight
                height: implicitHeight

                // A positioner, not a layout: the buttons are made anew with each
                // search result, and a layout could still arrange a button already gone.
                Grid {
                    id: grid
                    objectName: "deviceGrid"
                    readonly property int buttonWidth: deviceControl.connectionDrawerEnabled
                                                       ? width
                                                       : columns > 1 ? GlobalVars.width254
                                                                     : Math.min(GlobalVars.width254, parent.width)

                    anchors.horizontalCenter: deviceControl.connectionDrawerEnabled ? undefined : parent.horizontalCenter
                    anchors.left: deviceControl.connectionDrawerEnabled ? parent.left : undefined
                    anchors.right: deviceControl.connectionDrawerEnabled ? parent.right : undefined
                    columns: deviceControl.connectionDrawerEnabled
                             ? 1
                             : Math.min(deviceControl.applicationColumns * 2,
                                        Math.max(1, Math.floor(parent.width / (GlobalVars.width254
                                                                               + 2 * GlobalVars.appLargeSpacing))))
                    columnSpacing: GlobalVars.appLargeSpacing
                    rowSpacing: GlobalVars.appMediumSpacing

                    Repeater {
                        id: buttonRepeater
                        model: deviceControl.deviceButtonNames

                        delegate: TvElevatedButton {
                            id: deviceButton
                            required property int index
                            required property string modelData
                            property alias statusIcon: statusIcon
                            property alias battery: battery
                            property alias symbol: symbol

                            objectName: "deviceButton"
                            width: grid.buttonWidth
                            height: GlobalVars.iconButtonHeight * 1.5
                            visible: !busyIndicator.visible
                            // The list holds "name\r\nserial\r\ntransport"; lines break at "\n".
                            text: modelData.replace(/\r/g, "")
                            font.pixelSize: GlobalVars.fontSizeS
                            leftPadding: GlobalVars.iconButtonHeight + 2 * GlobalVars.appMediumSpacing
                            rightPadding: GlobalVars.iconButtonWidth
                            onClicked: if (deviceControl._controller) deviceControl._controller.onDeviceButtonClicked(index)

                            TvVisibleBehavior on visible { fadeTarget: deviceButton }

                            Image {
                                id: symbol
                                objectName: "deviceSymbol"
                                anchors.left: parent.left
                                anchors.leftMargin: GlobalVars.appMediumSpacing
                                anchors.verticalCenter: parent.verticalCenter
                                width: GlobalVars.iconButtonHeight
                                height: GlobalVars.iconButtonHeight
                                fillMode: Image.PreserveAspectFit
                                source: deviceControl._controller && deviceControl._controller.deviceButtonSymbols[deviceButton.index]
                                        ? deviceControl._controller.deviceButtonSymbols[deviceButton.index] : ""
                            }
                            TvStatusIcon {
                                id: statusIcon
                                objectName: "deviceStatusIcon"
                                anchors.top: parent.top
                                anchors.right: parent.right
                                anchors.margins: GlobalVars.appLargeSpacing
                            }
                            BatteryLevel {
                                id: battery
                                objectName: "deviceBattery"
                                anchors.bottom: parent.bottom
                                anchors.right: parent.right
                                anchors.margins: GlobalVars.appLargeSpacing
                                visible: false
                            }
                        }
                    }
                }
            }

            // Below the device list, centred: the busy indicator, the hint
            // and the buttons to the help and the status log.
            BusyIndicator {
                id: busyIndicator
                objectName: "busyIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                visible: deviceControl.busy
                running: visible
            }

            TvLabel {
                id: hintLabel
                objectName: "hintLabel"
                // The pairing hint names the Windows settings; the Linux
                // program finds its instruments without it.
                property bool showBleInfo: false
                readonly property string pairingHint: qsTranslate("TamvorinUi::DeviceControl",
                    "Measuring devices using BLE must first be paired via the Windows Bluetooth settings")
                readonly property string noDevices: qsTranslate("TamvorinUi::DeviceControl", "No devices")

                width: parent.width
                topPadding: GlobalVars.appLargeSpacing
                visible: !deviceControl.hasButtons && !busyIndicator.visible
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: !GlobalVars.isDesktopMode ? noDevices
                      : !showBleInfo ? (deviceControl.hasButtons ? "" : noDevices)
                      : deviceControl.hasButtons ? pairingHint : noDevices + "\n\n" + pairingHint
            }

            Row {
                objectName: "helpRow"
                // Not bound to its buttons' visibility: a hidden row hides them.
                readonly property bool offered: GlobalVars.isDesktopMode
                                                ? (!busyIndicator.visible || deviceControl.connectionError)
                                                : ((!busyIndicator.visible && !deviceControl.hasButtons)
                                                   || deviceControl.connectionError)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: GlobalVars.appLargeSpacing
                visible: offered

                TvElevatedButton {
                    id: helpButton
                    objectName: "helpButton"
                    text: qsTranslate("TamvorinUi::DeviceControl", "Show help")
                    onClicked: connectionHelp.open()
                }
                // What the transports did and why a search failed.
                TvElevatedButton {
                    id: statusLogButton
                    objectName: "statusLogButton"
                    text: qsTranslate("TamvorinUi::DeviceControl", "Status log")
                    icon.source: TvIcons.source("text-box-outline")
                    visible: typeof StatusViewController !== "undefined"
                    onClicked: deviceControl.statusLogDialog.open()
                }
            }
        }
    }

    // The log is read when the dialog opens, not bound: a long log is not
    // laid out anew with every line while it is shown.
    TvDialogOnDemand {
        id: statusLogDialogOnDemand
        component: TvDialogFlickableText {
            objectName: "statusLogDialog"
            parent: deviceControl
            title: qsTranslate("TamvorinUi::DeviceControl", "Status log")
            onAboutToShow: {
                const log = typeof StatusViewController !== "undefined" ? StatusViewController.text : ""
                text = log.length > 0 ? log : qsTranslate("TamvorinUi::DeviceControl", "The status log is empty.")
            }
        }
    }

    ColumnLayout {
        objectName: "actionButtons"
        Layout.fillWidth: true
        Layout.margins: GlobalVars.appSmallSpacing
        spacing: GlobalVars.appLargeSpacing
        visible: deviceControl.connectionDrawerEnabled

        Loader {
            Layout.fillWidth: true
            sourceComponent: deviceControl.searchButtonComponent
        }
        Loader {
            Layout.fillWidth: true
            sourceComponent: deviceControl.showDeviceInfoButton
        }
        Loader {
            Layout.fillWidth: true
            sourceComponent: deviceControl.resetButtonComponent
        }
        Loader {
            Layout.fillWidth: true
            sourceComponent: deviceControl.scanQrCodeButtonComponent
            visible: item && item.visible
        }
    }

    Connections {
        target: deviceControl._controller
        function onDeviceButtonStateChanged(buttonIndex, state) { deviceControl.setDeviceButtonState(buttonIndex, state) }
        function onDeviceBatteryStateChanged(buttonIndex, value) { deviceControl.setDeviceBatteryState(buttonIndex, value) }
        function onBusyChanged(isBusy) { deviceControl.setBusy(isBusy) }
    }

    // A new set of buttons starts without states.
    onDeviceButtonNamesChanged: connectionError = false

    // Searches by itself when shown while the current applet has no instrument.
    onVisibleChanged: if (visible) searchIfNotConnected()
    Component.onCompleted: searchIfNotConnected()
}
