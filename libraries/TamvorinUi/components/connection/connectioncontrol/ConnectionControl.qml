import QtQuick
import QtQuick.Controls
import TamvorinUi

// The transports that take part in search and reset: one check box per
// transport with its state icon, and the sensor modules' auto-connect box.
// Talks to the context property "ConnectionController".
TvSubSectionClean {
    id: control

    readonly property var _app: ApplicationWindow.window
    readonly property var _controller: typeof ConnectionController !== "undefined" ? ConnectionController : null
    readonly property bool connectionDrawerEnabled: !!_app && !!_app.connectionDrawerEnabled
    readonly property int applicationColumns: _app && _app.applicationColumns !== undefined
                                              ? _app.applicationColumns : 1
    readonly property int columns: connectionDrawerEnabled
                                   ? 1
                                   : Math.min(applicationColumns * 2,
                                              Math.max(1, Math.floor(width / (GlobalVars.width254
                                                                              + 2 * GlobalVars.appLargeSpacing))))
    readonly property alias rowRepeater: repeater
    readonly property string bleName: qsTranslate("Tamvorin::ConnectionType", "Bluetooth LE")

    function setConnectionChecked(index, checked) {
        const row = repeater.itemAt(index)
        if (row)
            row.checkBox.checked = checked
    }

    function setConnectionState(index, state) {
        const row = repeater.itemAt(index)
        if (row)
            row.statusIcon.state = state
    }

    // Auto connect is offered only while Bluetooth LE is the one chosen transport.
    function updateAutoConnectVisibility(checkedConnections) {
        let count = 0
        for (let i = 0; i < checkedConnections.length; ++i) {
            if (checkedConnections[i])
                ++count
        }
        const names = _controller ? _controller.connectionNames : []
        let bleIndex = -1
        for (let j = 0; j < names.length; ++j) {
            if (names[j] === bleName)
                bleIndex = j
        }
        const row = bleIndex >= 0 ? repeater.itemAt(bleIndex) : null
        if (row)
            row.autoConnectVisible = count === 1
    }

    title: qsTranslate("TamvorinUi::ConnectionControl", "Connection types")

    // Positioners with fixed cells, not layouts: a check box that hides its
    // neighbours (state icon, auto connect) must not move in its row.
    Grid {
        id: grid
        objectName: "connectionGrid"
        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
        width: parent ? parent.width : 0
        columns: control.columns
        columnSpacing: GlobalVars.appLargeSpacing
        rowSpacing: GlobalVars.appMediumSpacing

        Repeater {
            id: repeater
            model: control._controller ? control._controller.connectionNames : []

            delegate: Item {
                id: row
                required property int index
                required property string modelData
                property alias checkBox: checkBox
                property alias statusIcon: statusIcon
                property bool autoConnectVisible: false
                readonly property string errorText: control._controller && control._controller.connectionErrorTexts
                                                    ? (control._controller.connectionErrorTexts[index] || "") : ""

                objectName: "connectionRow"
                width: grid.cellWidth
                implicitHeight: Math.max(checkBox.implicitHeight, autoConnect.visible ? autoConnect.implicitHeight : 0)
                height: implicitHeight

                TvCheckBox {
                    id: checkBox
                    objectName: "connectionCheckBox"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: (autoConnect.visible ? 0.5 : 1) * (row.width - statusIcon.width)
                    text: row.modelData
                    ToolTip.visible: hovered && Window.window !== null && row.errorText.length > 0 && statusIcon.state === "error"
                    ToolTip.delay: 300
                    ToolTip.text: row.errorText
                    onCheckedChanged: {
                        if (control._controller)
                            control._controller.onConnectionChoiceChanged(row.index, checked)
                    }
                }
                // Auto connect is a phone and tablet option: on the desktop the
                // box is never shown, so it is not made.
                Loader {
                    id: autoConnect
                    active: !GlobalVars.isDesktopMode
                    anchors.left: checkBox.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0.5 * (row.width - statusIcon.width)
                    visible: active && checkBox.checked && row.autoConnectVisible && checkBox.text === control.bleName
                    sourceComponent: TvCheckBox {
                        objectName: "autoConnectCheckBox"
                        text: qsTranslate("TamvorinUi::ConnectionControl", "Auto connect")
                        checked: !!control._controller && control._controller.qorbsAutoConnect
                        onClicked: {
                            if (control._controller)
                                control._controller.qorbsAutoConnect = !control._controller.qorbsAutoConnect
                        }
                    }
                }
                TvStatusIcon {
                    id: statusIcon
                    objectName: "connectionStatusIcon"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: GlobalVars.iconButtonWidthSmall
                    horizontalAlignment: Text.AlignHCenter
                    // Its place stays while it is hidden, so the check box never moves.
                    visible: checkBox.checked

                    // A red icon says why: the transport's failure as a tool tip.
                    HoverHandler { id: iconHover }
                    ToolTip.visible: iconHover.hovered && Window.window !== null && row.errorText.length > 0 && statusIcon.state === "error"
                    ToolTip.delay: 300
                    ToolTip.text: row.errorText
                }
            }
        }
    }

    Connections {
        target: control._controller
        function onConnectionCheckedChanged(index, checked) { control.setConnectionChecked(index, checked) }
        function onConnectionStateChanged(index, state) { control.setConnectionState(index, state) }
        function onCheckedConnectionsChanged(checkedConnections) {
            control.updateAutoConnectVisibility(checkedConnections)
        }
    }

    Component.onCompleted: {
        if (_controller)
            _controller.initConnectionControl()
    }
}
