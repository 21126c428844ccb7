import QtQuick
import QtQuick.Window
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Media
import "../signature_pad/signature_pad.mjs" as Pad

// A canvas to sign on with mouse or finger (white background, black strokes
// of varying width), which can show a loaded picture and be saved as a
// picture file in the application's images folder. In portrait orientation it
// asks to turn the device instead; turning clears the signature.
Rectangle {
    id: root

    // The file name that owners pass to grabCanvasToImage().
    property string signatureFileName: "Signature1.png"
    // URL of a picture loaded onto the canvas.
    property string loadedImageUrl: ""
    // The user has pressed on the canvas since the last clearing.
    property bool isDrawn: false
    property bool isPortrait: Screen.primaryOrientation === Qt.PortraitOrientation
                              || Screen.primaryOrientation === Qt.InvertedPortraitOrientation
    // Milliseconds between two processed pointer moves (0: every move); read
    // when the pad is created.
    property int throttleInterval: 16
    // Created 250 ms after the canvas.
    property var signaturePad: null
    // Shared with the delayed work, which outlives the item.
    readonly property var _life: ({ alive: true })
    readonly property bool padReady: signaturePad !== null
    // Why the last save failed.
    readonly property alias errorString: writer.errorString

    readonly property alias canvas: canvas
    readonly property alias portraitHint: portraitHint

    // The picture was written to filePath.
    signal signatureSaved(string filePath)
    // The picture was not written; a file saved before stays as it was.
    signal signatureSaveFailed(string errorString)
    // A picture given to loadImageFromUrl() could not be loaded; the canvas stays empty.
    signal imageLoadFailed(string url)

    // The images folder of the application data, where the reports take the
    // signatures from.
    function imageFolder() {
        return typeof ApplicationController !== "undefined" && ApplicationController
                ? ApplicationController.getApplicationImagePath() : ""
    }

    function clear() {
        if (!canvas.available)
            return
        if (loadedImageUrl !== "") {
            canvas.unloadImage(loadedImageUrl)
            loadedImageUrl = ""
        }
        if (signaturePad)
            signaturePad.clear()
        isDrawn = false
    }

    // Shows a picture on the canvas, in its own size at the top-left corner,
    // instead of the drawing; the user can draw over it.
    function loadImageFromUrl(image) {
        clear()
        loadedImageUrl = String(image)
        if (signaturePad)
            signaturePad.fromDataURL(loadedImageUrl)
        else
            canvas.loadImage(loadedImageUrl)
        if (canvas.isImageLoaded(loadedImageUrl))
            _drawLoadedImage()
    }

    // Saves the canvas as `filename` in the images folder, in the format of
    // its suffix. Only a plain file name is taken; the file is written
    // through a temporary file, so a failed save keeps the previous picture.
    // Returns false when the save cannot begin; the outcome is announced by
    // signatureSaved or signatureSaveFailed.
    function grabCanvasToImage(filename) {
        const name = filename === undefined || filename === null ? "" : String(filename)
        if (!writer.checkFileName(name)) {
            signatureSaveFailed(writer.errorString)
            return false
        }
        const folder = imageFolder()
        const started = canvas.grabToImage(function(result) {
            if (writer.save(result.image, folder, name)) {
                console.log("canvas saved: " + result.url)
                root.signatureSaved(folder + "/" + name)
            } else {
                root.signatureSaveFailed(writer.errorString)
            }
        })
        if (!started)
            signatureSaveFailed(qsTranslate("TamvorinUi::SignatureDialog", "The signature could not be taken from the screen."))
        return started
    }

    function _drawLoadedImage() {
        const ctx = canvas.getContext("2d")
        if (!ctx || loadedImageUrl === "")
            return
        ctx.drawImage(loadedImageUrl, 0, 0)
        canvas.requestPaint()
    }

    function _createPad() {
        if (signaturePad || !canvas.available)
            return
        signaturePad = new Pad.SignaturePad(canvas, {
            backgroundColor: "rgb(255, 255, 255)",
            throttle: throttleInterval,
            schedule: function(interval, callback) {
                return padTimer.createObject(root, { interval: interval, task: callback, running: true })
            }
        })
        if (loadedImageUrl !== "" && canvas.isImageLoaded(loadedImageUrl))
            _drawLoadedImage()
    }

    function _event(mouse) {
        return { clientX: mouse.x, clientY: mouse.y, which: 1 }
    }

    // Delayed work goes through the window's task runner; without a window
    // (previews, tests) through a timer of its own.
    // Work that comes due after the item is gone (its page closed first)
    // is dropped.
    function _later(interval, callback) {
        const life = _life
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, function() { if (life.alive) callback() })
        else
            padTimer.createObject(root, { interval: interval, task: callback, running: true })
    }

    width: parent ? parent.width : 0
    height: 200
    color: TvStyle.backgroundColor

    onIsPortraitChanged: clear()
    Component.onDestruction: _life.alive = false

    ImageFileWriter {
        id: writer
    }

    Component {
        id: padTimer
        PadTimer { }
    }

    TvLabel {
        id: portraitHint
        objectName: "portraitHint"
        anchors.fill: parent
        anchors.margins: GlobalVars.appLargeSpacing
        visible: root.isPortrait
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("TamvorinUi::SignatureDialog",
                          "Please turn your device to landscape format to create a signature")
    }

    Canvas {
        id: canvas
        objectName: "signatureCanvas"
        anchors.fill: parent
        visible: !root.isPortrait
        renderTarget: Canvas.Image

        // Comes when a picture has loaded, and when it could not be loaded.
        onImageLoaded: {
            if (root.loadedImageUrl === "")
                return
            if (canvas.isImageError(root.loadedImageUrl)) {
                const url = root.loadedImageUrl
                canvas.unloadImage(url)
                root.loadedImageUrl = ""
                root.imageLoadFailed(url)
                return
            }
            if (canvas.isImageLoaded(root.loadedImageUrl))
                root._drawLoadedImage()
        }
        onAvailableChanged: if (available) root._later(250, root._createPad)
        Component.onCompleted: root._later(250, root._createPad)
    }

    MouseArea {
        id: mouseArea
        objectName: "signatureMouseArea"
        anchors.fill: canvas
        enabled: canvas.visible
        hoverEnabled: true
        preventStealing: true

        onPressed: (mouse) => {
            root.isDrawn = true
            if (root.signaturePad)
                root.signaturePad.handleMouseDown(root._event(mouse))
        }
        onPositionChanged: (mouse) => {
            if (pressed && root.signaturePad)
                root.signaturePad.handleMouseMove(root._event(mouse))
        }
        onReleased: (mouse) => {
            if (root.signaturePad)
                root.signaturePad.handleMouseUp(root._event(mouse))
        }
    }
}
