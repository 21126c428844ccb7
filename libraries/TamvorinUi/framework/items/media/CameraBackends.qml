pragma Singleton
import QtQuick

// Which camera the capture item uses: null (the default) takes Qt
// Multimedia's default video input (CameraBackend); a stand-in component
// of the same shape (camera, imageCapture, videoOutput) takes its place
// where there is no camera, as in the tests.
QtObject {
    property Component component: null
}
