import QtQuick
import QtTest
import TamvorinTest 1.0
import TamvorinUi
import TamvorinUi.Media

// The capture and preview items on the camera stand-in: the states with
// their delayed camera restart (250 ms) and finish (100 ms) through an
// injected task runner, the source from the saved path, the accept button
// hidden until the file is saved, leaving before and after a photo, the
// format choice, and the image picker's camera dialog with the real item.
Item {
    id: root
    width: 900
    height: 700

    QtObject {
        id: runner
        property var tasks: []
        function callDelayedTask(interval, callback) {
            tasks = tasks.concat([{ interval: interval, callback: callback }])
        }
        function runAll() {
            const due = tasks
            tasks = []
            due.forEach(task => task.callback())
        }
        function intervals() {
            return tasks.map(task => task.interval)
        }
    }

    Component {
        id: backendComponent
        TestCameraBackend {}
    }

    Component {
        id: captureComponent
        Item {
            width: 900
            height: 700
            property alias capture: capture
            ImageCaptureItem {
                id: capture
                taskRunner: runner
            }
        }
    }

    SignalSpy { id: finishSpy; signalName: "finish" }

    TestCase {
        name: "ImageCaptureItem"
        when: windowShown

        property var item: null
        property var camera: null
        property var imageCapture: null

        function initTestCase() {
            CameraBackends.component = backendComponent
        }
        function cleanupTestCase() {
            CameraBackends.component = null
        }

        function init() {
            runner.tasks = []
            item = createTemporaryObject(captureComponent, root).capture
            camera = item.camera
            imageCapture = item.imageCapture
            finishSpy.target = item
            finishSpy.clear()
        }

        function startCapture() {
            item.state = "PhotoCapture"
            compare(runner.intervals(), [250])
            verify(!camera.active)
            runner.runAll()
            verify(camera.active)
        }

        function test_initialStateLeavesTheCameraOff() {
            compare(item.state, "")
            verify(!camera.active)
            compare(item.source, "")
            verify(!item.viewfinder.visible)
            verify(!item.controls.visible)
            verify(!item.preview.visible)
            compare(item.backend.videoOutput, item.viewfinder)
        }

        function test_photoCaptureStartsTheCameraAfter250ms() {
            startCapture()
            verify(item.viewfinder.visible)
            verify(item.controls.visible)
            // The stand-in's frame reached the viewfinder.
            verify(item.backend.framesPushed > 0)
        }

        function test_photoCaptureRestartsARunningCamera() {
            camera.start()
            const stops = camera.stopCount
            const starts = camera.startCount
            item.state = "PhotoCapture"
            compare(runner.intervals(), [250])
            runner.runAll()
            compare(camera.stopCount, stops + 1)
            compare(camera.startCount, starts + 1)
            verify(camera.active)
        }

        function test_photoIsPreviewedAndAcceptedOnceSaved() {
            imageCapture.autoSave = false
            startCapture()
            mouseClick(item.controls.shutterButton)
            // The camera back end picks the place itself.
            compare(imageCapture.lastLocation, "")
            tryCompare(item, "state", "PhotoPreview")
            verify(item.preview.visible)
            verify(!item.controls.visible)
            compare(String(item.preview.source), imageCapture.preview)
            // Captured but not yet saved: nothing to accept.
            verify(!item.preview.acceptButton.visible)
            compare(item.source, "")
            imageCapture.save()
            verify(item.preview.acceptButton.visible)
            compare(item.source, "file://" + imageCapture.lastPath)
            mouseClick(item.preview.acceptButton)
            compare(item.state, "CloseCam")
            verify(!camera.active)
            compare(finishSpy.count, 0)
            compare(runner.intervals(), [100])
            runner.runAll()
            compare(finishSpy.count, 1)
            compare(item.source, "file://" + imageCapture.lastPath)
        }

        function test_exitBeforeAPhotoFinishesWithoutSource() {
            startCapture()
            mouseClick(item.controls.exitButton)
            compare(item.state, "CloseCam")
            verify(!camera.active)
            runner.runAll()
            compare(finishSpy.count, 1)
            compare(item.source, "")
        }

        function test_exitAfterBackFromPreviewKeepsTheLastPhoto() {
            startCapture()
            mouseClick(item.controls.shutterButton)
            tryCompare(item, "state", "PhotoPreview")
            const saved = "file://" + imageCapture.lastPath
            compare(item.source, saved)
            mouseClick(item.preview.closeButton)
            compare(item.state, "PhotoCapture")
            compare(runner.intervals(), [250])
            runner.runAll()
            verify(camera.active)
            // The controls now offer the preview of the saved photo.
            verify(item.controls.previewButton.visible)
            mouseClick(item.controls.previewButton)
            compare(item.state, "PhotoPreview")
            mouseClick(item.preview.closeButton)
            runner.runAll()
            mouseClick(item.controls.exitButton)
            runner.runAll()
            compare(finishSpy.count, 1)
            compare(item.source, saved)
        }

        // A second photo: its accept button waits for its own file.
        function test_secondCaptureHidesAcceptUntilItsFileIsSaved() {
            startCapture()
            mouseClick(item.controls.shutterButton)
            tryCompare(item, "state", "PhotoPreview")
            const first = item.source
            mouseClick(item.preview.closeButton)
            runner.runAll()
            imageCapture.autoSave = false
            tryVerify(() => item.controls.shutterButton.enabled)
            mouseClick(item.controls.shutterButton)
            tryCompare(item, "state", "PhotoPreview")
            verify(!item.preview.acceptButton.visible)
            compare(item.source, first)
            imageCapture.save()
            verify(item.preview.acceptButton.visible)
            verify(item.source !== first)
        }

        function test_bestFormatHasTheMostPixels_data() {
            const f = (w, h) => ({ resolution: { width: w, height: h } })
            return [
                { tag: "largest last", formats: [f(640, 480), f(1280, 720), f(1920, 1080)], best: 1920 },
                { tag: "largest first", formats: [f(3840, 2160), f(640, 480)], best: 3840 },
                { tag: "pixels, not width", formats: [f(2000, 100), f(1000, 1000)], best: 1000 },
                { tag: "single", formats: [f(320, 240)], best: 320 },
                { tag: "no formats", formats: [], best: -1 }
            ]
        }
        function test_bestFormatHasTheMostPixels(data) {
            const format = item.getBestCameraFormat({ videoFormats: data.formats })
            if (data.best < 0)
                compare(format, undefined)
            else
                compare(format.resolution.width, data.best)
        }

        // A device without formats leaves the camera's format alone.
        function test_deviceChangeAppliesTheBestFormat() {
            camera.cameraFormat = "default"
            camera.cameraDevice = { videoFormats: [] }
            compare(camera.cameraFormat, "default")
            camera.cameraDevice = { videoFormats: [{ resolution: { width: 800, height: 600 } },
                                                   { resolution: { width: 1600, height: 1200 } }] }
            compare(camera.cameraFormat.resolution.width, 1600)
        }
    }

    Component {
        id: pickerComponent
        Column {
            width: 600
            property alias picker: picker
            ImagePickerItem {
                id: picker
                title: "Photo"
                captureImageButtonVisible: true
                imageCaptureItemComponent: pickerCaptureComponent
            }
        }
    }
    Component {
        id: pickerCaptureComponent
        ImageCaptureItem {}
    }

    TestCase {
        name: "ImageCaptureInPicker"
        when: windowShown

        function initTestCase() {
            CameraBackends.component = backendComponent
        }
        function cleanupTestCase() {
            CameraBackends.component = null
        }

        // The whole road of one photo in the image picker's camera dialog.
        function test_photoReachesThePicker() {
            const picker = createTemporaryObject(pickerComponent, root).picker
            picker.openCameraDialog()
            let capture = null
            tryVerify(() => {
                capture = picker.cameraDialog.captureItem
                return !!capture && capture.state === "PhotoCapture"
            }, 3000)
            tryVerify(() => capture.camera.active, 3000)
            tryVerify(() => capture.controls.shutterButton.enabled, 3000)
            mouseClick(capture.controls.shutterButton)
            tryCompare(capture, "state", "PhotoPreview")
            tryVerify(() => capture.preview.acceptButton.visible, 3000)
            const saved = capture.source
            verify(saved.startsWith("file://"))
            mouseClick(capture.preview.acceptButton)
            tryCompare(picker, "imageSource", saved, 3000)
        }
    }
}
