import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtMultimedia
import TamvorinUi
// The barcode scanner's module: its plugin (with Qt Multimedia and zxing-cpp)
// is loaded on this import, the first time the item is made.
import TamvorinUi.Scanner
// The controls and the overlay live in the module's folder camcontrols/.
import TamvorinUi.Media

// The live camera picture with the scan overlay; decodes QR codes (and other
// barcodes) with the barcode scanner and sorts each text into a
// service code (serviceQrCodeFound), an instrument data code (qrCodeFound,
// subject to tagRestriction) or a message. The decoded text is untrusted: it
// only travels in the signals, and the log shows its beginning.
Item {
    id: root

    readonly property alias camera: scanner.camera
    property int detectedTags: 0
    property string lastTag: ""
    // "skarveth", "qorbsdevice" or empty (no restriction).
    property string tagRestriction: ""
    // Runs delayed work (callDelayedTask(interval, callback)); null: the
    // application window's, else a timer of the item's own.
    property var taskRunner: null
    readonly property bool gateOpen: _gateOpen
    readonly property alias scanner: scanner
    readonly property alias videoOutput: videoOutput
    readonly property alias overlay: overlay

    property bool _gateOpen: true

    signal qrCodeFound(string qrCode, string codec)
    signal serviceQrCodeFound(string qrCode, string codec)

    readonly property string serviceMarker: "QUELVARIS GMBH\nSERVICE QR-CODE"
    readonly property var dataMarkers: ["240;QUELVARIS GMBH", "240;ODALIS GMBH"]
    readonly property string deviceMarker: "241;QORBS DEVICE"

    // Gate and sorting of one decoded text.
    function handleDecodedText(text, codec) {
        if (!_gateOpen)
            return
        _gateOpen = false
        _later(1000, function() { root._gateOpen = true })

        detectedTags += 1
        lastTag = text
        console.log("QR code detected: " + text.substring(0, 20) + "...")

        const upper = text.toUpperCase()
        const isService = upper.indexOf(serviceMarker) >= 0
        const isData = dataMarkers.some(marker => upper.indexOf(marker) >= 0)
        const isDevice = upper.indexOf(deviceMarker) >= 0

        if (isService) {
            serviceQrCodeFound(lastTag, codec)
        } else if (isData) {
            if (tagRestriction === "skarveth") {
                if (isDevice)
                    _message(qsTranslate("Applet::QRCode",
                                         "QORBs®%1device is not supported by this applet. Please use our app \"Tamvorin pulse\" instead.")
                             .arg("\u00a0"))
                else
                    qrCodeFound(lastTag, codec)
            } else if (tagRestriction === "qorbsdevice") {
                if (isDevice)
                    qrCodeFound(lastTag, codec)
                else
                    _message(qsTranslate("Applet::QRCode",
                                         "SkarVeth measurement devices are not supported by this applet. Please use our app \"Tamvorin link\" instead."))
            } else {
                qrCodeFound(lastTag, codec)
            }
        } else {
            _message(qsTranslate("Applet::QRCode", "QR Code not compatible with this applet."))
        }
    }

    function _message(text) {
        const title = qsTranslate("Applet::QRCode", "QR Code error")
        const app = ApplicationWindow.window
        if (app && typeof app.showMessage === "function")
            app.showMessage(title, text)
        else if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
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

    function _orientation() {
        return Screen.width >= Screen.height ? "Landscape" : "Portrait"
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Component.onCompleted: console.log("QrCodeItemScodes initialized: " + _orientation() + " "
                                       + Screen.width + "x" + Screen.height)

    Connections {
        target: Screen
        function onPrimaryOrientationChanged() {
            console.log("Orientation changed: " + root._orientation())
        }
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

    VideoOutput {
        id: videoOutput
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    QrCodeOverlay {
        id: overlay
        anchors.fill: parent
        visible: !!root.camera && root.camera.active
        captureRect: Qt.rect(0.2 * root.width, 0.2 * root.height, 0.6 * root.width, 0.6 * root.height)
    }

    BarcodeScanner {
        id: scanner
        forwardVideoSink: videoOutput.videoSink
        scanning: !!camera && camera.active
        captureRect: Qt.rect(0.25, 0.25, 0.5, 0.5)
        onCapturedChanged: (captured) => root.handleDecodedText(captured, "UTF-8")
    }
}
