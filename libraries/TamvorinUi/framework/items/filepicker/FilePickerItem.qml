import QtQuick
import QtQuick.Layouts
import Qt.labs.platform as Platform
import TamvorinTypes 1.0
import TamvorinUi

// Two buttons above a read-only file-name field, and one file dialog that the
// owner opens for a file to read (openFilePicker) or a name to write
// (openSaveDialog). The buttons open nothing themselves: the owner reacts to
// their signals. A chosen file arrives as a URL in openFileName or
// saveFileName; owners check the suffix and empty the property after use
// (choosing the same file again is no change otherwise).
ColumnLayout {
    id: control

    property string openFileName: ""
    property string saveFileName: ""
    property alias fileNameField: fileNameField
    property alias buttonOpen: buttonOpen
    property string buttonOpenText: qsTranslate("TamvorinUi::Framework", "Open")
    property alias buttonUserDefined: buttonUserDefined
    property string buttonUserDefinedText: ""
    property bool buttonUserDefinedVisible: false
    property string fileNameTitle: qsTranslate("TamvorinUi::Framework", "Filename")
    readonly property alias fileDialog: fileDialog
    readonly property alias filePickerInterface: filePicker

    signal buttonOpenClicked()
    signal buttonUserDefinedClicked()

    function _nameFilters(suffix) {
        return suffix && suffix.length > 0 ? ["*." + suffix, "*"] : ["*"]
    }

    // A file to read; the choice goes to openFileName.
    function openFilePicker(defaultSuffix) {
        if (Qt.platform.os === "android") {
            filePicker.searchFile()
            return
        }
        fileDialog.fileMode = Platform.FileDialog.OpenFile
        fileDialog.defaultSuffix = defaultSuffix || ""
        fileDialog.nameFilters = _nameFilters(defaultSuffix)
        fileDialog.open()
    }

    // A name to write to; the choice goes to saveFileName.
    function openSaveDialog(defaultSuffix) {
        fileDialog.fileMode = Platform.FileDialog.SaveFile
        fileDialog.defaultSuffix = defaultSuffix || ""
        fileDialog.nameFilters = _nameFilters(defaultSuffix)
        fileDialog.open()
    }

    width: parent ? parent.width : implicitWidth
    spacing: GlobalVars.appLargeSpacing

    Platform.FileDialog {
        id: fileDialog
        objectName: "filePickerDialog"
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        onAccepted: {
            if (fileMode === Platform.FileDialog.SaveFile)
                control.saveFileName = file.toString()
            else
                control.openFileName = file.toString()
            close()
        }
        onRejected: close()
    }

    FilePickerInterface {
        id: filePicker
        onFileNameChanged: (fileName) => control.openFileName = fileName
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: toolBar.height

        TvSectionToolBar {
            id: toolBar
            useInSubSection: true

            TvElevatedButton {
                id: buttonOpen
                objectName: "openButton"
                text: control.buttonOpenText
                onClicked: control.buttonOpenClicked()
            }
            TvElevatedButton {
                id: buttonUserDefined
                objectName: "userDefinedButton"
                visible: control.buttonUserDefinedVisible
                text: control.buttonUserDefinedText
                onClicked: control.buttonUserDefinedClicked()
            }
        }
    }

    TvTextField {
        id: fileNameField
        objectName: "fileNameField"
        Layout.fillWidth: true
        readOnly: true
        title: control.fileNameTitle
    }
}
