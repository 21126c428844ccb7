import QtQuick
import QtQuick.Controls.Material
import TamvorinUi
import TamvorinUi.Components.AppletStatusView

// The remote display of an analyser: its screen as the remote-control
// controller publishes it, and the analyser's six keys. On the M7250 line's
// touch screen a tap touches the point, a quick vertical swipe and the mouse
// wheel press up or down.
//
// The screen comes from the image providers "m6150remoteview" and
// "m7250remoteview"; each frame signal of the controller carries a counter
// that makes the address new, so the image element fetches the frame.
// Everything is placed by hand: only sizes change at run time.
Control {
    id: remote
    objectName: "m6150RemoteDisplay"

    // The remote-control controller; by default the enclosing applet's.
    property var controller: typeof appletController !== "undefined" ? appletController : null
    property bool deviceCompatible: false
    property bool deviceHasData: !!controller && controller.hasDeviceData

    readonly property bool m7250Mode: !!controller && controller.m7250RemoteDisplay
    readonly property bool narrowMode: width < GlobalVars.maxPhoneWidth
    readonly property real _parentWidth: parent ? parent.width : width
    readonly property real buttonSpacing: Math.max(5, 0.006 * _parentWidth)
    readonly property real buttonHeight: Math.max(GlobalVars.pushButtonHeight, 0.06 * _parentWidth)
    // Wide: from the page's width; narrow: four keys as wide as the screen.
    readonly property real wideButtonWidth: Math.max(GlobalVars.iconButtonWidth, 0.1 * _parentWidth)
    readonly property real buttonWidth: narrowMode
                                        ? Math.max(GlobalVars.pushButtonHeight,
                                                   (screenFrame.width - 3 * buttonSpacing) / 4)
                                        : wideButtonWidth
    readonly property bool keysEnabled: !!controller && controller.isConnected && deviceHasData
    readonly property bool screenShown: m6150Image.visible || m7250Image.visible
    // Largest height of each line's screen on the page.
    readonly property int maxScreenHeight: m7250Mode ? 800 : 592
    readonly property int minScreenHeight: 148
    // What the page tells about the M7250 line's display program; empty while it runs.
    readonly property string remoteDisplayStatus: m7250Mode && !!controller && controller.remoteDisplayStatus
                                                  ? controller.remoteDisplayStatus : ""

    // Shows frame `pixmapCounter` of the current line.
    function updateScreen(pixmapCounter) {
        if (!m7250Mode)
            m6150Image.source = "image://m6150remoteview/" + pixmapCounter
        else
            m7250Image.source = "image://m7250remoteview/" + pixmapCounter
    }

    // A point of the screen rectangle in pixels of the instrument's screen.
    function screenPoint(x, y) {
        const ratio = controller ? controller.aspectRatioWidth : 0.6
        return Qt.point(Math.round(x * (maxScreenHeight * ratio / screenFrame.width)),
                        Math.round(y * (maxScreenHeight / screenFrame.height)))
    }

    // A tap on the touch screen at (x, y) of the screen rectangle.
    function tapAt(x, y) {
        if (!m7250Mode || !keysEnabled || !controller)
            return
        const point = screenPoint(x, y)
        controller.touchScreenClicked(point.x, point.y)
    }

    // One wheel event: one key per direction until the wheel rested 250 ms.
    property bool _wheelUp: false
    property bool _wheelDown: false
    function wheelTurned(angleDeltaY) {
        if (!m7250Mode || !keysEnabled || !controller)
            return
        wheelRest.restart()
        if (angleDeltaY > 0) {
            if (!_wheelUp)
                controller.upButtonClicked()
            _wheelUp = true
            _wheelDown = false
        } else if (angleDeltaY < 0) {
            if (!_wheelDown)
                controller.downButtonClicked()
            _wheelDown = true
            _wheelUp = false
        }
    }

    // The end of a drag with its last velocities: a quick vertical swipe
    // presses up (upwards) or down.
    function swipeEnded(velocityX, velocityY) {
        if (!m7250Mode || !keysEnabled || !controller)
            return
        if (Math.abs(velocityY) > 400 && Math.abs(velocityY) > Math.abs(velocityX)) {
            if (velocityY < 0)
                controller.upButtonClicked()
            else
                controller.downButtonClicked()
        }
    }

    padding: 0
    implicitWidth: 640
    implicitHeight: 480

    Connections {
        target: remote.controller
        ignoreUnknownSignals: true
        function onM6150PixmapChanged(pixmapCounter) { remote.updateScreen(pixmapCounter) }
        function onM7250PixmapChanged(pixmapCounter) { remote.updateScreen(pixmapCounter) }
    }

    Timer {
        id: wheelRest
        interval: 250
        onTriggered: {
            remote._wheelUp = false
            remote._wheelDown = false
        }
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: GlobalVars.colorBlackGrey }
            GradientStop { position: 0.382; color: GlobalVars.colorSkyBlue }
            GradientStop { position: 1.0; color: GlobalVars.colorBlackGrey }
        }
    }

    contentItem: Item {
        id: content

        readonly property real innerWidth: width - 2 * remote.buttonSpacing
        readonly property real innerHeight: height - 2 * remote.buttonSpacing
        readonly property real keysWidth: remote.narrowMode ? screenFrame.width
                                                             : 3 * remote.buttonWidth + 2 * remote.buttonSpacing
        readonly property real keysHeight: 2 * remote.buttonHeight + remote.buttonSpacing
        // Height left for the screen: in narrow mode the keys sit below it.
        readonly property real availableHeight: remote.narrowMode
                                                ? innerHeight - 2 * (remote.buttonHeight + remote.buttonSpacing)
                                                : innerHeight
        // The screen's room never depends on the screen itself.
        readonly property real availableWidth: remote.narrowMode
                                               ? innerWidth
                                               : innerWidth - (3 * remote.wideButtonWidth + 2 * remote.buttonSpacing)
                                                 - remote.buttonSpacing
        readonly property real ratioWidth: remote.controller ? remote.controller.aspectRatioWidth : 0.811
        readonly property real ratioHeight: remote.controller ? remote.controller.aspectRatioHeight : 1.233

        Rectangle {
            id: screenFrame
            objectName: "remoteScreen"

            readonly property real screenHeight: Math.max(remote.minScreenHeight,
                                                          Math.min(content.ratioHeight * content.availableWidth,
                                                                   remote.maxScreenHeight, content.availableHeight))

            width: content.ratioWidth * screenHeight
            height: screenHeight
            x: remote.buttonSpacing + Math.max(0, (content.availableWidth - width) / 2)
            y: remote.narrowMode ? remote.buttonSpacing
                                  : remote.buttonSpacing + Math.max(0, (content.availableHeight - height) / 2)
            color: remote.screenShown ? "black" : TvStyle.backgroundColor
            border.color: "black"
            border.width: 1
            clip: true

            Image {
                id: m6150Image
                objectName: "m6150Image"
                anchors.fill: parent
                anchors.margins: 1
                visible: remote.deviceCompatible && remote.deviceHasData && !remote.m7250Mode
                // Every frame has an address of its own: nothing to keep.
                cache: false
                asynchronous: false
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Image {
                id: m7250Image
                objectName: "m7250Image"
                anchors.fill: parent
                anchors.margins: 1
                visible: remote.deviceCompatible && remote.deviceHasData && remote.m7250Mode
                cache: false
                asynchronous: false
                fillMode: Image.Stretch
                smooth: true
            }

            AppletStatusView {
                objectName: "remoteStatusView"
                anchors.centerIn: parent
                width: parent.width - 2 * GlobalVars.appMediumSpacing
                controller: remote.controller
                visible: !remote.screenShown
                compatibleDevicesVisible: false
            }

            // The M7250 line's display program: starting, missing, failed.
            Rectangle {
                objectName: "remoteDisplayStatus"
                anchors.centerIn: parent
                width: parent.width - 2 * GlobalVars.appMediumSpacing
                height: statusLabel.implicitHeight + 2 * GlobalVars.appMediumSpacing
                radius: 4
                color: "#CC000000"
                visible: remote.screenShown && remote.remoteDisplayStatus.length > 0

                TvLabel {
                    id: statusLabel
                    objectName: "remoteDisplayStatusText"
                    anchors.centerIn: parent
                    width: parent.width - 2 * GlobalVars.appMediumSpacing
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "white"
                    text: remote.remoteDisplayStatus
                }
            }

            // Touch input of the M7250 line.
            Rectangle {
                id: pointMarker
                objectName: "pointMarker"
                width: GlobalVars.width32
                height: width
                radius: width / 2
                color: Material.accentColor
                opacity: 0.5
                visible: tapHandler.pressed
                x: tapHandler.point.position.x - width / 2
                y: tapHandler.point.position.y - height / 2
            }
            HoverHandler {
                enabled: remote.m7250Mode
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                id: tapHandler
                objectName: "screenTapHandler"
                enabled: remote.m7250Mode
                onTapped: (eventPoint) => remote.tapAt(eventPoint.position.x, eventPoint.position.y)
            }
            DragHandler {
                id: dragHandler
                objectName: "screenDragHandler"
                target: null
                enabled: remote.m7250Mode

                property real lastVelocityX: 0
                property real lastVelocityY: 0

                onCentroidChanged: {
                    if (!active)
                        return
                    if (centroid.velocity.x !== 0)
                        lastVelocityX = centroid.velocity.x
                    if (centroid.velocity.y !== 0)
                        lastVelocityY = centroid.velocity.y
                }
                onActiveChanged: {
                    if (active) {
                        lastVelocityX = 0
                        lastVelocityY = 0
                    } else {
                        remote.swipeEnded(lastVelocityX, lastVelocityY)
                    }
                }
            }
            WheelHandler {
                objectName: "screenWheelHandler"
                enabled: remote.m7250Mode
                target: null
                onWheel: (event) => remote.wheelTurned(event.angleDelta.y)
            }
        }

        // The six keys: wide, three columns at the bottom right; narrow, four
        // columns below the screen.
        Item {
            id: keys
            objectName: "remoteKeys"
            width: content.keysWidth
            height: content.keysHeight
            x: remote.narrowMode ? screenFrame.x + (screenFrame.width - width) / 2
                                  : content.width - remote.buttonSpacing - width
            y: remote.narrowMode ? screenFrame.y + screenFrame.height + remote.buttonSpacing
                                  : content.height - remote.buttonSpacing - height
                                    - (2 * remote.buttonHeight + remote.buttonSpacing)
            enabled: remote.keysEnabled

            component RemoteKey: TvElevatedButton {
                property string iconName
                property int wideRow
                property int wideColumn
                property int narrowRow
                property int narrowColumn
                readonly property int row: remote.narrowMode ? narrowRow : wideRow
                readonly property int column: remote.narrowMode ? narrowColumn : wideColumn

                x: column * (remote.buttonWidth + remote.buttonSpacing)
                y: row * (remote.buttonHeight + remote.buttonSpacing)
                width: remote.buttonWidth
                height: remote.buttonHeight
                highlighted: true
                icon.source: "qrc:/libraries/TamvorinUi/components/data/m6150remote/resources/" + iconName + ".svg"
                icon.width: height / 2
                icon.height: height / 2
            }

            RemoteKey {
                objectName: "clearKey"
                iconName: "clear"
                customHighlightColor: GlobalVars.colorSignalViolet
                wideRow: 0; wideColumn: 0; narrowRow: 0; narrowColumn: 2
                onClicked: remote.controller.clearButtonClicked()
            }
            RemoteKey {
                objectName: "upKey"
                iconName: "up"
                customHighlightColor: GlobalVars.colorSkyBlue
                wideRow: 0; wideColumn: 1; narrowRow: 0; narrowColumn: 0
                onClicked: remote.controller.upButtonClicked()
            }
            RemoteKey {
                objectName: "enterKey"
                iconName: "enter"
                customHighlightColor: GlobalVars.colorSignalViolet
                wideRow: 0; wideColumn: 2; narrowRow: 0; narrowColumn: 3
                onClicked: remote.controller.enterButtonClicked()
            }
            RemoteKey {
                objectName: "powerKey"
                iconName: "power"
                customHighlightColor: GlobalVars.colorSkyBlue
                wideRow: 1; wideColumn: 0; narrowRow: 1; narrowColumn: 0
                onClicked: remote.controller.powerButtonClicked()
            }
            RemoteKey {
                objectName: "downKey"
                iconName: "down"
                customHighlightColor: GlobalVars.colorSkyBlue
                wideRow: 1; wideColumn: 1; narrowRow: 0; narrowColumn: 1
                onClicked: remote.controller.downButtonClicked()
            }
            RemoteKey {
                objectName: "pauseKey"
                iconName: "pause"
                customHighlightColor: GlobalVars.colorSkyBlue
                wideRow: 1; wideColumn: 2; narrowRow: 1; narrowColumn: 1
                onClicked: remote.controller.pauseButtonClicked()
            }
        }
    }
}
