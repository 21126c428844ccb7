import QtQuick
import QtQuick.Controls.Material
import TamvorinUi

// The log processes of the current storage, newest first: the storage mode
// above them, a search field for a date, and one expandable row per process.
// In inline mode (the graph page) the selected process lists its files under
// it and picking one loads it; outside inline mode (storage management) every
// process offers its remove button.
Item {
    id: root
    objectName: "logProcessListView"

    // The StorageContentView that owns the selection and the dialogs.
    property var storageView: null
    property bool showInlineDataSelection: false
    readonly property alias searchLogProcessTextField: searchField
    readonly property alias listView: list

    readonly property var controller: typeof appletController !== "undefined" ? appletController : null
    readonly property bool loading: !!controller && controller.loggedDataLoadingInProgress
    readonly property var sortedList: storageView ? storageView.sortedLogProcessList : null
    readonly property var modes: controller && controller.loggerStorageModesList ? controller.loggerStorageModesList : []
    readonly property string mode: controller && controller.loggerStorageMode ? controller.loggerStorageMode : ""
    // Progress of the storage scan while it runs ("" before its first report).
    property string contentProgressText: ""

    signal itemSelected(var index)
    signal itemRemoveClicked(var logProcessContentDataList)
    signal itemExportClicked(var logProcessContentDataList)
    signal storageManagementClicked()

    // Never the height of every row: a view placed at its implicit height
    // (as a loader's item is, until the loader sizes it) would be as high as
    // its rows, and the list would make a row for every process.
    implicitHeight: headerColumn.implicitHeight + Math.min(list.contentHeight, 8 * GlobalVars.pushButtonHeight)
                    + footerButton.implicitHeight

    function selectMode(index) {
        const button = [qorbsButton, localButton, skarvethButton][index]
        delayedTimer.run(10, function() {
            if (button.checked && root.controller && index < root.modes.length)
                root.controller.loggerStorageMode = root.modes[index]
        })
    }

    // Clicking a process's header: select it, or deselect it when it is selected.
    function processClicked(process) {
        const view = root.storageView
        if (!view || !view.logProcessList || !root.sortedList)
            return
        const wasCurrent = list.currentIndex >= 0
                           && list.currentIndex === root.sortedList.getProxyModelIndex(view.logProcessList.indexOf(process))
        if (searchField.text.length > 0)
            searchField.text = ""
        const row = root.sortedList.getProxyModelIndex(view.logProcessList.indexOf(process))
        if (row < 0)
            return
        if (!wasCurrent) {
            root.sortedList.currentIndex = row
            list.currentIndex = row
            view.currentFileIndex = -1
            view.dataViewInterface.selectLogProcessContentDatatList(row)
            root.itemSelected(row)
        } else {
            root.sortedList.currentIndex = -1
            list.currentIndex = -1
            view.currentFileIndex = -1
            root.itemSelected(-1)
        }
    }

    Timer {
        id: delayedTimer
        property var task: null
        function run(interval, callback) {
            task = callback
            delayedTimer.interval = interval
            restart()
        }
        onTriggered: {
            const callback = task
            task = null
            if (callback)
                callback()
        }
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true
        function onImportFromStorageContentProgressChanged(value) {
            root.contentProgressText = " " + Number(value).toFixed(2) + "%"
        }
        function onLoggedDataLoadingInProgressChanged() {
            if (!root.loading)
                root.contentProgressText = ""
        }
    }

    Column {
        id: headerColumn
        width: parent.width
        spacing: GlobalVars.appSmallSpacing

        Column {
            objectName: "storageModeItem"
            width: parent.width
            visible: !(root.loading && (!root.sortedList || root.sortedList.count === 0))
            TvLabel {
                text: qsTranslate("Applet::DataLogger", "Storage mode") + ":"
            }
            Flow {
                width: parent.width
                TvRadioButton {
                    id: qorbsButton
                    objectName: "storageModeQorbsInterface"
                    text: qsTranslate("Applet::DataLogger", "QORBs interface")
                    visible: Qt.application.displayName === "Tamvorin pulse"
                    checked: root.modes.length > 0 && root.mode === root.modes[0]
                    onClicked: root.selectMode(0)
                }
                TvRadioButton {
                    id: skarvethButton
                    objectName: "storageModeSkarveth"
                    text: qsTranslate("Applet::DataLogger", "Skarveth SD card")
                    visible: Qt.application.displayName.indexOf("Tamvorin link") >= 0
                             || Qt.application.displayName.indexOf("Tamvorin assist") >= 0
                    checked: root.modes.length > 2 && root.mode === root.modes[2]
                    onClicked: root.selectMode(2)
                }
                TvRadioButton {
                    id: localButton
                    objectName: "storageModeLocal"
                    text: qsTranslate("Applet::DataLogger", "Local drive")
                    checked: root.modes.length > 1 && root.mode === root.modes[1]
                    onClicked: root.selectMode(1)
                }
            }
        }
        Row {
            objectName: "processLoadingIndicator"
            visible: root.loading && (!root.sortedList || root.sortedList.count === 0)
            spacing: GlobalVars.appMediumSpacing
            BusyIndicator {
                running: parent.visible
                width: GlobalVars.pushButtonHeight
                height: width
            }
            TvLabel {
                objectName: "processLoadingText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Applet::DataLogger", "Loading logging processes%1").arg(root.contentProgressText)
            }
        }
        TvTextField {
            id: searchField
            objectName: "searchLogProcessTextField"
            width: parent.width
            placeholderText: qsTranslate("Applet::DataLogger", "Enter date for search")
            inputMethodHints: Qt.ImhDate
            readOnly: !list.enabled
            onTextChanged: {
                if (root.sortedList)
                    root.sortedList.setFilterString(text)
                list.currentIndex = -1
                forceActiveFocus()
            }
        }
    }

    TvVerticalListView {
        id: list
        objectName: "logProcessList"
        anchors.top: headerColumn.bottom
        anchors.topMargin: GlobalVars.appSmallSpacing
        anchors.bottom: footerButton.visible ? footerButton.top : parent.bottom
        width: parent.width
        clip: true
        enabled: !root.loading
        model: root.sortedList
        currentIndex: -1
        onModelChanged: currentIndex = -1

        delegate: Column {
            id: processDelegate
            objectName: "logProcessDelegate"
            // Given here, not left to the column: the list reads a row's
            // height as soon as it makes the row, before the column has laid
            // out its children, and rows of no height made it make a row for
            // every process.
            height: headerItem.height + (inlineFiles.visible ? inlineFiles.height : 0)
            width: ListView.view ? ListView.view.width : 0

            readonly property var process: model.dataObject
            readonly property bool isCurrent: ListView.isCurrentItem
            readonly property var lines: process ? process.logProcessTitle.split("\n") : ["", ""]
            readonly property bool expanded: root.showInlineDataSelection && isCurrent && !!root.controller
                                             && root.controller.selectedFileName.length === 0

            Item {
                id: headerItem
                width: parent.width
                height: header.implicitHeight
                TvItemDelegate {
                    id: header
                    objectName: "logProcessHeader"
                    anchors.left: parent.left
                    anchors.right: buttonRow.left
                    text: processDelegate.lines[0]
                    secondaryText: processDelegate.lines.length > 1 ? processDelegate.lines[1] : ""
                    highlighted: processDelegate.isCurrent
                    onClicked: root.processClicked(processDelegate.process)
                }
                Row {
                    id: buttonRow
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    ToolButton {
                        objectName: "logProcessExportButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Export")
                        icon.source: TvIcons.source("file-export")
                        visible: root.modes.length > 2 && (root.mode === root.modes[0] || root.mode === root.modes[2])
                        onClicked: {
                            if (!root.showInlineDataSelection && !processDelegate.isCurrent)
                                root.processClicked(processDelegate.process)
                            root.itemExportClicked(processDelegate.process)
                        }
                    }
                    ToolButton {
                        objectName: "logProcessRemoveButton"
                        ToolTip.visible: (hovered || visualFocus) && ToolTip.text.length > 0 && Window.window !== null
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("TamvorinUi::ButtonTips", "Delete")
                        icon.source: TvIcons.source("trash-can")
                        visible: !root.showInlineDataSelection
                        onClicked: {
                            if (!processDelegate.isCurrent)
                                root.processClicked(processDelegate.process)
                            root.itemRemoveClicked(processDelegate.process)
                        }
                    }
                }
            }
            Column {
                id: inlineFiles
                objectName: "inlineFileList"
                width: parent.width
                visible: processDelegate.expanded
                Repeater {
                    model: processDelegate.expanded ? processDelegate.process : null
                    delegate: TvItemDelegate {
                        objectName: "inlineFileDelegate"
                        width: parent ? parent.width : 0
                        leftPadding: GlobalVars.space16
                        text: model.dataObject ? model.dataObject.caption : ""
                        highlighted: !!root.storageView && root.storageView.currentFileIndex === index
                        onClicked: root.storageView.currentFileIndex = index
                    }
                }
            }
        }
    }

    Connections {
        target: root.sortedList
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() { list.currentIndex = root.sortedList.currentIndex }
    }

    TvElevatedButton {
        id: footerButton
        objectName: "storageManagementButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.showInlineDataSelection
        text: qsTranslate("Applet::DataLogger", "Storage management")
        onClicked: root.storageManagementClicked()
    }
}
