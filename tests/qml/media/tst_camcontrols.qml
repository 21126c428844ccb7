import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The camera controls and the scan overlay: the property popup's size, its
// choice of cell and its fading, the zoom drag and bar, the control layer on
// a stand-in camera and capture, and the overlay's scan line.
Item {
    id: root
    width: 900
    height: 700

    readonly property var fourEntries: [
        { symbol: "", value: 1, text: "One" }, { symbol: "", value: 2, text: "Two" },
        { symbol: "", value: 3, text: "Three" }, { symbol: "", value: 4, text: "Four" }
    ]

    Component { id: popupComponent; CamPropertyPopup {} }
    Component { id: buttonComponent; Item { width: 400; height: 300; property alias button: button; CamPropertyButton { id: button; x: 300 } } }
    Component { id: zoomComponent; ZoomControl { width: 100; height: 400; visible: true } }
    Component { id: overlayComponent; QrCodeOverlay {} }

    // The camera and capture objects as the controls read them.
    Component {
        id: cameraComponent
        QtObject {
            property real zoomFactor: 1
            property real maximumZoomFactor: 1
            property int whiteBalanceMode: 0
        }
    }
    Component {
        id: captureComponent
        QtObject {
            property bool readyForCapture: true
            property int captures: 0
            function captureToFile(location) {
                captures += 1
                readyForCapture = false
                return captures
            }
        }
    }
    Component {
        id: controlsComponent
        ImageCaptureControls { width: 900; height: 700 }
    }

    SignalSpy { id: selectedSpy; signalName: "selected" }
    SignalSpy { id: zoomSpy; signalName: "zoomTo" }

    TestCase {
        name: "CamPropertyPopup"
        when: windowShown

        function test_sizeFollowsEntriesAndColumns_data() {
            return [
                { tag: "four in two columns", count: 4, columns: 2, width: 210, height: 175 },
                { tag: "three in two columns", count: 3, columns: 2, width: 210, height: 175 },
                { tag: "one entry", count: 1, columns: 2, width: 210, height: 105 },
                { tag: "four in three columns", count: 4, columns: 3, width: 310, height: 175 },
                { tag: "no entries", count: 0, columns: 2, width: 210, height: 35 }
            ]
        }
        function test_sizeFollowsEntriesAndColumns(data) {
            const popup = createTemporaryObject(popupComponent, root,
                                                { columns: data.columns, model: root.fourEntries.slice(0, data.count) })
            compare(popup.width, data.width)
            compare(popup.height, data.height)
        }

        function test_indexForValue_data() {
            return [
                { tag: "first", value: 1, index: 0 },
                { tag: "last", value: 4, index: 3 },
                { tag: "loose: text of a number", value: "3", index: 2 },
                { tag: "unknown value selects the first", value: 99, index: 0 },
                { tag: "undefined selects the first", value: undefined, index: 0 }
            ]
        }
        function test_indexForValue(data) {
            const popup = createTemporaryObject(popupComponent, root, { model: root.fourEntries })
            compare(popup.indexForValue(data.value), data.index)
            popup.currentValue = data.value
            compare(popup.grid.currentIndex, data.index)
            compare(popup.currentItem.text, root.fourEntries[data.index].text)
        }

        function test_startsInvisibleAndToggles() {
            const popup = createTemporaryObject(popupComponent, root, { model: root.fourEntries })
            compare(popup.state, "invisible")
            compare(popup.opacity, 0)
            popup.toggle()
            compare(popup.state, "visible")
            tryCompare(popup, "opacity", 1.0, 1000)
            popup.toggle()
            tryCompare(popup, "opacity", 0, 1000)
        }

        // Choosing an entry sets the value and fades the popup out, also when
        // the entry was already chosen.
        function test_choosingAnEntryClosesThePopup_data() {
            return [ { tag: "another entry", from: 1, cell: 2, value: 3 },
                     { tag: "the chosen entry", from: 3, cell: 2, value: 3 } ]
        }
        function test_choosingAnEntryClosesThePopup(data) {
            const holder = createTemporaryObject(buttonComponent, root)
            const button = holder.button
            button.model = root.fourEntries
            button.value = data.from
            selectedSpy.target = button.popup
            selectedSpy.clear()
            mouseClick(button.button)
            compare(button.popup.state, "visible")
            verify(button.button.down)
            tryCompare(button.popup, "opacity", 1.0, 1000)
            const cell = findChild(button.popup, "camPropertyCell" + data.cell)
            verify(cell)
            mouseClick(cell)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], data.value)
            compare(button.value, data.value)
            compare(button.popup.state, "invisible")
            verify(!button.button.down)
            tryCompare(button.popup, "visible", false, 1000)
        }
    }

    TestCase {
        name: "ZoomControl"
        when: windowShown

        function test_dragZoomIsClamped_data() {
            return [
                { tag: "whole height up multiplies by 5, capped", maximum: 4, start: 1, from: 400, to: 0, zoom: 4 },
                { tag: "quarter up", maximum: 8, start: 1, from: 300, to: 200, zoom: Math.pow(5, 0.25) },
                { tag: "down never below 1", maximum: 4, start: 2, from: 0, to: 400, zoom: 1 },
                { tag: "maximum 1 stays at 1", maximum: 1, start: 1, from: 400, to: 0, zoom: 1 }
            ]
        }
        function test_dragZoomIsClamped(data) {
            const zoom = createTemporaryObject(zoomComponent, root,
                                               { maximumZoom: data.maximum, currentZoom: data.start })
            fuzzyCompare(zoom.zoomForDrag(data.start, data.from, data.to), data.zoom, 1e-6)
            // The same through the mouse.
            zoomSpy.target = zoom
            zoomSpy.clear()
            mousePress(zoom, 50, Math.min(399, data.from))
            mouseMove(zoom, 50, (data.from + data.to) / 2)
            mouseMove(zoom, 50, Math.min(399, data.to))
            mouseRelease(zoom, 50, Math.min(399, data.to))
            verify(zoomSpy.count > 0)
            for (let i = 0; i < zoomSpy.count; ++i) {
                const z = zoomSpy.signalArguments[i][0]
                verify(z >= 1 && z <= Math.max(1, data.maximum), "zoom " + z)
            }
        }

        function test_barFillFollowsZoom_data() {
            return [
                { tag: "no zoom", maximum: 4, current: 1, fraction: 0, filled: false },
                { tag: "half", maximum: 3, current: 2, fraction: 0.5, filled: true },
                { tag: "full", maximum: 4, current: 4, fraction: 1, filled: true },
                // No range to show: no fill instead of a division by zero.
                { tag: "maximum 1", maximum: 1, current: 1, fraction: 0, filled: false }
            ]
        }
        function test_barFillFollowsZoom(data) {
            const zoom = createTemporaryObject(zoomComponent, root,
                                               { maximumZoom: data.maximum, currentZoom: data.current })
            fuzzyCompare(zoom.fillFraction, data.fraction, 1e-9)
            const fill = findChild(zoom, "zoomFill")
            compare(fill.visible, data.filled)
            verify(!isNaN(fill.y))
            fuzzyCompare(fill.height, 200 * data.fraction, 1e-6)
            compare(findChild(zoom, "zoomLabel").text, "x" + Math.round(data.current * 100) / 100)
        }
    }

    TestCase {
        name: "ImageCaptureControls"
        when: windowShown

        property var controls: null
        property var camera: null
        property var capture: null

        function init() {
            camera = createTemporaryObject(cameraComponent, root)
            capture = createTemporaryObject(captureComponent, root)
            controls = createTemporaryObject(controlsComponent, root, { camera: camera, imageCapture: capture })
        }

        function test_zoomLimitIsTheSmallerOfFourAndTheCamera_data() {
            return [ { tag: "camera 10", maximum: 10, limit: 4 }, { tag: "camera 2.5", maximum: 2.5, limit: 2.5 },
                     { tag: "camera 1", maximum: 1, limit: 1 } ]
        }
        function test_zoomLimitIsTheSmallerOfFourAndTheCamera(data) {
            camera.maximumZoomFactor = data.maximum
            compare(controls.zoomControl.maximumZoom, data.limit)
            verify(!controls.zoomControl.visible)
            controls.zoomControl.zoomTo(2)
            compare(camera.zoomFactor, 2)
            compare(controls.zoomControl.currentZoom, 2)
        }

        function test_withoutCameraZoomIsOne() {
            const bare = createTemporaryObject(controlsComponent, root)
            compare(bare.zoomControl.currentZoom, 1)
            compare(bare.zoomControl.maximumZoom, 1)
            verify(!bare.shutterButton.enabled)
        }

        function test_shutterOnlyWhileReadyForCapture() {
            verify(controls.shutterButton.enabled)
            mouseClick(controls.shutterButton)
            compare(capture.captures, 1)
            verify(!controls.shutterButton.enabled)
            mouseClick(controls.shutterButton)
            compare(capture.captures, 1)
            capture.readyForCapture = true
            verify(controls.shutterButton.enabled)
        }

        function test_whiteBalanceChoiceReachesTheCamera() {
            const wb = controls.whiteBalanceButton
            compare(wb.popup.currentItem.text, "Auto")
            mouseClick(wb.button)
            tryCompare(wb.popup, "opacity", 1.0, 1000)
            mouseClick(findChild(wb.popup, "camPropertyCell3"))
            compare(camera.whiteBalanceMode, wb.model[3].value)
            compare(wb.popup.currentItem.text, "Tungsten")
        }

        function test_previewButtonHiddenUntilPreviewAvailable() {
            const spy = createTemporaryObject(spyComponent, root, { target: controls, signalName: "previewSelected" })
            verify(!controls.previewButton.visible)
            controls.previewAvailable = true
            verify(controls.previewButton.visible)
            mouseClick(controls.previewButton)
            compare(spy.count, 1)
        }

        function test_exitButtonAsksToClose() {
            const spy = createTemporaryObject(spyComponent, root, { target: controls, signalName: "closeCam" })
            mouseClick(controls.exitButton)
            compare(spy.count, 1)
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "QrCodeOverlay"
        when: windowShown

        function test_lineStillBeforeTheFirstSizeChange() {
            const overlay = createTemporaryObject(overlayComponent, root)
            verify(!overlay.scanAnimation.running)
            compare(overlay.scanLine.y, 0)
        }

        // After a resize the line runs between 5 and the area's height - 10.
        function test_scanLineFollowsAResizedArea() {
            const overlay = createTemporaryObject(overlayComponent, root, { width: 400, height: 300 })
            overlay.captureRect = Qt.binding(() => Qt.rect(0.2 * overlay.width, 0.2 * overlay.height,
                                                            0.6 * overlay.width, 0.6 * overlay.height))
            verify(overlay.scanAnimation.running)
            overlay.height = 500
            verify(overlay.scanAnimation.running)
            compare(overlay.area.height, 300)
            compare(overlay.scanAnimation.animations[0].to, 5)
            compare(overlay.scanAnimation.animations[1].to, 290)
            // The line moves, inside the area.
            const start = overlay.scanLine.y
            tryVerify(() => overlay.scanLine.y !== start, 1000)
            verify(overlay.scanLine.y >= 0 && overlay.scanLine.y <= 290)
        }

        function test_hidingHidesEverything() {
            const overlay = createTemporaryObject(overlayComponent, root, { width: 400, height: 300 })
            verify(findChild(overlay, "scanCaption").visible)
            overlay.visible = false
            verify(!findChild(overlay, "scanCaption").visible)
            verify(!overlay.scanLine.visible)
            compare(findChild(overlay, "scanCaption").text, "Scan barcode")
        }
    }
}
