import QtQuick
import QtMultimedia
import QtQuick.Controls
import TamvorinUi
// The controls and the overlay live in the module's folder camcontrols/.
import TamvorinUi.Media

// Takes a photo with the default camera and hands the saved picture back:
// the owner sets state "PhotoCapture", waits for finish() and reads `source`
// ("file://" + the path the camera back end reported; empty without a photo).
Rectangle {
    id: root

    property string source: ""
    // The camera objects (CameraBackend, or CameraBackends.component).
    readonly property var backend: _backend
    readonly property var camera: _backend ? _backend.camera : null
    readonly property var imageCapture: _backend ? _backend.imageCapture : null
    // Runs delayed work (callDelayedTask(interval, callback)); null: the
    // application window's, else a timer of the item's own.
    property var taskRunner: null

    readonly property alias viewfinder: viewfinder
    readonly property alias controls: controls
    readonly property alias preview: preview

    property var _backend: null

    signal finish()

    // The format of the device with the most pixels; undefined when the
    // device lists none (the camera then keeps its own default).
    function getBestCameraFormat(cameraDevice) {
        const formats = cameraDevice && cameraDevice.videoFormats ? Array.from(cameraDevice.videoFormats) : []
        if (formats.length === 0)
            return undefined
        formats.sort((a, b) => a.resolution.width * a.resolution.height
                               - b.resolution.width * b.resolution.height)
        return formats[formats.length - 1]
    }

    function _applyBestFormat() {
        if (!camera)
            return
        const format = getBestCameraFormat(camera.cameraDevice)
        if (format !== undefined)
            camera.cameraFormat = format
    }

    function _later(interval, callback) {
        const task = function() {
            if (root)
                callback()
        }
        const app = ApplicationWindow.window
        if (taskRunner)
            taskRunner.callDelayedTask(interval, task)
        else if (app && typeof app.callDelayedTask === "function")
            app.callDelayedTask(interval, task)
        else
            delayedTask.createObject(root, { interval: interval, task: task })
    }

    function _restartCamera() {
        if (!camera)
            return
        if (camera.active)
            camera.stop()
        camera.start()
    }

    color: "black"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    states: [
        State { name: "PhotoCapture" },
        State { name: "PhotoPreview" },
        State { name: "CloseCam" }
    ]

    onStateChanged: {
        if (state === "PhotoCapture") {
            _later(250, _restartCamera)
        } else if (state === "CloseCam") {
            if (camera)
                camera.stop()
            _later(100, function() { root.finish() })
        }
    }

    Component.onCompleted: {
        const component = CameraBackends.component ? CameraBackends.component : defaultBackend
        _backend = component.createObject(root)
        _backend.videoOutput = viewfinder
        _applyBestFormat()
    }

    Component {
        id: defaultBackend
        CameraBackend {}
    }

    Component {
        id: delayedTask
        Timer {
            property var task
            running: true
            onTriggered: {
                task()
                destroy()
            }
        }
    }

    Connections {
        target: root.camera
        ignoreUnknownSignals: true
        function onCameraDeviceChanged() { root._applyBestFormat() }
    }

    Connections {
        target: root.imageCapture
        ignoreUnknownSignals: true
        function onImageCaptured(requestId, previewImage) {
            // A new picture: nothing to accept until its file exists.
            controls.previewAvailable = false
            root.state = "PhotoPreview"
        }
        function onImageSaved(requestId, path) {
            controls.previewAvailable = true
            root.source = "file://" + path
        }
    }

    VideoOutput {
        id: viewfinder
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        visible: root.state === "PhotoCapture"
    }

    ImagePreviewItem {
        id: preview
        anchors.fill: parent
        visible: root.state === "PhotoPreview"
        focus: visible
        source: root.imageCapture ? root.imageCapture.preview : ""
        previewAvailable: controls.previewAvailable
        onClosed: root.state = "PhotoCapture"
        onAccepted: root.state = "CloseCam"
    }

    ImageCaptureControls {
        id: controls
        anchors.fill: parent
        visible: root.state === "PhotoCapture"
        camera: root.camera
        imageCapture: root.imageCapture
        onPreviewSelected: root.state = "PhotoPreview"
        onCloseCam: root.state = "CloseCam"
    }
}
