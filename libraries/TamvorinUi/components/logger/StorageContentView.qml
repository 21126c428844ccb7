import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The log processes of the storage and the files of the selected one, side
// by side (the content of the storage-management dialog). It owns the
// selection the lists share: the selected process (in the view model) and the
// current file of that process, which loads the file while inline mode is on.
// The graph page loads its process list from logProcessListViewComponent.
Grid {
    id: root
    objectName: "storageContentView"

    readonly property var controller: typeof appletController !== "undefined" ? appletController : null
    property var dataViewInterface: controller ? controller.storageContentViewInterface : null
    readonly property var logProcessTitles: dataViewInterface ? dataViewInterface.logProcessTitles : []
    readonly property var sortedLogProcessList: dataViewInterface ? dataViewInterface.sortedLogProcessList : null
    readonly property var logProcessList: dataViewInterface ? dataViewInterface.logProcessList : null
    readonly property var logProcessContentDataList: dataViewInterface ? dataViewInterface.logProcessContentDataList
                                                                       : null
    // Picking a file loads it (the graph page); off in the storage management.
    property bool inlineMode: false
    // The current file of the selected process; -1 none.
    property int currentFileIndex: -1
    // The LoggedFileData of the file picked last.
    property var selectedLoggedFileData: null
    readonly property alias logProcessListView: processList
    readonly property alias logProcessContentListView: fileList
    readonly property Component logProcessListViewComponent: processListComponent
    readonly property Component logProcessContentListViewComponent: fileListComponent
    readonly property alias messageDialog: confirmDialog

    signal storageManagementClicked()

    columns: 2
    spacing: GlobalVars.appLargeSpacing

    // A process was selected (index >= 0) or deselected in a list.
    function processSelected(index) {
        const process = root.logProcessContentDataList
        if (root.inlineMode && process && index >= 0)
            root.currentFileIndex = process.currentIndex <= 0 ? 0 : -1
        else
            root.currentFileIndex = -1
    }

    function askForConfirmation(purpose, process) {
        confirmDialog.purpose = purpose
        confirmDialog.process = process
        if (purpose === "export")
            confirmDialog.showDialog(qsTranslate("Applet::DataLogger", "Store logging process"),
                                     qsTranslate("Applet::DataLogger",
                                                 "Do you want to store current selected logging process on harddisk?"))
        else
            confirmDialog.showDialog(qsTranslate("Applet::DataLogger", "Remove logging process"),
                                     qsTranslate("Applet::DataLogger", "Do you want to remove selected logging process?"))
    }

    onCurrentFileIndexChanged: {
        const process = root.logProcessContentDataList
        if (root.currentFileIndex < 0 || !root.inlineMode || !process || !root.controller)
            return
        const file = process.get(root.currentFileIndex)
        if (!file)
            return
        process.currentIndex = root.currentFileIndex
        root.selectedLoggedFileData = file
        if (root.currentFileIndex === 0)
            root.controller.logProcessSelected(file.fileIndex, process.get(process.count - 1).fileIndex)
        root.controller.storageFileSelected(file.fileIndex)
    }

    // A new list of processes has no selection.
    onLogProcessListChanged: {
        root.currentFileIndex = -1
        root.selectedLoggedFileData = null
    }

    Component {
        id: processListComponent
        LogProcessListView {
            storageView: root
            showInlineDataSelection: root.inlineMode
            onItemSelected: index => root.processSelected(index)
            onItemRemoveClicked: process => root.askForConfirmation("remove", process)
            onItemExportClicked: process => root.askForConfirmation("export", process)
            onStorageManagementClicked: root.storageManagementClicked()
        }
    }
    Component {
        id: fileListComponent
        LogProcessContentListView {
            storageView: root
            inlineDataSelectionUsed: root.inlineMode
        }
    }

    Column {
        width: (root.width - root.spacing) / 2
        spacing: GlobalVars.appMediumSpacing
        TvLabel {
            text: qsTranslate("Applet::DataLogger", "Select logging process")
            font: TvStyle.textTheme.subtitle2
        }
        LogProcessListView {
            id: processList
            width: parent.width
            height: Math.max(GlobalVars.pushButtonHeight * 8, root.height - GlobalVars.pushButtonHeight)
            storageView: root
            showInlineDataSelection: false
            onItemSelected: index => root.processSelected(index)
            onItemRemoveClicked: process => root.askForConfirmation("remove", process)
            onItemExportClicked: process => root.askForConfirmation("export", process)
        }
    }
    Column {
        width: (root.width - root.spacing) / 2
        spacing: GlobalVars.appMediumSpacing
        TvLabel {
            objectName: "selectedProcessTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            font: TvStyle.textTheme.subtitle2
            text: root.logProcessContentDataList ? root.logProcessContentDataList.logProcessTitle
                                                 : qsTranslate("Applet::DataLogger", "No logging process selected")
        }
        LogProcessContentListView {
            id: fileList
            width: parent.width
            height: Math.max(GlobalVars.pushButtonHeight * 8, root.height - GlobalVars.pushButtonHeight)
            visible: !!root.logProcessContentDataList
            storageView: root
            inlineDataSelectionUsed: root.inlineMode
        }
    }

    TvDialogFlickableText {
        id: confirmDialog
        objectName: "logProcessConfirmDialog"
        property string purpose
        property var process: null
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: {
            const process = confirmDialog.process
            const purpose = confirmDialog.purpose
            confirmDialog.process = null
            confirmDialog.purpose = ""
            if (root.controller && process) {
                if (purpose === "remove") {
                    root.controller.removeLogProcessFromStorage(process)
                } else {
                    exportTimer.process = process
                    exportTimer.restart()
                }
            }
            processList.searchLogProcessTextField.text = ""
        }
        onRejected: {
            confirmDialog.process = null
            confirmDialog.purpose = ""
        }
    }
    Timer {
        id: exportTimer
        property var process: null
        interval: 200
        onTriggered: {
            if (root.controller && exportTimer.process)
                root.controller.exportLogProcessToLocalStorage(exportTimer.process)
            exportTimer.process = null
        }
    }
}
