import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import TamvorinTypes 1.0
import TamvorinUi

// A collapsible photo section: an optional comment, "Load picture" (and,
// outside the desktop, "Capture picture"), and the chosen picture with a
// delete button on it. The result is imageSource, the URL of the picture;
// the item never copies or converts the file, its owner keeps the URL.
TvSubSectionClean {
    id: root

    property alias imageSource: picture.source
    readonly property alias imageStatus: picture.status
    // Only decides whether the delete button shows on an empty picture.
    property string defaultImage: ""
    // Width limit of the picture area; 0: the full width.
    property int imageWidth: 0
    // The camera dialog while it is open.
    property var camDialogItem: undefined
    readonly property bool camDialogActive: camDialogItem !== undefined
    property bool overlayButtonVisible: true
    // The owner's wish to offer camera capture (never on the desktop).
    property bool captureImageButtonVisible: false
    // Title of the comment field; empty hides the field.
    property string commentTitle: ""
    property alias comment: commentField.text
    // Loaded into the camera dialog: it offers `state` ("PhotoCapture" is
    // set), a `source` URL and a signal finish().
    property var imageCaptureItemComponent: null
    // Placed on the picture's bottom-right corner; owners may replace it.
    property var imageOverlayButton: deleteButtonComponent
    // The file dialog of the current opening (a new one each time).
    property var fileDialog: null

    readonly property alias commentField: commentField
    readonly property alias loadButton: loadButton
    readonly property alias captureButton: captureButton
    readonly property alias pictureArea: pictureArea
    readonly property alias picture: picture
    readonly property alias overlayLoader: overlayLoader
    readonly property alias cameraDialog: cameraDialog
    readonly property alias imagePickerInterface: imagePicker

    function openImagePicker() {
        if (Qt.platform.os === "android") {
            imagePicker.searchImage()
            return
        }
        if (fileDialog)
            fileDialog.destroy()
        fileDialog = fileDialogComponent.createObject(root, { currentFolder: GlobalVars.picturesPath })
        fileDialog.open()
    }

    function clearImage() {
        imageSource = ""
    }

    function openCameraDialog() {
        cameraDialog.open()
    }

    function _message(title, text) {
        const app = ApplicationWindow.window
        if (app && typeof app.showMessage === "function")
            app.showMessage(title, text)
        else if (typeof showMessage === "function")
            showMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    // Delayed work goes through the window's task runner; without a window
    // (previews, tests) through a timer of its own.
    function _later(interval, callback) {
        const task = function() {
            if (root)
                callback()
        }
        if (typeof callDelayedTask === "function")
            callDelayedTask(interval, task)
        else
            delayedTask.createObject(root, { interval: interval, task: task })
    }

    function _dropFileDialog(picker) {
        picker.close()
        if (fileDialog === picker)
            fileDialog = null
        picker.destroy()
    }

    collapsible: true
    width: parent ? parent.width : 0

    ImagePickerInterface {
        id: imagePicker
        onImageSourceChanged: (imageSrc) => root.imageSource = imageSrc
    }

    Component {
        id: fileDialogComponent
        FileDialog {
            id: pictureDialog
            fileMode: FileDialog.OpenFile
            onAccepted: {
                root.imageSource = pictureDialog.selectedFile
                root._dropFileDialog(pictureDialog)
            }
            onRejected: root._dropFileDialog(pictureDialog)
        }
    }

    Component {
        id: delayedTask
        Timer {
            property var task
            running: true
            onTriggered: {
                destroy()
                task()
            }
        }
    }

    Component {
        id: deleteButtonComponent
        TvElevatedButton {
            objectName: "deleteImageButton"
            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Remove the picture")
            width: GlobalVars.width48
            flat: true
            outlined: true
            visible: root.overlayButtonVisible
            icon.source: TvIcons.trashCan
            onClicked: root.clearImage()
        }
    }

    Column {
        id: content
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        TvTextField {
            id: commentField
            objectName: "commentField"
            width: content.width
            title: root.commentTitle
            visible: root.commentTitle.length > 0
            enabled: visible
            onActiveFocusChanged: if (activeFocus && text === " ") text = ""
        }

        Item {
            width: content.width
            height: toolBar.height

            TvSectionToolBar {
                id: toolBar
                useInSubSection: true

                TvElevatedButton {
                    id: loadButton
                    objectName: "loadPictureButton"
                    text: qsTranslate("TamvorinUi::LocationInput", "Load picture")
                    onClicked: root.openImagePicker()
                }
                TvElevatedButton {
                    id: captureButton
                    objectName: "capturePictureButton"
                    visible: root.captureImageButtonVisible && !GlobalVars.isDesktopMode
                             && typeof ApplicationController !== "undefined" && ApplicationController
                             && ApplicationController.getAndroidVersion() > 12
                    text: qsTranslate("TamvorinUi::LocationInput", "Capture picture")
                    onClicked: root.openCameraDialog()
                }
            }
        }

        Item {
            id: pictureArea
            objectName: "pictureArea"
            x: (content.width - width) / 2
            width: root.imageWidth > 0 ? Math.min(root.imageWidth, content.width) : content.width
            height: root.imageWidth > 0 ? root.imageWidth * 0.5 : 300
            visible: picture.status !== Image.Null

            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                verticalAlignment: Image.AlignVCenter
                asynchronous: true
                // A file rewritten under the same name shows its new content.
                cache: false

                onSourceChanged: root.overlayButtonVisible = !(String(source) === "" && root.defaultImage !== "")
                onStatusChanged: {
                    if (status !== Image.Error)
                        return
                    root._message(qsTranslate("TamvorinUi::Application", "Error loading image"),
                                  qsTranslate("TamvorinUi::Application", "App could not load image from gallery.") + "\n"
                                  + qsTranslate("TamvorinUi::Application", "Please check permissions in app settings."))
                    root.imageSource = ""
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: if (!root.collapsed) root.openImagePicker()
                }
            }

            Loader {
                id: overlayLoader
                objectName: "overlayLoader"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: GlobalVars.space3
                sourceComponent: root.imageOverlayButton
            }
        }
    }

    // Camera capture: the owner's capture component in a window-filling dialog.
    TvDialogFixedSizeFull {
        id: cameraDialog
        objectName: "cameraDialog"

        property var captureItem: null

        standardButtons: Dialog.NoButton
        header: null
        footer: null
        padding: 0
        topPadding: 0
        bottomPadding: 0
        leftPadding: 0
        rightPadding: 0

        onOpened: {
            root.camDialogItem = cameraDialog
            root._later(250, function() {
                if (cameraDialog.visible)
                    captureLoader.wanted = true
            })
        }
        onClosed: {
            captureItem = null
            root.camDialogItem = undefined
            captureLoader.wanted = false
        }

        TvAsyncLoader {
            id: captureLoader
            objectName: "captureLoader"
            anchors.fill: parent
            sourceComponent: root.imageCaptureItemComponent
            onLoaded: {
                // Made after the dialog closed: it goes again at once.
                if (!wanted)
                    return
                cameraDialog.captureItem = item
                item.state = "PhotoCapture"
            }
        }

        Connections {
            target: cameraDialog.captureItem
            ignoreUnknownSignals: true
            function onFinish() {
                const captured = cameraDialog.captureItem ? String(cameraDialog.captureItem.source) : ""
                if (captured !== "")
                    root.imageSource = captured
                root._later(500, function() { cameraDialog.close() })
            }
        }
    }
}
