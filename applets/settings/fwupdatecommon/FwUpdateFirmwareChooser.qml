import QtQuick
import QtQuick.Controls.Material
import Qt.labs.folderlistmodel
import Qt.labs.platform as Platform
import TamvorinUi

// The "Firmware version" part of the firmware pages: "Fetch new versions"
// and "Load from file", the chosen file's name and a list of the firmware
// folder's files. It tells its page what the user chose; the page hands the
// file to its controller.
Column {
    id: chooser

    // The folder of the files (a URL), the file pattern ("*.bin", "*.zip").
    property url folder
    property string nameFilter: "*.bin"
    // The file the controller holds, shown in the framed label.
    property string chosenFileName
    // Texts of the page.
    property string placeholderText
    property string fileDialogTitle
    property bool fetchAvailable: true
    property real buttonWidth: GlobalVars.width254
    readonly property alias folderModel: folderModel
    readonly property alias comboBox: comboBox
    readonly property alias fileDialog: fileDialog
    readonly property alias currentIndex: comboBox.currentIndex

    // A folder entry (its URL) or a file from the dialog was chosen.
    signal entryChosen(url fileUrl)
    signal fileChosen(url fileUrl)
    signal fetchRequested()

    // The entry of that file name, chosen; false when the folder does not list it (yet).
    function selectEntry(fileName) {
        for (let i = 0; i < folderModel.count; ++i) {
            if (folderModel.get(i, "fileName") === fileName) {
                comboBox.currentIndex = i
                return true
            }
        }
        return false
    }
    function setIndex(index) {
        comboBox.currentIndex = index
    }
    function fileUrlAt(index) {
        return index >= 0 && index < folderModel.count ? folderModel.get(index, "fileUrl") : ""
    }
    // Reads the folder anew (an instrument with another folder, a new download).
    function refresh() {
        folderModel.folder = ""
        folderModel.folder = Qt.binding(() => chooser.folder)
    }

    spacing: GlobalVars.appMediumSpacing

    FolderListModel {
        id: folderModel
        folder: chooser.folder
        showDirs: false
        showDotAndDotDot: false
        nameFilters: [chooser.nameFilter]
        sortField: FolderListModel.Name
    }

    Platform.FileDialog {
        id: fileDialog
        title: chooser.fileDialogTitle
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DesktopLocation)
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [chooser.nameFilter]
        onAccepted: {
            comboBox.currentIndex = -1
            chooser.fileChosen(fileDialog.file)
        }
    }

    TvSectionToolBar {
        useInSubSection: true
        defaultWidth: chooser.buttonWidth
        TvElevatedButton {
            objectName: "fetchVersionsButton"
            visible: chooser.fetchAvailable
            text: qsTranslate("Applet::FirmwareUpdateTools", "Fetch new versions")
            icon.source: TvIcons.source("download")
            onClicked: chooser.fetchRequested()
        }
        TvElevatedButton {
            objectName: "loadFromFileButton"
            text: qsTranslate("Applet::FirmwareUpdateTools", "Load from file")
            icon.source: TvIcons.source("folder-open")
            onClicked: fileDialog.open()
        }
    }

    Row {
        width: parent.width
        spacing: GlobalVars.appMediumSpacing

        Rectangle {
            objectName: "firmwareFileNameFrame"
            width: (parent.width - parent.spacing) / 2
            height: comboBox.height
            color: "transparent"
            border.width: 2
            border.color: TvStyle.accentColor
            radius: GlobalVars.space6

            TvLabel {
                objectName: "firmwareFileNameLabel"
                anchors.fill: parent
                anchors.leftMargin: GlobalVars.appMediumSpacing
                anchors.rightMargin: GlobalVars.appMediumSpacing
                verticalAlignment: Text.AlignVCenter
                text: chooser.chosenFileName
                elide: Text.ElideLeft
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }

        TvComboBox {
            id: comboBox
            objectName: "firmwareFileChooserCombobox"
            width: (parent.width - parent.spacing) / 2
            model: folderModel
            textRole: "fileName"
            currentIndex: -1
            placeHolderText: chooser.placeholderText
            displayText: currentIndex >= 0 ? currentText : placeHolderText
            onActivated: index => {
                if (index >= 0 && index < folderModel.count)
                    chooser.entryChosen(folderModel.get(index, "fileUrl"))
            }
        }
    }
}
