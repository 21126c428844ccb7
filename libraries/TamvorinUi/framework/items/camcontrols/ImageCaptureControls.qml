import QtQuick
import QtMultimedia
import TamvorinUi

// The control layer over a live camera picture: white balance and preview
// on the right-hand panel, exit at its bottom, the shutter at the bottom
// centre and the (hidden) zoom bar on the left. `camera` and `imageCapture`
// are Qt Multimedia's Camera and ImageCapture, or objects of the same shape.
FocusScope {
    id: root

    property var camera: null
    property var imageCapture: null
    property bool previewAvailable: false
    readonly property int buttonsPanelWidth: buttonColumn.width + 16

    readonly property alias whiteBalanceButton: whiteBalanceButton
    readonly property alias previewButton: previewButton
    readonly property alias exitButton: exitButton
    readonly property alias shutterButton: shutterButton
    readonly property alias zoomControl: zoomControl

    signal previewSelected()
    signal closeCam()

    Rectangle {
        id: panel
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: root.buttonsPanelWidth
        color: Qt.rgba(0.08, 0.08, 0.08, 0.2)

        Column {
            id: buttonColumn
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            spacing: 8

            CamPropertyButton {
                id: whiteBalanceButton
                value: Camera.WhiteBalanceAuto
                model: [
                    { symbol: TvIcons.source("white-balance-auto"), value: Camera.WhiteBalanceAuto,
                      text: QT_TRANSLATE_NOOP("TamvorinUi::Application", "Auto") },
                    { symbol: TvIcons.source("white-balance-sunny"), value: Camera.WhiteBalanceSunlight,
                      text: QT_TRANSLATE_NOOP("TamvorinUi::Application", "Sunlight") },
                    { symbol: TvIcons.source("weather-cloudy"), value: Camera.WhiteBalanceCloudy,
                      text: QT_TRANSLATE_NOOP("TamvorinUi::Application", "Cloudy") },
                    { symbol: TvIcons.source("white-balance-incandescent"), value: Camera.WhiteBalanceTungsten,
                      text: QT_TRANSLATE_NOOP("TamvorinUi::Application", "Tungsten") }
                ]
                onValueChanged: {
                    if (root.camera)
                        root.camera.whiteBalanceMode = value
                }
            }

            TvElevatedButton {
                id: previewButton
                objectName: "previewButton"
                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Show the picture")
                width: GlobalVars.iconButtonWidth
                outlined: true
                icon.source: TvIcons.source("image")
                visible: root.previewAvailable
                onClicked: root.previewSelected()
            }
        }

        TvElevatedButton {
            id: exitButton
            objectName: "exitButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Close the camera")
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            width: GlobalVars.iconButtonWidth
            outlined: true
            icon.source: TvIcons.source("exit-to-app")
            onClicked: root.closeCam()
        }
    }

    TvFloatingActionButton {
        id: shutterButton
        objectName: "shutterButton"
        toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Take a picture")
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        icon.source: TvIcons.source("camera")
        highlighted: true
        customHighlightColor: GlobalVars.colorSignalViolet
        customForegroundColor: "white"
        enabled: !!root.imageCapture && root.imageCapture.readyForCapture
        // Without a location the camera back end picks folder and file name
        // and reports them when the picture is saved.
        onClicked: root.imageCapture.captureToFile()
    }

    ZoomControl {
        id: zoomControl
        x: 0
        y: 0
        width: 100
        height: parent.height
        currentZoom: root.camera ? root.camera.zoomFactor : 1
        maximumZoom: root.camera ? Math.min(4.0, root.camera.maximumZoomFactor) : 1
        onZoomTo: (value) => {
            if (root.camera)
                root.camera.zoomFactor = value
        }
    }
}
