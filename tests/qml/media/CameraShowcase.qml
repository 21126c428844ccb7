import QtQuick
import QtQuick.Controls
import TamvorinTest 1.0
import TamvorinUi
import TamvorinUi.Media

// The camera items on the camera stand-in, for screenshots: scene "qrcode"
// (the QR-code item reading a fixture held in front of the camera, with the
// last accepted code below it), "capture" (the capture item in PhotoCapture)
// and "preview" (the same after the shutter, in PhotoPreview).
Rectangle {
    id: root
    width: 1024
    height: 640
    color: "black"

    property string scene: "qrcode"
    property string accepted: ""

    function showMessage(title, text) { console.log(title + ": " + text) }

    Component {
        id: backendComponent
        TestCameraBackend {}
    }

    Component {
        id: qrScene
        Item {
            QrCodeItemScodes {
                id: qr
                onQrCodeFound: (qrCode, codec) => root.accepted = qrCode + "  [" + codec + "]"
            }
            // The code held in front of the camera: a frame every 300 ms.
            Timer {
                interval: 300
                repeat: true
                running: true
                onTriggered: CameraTools.pushQrFrame(qr.scanner.videoSink,
                                                     CameraTools.fixtureText("skarvethDevice"), 0.42, 0.55)
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: found.implicitHeight + 16
                color: Qt.rgba(1, 1, 1, 0.85)
                Text {
                    id: found
                    anchors.centerIn: parent
                    text: root.accepted === "" ? "…" : "qrCodeFound: " + root.accepted.replace(/\n/g, " | ")
                    font.pixelSize: 16
                }
            }
        }
    }

    Component {
        id: captureScene
        ImageCaptureItem {
            id: capture
            Component.onCompleted: state = "PhotoCapture"
            Timer {
                interval: 800
                running: root.scene === "preview"
                onTriggered: capture.controls.shutterButton.clicked()
            }
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: root.scene === "qrcode" ? qrScene : captureScene
    }

    Component.onCompleted: {
        CameraBackends.component = backendComponent
        loader.active = true
    }
}
