import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt.labs.platform as Platform
import TamvorinTypes 1.0
import TamvorinUi

// A window-filling dialog to sign in, with "Reset", "Load", "OK" and
// "Cancel". It neither clears nor saves by itself: owners clear the signature
// in their reset handler and call signature.grabCanvasToImage(fileName) in
// their accepted handler.
TvDialogFixedSizeFull {
    id: dialog

    property alias signature: signatureItem
    property string fileName: "Signature1.png"
    // The file dialog of the current "Load", while one is open.
    property var fileDialog: null

    readonly property alias resetButton: resetButton
    readonly property alias loadButton: loadButton
    readonly property alias okButton: okButton
    readonly property alias cancelButton: cancelButton
    readonly property alias imagePickerInterface: imagePicker

    function openImagePicker() {
        if (Qt.platform.os === "android") {
            imagePicker.searchImage()
            return
        }
        if (fileDialog)
            fileDialog.destroy()
        fileDialog = fileDialogComponent.createObject(dialog)
        fileDialog.open()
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

    title: qsTranslate("TamvorinUi::SignatureDialog", "Signature")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.NoButton
    padding: 0

    ImagePickerInterface {
        id: imagePicker
        onImageSourceChanged: (imageSrc) => signatureItem.loadImageFromUrl(imageSrc)
    }

    Component {
        id: fileDialogComponent
        Platform.FileDialog {
            id: pictureDialog
            title: qsTranslate("TamvorinUi::SignatureDialog", "Load")
            fileMode: Platform.FileDialog.OpenFile
            folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.PicturesLocation)
            onAccepted: {
                signatureItem.loadImageFromUrl(pictureDialog.file)
                dialog._dropFileDialog(pictureDialog)
            }
            onRejected: dialog._dropFileDialog(pictureDialog)
        }
    }

    function _dropFileDialog(picker) {
        picker.close()
        if (fileDialog === picker)
            fileDialog = null
        picker.destroy()
    }

    SignatureItem {
        id: signatureItem
        objectName: "signatureItem"
        anchors.fill: parent
        signatureFileName: dialog.fileName

        onImageLoadFailed: dialog._message(qsTranslate("TamvorinUi::Application", "Error loading image"),
                                           qsTranslate("TamvorinUi::SignatureDialog", "The picture could not be loaded."))
    }

    footer: Pane {
        objectName: "signatureFooter"
        padding: 0
        implicitHeight: TvStyle.toolBarHeight + 2 * GlobalVars.space6 + GlobalVars.space9
        Material.elevation: GlobalVars.elevation2
        background: Rectangle {
            color: Qt.tint(TvStyle.primaryColor, GlobalVars.colorAltMediumLow)
        }

        TvSectionToolBar {
            id: buttons
            y: GlobalVars.space6
            width: parent.width
            spacing: GlobalVars.appLargeSpacing
            useInFooter: true

            TvElevatedButton {
                id: resetButton
                objectName: "resetButton"
                visible: !signatureItem.isPortrait
                text: qsTranslate("TamvorinUi::SignatureDialog", "Reset")
                onClicked: dialog.reset()
            }
            TvElevatedButton {
                id: loadButton
                objectName: "loadButton"
                visible: !signatureItem.isPortrait && GlobalVars.isDesktopMode
                text: qsTranslate("TamvorinUi::SignatureDialog", "Load")
                onClicked: dialog.openImagePicker()
            }
            TvElevatedButton {
                id: okButton
                objectName: "okButton"
                visible: !signatureItem.isPortrait
                highlighted: true
                text: qsTranslate("TamvorinUi::SignatureDialog", "OK")
                onClicked: dialog.accept()
            }
            TvElevatedButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTranslate("TamvorinUi::SignatureDialog", "Cancel")
                onClicked: dialog.reject()
            }
        }
    }
}
