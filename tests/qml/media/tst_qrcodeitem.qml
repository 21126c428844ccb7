import QtQuick
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The QR-code item on the camera stand-in: fixture codes in camera frames
// reach the signals with exactly their text, the gate lets one text a second
// pass (its time comes from an injected task runner), the sorting under the
// three restrictions with the three messages, and the overlay.
Item {
    id: root
    width: 800
    height: 600

    property var messages: []
    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }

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
    }

    Component {
        id: itemComponent
        Item {
            width: 800
            height: 600
            property alias qr: qr
            QrCodeItemScodes {
                id: qr
                taskRunner: runner
            }
        }
    }

    SignalSpy { id: foundSpy; signalName: "qrCodeFound" }
    SignalSpy { id: serviceSpy; signalName: "serviceQrCodeFound" }

    TestCase {
        name: "QrCodeItemScodes"
        when: windowShown

        property var qr: null

        readonly property string messageA: "QORBs®\u00a0device is not supported by this applet. Please use our app \"Tamvorin pulse\" instead."
        readonly property string messageB: "SkarVeth measurement devices are not supported by this applet. Please use our app \"Tamvorin link\" instead."
        readonly property string messageC: "QR Code not compatible with this applet."

        function init() {
            root.messages = []
            runner.tasks = []
            qr = createTemporaryObject(itemComponent, root).qr
            foundSpy.target = qr
            serviceSpy.target = qr
            foundSpy.clear()
            serviceSpy.clear()
        }

        // Pushes frames of the code until the scanner has decoded one.
        function scan(text, fx, fy) {
            const before = qr.detectedTags + root.messages.length + foundSpy.count + serviceSpy.count
            for (let i = 0; i < 50; ++i) {
                CameraTools.pushQrFrame(qr.scanner.videoSink, text, fx, fy)
                tryVerify(() => !qr.scanner.busy, 10000)
                if (qr.scanner.captured === text)
                    break
            }
            compare(qr.scanner.captured, text)
        }

        function test_startsScanningWithItsOwnActiveCamera() {
            verify(qr.camera !== null)
            verify(qr.camera.active)
            verify(qr.scanner.scanning)
            verify(qr.overlay.visible)
            compare(qr.scanner.forwardVideoSink, qr.videoOutput.videoSink)
            fuzzyCompare(qr.scanner.captureRect.x, 0.25, 1e-9)
            fuzzyCompare(qr.scanner.captureRect.width, 0.5, 1e-9)
            compare(qr.overlay.captureRect, Qt.rect(160, 120, 480, 360))
        }

        function test_cameraOffStopsScanningAndHidesOverlay() {
            qr.camera.stop()
            verify(!qr.scanner.scanning)
            verify(!qr.overlay.visible)
        }

        // Every fixture decodes to exactly its text, also off-centre inside
        // the scan area; the codec is always UTF-8.
        function test_fixtureFramesReachTheSignals_data() {
            const expected = {
                service: "service", serviceWithData: "service", qorbsDevice: "data",
                skarvethDevice: "data", odalisDevice: "data", lowerCase: "data", utf8: "data",
                noMarker: "message"
            }
            const rows = []
            CameraTools.fixtureNames().forEach(name => {
                rows.push({ tag: name + " centre", name: name, kind: expected[name], fx: 0.5, fy: 0.5 })
                rows.push({ tag: name + " off-centre", name: name, kind: expected[name], fx: 0.4, fy: 0.56 })
            })
            return rows
        }
        function test_fixtureFramesReachTheSignals(data) {
            const text = CameraTools.fixtureText(data.name)
            verify(text.length > 0)
            scan(text, data.fx, data.fy)
            compare(qr.detectedTags, 1)
            compare(qr.lastTag, text)
            if (data.kind === "service") {
                compare(serviceSpy.count, 1)
                compare(serviceSpy.signalArguments[0][0], text)
                compare(serviceSpy.signalArguments[0][1], "UTF-8")
                compare(foundSpy.count, 0)
            } else if (data.kind === "data") {
                compare(foundSpy.count, 1)
                compare(foundSpy.signalArguments[0][0], text)
                compare(foundSpy.signalArguments[0][1], "UTF-8")
                compare(serviceSpy.count, 0)
            } else {
                compare(foundSpy.count + serviceSpy.count, 0)
                compare(root.messages.length, 1)
                compare(root.messages[0].text, messageC)
            }
        }

        function test_codeOutsideTheScanAreaIsNotRead() {
            CameraTools.pushQrFrame(qr.scanner.videoSink, CameraTools.fixtureText("skarvethDevice"), 0.1, 0.15)
            tryVerify(() => !qr.scanner.busy, 10000)
            wait(20)
            compare(qr.detectedTags, 0)
            compare(foundSpy.count, 0)
        }

        function test_sortingUnderTheRestrictions_data() {
            return [
                { tag: "no restriction, instrument", restriction: "", name: "skarvethDevice", found: 1, service: 0, message: "" },
                { tag: "no restriction, sensor device", restriction: "", name: "qorbsDevice", found: 1, service: 0, message: "" },
                { tag: "skarveth, instrument", restriction: "skarveth", name: "skarvethDevice", found: 1, service: 0, message: "" },
                { tag: "skarveth, second manufacturer", restriction: "skarveth", name: "odalisDevice", found: 1, service: 0, message: "" },
                { tag: "skarveth, sensor device", restriction: "skarveth", name: "qorbsDevice", found: 0, service: 0, message: "a" },
                { tag: "skarveth, sensor device lower case", restriction: "skarveth", name: "lowerCase", found: 0, service: 0, message: "a" },
                { tag: "qorbsdevice, sensor device", restriction: "qorbsdevice", name: "qorbsDevice", found: 1, service: 0, message: "" },
                { tag: "qorbsdevice, lower case", restriction: "qorbsdevice", name: "lowerCase", found: 1, service: 0, message: "" },
                { tag: "qorbsdevice, instrument", restriction: "qorbsdevice", name: "skarvethDevice", found: 0, service: 0, message: "b" },
                { tag: "qorbsdevice, utf-8 instrument", restriction: "qorbsdevice", name: "utf8", found: 0, service: 0, message: "b" },
                { tag: "skarveth, service with data marker", restriction: "skarveth", name: "serviceWithData", found: 0, service: 1, message: "" },
                { tag: "qorbsdevice, service", restriction: "qorbsdevice", name: "service", found: 0, service: 1, message: "" },
                { tag: "unknown restriction, sensor device", restriction: "other", name: "qorbsDevice", found: 1, service: 0, message: "" },
                { tag: "skarveth, no marker", restriction: "skarveth", name: "noMarker", found: 0, service: 0, message: "c" },
                { tag: "qorbsdevice, no marker", restriction: "qorbsdevice", name: "noMarker", found: 0, service: 0, message: "c" }
            ]
        }
        function test_sortingUnderTheRestrictions(data) {
            qr.tagRestriction = data.restriction
            const text = CameraTools.fixtureText(data.name)
            qr.handleDecodedText(text, "UTF-8")
            compare(foundSpy.count, data.found)
            compare(serviceSpy.count, data.service)
            compare(qr.detectedTags, 1)
            // The text travels as decoded, not upper-cased.
            compare(qr.lastTag, text)
            if (data.found)
                compare(foundSpy.signalArguments[0][0], text)
            const expected = { a: messageA, b: messageB, c: messageC }[data.message]
            if (!expected) {
                compare(root.messages.length, 0)
            } else {
                compare(root.messages.length, 1)
                compare(root.messages[0].title, "QR Code error")
                compare(root.messages[0].text, expected)
            }
        }

        function test_gateDropsTextsUntilItReopens() {
            const first = CameraTools.fixtureText("skarvethDevice")
            const second = CameraTools.fixtureText("odalisDevice")
            qr.handleDecodedText(first, "UTF-8")
            verify(!qr.gateOpen)
            compare(runner.tasks.length, 1)
            compare(runner.tasks[0].interval, 1000)
            // Within the second: dropped and not counted.
            qr.handleDecodedText(second, "UTF-8")
            qr.handleDecodedText(CameraTools.fixtureText("noMarker"), "UTF-8")
            compare(qr.detectedTags, 1)
            compare(qr.lastTag, first)
            compare(foundSpy.count, 1)
            compare(root.messages.length, 0)
            runner.runAll()
            verify(qr.gateOpen)
            qr.handleDecodedText(second, "UTF-8")
            compare(qr.detectedTags, 2)
            compare(qr.lastTag, second)
            compare(foundSpy.count, 2)
        }

        // A code held in front of the camera is decoded frame after frame;
        // it passes once per reopening of the gate.
        function test_heldCodePassesOncePerSecond() {
            const text = CameraTools.fixtureText("qorbsDevice")
            for (let second = 1; second <= 3; ++second) {
                for (let frame = 0; frame < 3; ++frame) {
                    CameraTools.pushQrFrame(qr.scanner.videoSink, text, 0.5, 0.5)
                    tryVerify(() => !qr.scanner.busy, 10000)
                }
                compare(qr.detectedTags, second)
                compare(foundSpy.count, second)
                compare(runner.tasks.length, 1)
                runner.runAll()
            }
        }
    }
}
