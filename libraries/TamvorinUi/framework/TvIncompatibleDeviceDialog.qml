import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// Shown over an applet while its instrument does not suit it: the list of
// suitable instruments and the ways out (another applet, the connections).
// Not modal, so that both drawers stay usable.
TvDialogFlickableFull {
    id: dialog

    property var applet: null
    readonly property var controller: applet ? applet.appletController : null
    // What the rejection leads to: "start", "connections" or nothing.
    property string purpose

    readonly property bool _homeAppletUsed: typeof ApplicationController !== "undefined" && !!ApplicationController
                                            && ApplicationController.isHomeAppletUsed
    readonly property bool _connectionDrawerEnabled: typeof connectionDrawerEnabled !== "undefined"
                                                     && connectionDrawerEnabled
    readonly property var _connectionDrawer: typeof connectionDrawer !== "undefined" ? connectionDrawer : null
    readonly property bool _overlapMode: typeof overlapMode !== "undefined" && overlapMode

    // Without an instrument there is nothing incompatible: the dialog says
    // that none is connected, and a list that restricts nothing is left out.
    readonly property bool _connected: !!controller && controller.isConnected === true
    readonly property bool _restricted: {
        const names = controller && controller.compatibleDeviceNames ? controller.compatibleDeviceNames : []
        if (names.length !== 1)
            return names.length > 0
        const name = String(names[0])
        return name !== qsTranslate("TamvorinUi::AppletControllerBase", "No Restrictions")
               && name !== qsTranslate("TamvorinUi::QrCodeAppletController", "No Restrictions")
    }

    title: _connected ? qsTranslate("TamvorinUi::Applet", "Incompatible measurement device")
                      : qsTranslate("TamvorinUi::Applet", "No instrument connected")
    modal: false
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.NoButton
    focus: true

    onRejected: {
        if (controller && !controller.isCompatible) {
            if (purpose === "start") {
                if (GlobalVars.isDesktopMode)
                    activateDeviceSelectionPage()
                else
                    activateStartPage()
            } else if (purpose === "connections") {
                if (GlobalVars.isDesktopMode)
                    activateConnectionPage()
                else if (_connectionDrawer)
                    _connectionDrawer.open()
            }
        }
        purpose = ""
    }

    Column {
        width: GlobalVars.isDesktopMode ? dialog.availableWidth - dialog.scrollBarWidth - GlobalVars.appSmallSpacing
                                        : dialog.availableWidth
        spacing: GlobalVars.appLargeSpacing

        TvLabel {
            objectName: "incompatibleDeviceText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: dialog._connected
                  ? qsTranslate("TamvorinUi::Applet",
                                "The currently connected measurement device is incompatible with this applet.")
                    + "\n\n"
                    + qsTranslate("TamvorinUi::Applet", "Please connect with a compatible measurement device.")
                  : qsTranslate("TamvorinUi::Applet", "Connect an instrument on the Connections page.")
        }

        // The list view lives in the status-view module, which builds on this
        // one: loaded by its address rather than imported.
        Loader {
            objectName: "compatibleDevicesLoader"
            width: parent.width
            active: dialog.visible && dialog._restricted
            source: "qrc:/TamvorinUi/Components/AppletStatusView/CompatibleDevicesView.qml"
            onLoaded: item.controller = Qt.binding(() => dialog.controller)
        }
    }

    footer: TvDialogButtonBox {
        standardButtons: Dialog.NoButton

        TvElevatedButton {
            objectName: "changeAppletButton"
            text: qsTranslate("TamvorinUi::Applet", "Change applet")
            onClicked: {
                dialog.purpose = "start"
                dialog.reject()
            }
        }
        TvElevatedButton {
            objectName: "showConnectionsButton"
            text: dialog._homeAppletUsed ? qsTranslate("TamvorinUi::Applet", "Show connections")
                                         : qsTranslate("TamvorinUi::Applet", "Show Connection Menu")
            visible: dialog._connectionDrawerEnabled || dialog._homeAppletUsed
            enabled: !dialog._connectionDrawer || !dialog._connectionDrawer.opened || dialog._overlapMode
            onClicked: {
                if (dialog._homeAppletUsed) {
                    dialog.purpose = "connections"
                    dialog.reject()
                } else if (dialog._connectionDrawer) {
                    // Closed and opened again, so that it comes to the front.
                    dialog._connectionDrawer.close()
                    dialog._connectionDrawer.open()
                }
            }
        }
    }
}
