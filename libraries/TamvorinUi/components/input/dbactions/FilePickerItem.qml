import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import TamvorinUi

// A read-only file-name field with an open button and one button of the
// caller's choice, and the file dialogs behind them. A chosen file arrives as
// a file URL in openFileName (file to open) or saveFileName (file to save).
ColumnLayout {
    id: control

    property string openFileName
    property string saveFileName
    property alias fileNameField: fileNameField
    property alias fileNameTitle: fileNameField.title
    property string buttonOpenText: qsTranslate("TamvorinUi::DbActionsPage", "Open")
    property string buttonUserDefinedText
    property bool buttonUserDefinedVisible: false
    readonly property alias fileDialog: fileDialog
    readonly property alias openButton: openButton
    readonly property alias userDefinedButton: userDefinedButton

    signal buttonOpenClicked()
    signal buttonUserDefinedClicked()

    function _nameFilters(suffix) {
        return suffix.length > 0 ? ["*." + suffix, "*"] : ["*"]
    }

    // Opens a dialog for an existing file; the choice goes to openFileName.
    function openFilePicker(defaultSuffix) {
        fileDialog.fileMode = FileDialog.OpenFile
        fileDialog.defaultSuffix = defaultSuffix
        fileDialog.nameFilters = _nameFilters(defaultSuffix)
        fileDialog.open()
    }

    // Opens a dialog for a file to write; the choice goes to saveFileName.
    function openSaveDialog(defaultSuffix) {
        fileDialog.fileMode = FileDialog.SaveFile
        fileDialog.defaultSuffix = defaultSuffix
        fileDialog.nameFilters = _nameFilters(defaultSuffix)
        fileDialog.open()
    }

    spacing: GlobalVars.appLargeSpacing

    TvTextField {
        id: fileNameField
        objectName: "fileNameField"
        Layout.fillWidth: true
        readOnly: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: GlobalVars.appLargeSpacing

        TvElevatedButton {
            id: openButton
            objectName: "openButton"
            Layout.fillWidth: true
            text: control.buttonOpenText
            onClicked: control.buttonOpenClicked()
        }
        TvElevatedButton {
            id: userDefinedButton
            objectName: "userDefinedButton"
            Layout.fillWidth: true
            visible: control.buttonUserDefinedVisible
            text: control.buttonUserDefinedText
            onClicked: control.buttonUserDefinedClicked()
        }
    }

    FileDialog {
        id: fileDialog
        onAccepted: {
            if (fileMode === FileDialog.SaveFile)
                control.saveFileName = selectedFile.toString()
            else
                control.openFileName = selectedFile.toString()
        }
    }
}
