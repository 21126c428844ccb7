import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The signature item and dialog in a window: a scripted stroke saved as a
// PNG into the images folder and checked pixel by pixel (Python with PIL),
// loading a picture, refused file names, portrait orientation and the
// dialog's buttons.
Item {
    id: root
    width: 1000
    height: 700

    property var messages: []
    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }

    Component {
        id: itemComponent
        SignatureItem {
            width: 400
            height: 200
        }
    }
    Component {
        id: dialogComponent
        SignatureDialog { }
    }

    SignalSpy { id: savedSpy; signalName: "signatureSaved" }
    SignalSpy { id: failedSpy; signalName: "signatureSaveFailed" }
    SignalSpy { id: dialogSpy }

    TestCase {
        name: "SignatureItem"
        when: windowShown

        property var signature: null

        function init() {
            root.messages = []
            signature = createTemporaryObject(itemComponent, root)
            savedSpy.target = signature
            savedSpy.clear()
            failedSpy.target = signature
            failedSpy.clear()
            tryVerify(() => signature.signaturePad !== null, 3000)
        }

        function cleanup() {
            signature = null
        }

        // A stroke along the points, one move every 20 ms as a hand would make it.
        function stroke(item, points) {
            mousePress(item, points[0][0], points[0][1])
            for (let i = 1; i < points.length; ++i)
                mouseMove(item, points[i][0], points[i][1], 20)
            mouseRelease(item, points[points.length - 1][0], points[points.length - 1][1], Qt.LeftButton, Qt.NoModifier, 20)
        }

        function save(name) {
            const started = signature.grabCanvasToImage(name)
            verify(started, signature.errorString)
            tryVerify(() => savedSpy.count + failedSpy.count > 0, 5000)
            compare(failedSpy.count, 0, failedSpy.count > 0 ? failedSpy.signalArguments[0][0] : "")
            return savedSpy.signalArguments[savedSpy.count - 1][0]
        }

        function test_strokeIsSavedAsBlackOnWhitePng() {
            verify(!signature.isDrawn)
            const points = []
            // A zigzag: up at every 20th pixel, down between.
            for (let x = 40; x <= 360; x += 10)
                points.push([x, x % 20 === 0 ? 80 : 100])
            stroke(signature, points)
            verify(signature.isDrawn)
            verify(!signature.signaturePad.isEmpty())
            waitForRendering(signature)

            const path = save("Signature1.png")
            compare(path, MediaTools.imagesPath + "/Signature1.png")
            // The middle of some segments the stroke ran through.
            const check = MediaTools.checkSignaturePixels(path, 400, 200, [[65, 90], [145, 90], [225, 90], [305, 90]])
            verify(check.ok, check.output)
            console.log("pixel check of the stroke: " + check.output.trim())
        }

        function test_tapIsSavedAsADot() {
            mouseClick(signature, 200, 100)
            waitForRendering(signature)
            const path = save("Signature2.png")
            compare(path, MediaTools.imagesPath + "/Signature2.png")
            const check = MediaTools.checkSignaturePixels(path, 400, 200, [[200, 100]])
            verify(check.ok, check.output)
        }

        function test_refusedNameWritesNothingAndKeepsTheSavedSignature_data() {
            return [
                { tag: "empty", name: "" },
                { tag: "parent folder", name: "../Signature1.png" },
                { tag: "sub folder", name: "logos/Signature1.png" },
                { tag: "dot dot", name: ".." }
            ]
        }

        function test_refusedNameWritesNothingAndKeepsTheSavedSignature(data) {
            mouseClick(signature, 100, 100)
            const path = save("Kept.png")
            const before = MediaTools.readFile(path)
            verify(before.length > 0)
            mouseClick(signature, 300, 100)
            savedSpy.clear()
            verify(!signature.grabCanvasToImage(data.name))
            compare(failedSpy.count, 1)
            verify(failedSpy.signalArguments[0][0].length > 0)
            compare(failedSpy.signalArguments[0][0], signature.errorString)
            wait(100)
            compare(savedSpy.count, 0)
            compare(MediaTools.readFile(path), before)
            verify(!MediaTools.fileExists(MediaTools.imagesPath + "/../Signature1.png"))
        }

        function test_unknownPictureFormatIsReported() {
            mouseClick(signature, 100, 100)
            verify(signature.grabCanvasToImage("Signature1.unknown"))
            tryCompare(failedSpy, "count", 1)
            verify(failedSpy.signalArguments[0][0].indexOf("no known picture format") >= 0)
            verify(!MediaTools.fileExists(MediaTools.imagesPath + "/Signature1.unknown"))
        }

        function test_loadingAPictureClearsTheDrawing() {
            stroke(signature, [[150, 150], [200, 150], [250, 150], [300, 150], [350, 150]])
            verify(signature.isDrawn)
            const picture = MediaTools.writePicture("old-signature.png", 100, 80, "blue")
            signature.loadImageFromUrl(picture)
            verify(!signature.isDrawn)
            compare(signature.loadedImageUrl, String(picture))
            tryVerify(() => {
                const image = grabImage(signature.canvas)
                return Qt.colorEqual(image.pixel(10, 10), "blue")
            }, 3000)
            const image = grabImage(signature.canvas)
            // The picture at the top-left corner in its own size; the stroke is gone.
            verify(Qt.colorEqual(image.pixel(99, 79), "blue"))
            verify(Qt.colorEqual(image.pixel(120, 10), "white"), "beside the picture: " + image.pixel(120, 10))
            verify(Qt.colorEqual(image.pixel(250, 150), "white"), "where the stroke was: " + image.pixel(250, 150))

            // Clearing unloads the picture as well.
            signature.clear()
            compare(signature.loadedImageUrl, "")
            waitForRendering(signature)
            verify(Qt.colorEqual(grabImage(signature.canvas).pixel(10, 10), "white"))
        }

        function test_unreadablePictureIsReported() {
            const broken = "file://" + MediaTools.writeFile("broken-signature.png", "no picture")
            signature.imageLoadFailed.connect(function(url) { root.messages = root.messages.concat([{ url: url }]) })
            signature.loadImageFromUrl(broken)
            tryVerify(() => root.messages.length === 1, 3000)
            compare(root.messages[0].url, broken)
            compare(signature.loadedImageUrl, "")
        }

        function test_portraitAsksToTurnAndClears() {
            stroke(signature, [[50, 50], [100, 50], [150, 50], [200, 50]])
            verify(signature.isDrawn)
            signature.isPortrait = true
            verify(!signature.canvas.visible)
            verify(signature.portraitHint.visible)
            compare(signature.portraitHint.text, "Please turn your device to landscape format to create a signature")
            verify(!signature.isDrawn)
            verify(signature.signaturePad.isEmpty())
            signature.isPortrait = false
            verify(signature.canvas.visible)
            verify(!signature.portraitHint.visible)
        }

        function test_dialogButtons_data() {
            return [
                { tag: "OK", button: "okButton", signal: "accepted" },
                { tag: "Cancel", button: "cancelButton", signal: "rejected" },
                { tag: "Reset", button: "resetButton", signal: "reset" }
            ]
        }

        function test_dialogButtons(data) {
            const dialog = createTemporaryObject(dialogComponent, root)
            compare(dialog.title, "Signature")
            compare(dialog.fileName, "Signature1.png")
            compare(dialog.signature.signatureFileName, "Signature1.png")
            dialogSpy.target = dialog
            dialogSpy.signalName = data.signal
            dialogSpy.clear()
            dialog.open()
            tryCompare(dialog, "opened", true)
            for (const name of ["resetButton", "loadButton", "okButton", "cancelButton"])
                verify(dialog[name].visible, name)
            mouseClick(dialog[data.button])
            compare(dialogSpy.count, 1)
            // Reset leaves the dialog open for the owner to clear the signature.
            if (data.signal === "reset")
                verify(dialog.visible)
            else
                tryCompare(dialog, "visible", false)
        }

        function test_dialogInPortraitOffersOnlyCancel() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            dialog.signature.isPortrait = true
            verify(!dialog.resetButton.visible)
            verify(!dialog.loadButton.visible)
            verify(!dialog.okButton.visible)
            verify(dialog.cancelButton.visible)
        }

        function test_dialogLoadsAChosenPicture() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(() => dialog.signature.signaturePad !== null, 3000)
            // The widget dialog behind the platform dialog, on the offscreen platform.
            ignoreWarning("This plugin does not support propagateSizeHints()")
            ignoreWarning("This plugin does not support propagateSizeHints()")
            mouseClick(dialog.loadButton)
            const picker = dialog.fileDialog
            verify(picker)
            const picture = MediaTools.writePicture("chosen.png", 50, 50, "blue")
            picker.file = picture
            picker.accepted()
            compare(dialog.signature.loadedImageUrl, String(picture))
            compare(dialog.fileDialog, null)
            // A second opening makes a new dialog; cancelling it changes nothing.
            dialog.openImagePicker()
            verify(dialog.fileDialog && dialog.fileDialog !== picker)
            dialog.fileDialog.rejected()
            compare(dialog.fileDialog, null)
            compare(dialog.signature.loadedImageUrl, String(picture))
        }

        function test_dialogReportsAnUnreadablePicture() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(() => dialog.signature.signaturePad !== null, 3000)
            dialog.imagePickerInterface.returnImage("file://" + MediaTools.writeFile("broken2.png", "nothing"))
            tryVerify(() => root.messages.length === 1, 3000)
            compare(root.messages[0].title, "Error loading image")
            compare(root.messages[0].text, "The picture could not be loaded.")
        }

        function test_dialogClosesOnEscapeWithoutAccepting() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialogSpy.target = dialog
            dialogSpy.signalName = "accepted"
            dialogSpy.clear()
            dialog.open()
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(dialogSpy.count, 0)
        }
    }
}
