import QtQuick
import QtMultimedia

// The capture item's camera on Qt Multimedia: the system's default video
// input, an ImageCapture and the session that joins them to `videoOutput`.
Item {
    id: root

    property alias camera: camera
    property alias imageCapture: imageCapture
    property var videoOutput: null

    MediaDevices { id: devices }

    Camera {
        id: camera
        cameraDevice: devices.defaultVideoInput
        focusMode: Camera.FocusModeAuto
    }

    ImageCapture { id: imageCapture }

    CaptureSession {
        camera: camera
        imageCapture: imageCapture
        videoOutput: root.videoOutput
    }
}
