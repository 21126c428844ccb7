import QtQuick
import QtQuick.Controls
import QtTest
import TamvorinUi
import TamvorinUi.Media

// The image picker: picture area and delete button, the load error, the file
// dialog made anew per opening (its accept handler is called, the dialog is
// not driven), the platform hook, the comment field and the camera dialog
// with a stand-in capture component.
Item {
    id: root
    width: 900
    height: 1200

    property var messages: []
    function showMessage(title, text) {
        messages = messages.concat([{ title: title, text: text }])
    }

    Component {
        id: pickerComponent
        Column {
            width: 600
            property alias picker: picker
            ImagePickerItem {
                id: picker
                title: "Photo"
            }
        }
    }

    // What the camera dialog needs of a capture component.
    Component {
        id: captureStandIn
        Item {
            objectName: "captureStandIn"
            property string source: ""
            signal finish()
            states: [ State { name: "PhotoCapture" } ]
        }
    }

    SignalSpy { id: sourceSpy; signalName: "imageSourceChanged" }

    TestCase {
        name: "ImagePickerItem"
        when: windowShown

        property var picker: null
        property url red: ""
        property url blue: ""

        function init() {
            root.messages = []
            red = MediaTools.writePicture("red.png", 200, 100, "red")
            blue = MediaTools.writePicture("blue.png", 100, 100, "blue")
            picker = createTemporaryObject(pickerComponent, root).picker
            sourceSpy.target = picker
            sourceSpy.clear()
            waitForRendering(picker)
        }

        function cleanup() {
            if (picker && picker.fileDialog)
                picker.fileDialog.close()
            picker = null
        }

        function deleteButton() {
            return picker.overlayLoader.item
        }

        function test_pictureAreaShowsOnlyWithAPicture() {
            compare(String(picker.imageSource), "")
            verify(!picker.pictureArea.visible)
            picker.imageSource = red
            tryCompare(picker, "imageStatus", Image.Ready)
            verify(picker.pictureArea.visible)
            // The full width inside the section's padding when no width is given.
            compare(picker.pictureArea.width, picker.pictureArea.parent.width)
            verify(picker.pictureArea.width > 500)
            compare(picker.pictureArea.height, 300)
            verify(deleteButton().visible)
            compare(deleteButton().objectName, "deleteImageButton")
            // The delete button sits in the bottom-right corner, 3 pixels in.
            const corner = deleteButton().mapToItem(picker.pictureArea, deleteButton().width, deleteButton().height)
            compare(corner.x, picker.pictureArea.width - 3)
            compare(corner.y, picker.pictureArea.height - 3)

            mouseClick(deleteButton())
            compare(String(picker.imageSource), "")
            verify(!picker.pictureArea.visible)
        }

        function test_pictureAreaFollowsTheImageWidth_data() {
            return [ { tag: "logo", imageWidth: 417, width: 417, height: 208.5 },
                     { tag: "wider than the item", imageWidth: 800, width: -1, height: 400 } ]
        }

        function test_pictureAreaFollowsTheImageWidth(data) {
            picker.imageWidth = data.imageWidth
            picker.imageSource = red
            tryCompare(picker, "imageStatus", Image.Ready)
            const full = picker.pictureArea.parent.width
            const width = data.width < 0 ? full : data.width
            compare(picker.pictureArea.width, width)
            compare(picker.pictureArea.height, data.height)
            compare(picker.pictureArea.x, (full - width) / 2)
        }

        function test_deleteButtonHiddenOnAnEmptyPictureWithADefault() {
            picker.defaultImage = "qrc:/logo.png"
            picker.imageSource = red
            verify(picker.overlayButtonVisible)
            picker.clearImage()
            verify(!picker.overlayButtonVisible)
            picker.defaultImage = ""
            picker.imageSource = blue
            verify(picker.overlayButtonVisible)
            picker.clearImage()
            verify(picker.overlayButtonVisible)
        }

        function test_unreadablePictureIsReportedAndDropped() {
            const broken = "file://" + MediaTools.writeFile("broken.png", "this is no picture")
            ignoreWarning(/Error decoding: .*broken\.png/)
            picker.imageSource = broken
            tryVerify(() => root.messages.length === 1, 3000)
            compare(root.messages[0].title, "Error loading image")
            compare(root.messages[0].text,
                    "App could not load image from gallery.\nPlease check permissions in app settings.")
            compare(String(picker.imageSource), "")
            verify(!picker.pictureArea.visible)
        }

        function test_eachOpeningMakesANewDialogThatStartsInThePictures() {
            picker.openImagePicker()
            const first = picker.fileDialog
            verify(first)
            compare(String(first.currentFolder), String(MediaTools.picturesUrl))
            first.rejected()
            compare(picker.fileDialog, null)
            compare(String(picker.imageSource), "")

            picker.openImagePicker()
            const second = picker.fileDialog
            verify(second)
            verify(second !== first)
            second.selectedFile = blue
            second.accepted()
            compare(String(picker.imageSource), String(blue))
            compare(picker.fileDialog, null)
        }

        function test_choosingTheShownPictureAgainIsNoChange() {
            picker.imageSource = blue
            compare(sourceSpy.count, 1)
            picker.openImagePicker()
            picker.fileDialog.selectedFile = blue
            picker.fileDialog.accepted()
            compare(sourceSpy.count, 1)
            // The platform hook hands the same path twice; the item shows it once.
            picker.imagePickerInterface.returnImage(red)
            picker.imagePickerInterface.returnImage(red)
            compare(String(picker.imageSource), String(red))
            compare(sourceSpy.count, 2)
        }

        function test_clickOnThePictureOpensThePickerOnlyWhenExpanded() {
            picker.imageSource = red
            tryCompare(picker, "imageStatus", Image.Ready)
            mouseClick(picker.picture, 20, 20)
            verify(picker.fileDialog)
            picker.fileDialog.rejected()
            compare(picker.fileDialog, null)

            picker.collapsed = true
            mouseClick(picker.picture, 20, 20)
            compare(picker.fileDialog, null)
            picker.openImagePicker()                // the button's way still works
            verify(picker.fileDialog)
        }

        function test_loadButtonOpensThePicker() {
            compare(picker.loadButton.text, "Load picture")
            mouseClick(picker.loadButton)
            verify(picker.fileDialog)
        }

        function test_captureButtonNeverShowsOnTheDesktop() {
            picker.captureImageButtonVisible = true
            compare(picker.captureButton.text, "Capture picture")
            verify(!picker.captureButton.visible)
        }

        function test_commentFieldFollowsItsTitle() {
            verify(!picker.commentField.visible)
            picker.commentTitle = "Comment"
            verify(picker.commentField.visible)
            compare(picker.commentField.title, "Comment")
            picker.comment = "Boiler room"
            picker.commentTitle = ""
            verify(!picker.commentField.visible)
            compare(picker.comment, "Boiler room")
            // A single blank (a value cleared for the report) empties itself on focus.
            picker.commentTitle = "Comment"
            picker.comment = " "
            picker.commentField.forceActiveFocus()
            compare(picker.comment, "")
        }

        function test_cameraDialogTakesTheCapturedPicture_data() {
            return [ { tag: "captured", captured: true }, { tag: "nothing captured", captured: false } ]
        }

        function test_cameraDialogTakesTheCapturedPicture(data) {
            picker.imageSource = red
            picker.imageCaptureItemComponent = captureStandIn
            verify(!picker.camDialogActive)
            picker.openCameraDialog()
            tryCompare(picker.cameraDialog, "opened", true)
            verify(picker.camDialogActive)
            tryVerify(() => picker.cameraDialog.captureItem !== null, 3000)
            const capture = picker.cameraDialog.captureItem
            compare(capture.state, "PhotoCapture")
            if (data.captured)
                capture.source = String(blue)
            capture.finish()
            compare(String(picker.imageSource), String(data.captured ? blue : red))
            tryCompare(picker.cameraDialog, "visible", false, 3000)
            verify(!picker.camDialogActive)
            compare(picker.cameraDialog.captureItem, null)
            compare(findChild(picker.cameraDialog.contentItem, "captureStandIn"), null)
        }
    }
}
